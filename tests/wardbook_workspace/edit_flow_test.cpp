// One edit session from the registry to the files: the card checked out,
// a visit added through the navigator, its edit page read, and a date, a
// free text and a choice filled through their links and editors.
#include "workspace_fixture.h"

#include "common/records.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/next_visit_popup.h"
#include "wardbook/editors/text_editor_form.h"

namespace wstest {
namespace {

using namespace wardbook;

// Runs one long session through the real forms instead of calling editors directly. The test opens
// the workspace from the registry, and EditSession plays the user inside the workspace's modal
// run.
class EditFlowTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // A second card beside the installed one, which is checked out.
        for (const char* file : {"ambcart.txt", "ambcart1.txt"})
            root.WriteFile(std::string("Client\\Patient\\1\\") + file,
                           root.ReadFile(std::string("Client\\Patient\\0\\") + file));
        // Card 1 is a copy of card 0, so only this name tells them apart. The test later looks for
        // it in Basehtm\database.txt to prove that the chosen card was opened.
        Lines summary = root.ReadLines("Client\\Patient\\0\\database.txt");
        summary[0] = "Второй Пациент Тестович ";
        root.WriteLines("Client\\Patient\\1\\database.txt", summary);
        Lines index = root.ReadLines("Client\\Patient\\bpa.txt");
        index.push_back("1|1|2.2.24|2|Второй Пациент Тестович |2.2.24|0|");
        root.WriteLines("Client\\Patient\\bpa.txt", index);
        // The program is started after the files are in place, so that the registry finds both
        // cards in the index.
        Start();
    }
    std::string ViewText() const {
        return web::PlainText(root.ReadFile("Basehtm\\2024\\0\\dnevnic_0_.htm"));
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    void EditSession();
};

// A modal form blocks the click that opens it, so the user's actions for each form are queued
// before that click. The steps build on each other: the visit has to be added before its links can
// be used.
void EditFlowTest::EditSession() {
    host.OnModal("TForm8", [](ui::TForm&) {
        Form8->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 12));
        Form8->ToolButton2.UserClick();  // "Добавить"
        Form8->ToolButton1.UserClick();
    });
    W().ToolButton2.UserClick();  // "Дневники"
    EXPECT_EQ(root.ReadLines(EntryDir(0, 0) + "\\date.txt"), Lines{"12.03.24"});

    Click(VisitYear());
    Click(Entry(0));
    ASSERT_EQ(Location(), EditPagePath());
    // One reader serves the whole session. Its text is asked for again after each insert, and the
    // checks expect it to follow the page now in the browser.
    web::PageReader page(W().WebBrowser1);
    EXPECT_TRUE(Has(page.Text(), "Запись от 12.03.24"));
    EXPECT_FALSE(page.HasHref("я^1^")) << "the first visit has no earlier one to copy";

    // The next appointment: its link, its popup, the calendar.
    host.OnModal("TForm51", [this](ui::TForm&) {
        // The calendar is opened from within the popup, so its handler is queued inside the
        // popup's handler, before the button that opens it.
        host.OnModal("TForm29", [](ui::TForm&) {
            Form29->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 22));
            Form29->ToolButton2.UserClick();  // "Вставить"
        });
        Form51->ToolButton21.UserClick();
        EXPECT_EQ(Form51->MaskEdit6.Text(), "22.03.24");
        Form51->CheckBox3.UserClick();
        Form51->ToolButton1.UserClick();
    });
    EXPECT_FALSE(page.ClickHref("я^400^"));
    EXPECT_EQ(Record(0, 0)[28], "22.03.24");
    EXPECT_EQ(Record(0, 0)[30], "1");
    EXPECT_EQ(Location(), EditUrl(16));
    EXPECT_TRUE(Has(page.Text(), "Дата явки 22.03.24"));
    EXPECT_TRUE(Has(ViewText(), "Дата явки 22.03.24"));

    // A free text: the complaints.
    host.OnModal("TForm21", [](ui::TForm&) {
        Form21->Memo1.SetText("кашель\r\nнасморк");
        Form21->ToolButton1.UserClick();  // "Закрыть" inserts
    });
    EXPECT_FALSE(page.ClickHref("я^6^"));
    // Double blanks are squeezed before comparing, so the check fixes the words and the closing
    // blank but not how many blanks the line break left in the record.
    EXPECT_EQ(common::SqueezeDoubleBlanks(Record(0, 0)[8]), "кашель насморк ");
    EXPECT_EQ(Location(), EditUrl(3));
    EXPECT_TRUE(Has(page.Text(), "кашель насморк"));
    EXPECT_TRUE(Has(ViewText(), "кашель насморк"));

    // A choice: the kind of diagnosis.
    host.OnModal("TForm36", [](ui::TForm&) {
        EXPECT_EQ(Form36->ComboBox1.Count(), 3);
        Form36->ComboBox1.UserSelect(2);
        Form36->ToolButton1.UserClick();  // "Вставить"
    });
    EXPECT_FALSE(page.ClickHref("я^390^"));
    EXPECT_EQ(Record(0, 0)[26], "Заключительный диагноз");
    EXPECT_EQ(Location(), EditUrl(7));
    EXPECT_TRUE(Has(page.Text(), "Тип диагноза Заключительный диагноз"));
    EXPECT_TRUE(Has(ViewText(), "(Заключительный диагноз)"));
    EXPECT_TRUE(Has(ViewText(), "Дата явки 22.03.24")) << "the earlier fields stay";

    W().ToolButton1.UserClick();  // "Закрыть"
}

TEST_F(EditFlowTest, DateTextAndChoiceGoFromTheirLinksToTheRecordAndBothPages) {
    ASSERT_TRUE(Form1->ToolButton12.UserClick());  // the patients list
    Form1->CheckListBox1.UserClickItem(1);
    // The whole session runs inside the click on ToolButton2 below, because the workspace is
    // modal. When that click returns, the workspace must be closed again.
    host.OnModal("TForm4", [this](ui::TForm&) { EditSession(); });
    Form1->ToolButton2.UserClick();  // "Редактировать": check-out, tree, workspace

    // The names are in order of opening, so the calendar TForm29 comes after the popup TForm51
    // that opened it, and the workspace comes first.
    EXPECT_EQ(host.ModalForms(), (Lines{"TForm4", "TForm8", "TForm51", "TForm29", "TForm21", "TForm36"}));
    EXPECT_EQ(root.ReadLines("Client\\Patient\\bpa.txt")[1].substr(0, 4), "1|1|");
    EXPECT_EQ(root.ReadLines("Basehtm\\database.txt")[0], "Второй Пациент Тестович ") << "card 1 is open";
    EXPECT_FALSE(W().InModal());
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
