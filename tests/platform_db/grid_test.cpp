#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/db/data_controls.h"
#include "platform/db/grid.h"
#include "platform/ui/headless_host.h"

namespace {

using namespace db;

class DbGrid : public dbtest::TableFolder {
protected:
    void SetUp() override {
        TableFolder::SetUp();
        t.DatabaseName = root_;
        t.TableName = "g";
        t.FieldDefs.Add("NUM", ftNumeric, 3);
        t.FieldDefs.Add("NAME", ftString, 9);
        t.FieldDefs.Add("ALL", ftNumeric, 5);
        t.CreateTable();
        t.Open();
        const char* names[] = {"первая", "вторая", "третья"};
        for (int i = 0; i < 3; ++i) {
            t.Append();
            t.FieldByName("NUM").SetAsInteger(i + 1);
            t.FieldByName("NAME").SetAsString(names[i]);
            t.FieldByName("ALL").SetAsInteger((i + 1) * 10);
            t.Post();
        }
        t.First();
    }
    // What another program would read from the file now.
    std::string OnDisk(int recNo, const char* field) {
        TTable other;
        other.DatabaseName = root_;
        other.TableName = "g";
        other.Open();
        other.SetRecNo(recNo);
        return other.FieldByName(field).AsString();
    }

    TTable t;
};

TEST_F(DbGrid, ColumnsAreFieldsRowsAreRecordsAndTheRowFollowsTheCursor) {
    TDataSource ds(&t);
    TDBGrid grid(&ds);
    int changes = 0;
    grid.OnChange = [&] { ++changes; };

    ASSERT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.ColumnTitle(0), "NUM");
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cells(1, 2), "третья");
    EXPECT_EQ(grid.Cells(2, 0), "10");
    EXPECT_EQ(grid.Row(), 0);

    t.Next();
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_GT(changes, 0);
    grid.SetRow(2);
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(t.FieldByName("NAME").AsString(), "третья");

    // Settings of a window: a caption on the field, a narrow read-only first column.
    t.FieldByName("NUM").SetDisplayLabel("Номер");
    grid.Column(0).Width = 50;
    grid.Column(0).ReadOnly = true;
    grid.Column(0).Color = clBtnFace;
    EXPECT_EQ(grid.ColumnTitle(0), "Номер");

    // Reopening rebuilds the default columns; the field keeps its caption.
    t.FieldByName("ALL").SetVisible(false);
    t.Close();
    EXPECT_EQ(grid.RowCount(), 0);
    t.Open();
    ASSERT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.ColumnTitle(0), "Номер");
    EXPECT_FALSE(grid.Column(0).ReadOnly);
    EXPECT_NE(grid.Column(0).Width, 50);
    EXPECT_EQ(grid.Column(1).FieldName, "NAME");
}

TEST_F(DbGrid, TypingIntoACellEditsTheRecordAndLeavingTheRowPostsIt) {
    TDataSource ds(&t);
    TDBGrid grid(&ds);

    EXPECT_TRUE(grid.SetCellText(2, 1, "25"));
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(grid.Cells(2, 1), "25");
    EXPECT_EQ(OnDisk(2, "ALL"), "20");  // not yet stored

    grid.SetRow(0);
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(OnDisk(2, "ALL"), "25");

    EXPECT_THROW(grid.SetCellText(2, 0, "много"), sys::EConvertError);
    EXPECT_EQ(grid.Cells(2, 0), "10");

    grid.Column(0).ReadOnly = true;
    EXPECT_FALSE(grid.SetCellText(0, 0, "9"));
    t.FieldByName("NAME").SetReadOnly(true);
    EXPECT_FALSE(grid.SetCellText(1, 0, "другая"));
    grid.ReadOnly = true;
    EXPECT_FALSE(grid.SetCellText(2, 0, "1"));
    t.Cancel();
    EXPECT_EQ(OnDisk(1, "NUM"), "1");
    EXPECT_EQ(OnDisk(1, "NAME"), "первая");

    // A new record shows as the last row while it is being typed.
    grid.ReadOnly = false;
    t.FieldByName("NAME").SetReadOnly(false);
    t.Append();
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_TRUE(grid.SetCellText(1, 3, "четвёртая"));
    EXPECT_EQ(grid.Cells(1, 3), "четвёртая");
    t.Post();
    EXPECT_EQ(OnDisk(4, "NAME"), "четвёртая");
}

