// The two epicrises end to end: added through the navigator "Эпикризы",
// opened from their edit page as dialogs, filled through their controls and
// popup buttons, saved by "Вставить" into d.txt and the pages, reloaded.
#include "official_fixture.h"

#include <tuple>

#include "common/records.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/disability_table_editor.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/editors/reference_trees.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/editors/visit_popups.h"

namespace wstest {
namespace {

using namespace wardbook;

// Dialogs are played through callbacks: a handler for the form's class name is registered first,
// then the click or link that opens the form runs it before returning. Registering it afterwards
// would be too late.
class EpicrisisTest : public OfficialFormTest {
protected:
    // "Эпикризы" with the doctor's steps inside the navigator.
    void WithNavigator(const std::function<void()>& steps) {
        host.OnModal("TForm28", [steps](ui::TForm&) {
            steps();
            Form28->ToolButton1.UserClick();
        });
        W().ToolButton8.UserClick();
    }
    // The kind is the index in the navigator's box: 0 puts entries under folder 14, 1 under folder
    // 15. The month is fixed, so day 5 gives "05.03.24" in date.txt.
    void AddThroughNavigator(int kind, int day) {
        WithNavigator([kind, day] {
            Form28->ComboBox2.UserSelect(kind);
            Form28->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, day));
            Form28->ToolButton2.UserClick();  // "Добавить"
        });
    }
    // The dialog opened from its edit page's first banner, the steps played in it.
    void EditInDialog(const char* link, const char* form, const std::function<void()>& steps) {
        bool shown = false;
        host.OnModal(form, [&](ui::TForm&) {
            shown = true;
            steps();
        });
        // The link is handled by the program instead of being navigated to, hence false. The flag
        // is checked as well, because if the dialog never opened, the expectations inside the
        // steps would be skipped without a failure.
        EXPECT_FALSE(Follow(link));
        EXPECT_TRUE(shown) << form;
    }
};

TEST_F(EpicrisisTest, NavigatorAddsBothKindsWithTheirWholeEmptyRecords) {
    // A shown epicrisis with ticked sections, then a new one.
    Lines shown(39, "1");
    // Every line is "1", so the dialog's check boxes are ticked when the new entries are added.
    // The all-"0" records expected below then prove that nothing of the shown epicrisis leaks into
    // a new one.
    PutEntry(14, 0, "01.03.24", shown);
    ShowEntry(kDispensaryNode, 0);
    ASSERT_TRUE(Dispensary().CheckBox1.Checked());
    AddThroughNavigator(0, 5);
    AddThroughNavigator(1, 6);
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();

    EXPECT_EQ(root.ReadLines(EntryDir(14, 1) + "\\date.txt"), Lines{"05.03.24"});
    Lines dispensary(39);
    // These are the flag lines, 19 among them. A new record stores "0" for each, not an empty
    // line, and its date as the blank mask.
    for (int line : {4, 6, 8, 10, 12, 14, 16, 18, 19, 20, 22, 24}) dispensary[line] = "0";
    dispensary[26] = "  .  .  ";
    dispensary[38] = "0";
    EXPECT_EQ(Record(14, 1), dispensary);

    EXPECT_EQ(root.ReadLines(EntryDir(15, 0) + "\\date.txt"), Lines{"06.03.24"});
    Lines year(35);
    for (int line : {4, 6, 8, 10, 12, 14, 16, 18}) year[line] = "0";
    year[21] = "  .  .  ";
    year[25] = "  .  .  ";
    year[34] = "0";
    EXPECT_EQ(Record(15, 0), year);
    for (const char* page : {"Basehtm\\2024\\14\\dnevnic_1_.htm", "Basehtm\\2024\\15\\dnevnic_0_.htm"})
        EXPECT_TRUE(root.FileExists(page)) << page;

    // The tree shows the new entries.
    ShowEntry(kYearNode, 0);
    EXPECT_NE(EditPageText().find("ЭПИКРИЗ ЗА 2024 ГОД"), std::string::npos);
}

