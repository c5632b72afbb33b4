// The visit navigator: opening on the holder's kind and year, add dated by
// the calendar, delete with renumbering, and the holder kept on the entry
// the edit page shows.
#include "workspace_fixture.h"

#include "common/records.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/editors/text_editor_form.h"

namespace wstest {
namespace {

using wardbook::Form8;

Lines Items(const ui::TListBox& list) { return list.Items().List().Items(); }

class NavigatorTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        Start();
    }
    // "Дневники" with the doctor's steps inside the navigator.
    void WithNavigator(const std::function<void()>& steps) {
        host.OnModal("TForm8", [&](ui::TForm&) {
            steps();
            Form8->ToolButton1.UserClick();
        });
        W().ToolButton2.UserClick();
    }
};

TEST_F(NavigatorTest, AddDatesTheNewVisitWithTheCalendarDay) {
    PutEntry(1, 0, "01.03.24", VisitRecord("дома"));
    ShowVisit(0, 1);  // a home visit of 2024 is on screen
    WithNavigator([&] {
        EXPECT_EQ(Form8->ComboBox2.Text(), "Домашний осмотр");
        EXPECT_EQ(Form8->ComboBox1.Text(), "2024");
        EXPECT_EQ(Items(Form8->ListBox1), Lines{"01.03.24"});
        EXPECT_EQ(Form8->ListBox1.ItemIndex(), 0);

        Form8->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 12));
        Form8->MaskEdit1.UserSetText("01.01.24");  // typing reaches no holder
        Form8->ToolButton2.UserClick();
        EXPECT_EQ(Items(Form8->ListBox1), (Lines{"01.03.24", "12.03.24"}));
        EXPECT_EQ(Form8->ListBox1.ItemIndex(), 1);
        EXPECT_EQ(Form8->MaskEdit1.Text(), "12.03.24");
    });
    EXPECT_EQ(root.ReadLines(EntryDir(1, 1) + "\\date.txt"), Lines{"12.03.24"});
    EXPECT_EQ(Record(1, 1).size(), 41u);
    // The add rebuilt the tree, which shows the new entry once its year is chosen.
    EXPECT_EQ(Location(), root.PathOf("help\\help_2.htm"));
    Click(VisitYear(1));
    EXPECT_EQ(Node(VisitYear(1))->Count(), 2);
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
}

TEST_F(NavigatorTest, DeleteRenumbersTheRemainingVisits) {
    const Lines dates = {"01.03.24", "02.03.24", "03.03.24", "04.03.24"};
    for (int n = 0; n < 4; ++n) PutEntry(0, n, dates[n], VisitRecord("визит " + std::to_string(n)));
    ShowVisit(3);
    WithNavigator([&] {
        Form8->ListBox1.UserClickItem(1);
        Form8->ToolButton4.UserClick();
        EXPECT_EQ(Items(Form8->ListBox1), (Lines{"01.03.24", "03.03.24", "04.03.24"}));
        EXPECT_EQ(Form8->ListBox1.ItemIndex(), 2);
    });
    EXPECT_FALSE(root.DirectoryExists(EntryDir(0, 3)));
    for (int n : {0, 1, 2}) {
        const int was = n == 0 ? 0 : n + 1;
        EXPECT_EQ(root.ReadLines(EntryDir(0, n) + "\\date.txt"), Lines{dates[was]});
        EXPECT_EQ(Record(0, n)[8], "визит " + std::to_string(was));
    }
}