TEST_F(DbGrid, NavigatorButtonsActOnTheTable) {
    TDataSource ds(&t);
    TDBNavigator nav(&ds);
    std::vector<TNavigateBtn> before;
    nav.BeforeAction = [&](TNavigateBtn b) { before.push_back(b); };

    struct Step {
        TNavigateBtn button;
        int recNo;
        bool firstEnabled, nextEnabled;
    };
    const Step moves[] = {
        {nbNext, 2, true, true},   {nbLast, 3, true, false}, {nbNext, 3, true, false},
        {nbPrior, 2, true, true},  {nbFirst, 1, false, true},
    };
    EXPECT_FALSE(nav.ButtonEnabled(nbFirst));
    for (const Step& s : moves) {
        nav.BtnClick(s.button);
        EXPECT_EQ(t.RecNo(), s.recNo) << s.button;
        EXPECT_EQ(nav.ButtonEnabled(nbFirst), s.firstEnabled) << s.button;
        EXPECT_EQ(nav.ButtonEnabled(nbNext), s.nextEnabled) << s.button;
    }
    // Next on the last record is disabled, so only four of the five presses ran.
    EXPECT_EQ(before.size(), 4u);

    nav.BtnClick(nbEdit);
    EXPECT_TRUE(nav.ButtonEnabled(nbPost) && nav.ButtonEnabled(nbCancel));
    EXPECT_FALSE(nav.ButtonEnabled(nbEdit));
    t.FieldByName("ALL").SetAsInteger(99);
    nav.BtnClick(nbCancel);
    EXPECT_EQ(t.FieldByName("ALL").AsInteger(), 10);

    nav.BtnClick(nbInsert);
    t.FieldByName("NUM").SetAsInteger(4);
    nav.BtnClick(nbPost);
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_EQ(t.RecNo(), 4);
    EXPECT_EQ(OnDisk(4, "NUM"), "4");

    std::string asked;
    bool answer = false;
    nav.OnConfirm = [&](const std::string& q) {
        asked = q;
        return answer;
    };
    nav.BtnClick(nbDelete);
    EXPECT_EQ(asked, "Удалить запись?");
    EXPECT_EQ(t.RecordCount(), 4);
    answer = true;
    nav.BtnClick(nbDelete);
    EXPECT_EQ(t.RecordCount(), 3);

    TTable other;
    other.DatabaseName = root_;
    other.TableName = "g";
    other.Open();
    other.Append();
    other.FieldByName("NUM").SetAsInteger(5);
    other.Post();
    nav.BtnClick(nbRefresh);
    EXPECT_EQ(t.RecordCount(), 4);

    // The windows show only the moving buttons and refresh.
    nav.SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbRefresh});
    nav.BtnClick(nbDelete);
    nav.BtnClick(nbEdit);
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_EQ(t.State(), dsBrowse);

    t.Close();
    for (TNavigateBtn b : {nbFirst, nbNext, nbRefresh}) EXPECT_FALSE(nav.ButtonEnabled(b));
}

}  // namespace

// A bound edit on a form: it shows the field of the current record; typing
// puts the table into edit mode, and the text goes into the field when the
// record is left. Text that is no number is refused, the field keeps its
// value and the edit shows it again.
TEST_F(DbGrid, ABoundEditShowsItsFieldAndTypingGoesInWhenTheRecordIsLeft) {
    ui::HeadlessHost host;
    TDataSource ds(&t);
    struct Form : ui::TForm {
        explicit Form(TDataSource& ds) : ui::TForm("TFormEdit", "Правка", 300, 200), source(ds) {}
        TDataSource& source;
        db::TDBEdit Number{this, "Number", &source, "NUM"};
        db::TDBEdit All{this, "All", &source, "ALL"};
        db::TDBNavigatorControl Navigator{this, "Navigator", &source};
    } form(ds);
    form.Number.ReadOnly = true;
    EXPECT_EQ(form.All.Text(), "10");
    EXPECT_FALSE(form.Number.UserSetText("5"));

    ASSERT_TRUE(form.All.UserSetText("15"));
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(OnDisk(1, "ALL"), "10");  // not before the record is left
    t.Next();
    EXPECT_EQ(form.All.Text(), "20");
    EXPECT_EQ(OnDisk(1, "ALL"), "15");

    // Not a number: the post is refused with the reason, nothing is written.
    ASSERT_TRUE(form.All.UserSetText("двадцать"));
    ASSERT_TRUE(form.Navigator.UserClickButton(nbPrior));
    EXPECT_EQ(host.Errors(), std::vector<std::string>{
                                 "'двадцать' - недопустимое число для поля ALL: в поле оставлено прежнее значение"});
    EXPECT_EQ(t.RecNo(), 2);  // still on the record
    EXPECT_EQ(form.All.Text(), "20");
    ASSERT_TRUE(form.Navigator.UserClickButton(nbPrior));
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(OnDisk(2, "ALL"), "20");
    EXPECT_EQ(host.Errors().size(), 1u);
}
