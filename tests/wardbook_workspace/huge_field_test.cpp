// A huge field in a stored record: a line longer than any the program
// writes (1 MB) makes the record damaged, named with its file and line,
// while the other records open and the close goes through without touching
// it; a field just short of that still opens, as quickly as its size allows.
#include "workspace_fixture.h"

namespace wstest {
namespace {

class HugeFieldTest : public WorkspaceTest {
protected:
    // Visit 0 as usual, visit 1 with line Line of the record set to Field.
    void PutVisits(size_t line, const std::string& field) {
        PutEntry(0, 0, "01.03.24", VisitRecord("первая"));
        Lines record = VisitRecord("вторая");
        record[line] = field;
        PutEntry(0, 1, "02.03.24", record);
    }
    static std::string Repeated(const std::string& unit, size_t size) {
        std::string text;
        while (text.size() + unit.size() <= size) text += unit;
        return text;
    }
};

TEST_F(HugeFieldTest, ALineLongerThanAnyWrittenIsReportedDamagedAndTheRestOpens) {
    Start();
    PutVisits(8, std::string(2 * 1024 * 1024, 'a'));
    const std::string damaged = root.ReadFile(EntryDir(0, 1) + "\\d.txt");
    ShowVisit(1);
    const std::string page = EditPageText();
    EXPECT_NE(page.find("Запись не открыта"), std::string::npos) << page;
    EXPECT_NE(page.find("Файл " + sys::ReplaceAll(root.PathOf(EntryDir(0, 1) + "\\d.txt"), "/", "\\") +
                        " повреждён: строка 9 длиннее 1 МБ"),
              std::string::npos)
        << page;
    ShowVisit(0);
    EXPECT_NE(EditPageText().find("первая"), std::string::npos);
    host.ClearMessages();
    W().ToolButton507.Click();  // "Документ": the year's view pages, every visit read
    bool named = false;
    for (const std::string& text : host.MessageTexts())
        named = named || text.find("Basehtm\\2024\\0\\1\\d.txt") != std::string::npos;
    EXPECT_TRUE(named) << "the view pages did not name the damaged record";
    W().ToolButton1.Click();  // "Закрыть": every page and index of the card
    EXPECT_EQ(root.ReadFile(EntryDir(0, 1) + "\\d.txt"), damaged) << "the damaged record was changed";
    EXPECT_NE(root.ReadFile("Basehtm\\db_0_.txt").find("01.03.24"), std::string::npos);
}

// A field of separators just short of the limit splits into half a million
// parts: opened, shown and closed in time linear in its size.
TEST_F(HugeFieldTest, AFieldJustShortOfTheLimitOpens) {
    Start();
    for (const size_t line : {8, 26}) {
        SCOPED_TRACE(line);
        PutVisits(line, Repeated("a@", sys::kLongestStoredLine));
        ShowVisit(1);
        EXPECT_EQ(EditPageText().find("Запись не открыта"), std::string::npos);
        host.ClearMessages();
        W().ToolButton507.Click();  // "Документ"
        W().ToolButton1.Click();
        for (const std::string& text : host.MessageTexts())
            EXPECT_EQ(text.find("Basehtm\\2024\\0\\1"), std::string::npos) << text;
    }
}

// Three characters typed into a field just short of the limit would make a
// line the program never writes: the save is refused with the field named by
// its first words and its length, the record on disk stays as it was and
// still opens.
TEST_F(HugeFieldTest, AFieldGrownPastTheLimitIsRefusedAndTheRecordKept) {
    Start();
    PutVisits(8, std::string(sys::kLongestStoredLine - 1, 'a'));
    const std::string stored = root.ReadFile(EntryDir(0, 1) + "\\d.txt");
    ShowVisit(1);
    host.ClearMessages();
    host.OnModal("TForm21", [](ui::TForm&) {
        wardbook::Form21->Memo1.SetText(wardbook::Form21->Memo1.Text() + "abc");
        wardbook::Form21->ToolButton1.UserClick();  // "Закрыть" inserts
    });
    Follow("я^6^");
    EXPECT_EQ(root.ReadFile(EntryDir(0, 1) + "\\d.txt"), stored) << "the record was changed";
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    // The field as the record would keep it: "a...a abc", a blank after each
    // of the editor's lines and one after the memo's.
    EXPECT_EQ(host.MessageTexts()[0], "Текст поля «" + std::string(40, 'a') + "...» длиннее 1 МБ (" +
                                          std::to_string(sys::kLongestStoredLine - 1 + 6) +
                                          " знаков): такое поле не записывается. Сократите его; файл " +
                                          sys::ReplaceAll(root.PathOf(EntryDir(0, 1) + "\\d.txt"), "/", "\\") +
                                          " остался как был.");
    ShowVisit(1);
    EXPECT_EQ(EditPageText().find("Запись не открыта"), std::string::npos);
}

}  // namespace
}  // namespace wstest
