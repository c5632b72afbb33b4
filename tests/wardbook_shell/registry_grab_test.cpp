// The registry's columns on screen with more cards than the window shows:
// scrolled by the mouse wheel over one column and clicked in another, every
// column shows the same card on each row; a click on a name, held as a hand
// holds it, highlights that card in every column, at the top of the list and
// after a scroll; grabbed for a person to look at.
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

    ASSERT_TRUE(qthost::Grab(*Form1, "wb-registry-scrolled.png"));  // in the build tree
    ExpectDrawn("wb-registry-scrolled.png");
    Form1->Hide();
}

namespace {

// The rows of the column the picture shows in its highlight colour (most of
// the row's pixels in it, the text's aside).
std::vector<int> HighlightedRows(const QImage& picture, QWidget* form, QListWidget* column) {
    std::vector<int> rows;
    const QColor highlights[] = {column->palette().color(QPalette::Active, QPalette::Highlight),
                                 column->palette().color(QPalette::Inactive, QPalette::Highlight)};
    for (int row = 0; row < column->count(); ++row) {
        const QRect r = column->visualItemRect(column->item(row));
        if (!column->viewport()->rect().contains(r.center())) continue;
        const QPoint at = column->viewport()->mapTo(form, r.topLeft());
        int lit = 0, all = 0;
        for (int y = at.y() + 1; y < at.y() + r.height() - 1; ++y)
            for (int x = at.x() + 1; x < at.x() + r.width() - 1; x += 2) {
                ++all;
                const QColor c = picture.pixelColor(x, y);
                // The styles draw a focused row a shade apart.
                const auto near = [&c](const QColor& h) {
                    return std::abs(c.red() - h.red()) + std::abs(c.green() - h.green()) + std::abs(c.blue() - h.blue()) < 24;
                };
                lit += near(highlights[0]) || near(highlights[1]);
            }
        if (all > 0 && lit * 2 > all) rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST_F(RegistryWindow, AClickOnANameHighlightsThatCardInEveryColumn) {
    Form1->Show();
    QWidget* window = host->WindowOf(*Form1);
    ASSERT_TRUE(WaitFor([&] { return window->isVisible(); }));
    ASSERT_TRUE(Form1->ToolButton12.UserClick());
    const std::vector<QListWidget*> columns = Columns();
    for (QListWidget* c : columns) ASSERT_NE(c, nullptr);
    ASSERT_TRUE(WaitFor([&] { return columns[2]->count() == kCards; }));
    Settle(300);
    QListWidget* names = columns[2];

    // A press, the program's answer while the button is down, the release.
    const auto click = [&](int row, const std::string& picture) {
        const QPoint at = names->visualItemRect(names->item(row)).center();
        QTest::mousePress(names->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(WaitFor([&] { return Form1->ListBox2.ItemIndex() == row; })) << picture;
        Settle(300);
        QTest::mouseRelease(names->viewport(), Qt::LeftButton, {}, at);
        Settle(300);
        for (ui::TListBox* l : {static_cast<ui::TListBox*>(&Form1->CheckListBox1), &Form1->ListBox1, &Form1->ListBox3})
            EXPECT_EQ(l->ItemIndex(), row) << picture;
        for (size_t i = 0; i < columns.size(); ++i) {
            QListWidget* c = columns[i];
            EXPECT_EQ(c->currentRow(), row) << picture << ", column " << i;
            const QList<QListWidgetItem*> selected = c->selectedItems();
            EXPECT_TRUE(selected.size() == 1 && c->row(selected.front()) == row) << picture << ", column " << i;
        }
        ASSERT_TRUE(qthost::Grab(*Form1, picture));  // in the build tree
        ExpectDrawn(picture);
        const QImage image(QString::fromStdString(picture));
        int shown = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            QListWidget* c = columns[i];
            if (!c->isVisible() || c->viewport()->width() <= 0 || c->viewport()->height() <= 0) continue;
            ++shown;
            EXPECT_EQ(HighlightedRows(image, window, c), std::vector<int>{row})
                << picture << ", column " << i << " highlights another card";
        }
        EXPECT_GE(shown, 3) << picture << ": the check marks, names and card numbers at least";
    };

    // Row 15 of the list's top, as the doctor clicks it first.
    ASSERT_EQ(names->indexAt(QPoint(4, 4)).row(), 0);
    click(15, "wb-registry-click.png");

    // Scrolled by the wheel, a row near the list's lower edge.
    for (int i = 0; i < 20; ++i) {
        QWheelEvent wheel(QPointF(20, 20), names->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(names->viewport(), &wheel);
    }
    Settle(200);
    const int top = names->indexAt(QPoint(4, 4)).row();
    ASSERT_GT(top, 15);
    const int bottom = names->indexAt(QPoint(4, names->viewport()->height() - 4)).row();
    click(bottom - 1, "wb-registry-click-scrolled.png");
    Form1->Hide();
}

}  // namespace
