// The command-link dispatcher: every listed page code and number opens the
// editor and slot of its row; anything else is an ordinary navigation; a
// command counts only on the edit page the workspace shows.
#include "workspace_fixture.h"

#include <set>

#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/shell/command_links.h"

namespace wstest {
namespace {

using wardbook::Form21;
using wardbook::Form29;
using wardbook::Form36;

// Where the opener leaves the slot.
enum class Carrier { None, FormTag, CalendarTag, TextEditorTag, ChoiceTag };

// The two lists run in parallel: slots[i] is the slot expected after numbers[i]. In the row with
// numbers {200, 300} and slots {2, 3}, 300 must leave 3. A row with a carrier therefore needs as
// many slots as numbers, or the read in the test runs past the end.
struct Row {
    const char* code;
    std::vector<int> numbers;
    const char* form;  // nullptr: nothing opens
    // None also switches the slot check off, so a row that leaves out carrier and slots is tested
    // for the form alone.
    Carrier carrier = Carrier::None;
    std::vector<int> slots = {};
};

// Both ends are included: Range(0, 5) gives six values, to match a row of six numbers. A start
// above the end gives an empty list.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// The rows as the doctor's pages use them. The template, doctor and
// choice-with-text editors keep their slot in controls of forms still to
// come, so only the form they open is checked here.
const std::vector<Row>& Rows() {
    using C = Carrier;
    // Built on the first call and kept for the whole run, so the reference handed out stays valid.
    // The numbers of a row need not follow one another, but their order matters, because it pairs
    // them with the slots. In "аж", 4 goes with slot 3 and 6 with slot 5.
    static const std::vector<Row> rows = {
        {"я", {0}, "TForm72"},
        {"я", {1}, nullptr},
        {"я", {2}, "TForm61"},
        {"я", {3, 6, 9, 12, 15, 302}, "TForm21", C::TextEditorTag, Range(0, 5)},
        {"я", {4, 7, 10, 13, 16, 301}, "TForm19"},
        {"я", {5, 8, 11, 14, 17, 18, 21, 22, 24, 26, 28}, nullptr},
        {"я", {19}, "TForm16", C::FormTag, {2}},
        {"я", {20}, "TForm54", C::FormTag, {1}},
        {"я", {23}, "TForm55", C::FormTag, {1}},
        {"я", {25}, "TForm56", C::FormTag, {1}},
        {"я", {27}, "TForm57", C::FormTag, {1}},
        {"я", {29}, "TForm58", C::FormTag, {0}},
        {"я", {30}, "TForm12"},
        {"я", {31}, "TForm62", C::FormTag, {0}},
        {"я", {200, 300}, "TForm35", C::FormTag, {2, 3}},
        {"я", {201, 203}, nullptr},
        {"я", {202, 204}, "TForm71", C::FormTag, {1, 0}},
        {"я", {390}, "TForm36", C::ChoiceTag, {0}},
        {"я", {391}, "TForm64"},
        {"я", {400}, "TForm51"},
        {"я", {401}, "TForm70"},
        {"я", {500}, "TForm52"},
        {"аа", {0}, "TForm2", C::FormTag, {0}},
        {"аа", {1}, "TForm3"},
        {"аа", {2}, "TForm5"},
        {"аа", {3}, "TForm6"},
        {"аа", {4}, "TForm7"},
        {"аа", {55}, "TForm74"},
        {"аб", {0, 27}, "TForm36", C::ChoiceTag, {24, 25}},
        {"аб", {1}, "TForm33", C::FormTag, {3}},
        {"аб", {2, 3}, nullptr},
        {"аб", {4, 32}, "TForm49", C::FormTag, {2, 1}},
        {"аб", {5, 7, 10, 12, 14, 16, 18, 23, 25}, "TForm21", C::TextEditorTag, Range(32, 40)},
        {"аб", {6, 8, 11, 13, 15, 17, 19, 24, 26}, "TForm19"},
        {"аб", {9}, "TForm50"},
        {"аб", {20, 21, 22}, "TForm16", C::FormTag, {15, 16, 17}},
        {"аб", {28, 29, 30, 31}, "TForm12"},
        {"ав", {0}, "TForm29", C::CalendarTag, {36}},
        {"ав", {1}, "TForm33", C::FormTag, {2}},
        {"ав", {4}, "TForm16", C::FormTag, {13}},
        {"ав", {5, 7, 9, 11, 13}, "TForm21", C::TextEditorTag, Range(27, 31)},
        {"ав", {6, 8, 10, 12, 14}, "TForm19"},
        {"ав", {15}, "TForm12"},
        {"ав", {16}, "TForm49", C::FormTag, {0}},
        {"аг", {0}, "TForm48", C::FormTag, {2}},
        {"аг", {1, 13}, "TForm12"},
        {"аг", {2, 10}, "TForm36", C::ChoiceTag, {1, 2}},
        {"аг", {3, 4, 8}, "TForm29", C::CalendarTag, {8, 9, 10}},
        {"аг", {5, 17}, "TForm21", C::TextEditorTag, {7, 8}},
        {"аг", {6}, "TForm19"},
        {"аг", {7, 9}, "TForm16", C::FormTag, {4, 5}},
        {"аг", {11}, "TForm18"},
        {"аг", {12}, "TForm22"},
        {"аг", {14}, "TForm23"},
        {"аг", {15, 16, 18, 19}, nullptr},
        {"ад", {0}, "TForm27"},
        {"ад", {1}, "TForm48", C::FormTag, {3}},
        {"ае", {0}, "TForm30"},
        {"ае", {1}, "TForm48", C::FormTag, {4}},
        {"ва", {0}, "TForm13"},
        {"аж", {0}, "TForm48", C::FormTag, {1}},
        {"аж", {1}, "TForm29", C::CalendarTag, {25}},
        {"аж", {2}, "TForm33", C::FormTag, {0}},
        {"аж", {3}, "TForm34", C::FormTag, {0}},
        {"аж", {4, 6, 9, 10, 11, 12, 16, 17}, "TForm36", C::ChoiceTag, {3, 5, 6, 7, 8, 9, 10, 11}},
        {"аж", {5, 18}, "TForm37"},
        {"аж", {7, 8}, "TForm38", C::FormTag, {0, 1}},
        {"аж", {13, 14}, "TForm39", C::FormTag, {0, 1}},
        {"аж", {15}, "TForm40"},
        {"аж", {19}, "TForm41"},
        {"аз", {0}, "TForm48", C::FormTag, {0}},
        {"аз", {1}, "TForm33", C::FormTag, {1}},
        {"аз", {2, 22, 23, 27}, "TForm29", C::CalendarTag, {28, 33, 34, 35}},
        {"аз", {3, 4, 5, 6, 9, 10, 11, 17, 19, 24, 25, 26}, "TForm36", C::ChoiceTag,
         {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {"аз", {7}, "TForm42"},
        {"аз", {8}, "TForm34", C::FormTag, {1}},
        {"аз", {12}, "TForm43"},
        {"аз", {13, 14, 15, 16}, "TForm44", C::FormTag, {0, 1, 2, 3}},
        {"аз", {18}, "TForm45"},
        {"аз", {20}, "TForm46"},
        {"аз", {21}, "TForm47"},
        {"аз", {28}, "TForm12"},
        {"y", {0}, nullptr},
        {"y", {1}, "TForm29", C::CalendarTag, {42}},
        {"y", {2, 6, 8}, "TForm33", C::FormTag, {4, 5, 6}},
        {"y", {3}, "TForm14", C::FormTag, {2}},  // the one editor shown without waiting
        {"y", {4, 10, 12, 14, 16, 18}, "TForm21", C::TextEditorTag, Range(41, 46)},
        {"y", {5, 11, 13, 15, 17, 19}, "TForm19"},
        {"y", {7, 9}, "TForm16", C::FormTag, {19, 20}},
        {"y", {20}, "TForm68", C::FormTag, {1}},
        {"y", {21, 22, 23, 24}, "TForm69", C::FormTag, {0, 1, 2, 3}},
        {"y", {25, 26}, "TForm35", C::FormTag, {4, 5}},
        {"y", {27}, "TForm67"},
        {"z", {1}, "TForm29", C::CalendarTag, {43}},
        {"z", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
               29, 30, 31, 32, 33, 34, 35},
         nullptr},
        {"п", Range(1, 11), "TForm65"},
    };
    return rows;
}

// Reads the slot back from the place where the opener of this kind of editor leaves it. It has to
// be called after the link was followed and before the next one overwrites the value.
int SlotOf(const Row& row) {
    switch (row.carrier) {
        // The one carrier that looks the form up by name; the form must be set in the row and
        // exist in the application, since the result is used without a check. The other carriers
        // read a fixed form and ignore row.form.
        case Carrier::FormTag: return ui::Application->FindForm(row.form)->Tag;
        case Carrier::CalendarTag: return Form29->ActDate.Tag;
        case Carrier::TextEditorTag: return Form21->ActClose.Tag;
        case Carrier::ChoiceTag: return Form36->ComboBox1.Tag;
        case Carrier::None: break;
    }
    return -1;
}

// Builds the text of a command link as the pages carry it: "я" and 6 give "я^6^". The closing
// caret belongs to it; without it the text is an ordinary link.
std::string Link(const std::string& code, int n) { return code + "^" + std::to_string(n) + "^"; }

// Tests that follow links through the browser, starting with the second visit shown. Its index is
// 1, and index 0 is the visit before it.
class DispatcherTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        StartOnTheSecondOfTwoVisits();
    }
};

// Checks the table and the dispatcher against each other in both directions. The loop follows each
// pair of the table, and the comparison at the end fails both for a command missing from the table
// and for a row the dispatcher does not list.
TEST_F(DispatcherTest, EveryListedLinkOpensTheEditorAndSlotOfItsRow) {
    std::set<std::pair<std::string, int>> expected;
    for (const Row& row : Rows()) {
        for (size_t i = 0; i < row.numbers.size(); ++i) {
            const int n = row.numbers[i];
            const std::string link = Link(row.code, n);
            expected.insert({row.code, n});
            // The null test has to come first, because a std::string must not be built from a null
            // pointer. The conversion makes this a comparison of texts; comparing the two literals
            // directly would compare addresses.
            const bool modeless = row.form && std::string(row.form) == "TForm14";
            // The answer for the modal form must be in place before the link is followed, as the
            // form opens during Follow. This empty one leaves the editor untouched.
            if (row.form && !modeless) host.OnModal(row.form, [](ui::TForm&) {});
            // The host's list grows over the whole loop, so the check is against the count just
            // before this link rather than against a fixed number.
            const size_t modals = host.ModalForms().size();

            // Follow returns false when the navigation was cancelled, which is how a link taken
            // for a command shows itself. Rows that open nothing must be cancelled too.
            EXPECT_FALSE(Follow(link)) << link << " was not cancelled";
            if (row.form && !modeless) {
                // An ASSERT, because the next line reads the last entry of the list. If nothing
                // opened, that would be the form of an earlier link, or no entry at all.
                ASSERT_EQ(host.ModalForms().size(), modals + 1) << link;
                EXPECT_EQ(host.ModalForms().back(), row.form) << link;
            } else {
                EXPECT_EQ(host.ModalForms().size(), modals) << link;
            }
            if (modeless) {
                EXPECT_EQ(host.ShownForms().back(), row.form);
            }
            if (row.carrier != Carrier::None) {
                // The index i picks the slot belonging to this number. For "я^9^", the third
                // number of its row, it is Range(0, 5)[2], which is 2.
                EXPECT_EQ(SlotOf(row), row.slots[i]) << link;
            }
            // The signature flag popup writes whenever it closes, and goes back.
            if (!row.form || std::string(row.form) != "TForm71") {
                EXPECT_EQ(Location(), EditPagePath()) << link << " moved the browser";
            }
            // Commands count on the edit page alone, so the browser is put back there before the
            // next link. The row of TForm71 may have left it.
            W().WebBrowser1.Navigate(EditPagePath());
        }
    }
    // Turned into a set so that the order of the dispatcher's list does not matter. Sets also
    // swallow duplicates, so a pair listed twice is not noticed here.
    const auto listed = wardbook::ListedCommands();
    const std::set<std::pair<std::string, int>> listedSet(listed.begin(), listed.end());
    EXPECT_EQ(listedSet, expected);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(DispatcherTest, UnlistedPairsAndOtherLinksAreOrdinaryNavigations) {
    // The first group breaks the form of a link: closing caret missing, no number, an extra part,
    // a sign, a blank, a capital letter, an empty code. The next is well formed but outside the
    // table, such as "п^12^" after a row ending at 11, or "z^12^" in a gap of its row. The last
    // two are plain page names.
    for (const char* file : {"я^6", "я^x^", "я^^", "я^6^1^", "я^-6^", "я^ 6^", "Я^6^", "^6^", "я6^",
                             "п^0^", "п^12^", "аб^33^", "ав^2^", "аа^5^", "z^12^", "z^14^", "y^28^",
                             "tmp_1.htm#cont2", "dnevnic_1_.htm"}) {
        EXPECT_TRUE(Follow(file)) << file << " was taken for a command";
        // An ordinary navigation leaves the edit page. Without showing the visit again, the
        // following strings would pass merely because the page they start from carries no
        // commands.
        ShowVisit(1);
    }
    EXPECT_TRUE(host.ModalForms().empty());
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();

    // An editor's return at an anchor is no command, and the page it shows
    // still carries commands.
    EXPECT_TRUE(W().WebBrowser1.Navigate(EditUrl(3)));
    host.OnModal("TForm21", [](ui::TForm&) {});
    EXPECT_FALSE(Follow("я^6^"));
    // Exactly one form also proves that none of the links followed earlier in this test opened an
    // editor.
    EXPECT_EQ(host.ModalForms(), Lines{"TForm21"});
}

// The three blanks become one, the blank and line break after the second word become one, and the
// last line gets a blank after it. That is why the expected text ends in a blank.
TEST_F(DispatcherTest, TheTextEditorReceivesTheMemoAsOneLineWithSingleBlanks) {
    Visits().Memo9.SetText("кашель   сухой \r\nночью");
    std::string received;
    // The text is copied while the editor is open, so the check is on what the opener handed over
    // and not on what is left after closing.
    host.OnModal("TForm21", [&](ui::TForm&) { received = Form21->Memo1.Text(); });
    EXPECT_FALSE(Follow("я^6^"));
    EXPECT_EQ(received, "кашель сухой ночью ");
    // 6 is the second number of its row in the table, so the slot is 1.
    EXPECT_EQ(Form21->ActClose.Tag, 1);
}

TEST_F(DispatcherTest, ALinkPlantedInAnotherPageIsNoCommand) {
    // An imported discharge paper that carries the text of a command link.
    const std::string paper = "Basehtm\\2024\\16\\dnevnic_0_.htm";
    // The paper holds two real commands: "я^1^" would overwrite the shown visit with the previous
    // one, and "я^6^" would open the text editor. The checks below look for those two effects.
    root.WriteFile(paper, "<html><body><a href=\"я^1^\">x</a> <a href=\"я^6^\">y</a></body></html>");
    W().WebBrowser1.Navigate(root.PathOf(paper));
    // The reader is bound to the browser, not to a page, so the same object serves for the paper
    // here and for the edit page further down.
    web::PageReader page(W().WebBrowser1);
    // A page from outside leads nowhere: its links never reach the program.
    EXPECT_FALSE(page.ClickHref("я^1^"));
    W().WebBrowser1.Navigate(root.PathOf(paper));
    EXPECT_FALSE(page.ClickHref("я^6^"));
    EXPECT_EQ(Location(), root.PathOf(paper));
    // Field 8 of the second visit still holds its own text. Had "я^1^" been carried out, the text
    // of the first visit would stand here.
    EXPECT_EQ(Record(0, 1)[8], "вторая") << "the shown visit was overwritten";
    EXPECT_TRUE(host.ModalForms().empty());

    // From the edit page the same link copies the previous visit.
    ShowVisit(1);
    // False here as well, but for another reason: the command was carried out and its navigation
    // cancelled. The return value cannot tell the two cases apart, so the record and the page text
    // are checked.
    EXPECT_FALSE(page.ClickHref("я^1^"));
    // The copied text comes with a blank at its end, which the comparison includes.
    EXPECT_EQ(Record(0, 1)[8], "первая ");
    EXPECT_EQ(Location(), EditPagePath());
    EXPECT_NE(EditPageText().find("первая"), std::string::npos);
}

// The first visit has none before it to copy from. The link still counts as a command and is
// cancelled, but the record stays as it was and no message appears.
TEST_F(DispatcherTest, CopyOfThePreviousVisitOnTheFirstEntryDoesNothing) {
    ShowVisit(0);
    const Lines before = Record(0, 0);
    EXPECT_FALSE(Follow("я^1^"));
    EXPECT_EQ(Record(0, 0), before);
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
}

TEST_F(DispatcherTest, WithoutAShownDocumentTheEditPageCarriesNoCommands) {
    W().ActLoadTW();  // a rebuild leaves the edit page, which is now stale
    W().WebBrowser1.Navigate(EditPagePath());
    // The browser is at the path of the edit page, yet the link is an ordinary navigation: the
    // path alone does not make a page carry commands, a document must be shown too.
    EXPECT_TRUE(Follow("я^6^"));
    EXPECT_TRUE(host.ModalForms().empty());
}

// Text typed but not saved serves as the probe. A row that reloads the visit replaces it with the
// saved "вторая"; a row that does nothing leaves it standing.
TEST_F(DispatcherTest, ReselectRowsReloadTheShownVisitAndNothingRowsChangeNothing) {
    // Puts the unsaved text in afresh for each number, so a reload by an earlier link cannot pass
    // for one by this link.
    const auto follow = [&](int n) {
        Visits().Memo9.SetText("не сохранено");
        EXPECT_FALSE(Follow(Link("я", n))) << n << " was not cancelled";
        EXPECT_EQ(Location(), EditPagePath()) << n << " moved the browser";
        return Visits().Memo9.Text();
    };
    // These are the rows of "я" that open nothing, without 1, 201 and 203: 1 copies the previous
    // visit and has its own tests, and the other two must not reload.
    for (int n : {5, 8, 11, 14, 17, 18, 21, 22, 24, 26, 28})
        EXPECT_EQ(follow(n), "вторая") << n << " did not reload the visit";
    for (int n : {201, 203}) EXPECT_EQ(follow(n), "не сохранено") << n << " reloaded the visit";
    EXPECT_TRUE(host.ModalForms().empty());

    // The regime and diet popups open on the visit as saved.
    for (const char* popup : {"TForm54", "TForm55"}) {
        std::string shownWith;
        // Read while the popup is open, to show that the reload comes before the popup and not
        // after it closes. The value follow returns would not tell these apart.
        host.OnModal(popup, [&](ui::TForm&) { shownWith = Visits().Memo9.Text(); });
        follow(std::string(popup) == "TForm54" ? 20 : 23);
        EXPECT_EQ(shownWith, "вторая") << popup;
    }
    EXPECT_EQ(host.ModalForms(), (Lines{"TForm54", "TForm55"}));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// ---------------------------------------------------------------- editors stood in for

// The shared editors whose slots sit in their own controls, reduced to those
// controls; each records what its opener ran.
struct FakeTemplates : ui::TForm {
    // The items must reach the highest slot used, 45, so there are 46. The members are initialised
    // before this body runs, so the combo box can already be filled here.
    FakeTemplates() : TForm("TForm19") {
        for (int i = 0; i < 46; ++i) ComboBox1.Items().Add("группа " + std::to_string(i));
        // Keeps the index at the moment of the click. An opener that clicked first and chose the
        // group afterwards would leave the wrong number here.
        ComboBox1.OnClick = [this] { loaded = ComboBox1.ItemIndex(); };
    }
    ui::TCoolBar CoolBar4{this, "CoolBar4"};
    ui::TComboBox ComboBox1{this, "ComboBox1"};
    int loaded = -1;
};
struct FakeDiagnoses : ui::TForm {
    FakeDiagnoses() : TForm("TForm16") {
        // Covers slots 0 to 20, the highest being that of "y^9^".
        for (int i = 0; i < 21; ++i) ComboBox1.Items().Add("поле " + std::to_string(i));
        ActCaptionForm.OnExecute = [this] { captioned = ComboBox1.ItemIndex(); };
    }
    ui::TComboBox ComboBox1{this, "ComboBox1"};
    ui::TAction ActCaptionForm{this, "ActCaptionForm"};
    int captioned = -1;
};
struct FakeDoctors : ui::TForm {
    FakeDoctors() : TForm("TForm12") {
        // Thirteen roles for slots 0 to 12; "аб^31^" uses the last.
        for (int i = 0; i < 13; ++i) ComboBox1.Items().Add("роль " + std::to_string(i));
    }
    ui::TComboBox ComboBox1{this, "ComboBox1"};
};
struct FakeChoiceWithText : ui::TForm {
    FakeChoiceWithText() : TForm("TForm37") {}
    ui::TComboBox ComboBox1{this, "ComboBox1"};
    ui::TEdit Edit1{this, "Edit1"};
};
struct FakeBooks : ui::TForm {
    FakeBooks() : TForm("TForm14") {
        // Notes which page was active when the action ran, so the test can tell whether the tab
        // was switched before or after.
        Action1.OnExecute = [this] { built = PageControl1.ActivePageIndex(); };
    }
    ui::TPageControl PageControl1{this, "PageControl1"};
    // The sheets are built on the page control and must stay declared after it, since members are
    // initialised in order of declaration. Their own order gives the page indices: TabSheet1 is 0
    // and TabSheet6 is 5.
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Операции"};
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2"};
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3"};
    ui::TTabSheet TabSheet4{PageControl1, "TabSheet4"};
    ui::TTabSheet TabSheet5{PageControl1, "TabSheet5"};
    ui::TTabSheet TabSheet6{PageControl1, "TabSheet6", "Лечебные учреждения"};
    ui::TAction Action1{this, "Action1"};
    // Starts at -2, which is no page index, so an action that never ran shows up in the check.
    int built = -2;
};

// These pointers are null until SetUp hands them to CreateForm, so they may be used only inside
// tests of the fixture below.
FakeTemplates* Templates = nullptr;
FakeDiagnoses* Diagnoses = nullptr;
FakeDoctors* Doctors = nullptr;
FakeChoiceWithText* ChoiceWithText = nullptr;
FakeBooks* Books = nullptr;

class StandInEditorTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        auto& app = *ui::Application;
        app.CreateForm(Templates);
        app.CreateForm(Diagnoses);
        app.CreateForm(Doctors);
        app.CreateForm(ChoiceWithText);
        app.CreateForm(Books);
        // A lasting answer, as the tests open these forms many times over. TForm14 is left out
        // because it is not shown modally.
        for (const char* editor : {"TForm19", "TForm16", "TForm12", "TForm37"})
            host.OnEveryModal(editor, [](ui::TForm&) {});
    }
};

// As in Row, slots[i] belongs to numbers[i], so both lists need the same length.
struct SlotRow {
    const char* code;
    std::vector<int> numbers;
    std::vector<int> slots;
};

TEST_F(StandInEditorTest, TemplateRowsOpenTheGroupOfTheirSlotAndShowTheBandExceptOnOperations) {
    const std::vector<SlotRow> rows = {
        {"я", {4, 7, 10, 13, 16, 301}, {0, 1, 2, 3, 4, 5}},
        {"аб", {6, 8, 11, 13, 15, 17, 19, 24, 26}, {31, 32, 33, 34, 35, 36, 37, 38, 39}},
        {"ав", {6, 8, 10, 12, 14}, {26, 27, 28, 29, 30}},
        {"аг", {6}, {7}},
        {"y", {5, 11, 13, 15, 17, 19}, {40, 41, 42, 43, 44, 45}},
    };
    for (const SlotRow& row : rows)
        for (size_t i = 0; i < row.numbers.size(); ++i) {
            const std::string link = Link(row.code, row.numbers[i]);
            // The band, tag and loaded group are reset for each link. Otherwise values left by the
            // link before could hide an opener that sets nothing.
            Templates->CoolBar4.SetVisible(false);
            Templates->ComboBox1.Tag = -1;
            Templates->loaded = -1;
            int shownOn = -1;
            // Reads the chosen group while the form is open, so a choice made only after closing
            // would fail.
            host.OnModal("TForm19", [&](ui::TForm&) { shownOn = Templates->ComboBox1.ItemIndex(); });
            // Calls the command directly rather than through a link, so these tests need neither a
            // shown visit nor the edit page.
            wardbook::PerformCommand(row.code, row.numbers[i]);
            EXPECT_EQ(shownOn, row.slots[i]) << link;
            // Choosing an index is not enough: this holds only if the click handler ran once the
            // index was set.
            EXPECT_EQ(Templates->loaded, row.slots[i]) << link << ": group not loaded";
            EXPECT_EQ(Templates->ComboBox1.Tag, row.slots[i]) << link;
            EXPECT_EQ(Templates->CoolBar4.Visible(), std::string(row.code) != "y") << link;
        }
}

TEST_F(StandInEditorTest, DiagnosisDoctorAndChoiceWithTextRowsLeaveTheSlotOfTheirRow) {
    const std::vector<SlotRow> diagnoses = {
        {"я", {19}, {2}}, {"аб", {20, 21, 22}, {15, 16, 17}}, {"ав", {4}, {13}},
        {"аг", {7, 9}, {4, 5}}, {"y", {7, 9}, {19, 20}},
    };
    Lines expected;  // the forms shown modally, in order
    for (const SlotRow& row : diagnoses)
        for (size_t i = 0; i < row.numbers.size(); ++i) {
            expected.push_back("TForm16");
            const std::string link = Link(row.code, row.numbers[i]);
            const bool operation = std::string(row.code) == "y";
            Diagnoses->Tag = -1;
            // With -1 set beforehand, the check below can tell a box the opener left alone, as for
            // "y", from one it set.
            Diagnoses->ComboBox1.SetItemIndex(-1);
            Diagnoses->captioned = -1;
            wardbook::PerformCommand(row.code, row.numbers[i]);
            EXPECT_EQ(Diagnoses->Tag, row.slots[i]) << link;
            // The operation page sets the form's Tag alone.
            EXPECT_EQ(Diagnoses->ComboBox1.ItemIndex(), operation ? -1 : row.slots[i]) << link;
            EXPECT_EQ(Diagnoses->captioned, operation ? -1 : row.slots[i]) << link;
        }

    // Numbers and slots need not be one to one: 1 and 13 of "аг" both lead to role 3.
    const std::vector<SlotRow> doctors = {
        {"я", {30}, {0}}, {"аб", {28, 29, 30, 31}, {9, 10, 11, 12}}, {"ав", {15}, {8}},
        {"аг", {1, 13}, {3, 3}}, {"аз", {28}, {7}},
    };
    for (const SlotRow& row : doctors)
        for (size_t i = 0; i < row.numbers.size(); ++i) {
            expected.push_back("TForm12");
            Doctors->ComboBox1.SetItemIndex(-1);
            wardbook::PerformCommand(row.code, row.numbers[i]);
            EXPECT_EQ(Doctors->ComboBox1.ItemIndex(), row.slots[i]) << Link(row.code, row.numbers[i]);
        }

    for (const auto& [n, slot] : std::vector<std::pair<int, int>>{{5, 0}, {18, 1}}) {
        expected.push_back("TForm37");
        ChoiceWithText->ComboBox1.Tag = -1;
        wardbook::PerformCommand("аж", n);
        EXPECT_EQ(ChoiceWithText->ComboBox1.Tag, slot) << n;
    }
    EXPECT_EQ(ChoiceWithText->Caption(), "Пол и возраст");

    // Compares order as well as number: nine times TForm16, nine times TForm12, then twice
    // TForm37.
    EXPECT_EQ(host.ModalForms(), expected);
}

TEST_F(StandInEditorTest, OperationNameLinkShowsOnlyTheOperationsTabWithoutWaiting) {
    // As an institution opener leaves the picker: its own tab alone.
    for (ui::TTabSheet* sheet : {&Books->TabSheet1, &Books->TabSheet2, &Books->TabSheet3, &Books->TabSheet4,
                                 &Books->TabSheet5})
        sheet->SetTabVisible(false);
    // Page 5 is TabSheet6, the one sheet still visible. The opener therefore has to show the first
    // tab again, hide this one and switch pages; starting on page 0 would prove nothing.
    Books->PageControl1.SetActivePageIndex(5);
    wardbook::PerformCommand("y", 3);
    EXPECT_EQ(Books->Tag, 2);
    EXPECT_TRUE(Books->TabSheet1.TabVisible());
    for (ui::TTabSheet* sheet : {&Books->TabSheet2, &Books->TabSheet3, &Books->TabSheet4, &Books->TabSheet5,
                                 &Books->TabSheet6})
        EXPECT_FALSE(sheet->TabVisible()) << sheet->Name;
    EXPECT_EQ(Books->PageControl1.ActivePageIndex(), 0);
    // 0 means the action ran after the switch to the first page; run before it, it would have
    // noted 5.
    EXPECT_EQ(Books->built, 0) << "Action1 runs on the operations tab";
    EXPECT_TRUE(host.ModalForms().empty());
    EXPECT_EQ(host.ShownForms(), Lines{"TForm14"});
}

}  // namespace
}  // namespace wstest