// Days 1, 2 and 3 become folders 0, 1 and 2. Deleting the middle one moves the third into folder
// 1, so the numbers stay without gaps, and the selection stays at index 1, now 03.03.24.
TEST_F(EpicrisisTest, DeletingAYearEpicrisisLeavesTheNavigatorOnTheRemainingOnes) {
    for (int day : {1, 2, 3}) AddThroughNavigator(1, day);
    WithNavigator([] {
        Form28->ComboBox2.UserSelect(1);
        Form28->ListBox1.UserClickItem(1);
        Form28->ToolButton4.UserClick();  // "Удалить"
        EXPECT_EQ(Form28->ListBox1.Items().List().Items(), (Lines{"01.03.24", "03.03.24"}));
        EXPECT_EQ(Form28->ListBox1.ItemIndex(), 1);
    });
    EXPECT_EQ(root.ReadLines(EntryDir(15, 1) + "\\date.txt"), Lines{"03.03.24"});
    EXPECT_FALSE(root.DirectoryExists(EntryDir(15, 2)));
}

// One epicrisis goes the whole way: added, filled through each popup, saved, read from the record
// and both pages, then opened again. The later parts depend on what the earlier ones stored, so
// the order of the steps matters.
TEST_F(EpicrisisTest, DispensaryEpicrisisIsFilledInItsDialogAndSavedByInsert) {
    AddThroughNavigator(0, 5);
    ShowEntry(kDispensaryNode, 0);
    ASSERT_TRUE(web::PageReader(W().WebBrowser1).HasHref("ад^0^"));

    TForm27& f = Dispensary();
    EditInDialog("ад^0^", "TForm27", [&] {
        // The memo's editor fills the memo only; nothing is saved before "Вставить".
        host.OnModal("TForm21", [](ui::TForm&) {
            // The tag is the number the dialog hands to the shared text editor before showing it.
            // Another button handing the same number would be confused with this one.
            EXPECT_EQ(Form21->ActClose.Tag, 10);
            Form21->Memo1.SetText("болеет  с детства\r\nнаследственность");
            Form21->ToolButton1.UserClick();
        });
        f.ToolButton4.UserClick();
        // The double blank and the line break each shrink to one blank, and one blank is added at
        // the end, so two typed lines come back as a single one.
        EXPECT_EQ(f.Memo2.Lines().List().Items(), Lines{"болеет с детства наследственность "});
        EXPECT_EQ(Record(14, 0)[5], "");

        // The medicines picker on the permanent medicines, each ticked with
        // dose and times "1"; its insert gives back the names.
        f.ListBox2.Items().Assign(sys::TStringList{"Эналаприл"});
        host.OnModal("TForm58", [](ui::TForm&) {
            EXPECT_EQ(Form58->Tag, 1);
            EXPECT_EQ(Form58->CheckListBox12.Items().List().Items(), Lines{"Эналаприл"});
            EXPECT_TRUE(Form58->CheckListBox12.Checked(0));
            EXPECT_EQ(Form58->ListBox19.Items().List().Items(), Lines{"1"});
            Form58->Edit67.UserSetText("Аспирин");
            Form58->Button1.UserClick();  // "Добавить"
            Form58->ToolButton1.UserClick();  // "Вставить"
        });
        f.ToolButton23.UserClick();
        EXPECT_EQ(f.ListBox2.Items().List().Items(), (Lines{"Эналаприл", "Аспирин"}));
        // The diagnosis, template and doctor buttons open their pickers.
        const std::pair<ui::TToolButton*, const char*> pickers[] = {
            {&f.ToolButton3, "TForm16"}, {&f.ToolButton8, "TForm16"}, {&f.ToolButton5, "TForm19"},
            {&f.ToolButton254, "TForm12"}};
        // Each picker is closed by its box without a choice; only the form that opened is checked.
        // The list of shown forms is asserted not to be empty first, since back() on an empty one
        // is undefined.
        for (const auto& [button, picker] : pickers) {
            host.OnModal(picker, [](ui::TForm& p) { p.UserCloseBox(); });
            button->UserClick();
            ASSERT_FALSE(host.ModalForms().empty());
            EXPECT_EQ(host.ModalForms().back(), picker) << button->Name;
        }
        host.OnModal("TForm29", [](ui::TForm&) {
            EXPECT_EQ(Form29->ActDate.Tag, 21);
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 11));
            Form29->ToolButton2.UserClick();
        });
        f.ToolButton26.UserClick();
        EXPECT_EQ(f.MaskEdit1.Text(), "11.03.24");

        // What those pickers would write, typed.
        f.Edit5.UserSetText("I10");
        f.Edit4.UserSetText("Гипертоническая болезнь");
        f.Edit59.UserSetText("Петров");
        f.Memo9.UserSetText("диета");

        f.ToolButton21.UserClick();  // "Отметить все флажки"
        f.CheckBox2.UserClick();     // the complaints off again
        f.ToolButton2.UserClick();   // "Вставить"
    });
    EXPECT_FALSE(f.Visible());
    const Lines r = Record(14, 0);
    // An assertion, not an expectation: the lines below are read by index, which a shorter record
    // would not allow.
    ASSERT_EQ(r.size(), 39u);
    EXPECT_EQ(r[0], "I10");
    EXPECT_EQ(r[1], "Гипертоническая болезнь");
    EXPECT_EQ(r[4], "1");
    EXPECT_EQ(r[5], "болеет с детства наследственность ");
    EXPECT_EQ(r[6], "0");
    for (int line : {8, 10, 12, 14, 16, 18, 19, 20, 22, 24}) EXPECT_EQ(r[line], "1") << line;
    EXPECT_EQ(r[21], "Эналаприл@Аспирин@");
    // Typed as "диета" without a blank; the stored memo text gets one at its end, as the anamnesis
    // did.
    EXPECT_EQ(r[25], "диета ");
    EXPECT_EQ(r[26], "11.03.24");
    EXPECT_EQ(r[27], "Петров");
    EXPECT_EQ(r[38], "0");
    // After the insert the browser is back on the edit page, so the text read next is that of the
    // page just saved.
    EXPECT_EQ(Location(), EditPagePath());
    const std::string page = EditPageText();
    for (const char* text : {"болеет с детства наследственность", "Эналаприл", "Аспирин", "11.03.24", "Петров"})
        EXPECT_NE(page.find(text), std::string::npos) << text;
    // The complaints flag is "0", so even the label of the row must be gone from the page.
    EXPECT_EQ(page.find("Жалобы"), std::string::npos);
    EXPECT_NE(web::PlainText(root.ReadFile("Basehtm\\2024\\14\\dnevnic_0_.htm")).find("болеет с детства"),
              std::string::npos);

    // Reloaded, every value is back in its control.
    ShowEntry(kDispensaryNode, 0);
    // The controls are emptied after the entry is shown, so the values found in the dialog can
    // only have been loaded again on opening it.
    f.Memo2.Lines().Clear();
    f.ListBox2.Items().Clear();
    EditInDialog("ад^0^", "TForm27", [&] {
        EXPECT_EQ(f.Memo2.Lines().List().Items(), Lines{"болеет с детства наследственность "});
        EXPECT_EQ(f.ListBox2.Items().List().Items(), (Lines{"Эналаприл", "Аспирин"}));
        EXPECT_TRUE(f.CheckBox13.Checked());
        EXPECT_FALSE(f.CheckBox2.Checked());
        EXPECT_EQ(f.MaskEdit1.Text(), "11.03.24");
        // Inverting turns the saved state round: the complaints were the one section off and are
        // now on. The dialog is then closed with these changes, and the record must still equal
        // the one read before.
        f.ToolButton28.UserClick();  // inverted: only the complaints on
        EXPECT_TRUE(f.CheckBox2.Checked());
        EXPECT_FALSE(f.CheckBox1.Checked());
        f.ToolButton1.UserClick();  // "Закрыть" saves nothing
    });
    EXPECT_EQ(Record(14, 0), r);

    // The second banner: the earlier epicrises.
    int kind = -1;
    // The starting -1 cannot pass for a tag, so the 3 checked below also proves that the second
    // banner opened this form.
    host.OnModal("TForm48", [&kind](ui::TForm& form) { kind = form.Tag; });
    EXPECT_FALSE(Follow("ад^1^"));
    EXPECT_EQ(kind, 3);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// The save is refused for want of the card file, and three things must hold: the message is shown,
