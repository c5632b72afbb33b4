// Every command link of every edit page can be seen and clicked whatever
// the record holds: a card with one entry of every document kind and one
// operation, each added through its navigator, then every field of them
// and of the card blanked; each edit page walked from the tree.
#include "workspace_fixture.h"

#include <filesystem>
#include <set>

#include "wardbook/documents/navigators.h"
#include "wardbook/shell/command_links.h"

namespace wstest {
namespace {

namespace fs = std::filesystem;
using namespace wardbook;

// The separators a record keeps its fields apart with.
const std::string kSeparators = "^&@|%*$";

// Every line of the file with each field replaced by `field` and its
// separators kept.
void RewriteFields(const fs::path& file, const std::string& field) {
    const std::string native = file.string();
    sys::TStringList lines;
    lines.LoadFromFile(sys::ProgramPathOf(native));
    for (int i = 0; i < lines.Count(); ++i) {
        std::string kept = field;
        for (char c : lines[i])
            if (kSeparators.find(c) != std::string::npos) kept += c + field;
        lines.SetString(i, kept);
    }
    lines.SaveToFile(sys::ProgramPathOf(native));
}

class EditPageLinksTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        Start();
        for (ui::TForm* form : ui::Application->Forms())
            if (form != Form4) host.OnEveryModal(form->ClassName(), [](ui::TForm&) {});
    }

    // One entry of every kind of the navigator, dated 12.03.24.
    void AddEveryKind(TRecordNavigator& navigator, ui::TComboBox& kinds, ui::TToolButton& opener) {
        host.OnModal(navigator.ClassName(), [&](ui::TForm&) {
            for (int k = 0; k < kinds.Items().Count(); ++k) {
                kinds.UserSelect(k);
                navigator.MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 12));
                navigator.ToolButton2.UserClick();  // "Добавить"
            }
            navigator.ToolButton1.UserClick();
        });
        opener.UserClick();
    }

    void AddEveryDocument() {
        AddEveryKind(*Form8, Form8->ComboBox2, W().ToolButton2);
        AddEveryKind(*Form11, Form11->ComboBox2, W().ToolButton7);
        AddEveryKind(*Form26, Form26->ComboBox3, W().ToolButton6);
        AddEveryKind(*Form17, Form17->ComboBox2, W().ToolButton9);
        AddEveryKind(*Form28, Form28->ComboBox2, W().ToolButton8);
        host.OnModal("TForm66", [](ui::TForm&) {
            Form66->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 12));
            Form66->ToolButton2.UserClick();
            Form66->ToolButton1.UserClick();
        });
        W().ToolButton3.UserClick();
    }

    // The card, the entries' records and the operation files, every field `field`.
    void RewriteEveryRecord(const std::string& field) {
        const fs::path work = sys::NativePath(root.PathOf("Basehtm"));
        for (const auto& entry : fs::recursive_directory_iterator(work))
            if (entry.is_regular_file() && entry.path().filename() == "d.txt") RewriteFields(entry.path(), field);
        for (const char* name :
             {"ambcart.txt", "operation.txt", "epi_operation.txt", "oslog_all.txt", "oslog_epi_all_hy.txt"})
            RewriteFields(work / name, field);
    }

    // Clicks every node of the tree (a year lists its entries when clicked,
    // so the walk goes on over them); for every edit page shown, the page
    // codes of its links and every command link without text or picture.
    void WalkTree(std::set<std::string>& codes, std::vector<std::string>& faults) {
        W().ActLoadTW();
        for (int i = 0; i < W().TreeView1.Items().Count(); ++i) {
            ui::TTreeNode* node = W().TreeView1.Items().Item(i);
            if (node->Text() == "Исследования" || node->Text() == "Иммунизация") continue;
            W().TreeView1.UserClickNode(node);
            if (!web::SameUrl(web::UrlToPath(Location()), EditPagePath())) continue;
            for (const web::Link& link : web::ParseLinks(root.ReadFile("Base\\sh_all\\tmp_1.htm"))) {
                const TCommandLink command = ParseCommandLink(link.href);
                if (!command.valid) continue;
                codes.insert(command.code);
                if (link.text.find_first_not_of(' ') == std::string::npos && !link.image)
                    faults.push_back(node->Text() + " (" + node->Parent()->Text() + "): " + link.href);
            }
        }
    }
};

TEST_F(EditPageLinksTest, EveryCommandLinkOfEveryEditPageHasTextWhateverTheRecordHolds) {
    AddEveryDocument();
    // The card, the visits, the commission papers, the control card, the
    // coupons, the directions, the epicrises and the operation's three pages.
    const std::set<std::string> every = {"аа", "я", "аб", "ав", "аг", "аж", "аз", "ва", "ад", "ае", "y", "z", "п"};
    struct Case {
        const char* name;
        const char* field;  // every field rewritten to it; nullptr: as the adds left them
    };
    for (const Case& c : {Case{"as added", nullptr}, Case{"every field empty", ""}, Case{"every field blanks", "   "},
                          Case{"every field an empty date", "  .  .  "}}) {
        if (c.field != nullptr) RewriteEveryRecord(c.field);
        std::set<std::string> codes;
        std::vector<std::string> faults;
        WalkTree(codes, faults);
        // A visit whose every line is rewritten is no visit record: its
        // entry opens on the page that says so, without links.
        std::set<std::string> shown = every;
        if (c.field != nullptr) shown.erase("я");
        for (const std::string& code : shown) EXPECT_TRUE(codes.count(code)) << c.name << ": no edit page of " << code;
        std::string listed;
        for (const std::string& f : faults) listed += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << c.name << ": links without text:" << listed;
    }
}

}  // namespace
}  // namespace wstest
