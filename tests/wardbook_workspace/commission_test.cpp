// The expert-commission documents end to end: the holder's records, the
// navigator "КЭК, МСЭ" adding and deleting every kind, and each link of the
// referral and notice pages through its editor into d.txt and the pages.
#include "official_fixture.h"

#include "common/records.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/disability_table_editor.h"
#include "wardbook/editors/one_line_popup.h"
#include "wardbook/editors/signature_date_popup.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/pages/page_frame.h"

namespace wstest {
namespace {

using namespace wardbook;

// Works the program through its buttons, lists and links, and reads the outcome from the entry
// folders and the written pages.
class CommissionTest : public OfficialFormTest {
protected:
    // "КЭК и МСЭ" with the doctor's steps inside the navigator.
    void WithNavigator(const std::function<void()>& steps) {
        // The steps are registered before the click that opens the navigator, because they have to
        // run while it is modal. They are captured by value, as the handler is kept beyond this
        // statement. An ASSERT failing inside the steps leaves only the steps; the closing click
        // still follows.
        host.OnModal("TForm11", [steps](ui::TForm&) {
            steps();
            Form11->ToolButton1.UserClick();
        });
        W().ToolButton7.UserClick();
    }
    // Adds an entry of the kind dated by the calendar day.
    void AddThroughNavigator(int kind, int day) {
        // The day falls in March 2024, so day 5 is stored as 05.03.24. The kind is chosen first,
        // since it decides which document the add button creates.
        WithNavigator([kind, day] {
            Form11->ComboBox2.UserSelect(kind);
            Form11->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, day));
            Form11->ToolButton2.UserClick();
        });
    }
    std::string EditText() const { return EditPageText(); }
};

// Adds one entry of every kind on days 1 to 4. Kind k lands in folder k + 4, so the certificates
// are folders 4 and 5, the referral 6 and the notice 7.
TEST_F(CommissionTest, NavigatorListsTheKindsAndYearsAndAddsEveryKind) {
    WithNavigator([] {
        EXPECT_EQ(Form11->ComboBox2.Items().List().Items(),
                  (Lines{"справка КЭК", "ЦКЭК", "Направление на МСЭ", "МСЭ"}));
        EXPECT_EQ(Form11->ComboBox2.ItemIndex(), 0);
        // Twenty items starting at 2005 reach 2024, the year that stands selected.
        ASSERT_EQ(Form11->ComboBox1.Count(), 20);
        EXPECT_EQ(Form11->ComboBox1.Items()[0], "2005");
        EXPECT_EQ(Form11->ComboBox1.Text(), "2024");
    });
    AddThroughNavigator(0, 1);
    AddThroughNavigator(1, 2);
    AddThroughNavigator(2, 3);
    AddThroughNavigator(3, 4);
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();

    // The certificates are a date only; the referral and the notice get a
    // whole record and their pages at once.
    for (int type : {4, 5}) {
        // The day follows from the order of adding: folder 4 was added on day 1 and folder 5 on
        // day 2, hence type - 3.
        EXPECT_EQ(root.ReadLines(EntryDir(type, 0) + "\\date.txt"), Lines{"0" + std::to_string(type - 3) + ".03.24"});
        EXPECT_FALSE(root.FileExists(EntryDir(type, 0) + "\\d.txt"));
    }
    // The records have their full length from the start, 31 and 15 lines, though nothing has been
    // filled in. The notice's date is stored as the mask without digits.
    EXPECT_EQ(Record(6, 0).size(), 31u);
    EXPECT_EQ(Record(7, 0).size(), 15u);
    EXPECT_EQ(Record(7, 0)[0], "  .  .  ");
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\6\\dnevnic_0_.htm"));
    EXPECT_TRUE(root.FileExists("Basehtm\\2024\\7\\dnevnic_0_.htm"));

    // The tree shows every kind; a certificate shows no document and has no view.
    ShowEntry({"Дневниковые записи", "справка КЭК"}, 0);
    // Choosing an entry in the tree has to bring the holder form to the same kind and entry, since
    // saving works from that form.
    EXPECT_EQ(Commission().ComboBox2.ItemIndex(), 0);
    EXPECT_EQ(Commission().SelectedEntry(), 0);
    EXPECT_NE(EditText().find(kNoDocumentText), std::string::npos);
    W().ToolButton507.UserClick();
    EXPECT_TRUE(host.OpenedFiles().empty());
    Commission().ToolButton159.Click();  // kinds 0 and 1: nothing is written
    EXPECT_FALSE(root.FileExists(EntryDir(4, 0) + "\\d.txt"));
    ShowEntry({"Дневниковые записи", "ЦКЭК"}, 0);
    EXPECT_EQ(Commission().ComboBox2.ItemIndex(), 1);
    ShowEntry(kNoticeNode, 0);
    EXPECT_NE(EditText().find("ИЗВЕЩЕНИЕ ЛЕЧЕБНО-ПРОФИЛАКТИЧЕСКОГО"), std::string::npos);
}