TEST_F(NavigatorTest, AnEditAfterTheNavigatorLandsInTheVisitThePageShows) {
    PutEntry(0, 0, "01.03.24", VisitRecord("показанный"));
    PutEntry(0, 1, "02.03.24", VisitRecord("другой"));
    PutEntry(1, 0, "03.03.24", VisitRecord("домашний"));
    ShowVisit(0);
    WithNavigator([&] {
        Form8->ListBox1.UserClickItem(1);  // the holder now points at entry 1
        Form8->ComboBox2.UserSelect(1);    // and at the home visits
    });

    host.OnModal("TForm21", [](ui::TForm&) {
        wardbook::Form21->Memo1.SetText("новые жалобы");
        wardbook::Form21->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Follow("я^6^"));
    EXPECT_EQ(common::SqueezeDoubleBlanks(Record(0, 0)[8]), "новые жалобы ");
    EXPECT_EQ(Record(0, 1)[8], "другой");
    EXPECT_EQ(Record(1, 0)[8], "домашний");
    EXPECT_NE(EditPageText().find("новые жалобы"), std::string::npos);
    EXPECT_EQ(Location(), EditUrl(3));
}

// A control-card holder as small as the test needs: its year choice lists
// the entries and loads the last one, as the real one does; the record is
// a name line and the line of Memo2.
struct FakeControlCard : ui::TForm {
    FakeControlCard() : TForm("TForm15") {
        ComboBox1.OnClick = [this] {
            sys::TStringList dates;
            wardbook::ListEntryDates(ComboBox1.Text(), 8, dates);
            ListBox1.Items().Assign(dates);
            ListBox1.SetItemIndex(ListBox1.Count() - 1);
            Load();
        };
        ListBox1.OnClick = [this] { Load(); };
        ToolButton2.OnClick = [this] {
            sys::TStringList record;
            record.Add(Edit1.Text());
            record.Add(Memo2.Lines().Count() ? Memo2.Lines()[0] : std::string());
            record.SaveToFile(wardbook::EntryRecordPath(ComboBox1.Text(), 8, ListBox1.ItemIndex()));
        };
    }
    void Load() {
        sys::TStringList record;
        record.LoadFromFile(wardbook::EntryRecordPath(ComboBox1.Text(), 8, ListBox1.ItemIndex()));
        Edit1.SetText(record[0]);
        Memo2.Lines().Clear();
        Memo2.Lines().Add(record[1]);
    }
    ui::TToolBar ToolBar1{this, "ToolBar1"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Вставить"};
    ui::TComboBox ComboBox1{this, "ComboBox1"};
    ui::TListBox ListBox1{this, "ListBox1"};
    ui::TEdit Edit1{this, "Edit1"};
    ui::TMemo Memo2{this, "Memo2"};
};
FakeControlCard* ControlCard = nullptr;

TEST_F(WorkspaceTest, AnEditAfterTheNavigatorLandsInTheControlCardThePageShows) {
    auto& app = *ui::Application;
    app.CreateForm(wardbook::Form4);
    app.CreateForm(wardbook::Form21);
    app.CreateForm(wardbook::Form17);
    app.CreateForm(ControlCard);
    sys::TStringList years;
    wardbook::AddYearTexts(years);
    ControlCard->ComboBox1.Items().Assign(years);
    PutEntry(8, 0, "01.03.24", {"показанная", "x"});
    PutEntry(8, 1, "02.03.24", {"последняя", "y"});
    const Path year = {"Карты и талоны", "Диспансерного наблюдения", kYear};
    W().ActLoadTW();
    Click(year);
    Path first = year;
    first.push_back("Запись от 01.03.24");
    Click(first);
    ASSERT_EQ(ControlCard->Edit1.Text(), "показанная");

    // Opening the navigator loads the holder's last card; choosing the shown
    // one in its list only moves the holder's list back.
    host.OnModal("TForm17", [](ui::TForm&) {
        wardbook::Form17->ListBox1.UserClickItem(0);
        wardbook::Form17->ToolButton1.UserClick();
    });
    W().ToolButton9.UserClick();  // "Карты и талон"

    std::string received;
    host.OnModal("TForm21", [&](ui::TForm&) {
        received = wardbook::Form21->Memo1.Text();
        wardbook::Form21->Memo1.SetText("снят");
        wardbook::Form21->ToolButton1.UserClick();
    });
    EXPECT_FALSE(Follow("аг^5^"));
    EXPECT_EQ(received, "x ");
    EXPECT_EQ(Record(8, 0), (Lines{"показанная", "снят "}));
    EXPECT_EQ(Record(8, 1), (Lines{"последняя", "y"}));
    EXPECT_EQ(Location(), EditUrl(1));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