// the dialog stays open with what was typed, and the stored record is unchanged.
TEST_F(EpicrisisTest, InsertWithoutAnOpenCardSaysSoAndKeepsTheDialogOpen) {
    AddThroughNavigator(1, 5);
    ShowEntry(kYearNode, 0);
    const Lines before = Record(15, 0);
    // The card file goes only after the entry is added and shown, so the insert is the first step
    // here that has to do without it.
    sys::DeleteFile(root.PathOf("Basehtm\\ambcart.txt"));
    TForm30& f = Yearly();
    EditInDialog("ае^0^", "TForm30", [&] {
        f.Edit5.UserSetText("I10");
        f.ToolButton2.UserClick();  // "Вставить"
        EXPECT_EQ(host.LastMessage(), kEpicrisisNoCard);
        EXPECT_TRUE(f.InModal()) << "closed as if it had saved";
        // The refused insert left the dialog modal, so the steps close it themselves.
        f.ToolButton1.UserClick();
    });
    EXPECT_EQ(Record(15, 0), before);
}

// The consultations are four parallel lists, one per column, where the same index means the same
// row. The test takes them through adding, updating, deleting and renumbering, then saves and
// reloads them.
TEST_F(EpicrisisTest, YearEpicrisisConsultationTableAndDates) {
    AddThroughNavigator(1, 5);
    ShowEntry(kYearNode, 0);
    TForm30& f = Yearly();
    EditInDialog("ае^0^", "TForm30", [&] {
        f.PageControl1.UserSelectPage(f.TabSheet4.PageIndex());
        f.ToolButton152.UserClick();
        EXPECT_EQ(host.LastMessage(), "В списке ничего нет, нечего обновлять");
        // A blank date is not a date.
        f.Edit34.UserSetText("Кардиолог");
        f.Edit120.UserSetText("Поликлиника №2");
        // The specialist and the institution are filled but the date is still the empty mask "  .
        // .  ", which counts as an unfilled field, so no row is added.
        f.ToolButton151.UserClick();
        EXPECT_EQ(host.LastMessage(), "Заполните поля");
        EXPECT_EQ(f.ListBox4.Count(), 0);

        host.OnModal("TForm29", [](ui::TForm&) {
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 1, 12));
            Form29->ToolButton2.UserClick();
        });
        f.ToolButton156.UserClick();
        EXPECT_EQ(f.MaskEdit37.Text(), "12.01.24");
        f.ToolButton151.UserClick();
        f.MaskEdit37.UserSetText("03.02.24");
        f.Edit34.UserSetText("Окулист");
        f.Edit120.UserSetText("Больница");
        f.ToolButton151.UserClick();
        f.MaskEdit37.UserSetText("04.02.24");
        f.Edit34.UserSetText("Невролог");
        // The institution is not typed again for the third row, so this add works with whatever
        // the previous one left in the field.
        f.ToolButton151.UserClick();
        // Rows added in the dialog are numbered from 0. After a reload the same column counts from
        // 1, as the last part of this test shows.
        EXPECT_EQ(f.CheckListBox4.Items().List().Items(), (Lines{"0", "1", "2"}));

        // Update needs a chosen row; a row click fills the entry row.
        for (ui::TListBox* l : {static_cast<ui::TListBox*>(&f.CheckListBox4), &f.ListBox4, &f.ListBox6, &f.ListBox31})
            l->SetItemIndex(-1);
        f.ToolButton152.UserClick();
        EXPECT_EQ(host.LastMessage(), "В списке ничего не выделено, непонятно что обновлять");
        // A click in the specialists column alone is enough: the date, which is kept in another
        // list, is fetched from the same row 1.
        f.ListBox6.UserClickItem(1);
        EXPECT_EQ(f.Edit34.Text(), "Окулист");
        EXPECT_EQ(f.MaskEdit37.Text(), "03.02.24");
        f.Edit120.UserSetText("Областная больница");
        f.ToolButton152.UserClick();
        EXPECT_EQ(f.ListBox31.Items()[1], "Областная больница");

        // The ticked row goes; the rest are numbered again.
        f.CheckListBox4.UserToggle(2);
        f.ToolButton153.UserClick();
        EXPECT_EQ(f.ListBox6.Items().List().Items(), (Lines{"Кардиолог", "Окулист"}));
        EXPECT_EQ(f.CheckListBox4.Items().List().Items(), (Lines{"0", "1"}));

        // The specialists popup on the visit's list, nothing ticked; its
        // first ticked specialist fills the entry row.
        host.OnModal("TForm62", [](ui::TForm&) {
            EXPECT_EQ(Form62->Tag, 1);
            EXPECT_EQ(Form62->CheckListBox15.Items().List().Items(), Form110->CheckListBox15.Items().List().Items());
            // The step below ticks row 1, so the list needs at least two specialists.
            ASSERT_GT(Form62->CheckListBox15.Count(), 1);
            EXPECT_FALSE(Form62->CheckListBox15.Checked(0));
            Form62->CheckListBox15.UserToggle(1);
            Form62->ToolButton1.UserClick();
        });
        f.ToolButton17.UserClick();
        // The popup shows the same list as the visit form, so its row 1 can be looked up there
        // instead of naming a specialist in the test.
        EXPECT_EQ(f.Edit34.Text(), Visits().CheckListBox15.Items()[1]);
        // The institutions book comes up beside the dialog; its pick goes
        // into the entry row only, the rows stay as they are.
        f.ToolButton18.UserClick();
        ASSERT_TRUE(Form14->Visible());
        EXPECT_EQ(Form14->Tag, 1);
        Form14->TreeView3.UserClickNode(Form14->TreeView3.FindPath(
            {"Ленинградская область", "Областные учреждения", "Ленинградская областная клиническая больница"}));
        Form14->ToolButton1.UserClick();
        EXPECT_FALSE(Form14->Visible());
        EXPECT_EQ(f.Edit120.Text(), "Ленинградская областная клиническая больница");
        // Row 1 keeps its institution because a pick changes only the entry field; the row would
        // change on the update button.
        EXPECT_EQ(f.ListBox31.Items()[1], "Областная больница");

        host.OnModal("TForm29", [](ui::TForm&) {
            // The same calendar form serves several date fields and tells them apart by this tag:
            // 23 here for the start of supervision, 21 for the date of the dispensary epicrisis.
            EXPECT_EQ(Form29->ActDate.Tag, 23);
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2019, 6, 1));
            Form29->ToolButton2.UserClick();
        });
        f.ToolButton24.UserClick();
        f.CheckBox1.UserClick();
        f.Memo2.UserSetText("ЭКГ");
        f.ToolButton2.UserClick();  // "Вставить"
    });
    const Lines r = Record(15, 0);
    ASSERT_EQ(r.size(), 35u);
    EXPECT_EQ(r[4], "1");
    EXPECT_EQ(r[5], "ЭКГ ");
    // Two rows remain. The first is as it was added, the second has the institution set by the
    // update, and the ones picked later in the entry row were never put into a row.
    EXPECT_EQ(r[20], "12.01.24&Кардиолог&Поликлиника №2&@03.02.24&Окулист&Областная больница&@");
    EXPECT_EQ(r[25], "01.06.19");
    const std::string page = EditPageText();
    // The page is compared as plain text, so the heading, the column titles and the cells run
    // together with single blanks. The row number is 1 although the dialog showed 0.
    EXPECT_NE(page.find("Консультации специалистов № Дата Специалист Лечебное учреждение 1 12.01.24 Кардиолог"),
              std::string::npos);
    EXPECT_NE(page.find("Находится на диспансерном учете с 01.06.19"), std::string::npos);

    // Reloaded: the rows numbered from 1; all deleted, the entry row empties.
    ShowEntry(kYearNode, 0);
    EditInDialog("ае^0^", "TForm30", [&] {
        EXPECT_EQ(f.CheckListBox4.Items().List().Items(), (Lines{"1", "2"}));
        EXPECT_EQ(f.ListBox31.Items().List().Items(), (Lines{"Поликлиника №2", "Областная больница"}));
        f.ToolButton154.UserClick();  // every row ticked
        f.ToolButton153.UserClick();
        EXPECT_EQ(f.ListBox4.Count(), 0);
        EXPECT_EQ(f.Edit34.Text(), "");
        EXPECT_EQ(f.MaskEdit37.Text(), "  .  .  ");
        f.ToolButton2.UserClick();
    });
    EXPECT_EQ(Record(15, 0)[20], "");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// Each line gets a value of its own, so a line loaded into the wrong control, or saved from one,