// Entries are found by folder number, so deleting number 0 must move the others down: 1 becomes 0,
// 2 becomes 1, and folder 2 disappears.
TEST_F(CommissionTest, DeletingTheFirstOfThreeCentralCertificatesRenumbersTheRest) {
    for (int day : {1, 2, 3}) AddThroughNavigator(1, day);
    WithNavigator([] {
        Form11->ComboBox2.UserSelect(1);
        ASSERT_EQ(Form11->ListBox1.Count(), 3);
        Form11->ListBox1.UserClickItem(0);
        Form11->ToolButton4.UserClick();  // "Удалить"
        EXPECT_EQ(Form11->ListBox1.Items().List().Items(), (Lines{"02.03.24", "03.03.24"}));
    });
    // The dates tell the entries apart, because a certificate has no other content. The move must
    // not create a d.txt either.
    EXPECT_EQ(root.ReadLines(EntryDir(5, 0) + "\\date.txt"), Lines{"02.03.24"});
    EXPECT_EQ(root.ReadLines(EntryDir(5, 1) + "\\date.txt"), Lines{"03.03.24"});
    EXPECT_FALSE(root.DirectoryExists(EntryDir(5, 2)));
    EXPECT_FALSE(root.FileExists(EntryDir(5, 0) + "\\d.txt"));
}

