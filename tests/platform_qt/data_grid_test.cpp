// A dBase table on screen: the grid shows its fields and records, its current
// row and the table's cursor follow each other, the navigator's buttons act
// and enable as the table allows, and typed cells reach the file.
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "platform/db/data_controls.h"
#include "platform/files/files.h"
#include "platform/qt/convert.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

using qthost::FromQt;
using qthost::ToQt;

// Members are built in the order written and destroyed in reverse, so the table outlives the
// source that points at it, and the source outlives the two controls that hold its address. Keep
// that order when adding members.
class TFormTable : public ui::TForm {
public:
    TFormTable() : TForm("TFormTable", "Паспорт участка. База данных", 640, 420) {}
    db::TTable Table1;
    db::TDataSource DataSource1{&Table1};
    db::TDBNavigatorControl DBNavigator1{this, "DBNavigator1", &DataSource1, ui::alTop, 25};
    db::TDBGridControl DBGrid1{this, "DBGrid1", &DataSource1, ui::alClient};
};
// Null until SetUp hands it to CreateForm; the fixture and both tests reach the table and the
// controls through it.
TFormTable* FormTable = nullptr;

// Each test gets its own fixture object, so its own temporary folder and a newly written table
// "30" with three records. Edits made by one test cannot show up in another.
class QtDataGrid : public qttest::QtHostTest {
protected:
    void SetUp() override {
        QtHostTest::SetUp();
        folder = sys::ProgramPathOf(dir.path().toStdString());
        ui::Application->CreateForm(FormTable);
        db::TTable& t = FormTable->Table1;
        t.DatabaseName = folder;
        t.TableName = "30";
        // The fields have to be defined before CreateTable. The NAME width of 24 leaves room for
        // the longest text typed later, "Подростки 15-17 лет", which is 19 bytes in Windows-1251.
        t.FieldDefs.Add("NUM", db::ftNumeric, 3);
        t.FieldDefs.Add("NAME", db::ftString, 24);
        t.FieldDefs.Add("ALL", db::ftNumeric, 5);
        t.CreateTable();
        t.Open();
        const struct {
            int num;
            const char* name;
            int all;
        } rows[] = {{1, "Дети до года", 12}, {2, "Подростки", 40}, {3, "Взрослые", 900}};
        for (const auto& r : rows) {
            t.Append();
            t.FieldByName("NUM").SetAsInteger(r.num);
            t.FieldByName("NAME").SetAsString(r.name);
            t.FieldByName("ALL").SetAsInteger(r.all);
            t.Post();
        }
        // The appends leave the cursor at the end; the tests expect to start on row 0.
        t.First();
        // Changes only the column's heading: the code still finds the field as "NAME", while the
        // header reads "Население".
        t.FieldByName("NAME").SetDisplayLabel("Население");
        FormTable->DBGrid1.Column(0).ReadOnly = true;
        FormTable->DBGrid1.Column(0).Color = db::clBtnFace;

        FormTable->Show();
        QWidget* window = host->WindowOf(*FormTable, false);
        // The view and its model are looked up only once the window is on screen. If an assertion
        // fails here, GoogleTest skips the test body, so the tests may use both pointers
        // unchecked.
        ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
        view = WidgetOf<QTableView>(FormTable->DBGrid1);
        ASSERT_NE(view, nullptr);
        model = view->model();
    }

    // What another program reads from the file now.
    std::vector<std::string> OnDisk(const char* field) {
        // A second table object on the same file sees only what has been posted, not an edit still
        // pending in the form's table. Values come in record order, so index 1 is the grid's
        // second row.
        db::TTable other;
        other.DatabaseName = folder;
        other.TableName = "30";
        other.Open();
        std::vector<std::string> values;
        for (other.First(); !other.Eof(); other.Next()) values.push_back(other.FieldByName(field).AsString());
        return values;
    }
    // Looks the button up by object name and gives null when there is none. Press checks for that,
    // but the tests that call it directly do not, so the name must exist.
    QToolButton* Button(const char* name) {
        return host->WidgetOf(FormTable->DBNavigator1)->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    // A disabled button fails at once here, where a click would silently do nothing. A failed
    // assertion leaves only this helper; the calling test goes on.
    void Press(const char* name) {
        QToolButton* b = Button(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString Cell(int row, int col) { return model->data(model->index(row, col)).toString(); }
    // Types into a cell as the user does: opens its editor, types, presses Enter.
    void TypeInto(int row, int col, const QString& text) {
        const QModelIndex index = model->index(row, col);
        view->setCurrentIndex(index);
        view->edit(index);
        // Cell editors are children of the viewport. The QPointer turns null when the view deletes
        // the editor, which is how the end of the edit is detected below.
        QPointer<QLineEdit> editor = view->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // insert() replaces the selection, so the old value does not remain beside the new text.
        editor->selectAll();
        editor->insert(text);
        // The table tells the grid of its changes while the user types.
        Settle(50);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] { return editor.isNull(); }));
    }
    bool CurrentRowIs(int row) {
        // Grid rows count from 0 and RecNo from 1: row 2 is record 3. Both must agree, so a grid
        // and a table that have drifted apart count as a failure.
        return view->currentIndex().row() == row && FormTable->Table1.RecNo() == row + 1;
    }