// would show up. Opening and saving without a change must give back exactly the same record.
TEST_F(EpicrisisTest, EveryStoredLineGoesBackIntoItsControl) {
    Lines dispensary(39);
    // The trailing blank matches what the memos store, so saving does not alter the text. The loop
    // also fills the flags, the medicines and the date with such text, and they are overwritten
    // afterwards.
    for (int i = 0; i < 30; ++i) dispensary[i] = "д" + std::to_string(i) + " ";
    // Lines divisible by 4 get "0" and the others "1": 4, 8, 12, 16, 20 and 24 are off, while 6,
    // 10, 14, 18, 19 and 22 are on. Neighbouring flags therefore mostly differ, and a swap would
    // be noticed.
    for (int line : {4, 6, 8, 10, 12, 14, 16, 18, 19, 20, 22, 24}) dispensary[line] = line % 4 ? "1" : "0";
    dispensary[21] = "Эналаприл@Аспирин@";
    dispensary[26] = "01.03.24";
    dispensary[38] = "0";
    PutEntry(14, 0, "01.03.24", dispensary);
    Lines year(35);
    for (int i = 0; i < 26; ++i) year[i] = "г" + std::to_string(i) + " ";
    for (int line : {4, 6, 8, 10, 12, 14, 16, 18}) year[line] = line % 4 ? "1" : "0";
    year[20] = "01.01.24&Кардиолог&Больница&@";
    year[21] = "02.03.24";
    year[25] = "01.02.20";
    year[34] = "0";
    PutEntry(15, 0, "02.03.24", year);

    ShowEntry(kDispensaryNode, 0);
    EXPECT_EQ(Dispensary().Memo2.Lines().List().Items(), Lines{"д5 "});  // the anamnesis
    EXPECT_EQ(Dispensary().Memo1.Lines().List().Items(), Lines{"д7 "});  // the complaints
    EXPECT_TRUE(Dispensary().CheckBox2.Checked());
    EXPECT_FALSE(Dispensary().CheckBox1.Checked());
    EditInDialog("ад^0^", "TForm27", [&] { Dispensary().ToolButton2.UserClick(); });
    EXPECT_EQ(Record(14, 0), dispensary);

    ShowEntry(kYearNode, 0);
    EXPECT_EQ(Yearly().Memo2.Lines().List().Items(), Lines{"г5 "});  // the studies
    EXPECT_EQ(Yearly().Memo1.Lines().List().Items(), Lines{"г7 "});  // the oral sanitation
    EditInDialog("ае^0^", "TForm30", [&] { Yearly().ToolButton2.UserClick(); });
    EXPECT_EQ(Record(15, 0), year);
}