// Loads a record into the controls and saves it untouched. The same lines must come back, which
// shows that reading and writing agree on the place of each line.
TEST_F(CommissionTest, ReferralAndNoticeRecordsGoBackIntoTheirControls) {
    Lines referral(31);
    // Memo lines as the holder stores them: each ends with one blank.
    for (int i = 0; i < 31; ++i) referral[i] = "р" + std::to_string(i) + (i >= 10 && i <= 22 ? " " : "");
    referral[1] = "июня";
    referral[3] = "3";
    referral[8] = "мая";
    referral[10] = "история болезни ";
    // Two rows of three cells. Loading splits them into three parallel lists, so the same index in
    // the start dates, the end dates and the illnesses belongs to one row.
    referral[12] = "01.01.24@05.01.24@Грипп@^10.02.24@20.02.24@Пневмония@^";
    referral[23] = "досрочное переосвидетельствование";
    Lines notice(15);
    // Here every line starts with a trailing blank, also those that go into one-line fields. The
    // comparison after saving is exact, so loading and saving must not trim it.
    for (int i = 0; i < 15; ++i) notice[i] = "и" + std::to_string(i) + " ";
    notice[0] = "11.03.24";
    notice[6] = "октября";
    notice[7] = "24";
    PutEntry(6, 0, "01.03.24", referral);
    PutEntry(7, 0, "02.03.24", notice);

    ShowEntry(kReferralNode, 0);
    TForm10& f = Commission();
    EXPECT_EQ(f.Edit74.Text(), "р0");
    EXPECT_EQ(f.ComboBox42.Text(), "июня");
    EXPECT_EQ(f.ComboBox44.Text(), "3");
    EXPECT_EQ(f.ComboBox45.Text(), "мая");
    EXPECT_EQ(f.Memo45.Lines().List().Items(), Lines{"история болезни "});
    EXPECT_EQ(f.CheckListBox13.Items().List().Items(), (Lines{"01.01.24", "10.02.24"}));
    EXPECT_EQ(f.ListBox21.Items().List().Items(), (Lines{"05.01.24", "20.02.24"}));
    EXPECT_EQ(f.ListBox24.Items().List().Items(), (Lines{"Грипп", "Пневмония"}));
    EXPECT_EQ(f.ComboBox46.Text(), "досрочное переосвидетельствование");
    EXPECT_EQ(f.Edit89.Text(), "р30");
    // Saved again unchanged: the same 31 lines (the memo squeezed as stored).
    f.ToolButton159.Click();
    EXPECT_EQ(Record(6, 0), referral);

    ShowEntry(kNoticeNode, 0);
    EXPECT_EQ(f.MaskEdit21.Text(), "11.03.24");
    EXPECT_EQ(f.Edit73.Text(), "24");
    EXPECT_EQ(f.ComboBox41.Text(), "октября");
    EXPECT_EQ(f.Memo44.Lines().List().Items(), Lines{"и14 "});
    f.ToolButton159.Click();
    EXPECT_EQ(Record(7, 0), notice);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// A drop-down list cannot show a text that is not among its items. Saving must then keep the text
// read from the record, or editing one field would wipe out others.
TEST_F(CommissionTest, AChoiceMatchingNoItemIsSavedAsTheRecordHeldIt) {
    Lines referral(31);
    referral[1] = "мартобря";
    referral[3] = "4";
    referral[23] = "по просьбе больного";
    PutEntry(6, 0, "01.03.24", referral);
    Lines notice(15);
    // Differs from the list's марта by the capital letter and the trailing blank, and must be kept
    // with both.
    notice[6] = "Марта ";
    PutEntry(7, 0, "02.03.24", notice);

    ShowEntry(kReferralNode, 0);
    EXPECT_EQ(Commission().ComboBox42.ItemIndex(), -1);
    // Changes another field, the workplace address. The save that follows writes the whole record,
    // which puts the three unmatched lines at risk.
    host.OnModal("TForm33", [](ui::TForm&) {
        Form33->Edit1.UserSetText("ул. Новая, 3");
        Form33->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Follow("аб^1^"));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
    const Lines saved = Record(6, 0);
    EXPECT_EQ(saved[4], "ул. Новая, 3");
    EXPECT_EQ(saved[1], "мартобря");
    EXPECT_EQ(saved[3], "4");
    EXPECT_EQ(saved[23], "по просьбе больного");

    // Once the doctor picks an item, the item is stored.
    host.OnModal("TForm36", [](ui::TForm&) {
        // Item 1 is group 2. A real choice takes precedence over the kept text 4.
        Form36->ComboBox1.UserSelect(1);
        Form36->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Follow("аб^0^"));
    EXPECT_EQ(Record(6, 0)[3], "2");

    ShowEntry(kNoticeNode, 0);
    host.OnModal("TForm33", [](ui::TForm&) {
        Form33->Edit1.UserSetText("45");
        Form33->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Follow("ав^1^"));
    EXPECT_EQ(Record(7, 0)[1], "45");
    EXPECT_EQ(Record(7, 0)[6], "Марта ");
}

// The holder still shows the filled notice when the new one is added, so its fields have to be
// emptied first. The month is the exception: the list keeps its selected item, and the new record
// gets it.
TEST_F(CommissionTest, ANewNoticeAfterAFilledOneStartsEmptyButKeepsTheMonth) {
    Lines notice(15, "заполнено");
    notice[0] = "11.03.24";
    notice[6] = "мая";
    PutEntry(7, 0, "02.03.24", notice);
    ShowEntry(kNoticeNode, 0);
    AddThroughNavigator(3, 5);
    // All fifteen lines are empty strings but the date mask and the month.
    Lines expected(15);
    expected[0] = "  .  .  ";
    expected[6] = "мая";
    EXPECT_EQ(Record(7, 1), expected);
    EXPECT_EQ(Record(7, 0), notice);
}

// The text kept for an unmatched list belongs to the loaded record. Adding an entry must drop it,
// or мартобря and group 4 would pass into the new referral.
TEST_F(CommissionTest, ANewReferralAfterOneWithAnUnknownMonthSavesNoneOfItsTexts) {
    Lines referral(31, "заполнено");
    referral[1] = "мартобря";  // no item of the month list
    referral[3] = "4";         // no disability group either
    // The filler word is no row of the sick-leave table, so this line is emptied.
    referral[12] = "";
    PutEntry(6, 0, "02.03.24", referral);
    ShowEntry(kReferralNode, 0);
    EXPECT_EQ(Commission().ComboBox42.ItemIndex(), -1);
    Commission().ToolButton159.Click();
    EXPECT_EQ(Record(6, 0)[1], "мартобря") << "the loaded referral keeps its own texts";
    EXPECT_EQ(Record(6, 0)[3], "4");
    // The list has no item selected here, so unlike the new notice after a filled one, this record
    // gets no month.
    AddThroughNavigator(2, 5);
    const Lines added = Record(6, 1);
    EXPECT_EQ(added[1], "") << "the box shows no month, none is saved";
    EXPECT_EQ(added[3], "");
    EXPECT_EQ(Record(6, 0)[1], "мартобря");
}

// The lists are stored in one line with separators between cells and rows. A separator typed
// inside a value is replaced by a blank on saving, so the line splits into the same cells when it
// is read again.
TEST_F(CommissionTest, TypedSeparatorsNeverSplitAStoredRow) {
    AddThroughNavigator(2, 3);
    TForm10& f = Commission();
    f.CheckListBox13.Items().Assign(sys::TStringList{"01.02.24"});
    f.ListBox21.Items().Assign(sys::TStringList{"09.02.24"});
    f.ListBox24.Items().Assign(sys::TStringList{"ОРВИ^грипп@"});
    f.ToolButton159.Click();
    // Both typed signs turn into blanks, giving ОРВИ, a blank, грипп and a blank; the @ and ^ at
    // the end are the real separators.
    EXPECT_EQ(Record(6, 0)[12], "01.02.24@09.02.24@ОРВИ грипп @^");

    // The other two forms need just a dated entry to be shown, so the date file is written
    // directly.
    root.WriteLines(EntryDir(14, 0) + "\\date.txt", {"01.03.24"});
    root.WriteLines(EntryDir(15, 0) + "\\date.txt", {"01.03.24"});
    ShowEntry(kDispensaryNode, 0);
    Dispensary().ListBox2.Items().Assign(sys::TStringList{"Эналаприл@10 мг"});
    Dispensary().ActSave.Execute();
    EXPECT_EQ(Record(14, 0)[21], "Эналаприл 10 мг@");
    ShowEntry(kYearNode, 0);
    TForm30& y = Yearly();
    y.ListBox4.Items().Assign(sys::TStringList{"01.02.24"});
    y.ListBox6.Items().Assign(sys::TStringList{"Кардиолог@"});
    y.ListBox31.Items().Assign(sys::TStringList{"Больница Петра & Павла"});
    y.ActSave.Execute();
    // In this line & closes a cell and @ closes a row. The typed & becomes a blank between the two
    // blanks already there, hence three between Петра and Павла.
    EXPECT_EQ(Record(15, 0)[20], "01.02.24&Кардиолог &Больница Петра   Павла&@");
}

// The tag tells the popup which date it edits: 0 the notice's signing date, 1 the referral's date
// of issue, 2 the start of observation. With another value it must close and leave the record
// alone.
TEST_F(CommissionTest, TheDatePopupOfASlotItDoesNotKnowWritesNothing) {
    AddThroughNavigator(3, 4);
    ShowEntry(kNoticeNode, 0);
    const Lines before = Record(7, 0);
    for (int slot : {3, -1}) {
        // The form is opened directly because the links set one of the known slots.
        Form49->Tag = slot;
        host.OnModal("TForm49", [](ui::TForm&) {
            Form49->Edit72.UserSetText("31");
            Form49->ToolButton1.UserClick();
        });
        Form49->ShowModal();
        EXPECT_FALSE(Form49->Visible());
    }
    // "Закрыть" writes nothing either.
    host.OnModal("TForm49", [](ui::TForm&) {
        Form49->Edit72.UserSetText("30");
        Form49->ToolButton2.UserClick();
    });
    EXPECT_FALSE(Follow("ав^16^"));
    EXPECT_EQ(Record(7, 0), before);
    // This is the holder's own field, not the popup's field of the same name; the typed 30 must
    // not have reached it.
    EXPECT_EQ(Commission().Edit72.Text(), "");
}

// ---------------------------------------------------------------- every link

// One link of a page: the popup it opens, the doctor's steps in it, and
// what must then stand in d.txt and on the rewritten edit page.
struct LinkCase {
    // Has the form code^number^, as on the edit page.
    std::string link;
    const char* popup;
    std::function<void()> play;
    // Pairs of a line's index in d.txt and its expected value. A picker may fill several lines at
    // once.
    std::vector<std::pair<int, std::string>> lines;
    // Sought in the page's text without markup: 4. Инвалид 1 группы is broken up by tags in the
    // page itself.
    std::string onPage;
    // The place the page returns to after the edit, which need not be the clicked row's own
    // anchor: аб^9^ stands at anchor 8 and returns to 6.
    int anchor;  // -1: the page's top
};

class CommissionLinksTest : public CommissionTest {
protected:
    // Plays the cases one after another on entry 0 of the type, without resetting it, so later
    // cases work on a record already filled by the earlier ones. The trace names the link in each
    // failure message.
    void Run(int type, const std::vector<LinkCase>& cases) {
        for (const LinkCase& c : cases) {
            SCOPED_TRACE(c.link);
            // Proves that the expected popup opened. Without it, a link that opened nothing would
            // show only as wrong values. The handler holds references to locals, which is sound
            // because the popup runs within Follow.
            bool shown = false;
            host.OnModal(c.popup, [&c, &shown](ui::TForm&) {
                shown = true;
                c.play();
            });
            // False means the browser's own navigation was cancelled: the link is a command for
            // the program and not an address to load.
            EXPECT_FALSE(Follow(c.link)) << "not cancelled";
            EXPECT_TRUE(shown);
            const Lines record = Record(type, 0);
            for (const auto& [line, value] : c.lines) {
                // Stops before reading past the end of a record that came out too short.
                ASSERT_LT(line, static_cast<int>(record.size()));
                EXPECT_EQ(record[line], value) << "line " << line;
            }
            EXPECT_NE(EditText().find(c.onPage), std::string::npos) << c.onPage;
            EXPECT_EQ(Location(), EditUrl(c.anchor));
            EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
        }
    }
};

// The picker of a later issue stood in for: what it would write, then the
// insert's end as the protocol has it.
void PickerWrites(std::function<void()> write, int anchor) {
    write();
    Form10->ToolButton159.Click();
    ReturnToEditPage(anchor);
}

TEST_F(CommissionLinksTest, EveryReferralLinkFillsItsLineAndThePage) {
    AddThroughNavigator(2, 3);
    ShowEntry(kReferralNode, 0);
    const std::vector<LinkCase> cases = {
        {"аб^32^", "TForm49",
         [] {
             EXPECT_EQ(Form49->Tag, 1);
             Form49->Edit72.UserSetText("07");
             Form49->ComboBox41.UserSelect(2);
             Form49->Edit73.UserSetText("24");
             Form49->ToolButton1.UserClick();
         },
         {{0, "07"}, {1, "марта"}, {2, "24"}}, "Дата выдачи \"07\" марта 24 г.", -1},
        {"аб^4^", "TForm49",
         [] {
             EXPECT_EQ(Form49->Tag, 2);
             Form49->Edit72.UserSetText("15");
             Form49->ComboBox41.UserSelect(0);
             Form49->Edit73.UserSetText("19");
             Form49->ToolButton1.UserClick();
         },
         {{7, "15"}, {8, "января"}, {9, "19"}}, "\"15\" января 19 г.", -1},
        {"аб^0^", "TForm36",
         [] {
             // The new referral has no group yet, and the list shows a row of underscores for it.
             EXPECT_EQ(Form36->ComboBox1.Tag, 24);
             EXPECT_EQ(Form36->ComboBox1.Text(), "_____");
             Form36->ComboBox1.UserSelect(0);
             Form36->ToolButton1.UserClick();
         },
         {{3, "1"}}, "4. Инвалид 1 группы", -1},
        {"аб^1^", "TForm33",
         [] {
             Form33->Edit1.UserSetText("пр. Мира, 10");
             Form33->ToolButton1.UserClick();
         },
         {{4, "пр. Мира, 10"}}, "пр. Мира, 10", -1},
        {"аб^5^", "TForm21",
         [] {
             EXPECT_EQ(Form21->ActClose.Tag, 32);
             // The double blank and the line break each end up as one blank, and one more closes
             // the text, since a memo is stored as a single line.
             Form21->Memo1.SetText("Болеет  с 2019\r\nгода");
             Form21->ToolButton1.UserClick();
         },
         {{10, "Болеет с 2019 года "}}, "Болеет с 2019 года", 1},
        {"аб^25^", "TForm21",
         [] {
             EXPECT_EQ(Form21->ActClose.Tag, 40);
             Form21->Memo1.SetText("ограничение передвижения");
             Form21->ToolButton1.UserClick();
         },
         {{22, "ограничение передвижения "}}, "ограничение передвижения", 10},
        {"аб^27^", "TForm36",
         [] {
             EXPECT_EQ(Form36->ComboBox1.Tag, 25);
             Form36->ComboBox1.UserSelect(0);
             Form36->ToolButton1.UserClick();
         },
         {{23, "наличие признаков инвалидности"}}, "наличие признаков инвалидности", 11},
        {"аб^9^", "TForm50",
         [] {
             // Adds two rows and inserts them together. They are stored in the order they were
             // added, each cell closed by @ and each row by ^.
             Form50->MaskEdit23.UserSetText("01.02.24");
             Form50->MaskEdit24.UserSetText("09.02.24");
             Form50->Edit86.UserSetText("J06 ОРВИ");
             Form50->ToolButtonAdd.UserClick();
             Form50->MaskEdit23.UserSetText("03.03.24");
             Form50->MaskEdit24.UserSetText("10.03.24");
             Form50->Edit86.UserSetText("J20 Бронхит");
             Form50->ToolButtonAdd.UserClick();
             Form50->ToolButtonInsert.UserClick();
         },
         {{12, "01.02.24@09.02.24@J06 ОРВИ@^03.03.24@10.03.24@J20 Бронхит@^"}}, "J20 Бронхит", 6},
        // The pickers of later issues: what reaches them, and their insert's end.
        {"аб^20^", "TForm16",
         [] {
             // One picker serves both documents, and the tag tells it the target: 15 for this
             // diagnosis, 13 for the notice's.
             EXPECT_EQ(RequireForm("TForm16").Tag, 15);
             PickerWrites(
                 [] {
                     Form10->Edit87.SetText("I25.1");
                     Form10->Memo52.SetText("Ишемическая болезнь сердца");
                 },
                 10);
         },
         {{28, "I25.1"}, {18, "Ишемическая болезнь сердца "}}, "Ишемическая болезнь сердца", 10},
        {"аб^28^", "TForm12", [] { PickerWrites([] { Form10->Edit90.SetText("Сидоров С.С."); }, -1); },
         {{24, "Сидоров С.С."}}, "______________/Сидоров С.С./", -1},
    };
    Run(6, cases);

    // Reloaded from the record, the table's rows come back in order, and a
    // deleted row leaves the other's "с" date as it was.
    ShowEntry(kReferralNode, 0);
    EXPECT_EQ(Commission().Edit81.Text(), "пр. Мира, 10");
    EXPECT_EQ(Commission().ComboBox42.Text(), "марта");
    host.OnModal("TForm50", [](ui::TForm&) {
        EXPECT_EQ(Form50->CheckListBox13.Items().List().Items(), (Lines{"01.02.24", "03.03.24"}));
        // Deletion goes by check marks. After the first row is gone the second moves up, and the
        // input field shows its illness.
        Form50->CheckListBox13.SetChecked(0, true);
        Form50->ToolButtonDelete.UserClick();
        EXPECT_EQ(Form50->CheckListBox13.Items().List().Items(), Lines{"03.03.24"});
        EXPECT_EQ(Form50->Edit86.Text(), "J20 Бронхит");
        Form50->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Follow("аб^9^"));
    EXPECT_EQ(Record(6, 0)[12], "03.03.24@10.03.24@J20 Бронхит@^");
    // An emptied table writes an empty line.
    host.OnModal("TForm50", [](ui::TForm&) {
        Form50->ToolButtonCheckAll.UserClick();
        Form50->ToolButtonDelete.UserClick();
        Form50->ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Follow("аб^9^"));
    EXPECT_EQ(Record(6, 0)[12], "");
    // The emptied table leaves an empty line in place; dropping the line would shift all that
    // follow it.
    EXPECT_EQ(Record(6, 0).size(), 31u);

    // "Документ": the view page, with the century on the year.
    W().ToolButton507.UserClick();
    // Exactly one file is opened, and it belongs to this entry. The stored year 24 reads 2024
    // there, while the edit page showed 24.
    ASSERT_EQ(host.OpenedFiles(), Lines{root.PathOf("Basehtm\\2024\\6\\dnevnic_0_.htm")});
    EXPECT_NE(web::PlainText(root.ReadFile("Basehtm\\2024\\6\\dnevnic_0_.htm")).find("\"07\" марта 2024 г."),
              std::string::npos);
}

// Takes the notice through the same checks. It shares popups with the referral, so the tags
// checked in the cases decide which field each popup fills.
TEST_F(CommissionLinksTest, EveryNoticeLinkFillsItsLineAndThePage) {
    AddThroughNavigator(3, 4);
    ShowEntry(kNoticeNode, 0);
    const std::vector<LinkCase> cases = {
        {"ав^0^", "TForm29",
         [] {
             EXPECT_EQ(Form29->ActDate.Tag, 36);
             Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 14));
             Form29->ToolButton2.UserClick();
         },
         {{0, "14.03.24"}}, "2. Дата 14.03.24", -1},
        {"ав^1^", "TForm33",
         [] {
             EXPECT_EQ(Form33->Tag, 2);
             Form33->Edit1.UserSetText("№ 128");
             Form33->ToolButton1.UserClick();
         },
         {{1, "№ 128"}}, "№ 128", -1},
        {"ав^16^", "TForm49",
         [] {
             // Tag 0 is the notice's signing date; the popup is the one that fills the two
             // referral dates under tags 1 and 2.
             EXPECT_EQ(Form49->Tag, 0);
             Form49->Edit72.UserSetText("20");
             Form49->ComboBox41.UserSelect(3);
             Form49->Edit73.UserSetText("24");
             Form49->ToolButton1.UserClick();
         },
         {{5, "20"}, {6, "апреля"}, {7, "24"}}, "\"20\" апреля 24 г.", 5},
        {"ав^9^", "TForm21",
         [] {
             EXPECT_EQ(Form21->ActClose.Tag, 29);
             Form21->Memo1.SetText("Инвалид второй группы");
             Form21->ToolButton1.UserClick();
         },
         {{12, "Инвалид второй группы "}}, "Инвалид второй группы", 1},
        {"ав^4^", "TForm16",
         [] {
             EXPECT_EQ(RequireForm("TForm16").Tag, 13);
             PickerWrites(
                 [] {
                     Form10->Edit64.SetText("I11");
                     Form10->Memo39.SetText("Гипертоническая болезнь");
                 },
                 1);
         },
         {{8, "Гипертоническая болезнь "}, {9, "I11"}}, "Гипертоническая болезнь I11", 1},
        {"ав^15^", "TForm12",
         [] {
             PickerWrites(
                 [] {
                     // The signer's name is kept in three fields and three lines, and the page
                     // joins them with blanks.
                     Form10->Edit65.SetText("Петров");
                     Form10->Edit70.SetText("Петр");
                     Form10->Edit71.SetText("Петрович");
                 },
                 -1);
         },
         {{2, "Петров"}, {3, "Петр"}, {4, "Петрович"}}, "/Петров Петр Петрович/", -1},
    };
    Run(7, cases);
    ShowEntry(kNoticeNode, 0);
    // After reloading, the values must come from the record, so this also shows that the saved
    // lines find their way back into the holder's fields.
    EXPECT_EQ(Commission().MaskEdit21.Text(), "14.03.24");
    EXPECT_EQ(Commission().ComboBox41.Text(), "апреля");
    EXPECT_EQ(Commission().Edit63.Text(), "№ 128");
}

// The navigator and the edit page share the holder form. A link has to act on the document whose
// page was clicked, even when the navigator has since moved the form to another kind.
TEST_F(CommissionLinksTest, TheNavigatorLeftOnAnotherKindDoesNotTakeTheEdit) {
    AddThroughNavigator(2, 3);
    AddThroughNavigator(3, 4);
    ShowEntry(kReferralNode, 0);
    WithNavigator([] { Form11->ComboBox2.UserSelect(3); });  // the holder is now on the notices
    host.OnModal("TForm33", [](ui::TForm&) {
        Form33->Edit1.UserSetText("ул. Цветочная, 2");
        Form33->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Follow("аб^1^"));
    EXPECT_EQ(Record(6, 0)[4], "ул. Цветочная, 2");
    EXPECT_EQ(Record(7, 0)[1], "");
}

}  // namespace
}  // namespace wstest
