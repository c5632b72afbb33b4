/*
 * Plays a user's walk through the workspace window: record files are laid into the data root, the
 * tree is rebuilt, nodes are found by their captions and clicked, links of the edit page are
 * followed and toolbar buttons pressed. The form is driven through the Session, and the helpers
 * here fix the order of the steps. Files must be in place before ActLoadTW, and ActLoadTW comes
 * before the clicks, which look nodes up in the tree as it then stands.
 */
#include "fuzz/workstation.h"

#include "platform/web/page_reader.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/workspace_form.h"

namespace fuzzing {

namespace {

// Ties a record type, whose number also names its folder under the year, to the two captions above
// its year node.
struct TypeNode {
    int type;
    const char* group;
    const char* node;
};

// The type nodes of the workspace tree.
const TypeNode kTypeNodes[] = {
    {0, "Дневниковые записи", "Амбулаторные осмотры"},
    {1, "Дневниковые записи", "Домашние осмотры"},
    {2, "Дневниковые записи", "Диспансерные осмотры"},
    {3, "Дневниковые записи", "Профилактические осмотры"},
    {4, "Дневниковые записи", "справка КЭК"},
    {5, "Дневниковые записи", "ЦКЭК"},
    {6, "Дневниковые записи", "Направление на МСЭ"},
    {7, "Дневниковые записи", "МСЭ"},
    {11, "Направления", "Направление на госпитализацию"},
    {12, "Направления", "Направление на обследование"},
    {13, "Направления", "Направление на консультацию"},
    {14, "Эпикризы", "Эпикриз на диспансерный учет"},
    {15, "Эпикризы", "Эпикриз за год"},
    {8, "Карты и талоны", "Диспансерного наблюдения"},
    {9, "Карты и талоны", "Талон амбулаторного больного"},
    {10, "Карты и талоны", "Талон амбулаторного больного Лен. обл"},
};

std::vector<std::string> YearPath(int type) {
    for (const TypeNode& t : kTypeNodes)
        if (t.type == type) return {t.group, t.node, kYear};
    // Fault is relied on not to return, as no value follows it.
    Fault("no tree node of type " + std::to_string(type));
}

}  // namespace

void Click(Session& s, const std::vector<std::string>& path, int child) {
    s.Run([&] {
        ui::TTreeView& tree = wardbook::Form4->TreeView1;
        ui::TTreeNode* node = tree.FindPath(path);
        // A child past the end gives no node, so nothing is clicked, not even the parent.
        if (node && child >= 0) node = child < node->Count() ? node->Item(child) : nullptr;
        if (node) tree.UserClickNode(node);
    });
}

void FollowLinks(Session& s, uint64_t seed, int links) {
    ui::TWebBrowser& browser = wardbook::Form4->WebBrowser1;
    std::vector<web::Link> found;
    s.Run([&] { found = web::PageReader(browser).Links(); });
    std::vector<size_t> picked;
    for (size_t i = 0; i < found.size(); ++i) picked.push_back(i);
    // When links is 0 and the page has links, the list is emptied and none is followed. Picks may
    // repeat: with 10 links and seed 27 the first is 27 % 10 = 7, and the next seed, 2 plus the
    // constant, also ends in 7.
    if (found.size() > static_cast<size_t>(links)) {
        picked.clear();
        for (int i = 0; i < links; ++i) {
            picked.push_back(seed % found.size());
            seed = seed / found.size() + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(i + 1);
        }
    }
    for (size_t i : picked) {
        // A click may leave the browser elsewhere, so the edit page is loaded again before each
        // one.
        s.Run([&] { browser.Navigate(wardbook::EditPagePath()); });
        s.Try([&] { web::PageReader(browser).Click(found[i]); });
    }
}

std::string EntryFolder(int type, int n) {
    return std::string("Basehtm\\") + kYear + "\\" + std::to_string(type) + "\\" + std::to_string(n);
}

void PutEntries(Session& s, int type, const std::vector<std::optional<std::string>>& records) {
    s.Clear(std::string("Basehtm\\") + kYear + "\\" + std::to_string(type));
    for (size_t i = 0; i < records.size(); ++i) {
        // Record 0 gets 01.03.24; the fixed leading 0 gives a two-digit day for the first nine
        // records.
        s.PutRecord(EntryFolder(type, static_cast<int>(i)) + "\\date.txt", "0" + std::to_string(i + 1) + ".03.24\r\n");
        s.PutRecord(EntryFolder(type, static_cast<int>(i)) + "\\d.txt", records[i]);
    }
}

void BrowseEntries(Session& s, int type, uint64_t seed, int links) {
    s.Run([] { wardbook::Form4->ActLoadTW(); });
    const std::vector<std::string> year = YearPath(type);
    Click(s, year);
    const ui::TTreeNode* node = wardbook::Form4->TreeView1.FindPath(year);
    const int entries = node ? node->Count() : 0;
    for (int n = 0; n < entries; ++n) {
        Click(s, year, n);
        FollowLinks(s, seed + static_cast<uint64_t>(n), links);
        // Following links can move the browser and the form on, so the entry is chosen again
        // before the button acts on it.
        Click(s, year, n);
        s.Run([] { wardbook::Form4->ToolButton507.Click(); });
    }
}

void BrowseCard(Session& s, uint64_t seed, int links) {
    s.Run([] { wardbook::Form4->ActLoadTW(); });
    Click(s, {"Медицинская карта"});
    FollowLinks(s, seed, links);
    Click(s, {"Медицинская карта"});
    s.Run([] { wardbook::Form4->ToolButton507.Click(); });
}

void BrowseNode(Session& s, const std::string& text) {
    s.Run([] { wardbook::Form4->ActLoadTW(); });
    Click(s, {text});
}

void CloseWorkspace(Session& s) {
    s.Run([] { wardbook::Form4->ToolButton1.Click(); });
}

}  // namespace fuzzing

namespace fuzzing {

int RecordTarget(int type, const uint8_t* data, size_t size) {
    Session& s = Workstation();
    const std::string input = Bytes(data, size);
    s.Begin(input);
    std::vector<std::optional<std::string>> records = Parts(input, 2);
    // An input without a second part lays out entry 0 alone, not an entry 1 that lacks its d.txt.
    if (!records[1]) records.pop_back();
    PutEntries(s, type, records);
    const uint64_t seed = Hash(input);
    BrowseEntries(s, type, seed, 3);
    // The close writes every page and index of the card: one input in four
    // takes it, so that the entry's own readers get the runs.
    if (seed % 4 == 0) CloseWorkspace(s);
    return 0;
}

}  // namespace fuzzing