// The pickers of later issues stood in by forms of their class names: the
// slot each button of the dialogs hands them.
class EpicrisisPickersTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // A combo box can only take an index it has an item for, so each list is longer than the
        // highest slot expected from it: 25 items for slot 14, 46 for 25, 15 for 5.
        const auto list = [](const char* form, int count) -> ui::TComboBox& {
            ui::TComboBox& combo = StandIn::Of(form).Control<ui::TComboBox>("ComboBox1");
            for (int i = 0; i < count; ++i) combo.Items().Add(std::to_string(i));
            return combo;
        };
        diagnoses = &list("TForm16", 25);
        StandIn::Of("TForm16").Action("ActCaptionForm");
        groups = &list("TForm19", 46);
        band = &StandIn::Of("TForm19").Control<ui::TPanel>("CoolBar4");
        // Hidden at the start, so that its being visible later is the work of a button.
        band->Hide();
        roles = &list("TForm12", 15);
        auto& app = *ui::Application;
        app.CreateForm(Form4);
        app.CreateForm(Form29);
        app.CreateForm(Form21);
        app.CreateForm(Form27);
        app.CreateForm(Form30);
        app.CreateForm(Form50);
    }
    ui::TComboBox* diagnoses = nullptr;
    ui::TComboBox* groups = nullptr;
    ui::TComboBox* roles = nullptr;
    ui::TPanel* band = nullptr;
};

