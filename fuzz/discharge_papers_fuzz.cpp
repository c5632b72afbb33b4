// The hospital papers filed into the card in work: the input's parts, in
// order, are date.txt and the page dnevnic_0_.htm of entry 0 of type 16 in
// 2024, date.txt of its entry 1, and a paper from outside. The window's tree
// lists the year's entries, shows each, files the paper as a type 17 entry
// and, for one input in two, deletes entry 0 with the renumbering; one in
// four closes the workspace, whose pages list the papers.
#include "fuzz/workstation.h"
#include "wardbook/shell/discharge_import.h"

namespace {

const std::vector<std::string> kFiles = {"Basehtm\\2024\\16\\0\\date.txt", "Basehtm\\2024\\16\\dnevnic_0_.htm",
                              "Basehtm\\2024\\16\\1\\date.txt", "Tmp\\paper.htm"};
// The year node of both roots, then its first entries, each clicked.
void BrowseYear(fuzzing::Session& s, ui::TTreeView& tree) {
    for (ui::TTreeNode* root = tree.Items().GetFirstNode(); root; root = root->getNextSibling()) {
        const std::string type = root->Text();
        const auto year = [&]() -> ui::TTreeNode* {
            for (ui::TTreeNode* r = tree.Items().GetFirstNode(); r; r = r->getNextSibling())
                if (r->Text() == type)
                    for (int i = 0; i < r->Count(); ++i)
                        if (r->Item(i)->Text() == fuzzing::kYear) return r->Item(i);
            return nullptr;
        };
        if (ui::TTreeNode* y = year()) s.Run([&] { tree.UserClickNode(y); });
        for (int i = 0; i < 2; ++i) {
            ui::TTreeNode* y = year();
            if (y == nullptr || i >= y->Count()) break;
            s.Run([&] { tree.UserClickNode(y->Item(i)); });
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Clear("Basehtm\\2024\\16");
    s.Clear("Basehtm\\2024\\17");
    fuzzing::PutParts(s, input, kFiles);
    const uint64_t seed = fuzzing::Hash(input);

    wardbook::TForm31& papers = *wardbook::Form31;
    s.Run([&] { papers.ActLoadTW.Execute(); });
    BrowseYear(s, papers.TreeView1);
    s.Run([&] { wardbook::FileDischargePaper(s.root.PathOf("Tmp\\paper.htm"), fuzzing::kYear, 17, "01.03.24"); });
    s.Run([&] { papers.ActLoadTW.Execute(); });
    BrowseYear(s, papers.TreeView1);
    if (seed % 2 == 0) s.Run([&] { wardbook::DeleteDischargePaper(fuzzing::kYear, 16, 0); });
    if (seed % 4 == 0) fuzzing::CloseWorkspace(s);
    return 0;
}