    QTemporaryDir dir;
    std::string folder;
    QTableView* view = nullptr;
    QAbstractItemModel* model = nullptr;
};

TEST_F(QtDataGrid, ShowsTheTableAndMovesWithTheNavigatorAndTheMouse) {
    ASSERT_EQ(model->columnCount(), 3);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), ToQt("Население"));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("NUM"));
    EXPECT_EQ(Cell(2, 1), ToQt("Взрослые"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("12"));
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(CurrentRowIs(0));

    // Buttons enable as the cursor allows.
    struct Step {
        const char* press;
        int row;
        // "first" is the expected state of both First and Prior, "next" that of Next. The steps
        // build on each other from row 0: Next to 1, Last to 2, Prior to 1, First to 0.
        bool first, next;
    } steps[] = {{"Next", 1, true, true}, {"Last", 2, true, false}, {"Prior", 1, true, true}, {"First", 0, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        Press(s.press);
        ASSERT_TRUE(WaitFor([&] { return CurrentRowIs(s.row); }));
        Settle(50);
        EXPECT_EQ(Button("First")->isEnabled(), s.first);
        EXPECT_EQ(Button("Prior")->isEnabled(), s.first);
        EXPECT_EQ(Button("Next")->isEnabled(), s.next);
        EXPECT_FALSE(Button("Post")->isEnabled());
    }

    // A click on a row moves the table's cursor there.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(2, 1)).center());
    EXPECT_EQ(FormTable->Table1.RecNo(), 3);
    EXPECT_EQ(FormTable->Table1.FieldByName("NAME").AsString(), "Взрослые");

    // The window's own choice of buttons.
    FormTable->DBNavigator1.SetVisibleButtons({db::nbFirst, db::nbPrior, db::nbNext, db::nbLast, db::nbRefresh});
    ASSERT_TRUE(WaitFor([&] { return Button("Insert")->isHidden(); }));
    EXPECT_TRUE(Button("Delete")->isHidden());
    EXPECT_FALSE(Button("Refresh")->isHidden());
}

TEST_F(QtDataGrid, TypedCellsReachTheFileAndBadValuesAreRefused) {
    // A name typed into the second row, posted with the navigator.
    TypeInto(1, 1, ToQt("Подростки 15-17 лет"));
    EXPECT_TRUE(CurrentRowIs(1));
    // Enter only moves the text into the record being edited. The file keeps the old name until
    // Post.
    EXPECT_EQ(FormTable->Table1.State(), db::dsEdit);
    EXPECT_EQ(OnDisk("NAME")[1], "Подростки");
    ASSERT_TRUE(WaitFor([&] { return Button("Post")->isEnabled(); }));
    Press("Post");
    EXPECT_EQ(FormTable->Table1.State(), db::dsBrowse);
    EXPECT_EQ(OnDisk("NAME"), (std::vector<std::string>{"Дети до года", "Подростки 15-17 лет", "Взрослые"}));
    EXPECT_EQ(Cell(1, 1), ToQt("Подростки 15-17 лет"));

    // A number typed and the row left: moving posts it.
    TypeInto(2, 2, QStringLiteral("950"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(0, 1)).center());
    EXPECT_TRUE(CurrentRowIs(0));
    EXPECT_EQ(OnDisk("ALL")[2], "950");

    // Text in a number field: a message, and the cell keeps its value.
    QString said;
    // Set before typing, because the message box opens while the Enter key is being handled and
    // something must close it.
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        said = box->text();
        box->buttons().front()->click();
    });
    TypeInto(0, 2, ToQt("много"));
    ASSERT_TRUE(WaitFor([&] { return !said.isEmpty(); }));
    EXPECT_TRUE(said.contains(ToQt("много"))) << said.toStdString();
    EXPECT_EQ(FromQt(Cell(0, 2)), "12");
    // The refused text leaves the edit open, so Cancel is still enabled, as Press requires.
    // Dropping the edit leaves 12 in the file.
    Press("Cancel");
    EXPECT_EQ(OnDisk("ALL"), (std::vector<std::string>{"12", "40", "950"}));

    // A new record: its row appears while it is typed and is stored on Post.
    Press("Insert");
    // The new record is shown as the last row, index 3, whichever row was current before.
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 4 && view->currentIndex().row() == 3; }));
    EXPECT_EQ(model->headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
    TypeInto(3, 1, ToQt("Пожилые"));
    Press("Post");
    EXPECT_EQ(OnDisk("NAME").size(), 4u);
    EXPECT_EQ(OnDisk("NAME")[3], "Пожилые");

    // Delete asks first; Cancel keeps the record, OK removes it.
    for (const char* answer : {"Cancel", "OK"}) {
        SCOPED_TRACE(answer);
        said.clear();
        // Compared as std::string, since == on two char pointers would compare addresses.
        const QString pick = ToQt(answer == std::string("OK") ? "OK" : "Отмена");
        WhenModal([&, pick](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            said = box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == pick) b->click();
        });
        Press("Delete");
        // Read without waiting: the click returns only after the question has been answered.
        EXPECT_EQ(said, ToQt("Удалить запись?"));
    }
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 3; }));
    EXPECT_EQ(OnDisk("NAME"), (std::vector<std::string>{"Дети до года", "Подростки 15-17 лет", "Взрослые"}));
}

}  // namespace