// Each row names a button, the picker it must open and the slot it must hand over. The two
// epicrises use the same pickers with different slots, for example 6 and 7 against 8 and 9 for the
// diagnoses.
TEST_F(EpicrisisPickersTest, TheButtonsHandTheirSlotsToThePickers) {
    struct Row {
        ui::TToolButton* button;
        const char* picker;
        int slot;
    };
    const std::vector<Row> rows = {
        {&Form27->ToolButton3, "TForm16", 6},   {&Form27->ToolButton8, "TForm16", 7},
        {&Form27->ToolButton5, "TForm19", 9},   {&Form27->ToolButton25, "TForm19", 17},
        {&Form27->ToolButton254, "TForm12", 4}, {&Form30->ToolButton3, "TForm16", 8},
        {&Form30->ToolButton8, "TForm16", 9},   {&Form30->ToolButton5, "TForm19", 18},
        {&Form30->ToolButton23, "TForm19", 25}, {&Form30->ToolButton254, "TForm12", 5},
        {&Form50->ToolButton3, "TForm16", 14},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button->Owner()->Name + "." + r.button->Name);
        // The band, the two results and the log are reset for each button, so nothing left by the
        // previous one can satisfy the checks.
        band->Hide();
        int tag = -1, index = -1;
        host.OnModal(r.picker, [&](ui::TForm& f) {
            const std::string picker = r.picker;
            // The pickers receive the slot in different places: TForm19 in the tag of its combo
            // box, TForm16 in the tag of the form. TForm12 is checked by its index alone, and -2
            // only marks that no tag was read.
            tag = picker == "TForm19" ? groups->Tag : picker == "TForm12" ? -2 : f.Tag;
            index = (picker == "TForm16" ? diagnoses : picker == "TForm19" ? groups : roles)->ItemIndex();
        });
        StandIn::Log().clear();
        r.button->UserClick();
        EXPECT_EQ(index, r.slot);
        // The diagnosis picker's caption names the slot's field.
        if (std::string(r.picker) == "TForm16") EXPECT_EQ(StandIn::Log(), Lines{"TForm16.ActCaptionForm"});
        if (std::string(r.picker) != "TForm12") EXPECT_EQ(tag, r.slot);
        if (std::string(r.picker) == "TForm19") EXPECT_TRUE(band->Visible());
    }

    // The institutions book, shown without waiting on its institutions tab alone.
    StandIn& books = StandIn::Of("TForm14");
    // The page control and its two tabs are built here because the button works on them: it hides
    // the tab of operations and makes the institutions the active page.
    ui::TPageControl& tabs = books.Control<ui::TPageControl>("PageControl1");
    ui::TTabSheet operations(tabs, "TabSheet1", "Операции");
    ui::TTabSheet institutions(tabs, "TabSheet3", "Лечебные учреждения");
    books.Action("Action3");
    StandIn::Log().clear();
    Form30->ToolButton18.UserClick();
    EXPECT_EQ(books.Tag, 1);
    // Visible after the click has returned, with no modal handler registered, so the book was
    // opened without waiting for it. That is also why it has to be hidden by hand at the end.
    EXPECT_TRUE(books.Visible());
    EXPECT_FALSE(operations.TabVisible());
    EXPECT_EQ(tabs.ActivePage(), &institutions);
    EXPECT_EQ(StandIn::Log(), Lines{"TForm14.Action3"});
    books.Hide();
}

}  // namespace
}  // namespace wstest
