// The registry's columns on screen with more cards than the window shows:
// scrolled by the mouse wheel over one column and clicked in another, every
// column shows the same card on each row; grabbed for a person to look at.
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "platform/qt/qt_host.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/data_root.h"
#include "wardbook/forms.h"
#include "wardbook/shell/main_window.h"

namespace {

using namespace wardbook;

constexpr int kCards = 180;

class RegistryWindow : public qttest::QtHostTest {
protected:
    testsupport::DataRoot root;

    void SetUp() override {
        QtHostTest::SetUp();
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
        std::vector<std::string> index;
        for (int i = 0; i < kCards; ++i) {
            const std::string n = std::to_string(i);
            const std::string name = "Пациент" + n + " Имя Отчество ";
            const std::string begun = std::to_string(1 + i % 28) + ".3.07";
            root.WriteLines("Client\\Patient\\" + n + "\\database.txt",
                            {name, "  ", "  ", begun, "01.01.80", "&&&&&&&^&&&&&&&^", "", std::to_string(1000 + i), begun});
            index.push_back(n + "|" + n + "|" + begun + "|" + std::to_string(1000 + i) + "|" + name + "|" + begun + "|" +
                            (i == 0 ? "1" : "0") + "|");
        }
        root.WriteLines("Client\\Patient\\bpa.txt", index);
        CreateForms();
    }
    void TearDown() override {
        QtHostTest::TearDown();
        sys::ClearTestClock();
    }

    std::vector<QListWidget*> Columns() {
        std::vector<QListWidget*> columns;
        for (ui::TListBox* l : {static_cast<ui::TListBox*>(&Form1->CheckListBox1), &Form1->ListBox1, &Form1->ListBox2,
                                &Form1->ListBox3})
            columns.push_back(WidgetOf<QListWidget>(*l));
        return columns;
    }
    // Each shown column's top row and where a row stands on screen beside
    // the name (a column the layout gives no room is not looked at).
    static void ExpectInStep(const std::vector<QListWidget*>& all, int row, const char* when) {
        std::vector<QListWidget*> columns;
        for (QListWidget* c : all)
            if (c->isVisible() && c->viewport()->height() > 0 && c->viewport()->width() > 0) columns.push_back(c);
        ASSERT_GE(columns.size(), 3u) << when << ": the check marks, names and card numbers at least";
        const QListWidget* names = all[2];
        const int top = names->indexAt(QPoint(4, 4)).row();
        EXPECT_GT(top, 0) << when << ": scrolled";
        const int nameY = names->viewport()->mapToGlobal(names->visualItemRect(names->item(row)).topLeft()).y();
        for (size_t i = 0; i < columns.size(); ++i) {
            QListWidget* c = columns[i];
            EXPECT_EQ(c->indexAt(QPoint(4, 4)).row(), top) << when << ", column " << i;
            const QRect r = c->visualItemRect(c->item(row));
            EXPECT_EQ(c->viewport()->mapToGlobal(r.topLeft()).y(), nameY)
                << when << ", column " << i << ": row " << row << " at one height";
        }
    }
};

TEST_F(RegistryWindow, TheColumnsOfARegistryScrollAndSelectTogether) {
    Form1->Show();
    QWidget* window = host->WindowOf(*Form1);
    ASSERT_TRUE(WaitFor([&] { return window->isVisible(); }));
    ASSERT_TRUE(Form1->ToolButton12.UserClick());  // the patients list
    const std::vector<QListWidget*> columns = Columns();
    for (QListWidget* c : columns) ASSERT_NE(c, nullptr);
    ASSERT_TRUE(WaitFor([&] { return columns[2]->count() == kCards && columns[0]->count() == kCards; }));
    Settle(300);
    ASSERT_LT(columns[2]->viewport()->height(), kCards * columns[2]->visualItemRect(columns[2]->item(0)).height())
        << "the list is longer than the window";

    // The wheel over the names, as the doctor scrolls.
    QWidget* viewport = columns[2]->viewport();
    for (int i = 0; i < 12; ++i) {
        QWheelEvent wheel(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    Settle(200);
    const int top = columns[2]->indexAt(QPoint(4, 4)).row();
    ExpectInStep(columns, top + 3, "after the wheel");

    // A click on a card number selects that card in every column.
    const int row = top + 5;
    QTest::mouseClick(columns[1]->viewport(), Qt::LeftButton, {}, columns[1]->visualItemRect(columns[1]->item(row)).center());
    ASSERT_TRUE(WaitFor([&] { return Form1->ListBox2.ItemIndex() == row; }));
    Settle(200);
    for (ui::TListBox* l : {static_cast<ui::TListBox*>(&Form1->CheckListBox1), &Form1->ListBox1, &Form1->ListBox3})
        EXPECT_EQ(l->ItemIndex(), row);
    for (QListWidget* c : columns) EXPECT_EQ(c->currentRow(), row);
    EXPECT_EQ(columns[1]->item(row)->text().toStdString(), std::to_string(1000 + row));
    ExpectInStep(columns, row, "after the click");

    // The scroll bar of another column moves the names along.
    columns[3]->verticalScrollBar()->setValue(columns[3]->verticalScrollBar()->value() + 20);
    Settle(200);
    ExpectInStep(columns, columns[3]->indexAt(QPoint(4, 4)).row() + 1, "after the dates' bar");

    ASSERT_TRUE(qthost::Grab(*Form1, "/tmp/wb-registry-scrolled.png"));
    ExpectDrawn("/tmp/wb-registry-scrolled.png");
    Form1->Hide();
}

}  // namespace
