// The workspace's "Закрыть" on a small card: the six summary pages and their
// frame, the 44 index files and the day's list, byte for byte; the title-bar
// box writes none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/page_fragments.h"
#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tests/support/data_root.h"
#include "wardbook/forms.h"
#include "wardbook/shell/index_files.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/summary_pages.h"
#include "wardbook/shell/workspace_form.h"

#ifndef WB_SOURCE_DIR
// With this fallback the golden pages are looked up from the current directory, so a build that
// leaves the macro undefined has to run the tests from the source root.
#define WB_SOURCE_DIR "."
#endif

namespace {

using Lines = std::vector<std::string>;

// A record of n lines with the given lines set.
Lines Record(int n, const std::map<int, std::string>& set) {
    Lines r(static_cast<size_t>(n));
    for (const auto& [line, value] : set) r[static_cast<size_t>(line)] = value;
    return r;
}

// The golden page in tests/wardbook_close/golden (UTF-8, one line a line) as
// the program writes it: Windows-1251, CR LF after every line.
std::string Golden(const std::string& name) {
    // Binary mode hands over the line ends as stored; the split and join at the end bring them to
    // one form whichever way the golden page was checked out.
    std::ifstream file(std::string(WB_SOURCE_DIR) + "/tests/wardbook_close/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that cannot be opened reads as empty text, which would match an empty page. EXPECT
    // and not ASSERT, because a fatal gtest assertion cannot stand in a function that returns a
    // value.
    EXPECT_FALSE(text.str().empty()) << "no golden page " << name;
    return sys::JoinLines(sys::SplitLines(sys::Utf8ToCp1251(text.str())));
}

// Drives the workspace form against a temporary data root. Tests that need the forms call
// CreateForms themselves, after they have written their card files, so that the forms start on
// that data. The root and the host are members and outlive TearDown, where the forms are freed.
class CloseTest : public ::testing::Test {
protected:
    testsupport::DataRoot root;
    ui::HeadlessHost host;

    void SetUp() override {
        // Noon on a set day: the day list starts with 15.03.24 in the tests below, whatever day
        // they run on.
        sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
    }
    void TearDown() override {
        // The forms go first, while the host, the data root and the test clock they were created
        // under still stand.
        ui::Application->FreeForms();
        sys::ClearTestClock();
    }

    // A null pointer means that the file is not written at all, which differs from a list with one
    // empty string: that gives a date.txt holding one blank line, as entry 2024\9\0 has.
    void Entry(const std::string& path, const Lines* date, const Lines* record) {
        if (date) root.WriteLines("Basehtm\\" + path + "\\date.txt", *date);
        if (record) root.WriteLines("Basehtm\\" + path + "\\d.txt", *record);
    }
    // The usual case of one date line. An empty record stands for an entry without d.txt, so a
    // caller who wants an empty d.txt has to use the pointer form.
    void Entry(const std::string& path, const std::string& date, const Lines& record) {
        const Lines d{date};
        Entry(path, &d, record.empty() ? nullptr : &record);
    }

    // The small card: entries 10 and 11 after 2, a folder without date.txt,
    // the empty date mask as a date and as a next visit, an empty date line,
    // a short record, a control card without d.txt, a commission paper with
    // its date only, a folder that is no entry, and report lists.
    void LayOutSmallCard() {
        // The lines that matter in a visit record: diagnosis text on 12, its code on 13, the kind
        // of diagnosis on 26 and the next visit on 28.
        const auto visit = [](const std::string& code, const std::string& diagnosis, const std::string& kind,
                              const std::string& next) {
            return Record(41, {{12, diagnosis}, {13, code}, {26, kind}, {28, next}});
        };
        Entry("2023\\1\\0", "10.05.23", visit("J06.9", "ОРВИ", "Первичный диагноз", "17.05.23"));
        Entry("2023\\4\\0", "01.06.23", {});
        Entry("2023\\11\\0", "02.06.23", Record(18, {{9, "I10"}, {10, "Обследование перед операцией"}}));
        Entry("2024\\0\\0", "05.01.24", visit("I10", "Гипертония", "Клинический диагноз", "12.01.24"));
        const Lines noDateVisit = visit("I10", "Гипертония", "Первичный диагноз", "20.01.24");
        // With no date.txt this entry is absent from db_0_.txt, yet its next visit 20.01.24 must
        // still be listed in bd_0_.txt: the two indexes pick their entries independently.
        Entry("2024\\0\\1", nullptr, &noDateVisit);
        Entry("2024\\0\\2", "  .  .  ", visit("I11", "Гипертоническая болезнь", "Первичный диагноз", "01.02.24"));
        Entry("2024\\0\\10", "10.02.24", visit("K29", "Гастрит", "Заключительный диагноз", "  .  .  "));
        Entry("2024\\0\\11", "11.02.24", Record(20, {{12, "Бронхит"}, {13, "J20"}}));
        // The folder name is not a number, so its date 01.01.24 must turn up in none of the index
        // files.
        root.WriteLines("Basehtm\\2024\\0\\tmp\\date.txt", {"01.01.24"});
        Entry("2024\\7\\0", "04.03.24", Record(15, {{8, "Гипертоническая болезнь II ст."}, {9, "I11.9"}}));
        Entry("2024\\8\\0", "01.03.24", {});
        const Lines emptyDate{""};
        const Lines coupon = Record(49, {{6, "нет"}, {7, "Петр"}});
        // A blank line in date.txt is indexed as a blank line, where the blank date mask of entry
        // 2024\0\2 is skipped; db_9_.txt therefore holds a single line end.
        Entry("2024\\9\\0", &emptyDate, &coupon);
        Entry("2024\\14\\0", "06.03.24", Record(39, {{0, "I11.9"}, {1, "Гипертоническая болезнь"}}));
        Entry("2024\\16\\0", "03.03.24", {});
        Entry("2024\\16\\1", "07.03.24", {});
        root.WriteLines("Basehtm\\report_diagnose.txt",
                        {"report_diagnose_0_.htm^01.01.24^31.03.24^", "report_diagnose_1_.htm^01.01.23^31.12.23^"});
        root.WriteFile("Basehtm\\report_an.txt", "");
    }

    // Closes the workspace by its button, or by the title-bar box.
    void Close(bool byButton) {
        // The handler has to be registered before ShowModal, since it does the clicking while the
        // form is open and so lets ShowModal return.
        host.OnModal("TForm4", [byButton](ui::TForm& f) {
            if (byButton)
                wardbook::Form4->ToolButton1.UserClick();
            else
                f.UserCloseBox();
        });
        wardbook::Form4->ShowModal();
    }

    // Takes up the index files that exist, by name. A file that is not there has no key, while an
    // empty one has an empty value, so comparing two maps tells the two states apart.
    std::map<std::string, std::string> IndexFiles() {
        std::map<std::string, std::string> files;
        for (int t = 0; t < wardbook::kIndexedTypes; ++t)
            for (const std::string& name : {wardbook::DateIndexName(t), wardbook::DatePathIndexName(t)})
                if (root.FileExists("Basehtm\\" + name)) files[name] = root.ReadFile("Basehtm\\" + name);
        for (int t = 0; t < wardbook::kNextVisitTypes; ++t)
            for (const std::string& name : {wardbook::NextVisitIndexName(t), wardbook::NextVisitPathIndexName(t)})
                if (root.FileExists("Basehtm\\" + name)) files[name] = root.ReadFile("Basehtm\\" + name);
        return files;
    }
};

// One list for both directions: the button test compares these pages with their golden copies, the
// title-bar test demands that none of them exists.
const char* const kPages[] = {"Dnevnic.htm", "talon.htm", "napr_all.htm", "epi_all.htm", "stacionar.htm",
                              "analitic.htm"};

TEST_F(CloseTest, CloseButtonWritesThePagesTheIndexFilesAndTheDayListOfTheCard) {
    LayOutSmallCard();
    wardbook::CreateForms();
    // The forms have already started the list with the day alone, so the "0" found after the close
    // was put there by the close.
    ASSERT_EQ(root.ReadLines("Base\\aujour.txt"), Lines{"15.03.24"});
    Close(true);
    EXPECT_FALSE(wardbook::Form4->InModal());
    EXPECT_TRUE(host.MessageTexts().empty()) << host.LastMessage();

    for (const char* page : kPages) EXPECT_EQ(root.ReadFile(std::string("Basehtm\\") + page), Golden(page)) << page;
    // The frame of the card's site, from the installed files.
    sys::TStringList menu, frames, top;
    // The expected frame is built with the shared page helpers, not read from golden files. This
    // checks which pages the close writes and with which arguments; the markup inside the helpers
    // is not tested here.
    common::AddPatientMenuPage(menu);
    common::AddFramesetPage("menu.htm", "main.htm", frames);
    common::AddTopPage(top);
    EXPECT_EQ(root.ReadFile("Basehtm\\menu.htm"), menu.Text());
    EXPECT_EQ(root.ReadFile("Basehtm\\index_main.htm"), frames.Text());
    EXPECT_EQ(root.ReadFile("Basehtm\\top.htm"), top.Text());
    EXPECT_EQ(root.ReadFile("Basehtm\\main.css"), root.ReadFile("Base\\main.css"));
    EXPECT_EQ(root.ReadFile("Basehtm\\top.gif"), root.ReadFile("Image\\top.gif"));
    EXPECT_EQ(root.ReadFile("Basehtm\\topbg.gif"), root.ReadFile("Image\\topbg.gif"));

    // All 44 index files; those not listed here are empty.
    std::map<std::string, std::string> expected;
    // The names come from the files found on disk. One that is missing and not listed below would
    // slip through the comparison, which is why the size is also checked against 44.
    for (const auto& [name, bytes] : IndexFiles()) expected[name] = "";
    // Dates stand in db_N_ and their entry paths on the same lines of d_b_N_; bd_N_ and b_d_N_
    // pair next visits with paths likewise. For type 0, entries 0, 10 and 11 have a usable date,
    // and 10 follows 2 by number, not by text.
    expected["db_0_.txt"] = "05.01.24\r\n10.02.24\r\n11.02.24\r\n";
    expected["d_b_0_.txt"] = "2024\\0\\0\r\n2024\\0\\10\r\n2024\\0\\11\r\n";
    // Entries 0, 1, 2 and 11 in that order: 1 and 2 count in spite of their missing or blank date,
    // 10 drops out for its blank mask, and the last, empty line belongs to the short record of 11.
    expected["bd_0_.txt"] = "12.01.24\r\n20.01.24\r\n01.02.24\r\n\r\n";
    expected["b_d_0_.txt"] = "2024\\0\\0\r\n2024\\0\\1\r\n2024\\0\\2\r\n2024\\0\\11\r\n";
    expected["db_1_.txt"] = "10.05.23\r\n";
    expected["d_b_1_.txt"] = "2023\\1\\0\r\n";
    expected["bd_1_.txt"] = "17.05.23\r\n";
    expected["b_d_1_.txt"] = "2023\\1\\0\r\n";
    expected["db_4_.txt"] = "01.06.23\r\n";
    expected["d_b_4_.txt"] = "2023\\4\\0\r\n";
    expected["db_7_.txt"] = "04.03.24\r\n";
    expected["d_b_7_.txt"] = "2024\\7\\0\r\n";
    expected["db_8_.txt"] = "01.03.24\r\n";
    expected["d_b_8_.txt"] = "2024\\8\\0\r\n";
    expected["db_9_.txt"] = "\r\n";
    expected["d_b_9_.txt"] = "2024\\9\\0\r\n";
    expected["db_11_.txt"] = "02.06.23\r\n";
    expected["d_b_11_.txt"] = "2023\\11\\0\r\n";
    expected["db_14_.txt"] = "06.03.24\r\n";
    expected["d_b_14_.txt"] = "2024\\14\\0\r\n";
    expected["db_16_.txt"] = "03.03.24\r\n07.03.24\r\n";
    expected["d_b_16_.txt"] = "2024\\16\\0\r\n2024\\16\\1\r\n";
    EXPECT_EQ(expected.size(), 44u);
    EXPECT_EQ(IndexFiles(), expected);

    // The day list names the card; its page links the card's site.
    EXPECT_EQ(root.ReadLines("Base\\aujour.txt"), (Lines{"15.03.24", "0"}));
    EXPECT_EQ(root.ReadFile("Base\\aujour.htm"), Golden("aujour.htm"));
}

// A record's texts stand in the summary pages as text, never as markup.
TEST_F(CloseTest, RecordTextsStandAsTextInTheSummaryPages) {
    Entry("2024\\0\\0", "05.01.24", Record(41, {{12, "Узел <3 см & \"киста\""}, {13, "D36"}, {26, "Первичный"}}));
    // The page writer is called directly on the working folder, so this test needs no forms.
    wardbook::WriteVisitsSummaryPage(root.PathOf("Basehtm"));
    const Lines page = root.ReadLines("Basehtm\\Dnevnic.htm");
    EXPECT_NE(std::find(page.begin(), page.end(), ". D36 Узел &lt;3 см &amp; &quot;киста&quot;. Первичный<br>"), page.end());
}

// Same card and same forms as in the button test, so the way of closing is the sole difference.
// The day list must keep the bare date it got when the forms were created.
TEST_F(CloseTest, TitleBarBoxWritesNothing) {
    LayOutSmallCard();
    wardbook::CreateForms();
    Close(false);
    EXPECT_FALSE(wardbook::Form4->InModal());
    for (const char* page : kPages) EXPECT_FALSE(root.FileExists(std::string("Basehtm\\") + page)) << page;
    EXPECT_TRUE(IndexFiles().empty());
    EXPECT_EQ(root.ReadLines("Base\\aujour.txt"), Lines{"15.03.24"});
    EXPECT_FALSE(root.FileExists("Base\\aujour.htm"));
}

// A card of the patients registry with the name its ambcart.txt gives.
void WriteCard(const testsupport::DataRoot& root, const std::string& folder, const std::string& surname) {
    // Fields 22 to 24 carry surname, given name and patronymic; the others stay empty. Each field
    // is followed by a caret, the last one too.
    std::vector<std::string> fields(45);
    fields[22] = surname;
    fields[23] = "Иван";
    fields[24] = "Иванович";
    std::string line;
    for (const std::string& f : fields) line += f + "^";
    root.WriteLines("Client\\Patient\\" + folder + "\\ambcart.txt", {line});
}

TEST_F(CloseTest, DayListRecordsTheActiveCardWhateverRowIsChosen) {
    WriteCard(root, "1", "Петров");
    root.WriteLines("Client\\Patient\\bpa.txt", {"0|0|1.1.24|1|Образцов Образец Образцович |1.1.24|1|",
                                                  "1|1|2.1.24|2|Петров Иван Иванович |2.1.24|0|"});
    wardbook::CreateForms();
    wardbook::Form1->ToolButton12.UserClick();  // the patients list
    wardbook::Form1->CheckListBox1.UserClickItem(1);  // another row, not checked out
    // Two closes append "0" twice to the list file, but the page folds the repeats into one row.
    // Folder 1, clicked in the list without being checked out, must appear in neither.
    Close(true);
    Close(true);
    EXPECT_EQ(root.ReadLines("Base\\aujour.txt"), (Lines{"15.03.24", "0", "0"}));
    const std::string page = root.ReadFile("Base\\aujour.htm");
    EXPECT_NE(page.find("Client/Patient/0/index_main.htm"), std::string::npos);
    EXPECT_EQ(page.find("Client/Patient/1/"), std::string::npos);
    EXPECT_EQ(page.find("<b>2</b>"), std::string::npos) << "a card closed twice is one row";
}

TEST_F(CloseTest, DayListPageSortsAsTextAndLeavesOutFoldersWithoutACard) {
    WriteCard(root, "2", "Второв");
    WriteCard(root, "10", "Десятов");
    // Folder 2 stands twice, 7 has no card and ".." is no card folder, so two rows remain. As text
    // "10" sorts before "2"; sorting by surname would give the opposite order.
    root.WriteLines("Base\\aujour.txt", {"15.03.24", "2", "10", "7", "..", "2"});
    // An empty folder name adds nothing to the list but still has the page written from it.
    wardbook::RecordWorkedCard("");
    EXPECT_EQ(root.ReadLines("Base\\aujour.txt"), (Lines{"15.03.24", "2", "10", "7", "..", "2"}));
    const Lines page = root.ReadLines("Base\\aujour.htm");
    Lines rows;
    // A row is found by its link line, and its number stands three lines higher. The index i - 3
    // relies on the page having at least three lines ahead of the first link.
    for (size_t i = 0; i < page.size(); ++i)
        if (page[i].rfind("<a href=", 0) == 0) rows.push_back(page[i - 3] + " " + page[i]);
    EXPECT_EQ(rows, (Lines{"<b>1</b> <a href=\"../Client/Patient/10/index_main.htm\" target=\"_blank\"><b>Десятов Иван "
                           "Иванович</b>",
                           "<b>2</b> <a href=\"../Client/Patient/2/index_main.htm\" target=\"_blank\"><b>Второв Иван "
                           "Иванович</b>"}));

    // Without the list the close records nothing and writes no page.
    sys::DeleteFile(root.PathOf("Base\\aujour.txt"));
    sys::DeleteFile(root.PathOf("Base\\aujour.htm"));
    wardbook::RecordWorkedCard("0");
    EXPECT_FALSE(root.FileExists("Base\\aujour.txt"));
    EXPECT_FALSE(root.FileExists("Base\\aujour.htm"));
}

TEST_F(CloseTest, IndexFilesStayWhenTheWorkingFolderHasNoSubfolder) {
    // An older index file that the first call must leave alone; the second call, with a year
    // folder present, empties it along with the rest.
    root.WriteLines("Basehtm\\db_0_.txt", {"01.01.20"});
    wardbook::WriteDocumentIndexFiles(root.PathOf("Basehtm"));
    EXPECT_EQ(root.ReadLines("Basehtm\\db_0_.txt"), Lines{"01.01.20"});
    EXPECT_FALSE(root.FileExists("Basehtm\\d_b_0_.txt"));

    // One folder, even without entries, gives all 44 files, empty.
    root.WriteLines("Basehtm\\2024\\readme.txt", {"x"});
    wardbook::WriteDocumentIndexFiles(root.PathOf("Basehtm"));
    EXPECT_EQ(IndexFiles().size(), 44u);
    for (const auto& [name, bytes] : IndexFiles()) EXPECT_EQ(bytes, "") << name;
}

// The index files are line-parallel pairs: whichever write fails, as on a
// full disk, every one of them stays as it was; once none fails, all change.
TEST_F(CloseTest, IndexFilesChangeAllOrNoneWhateverWriteFails) {
    Entry("2024\\0\\0", "05.01.24", {});
    Entry("2024\\8\\0", "06.01.24", {});
    // Type 0 has an older pair, type 8 has no files yet. A failed write thus has to bring old
    // bytes back for the one and leave no new file for the other.
    root.WriteLines("Basehtm\\db_0_.txt", {"01.01.20"});
    root.WriteLines("Basehtm\\d_b_0_.txt", {"2020\\0\\0"});
    const std::map<std::string, std::string> before = IndexFiles();
    int failures = 0;
    // Each round lets n writes through before the fault, so the failing point moves one write
    // further every time. The loop ends at the first round without a failure; the bound of 100
    // just keeps it finite.
    for (int n = 0; n < 100; ++n) {
        SCOPED_TRACE(n);
        sys::testing::FailWritesAfter(n);
        bool failed = false;
        try {
            wardbook::WriteDocumentIndexFiles(root.PathOf("Basehtm"));
        } catch (const sys::EFCreateError&) {
            failed = true;
        }
        // The fault is lifted before the checks and the next round, so it touches nothing but the
        // call under test.
        sys::testing::ClearWriteFaults();
        if (!failed) break;
        ++failures;
        // Fatal, because the next round starts from these files: after one damaged state the later
        // rounds would prove nothing.
        ASSERT_EQ(IndexFiles(), before);
        EXPECT_FALSE(root.DirectoryExists("Tmp_keep"));
    }
    EXPECT_GE(failures, 4 + 2) << "each of the four changed files and the journal's records";
    EXPECT_EQ(root.ReadLines("Basehtm\\db_0_.txt"), Lines{"05.01.24"});
    EXPECT_EQ(root.ReadLines("Basehtm\\d_b_0_.txt"), Lines{"2024\\0\\0"});
    EXPECT_EQ(root.ReadLines("Basehtm\\db_8_.txt"), Lines{"06.01.24"});
}

// The close on a full disk at any of its writes: the card stays open, the
// doctor is told in Russian which file could not be written, and the index
// files are all as before or all as after. Once no write fails, it closes.
TEST_F(CloseTest, ACloseFailingAtAnyWriteStaysOpenWithWholeIndexFiles) {
    LayOutSmallCard();
    wardbook::CreateForms();
    const std::map<std::string, std::string> before = IndexFiles();
    // A first, undisturbed close supplies the target state. The loop then compares against these
    // two snapshots.
    Close(true);
    const std::map<std::string, std::string> after = IndexFiles();
    ASSERT_NE(before, after);
    const std::string head = "Карта не закрыта: нельзя записать файл " + common::ShownPath(root.Path()) + "\\";
    const std::string tail = ". Индексы документов остались целыми; закройте карту ещё раз, когда место на диске освободится.";
    int failures = 0;
    for (int n = 0; n < 200; ++n) {
        SCOPED_TRACE(n);
        // Puts the index files alone back to the state before the close; pages and day list stay
        // as the last round left them. The loop after it deletes files that the first snapshot did
        // not have.
        for (const auto& [name, bytes] : before) root.WriteFile("Basehtm\\" + name, bytes);
        for (const auto& [name, bytes] : after)
            if (before.count(name) == 0) sys::DeleteFile(root.PathOf("Basehtm\\" + name));
        host.ClearMessages();
        bool open = false;
        host.OnModal("TForm4", [&](ui::TForm& f) {
            // Armed just around the click, so neither showing the form nor the closing box runs
            // into the fault.
            sys::testing::FailWritesAfter(n);
            wardbook::Form4->ToolButton1.UserClick();
            sys::testing::ClearWriteFaults();
            // Has to be read inside the handler: once ShowModal has returned, the form is no
            // longer modal. An open card still needs the closing box, or the modal run would not
            // end.
            open = f.InModal() && f.ModalResult == ui::mrNone;
            if (open) f.UserCloseBox();
        });
        wardbook::Form4->ShowModal();
        const std::map<std::string, std::string> now = IndexFiles();
        // Both snapshots are allowed, since a write that fails after the index files are in place
        // leaves the new set while the card stays open. A mixture of the two is what must not
        // occur.
        ASSERT_TRUE(now == before || now == after);
        if (!open) break;
        ++failures;
        const Lines texts = host.MessageTexts();
        ASSERT_EQ(texts.size(), 1u);
        const std::string& text = texts[0];
        EXPECT_EQ(text.rfind(head, 0), 0u) << text;
        // Guards the subtraction below: with a text shorter than the tail the unsigned difference
        // would wrap and substr would throw.
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    }
    EXPECT_GT(failures, 20) << "the pages, the index files and the day list";
    EXPECT_EQ(IndexFiles(), after);
}

TEST_F(CloseTest, AMissingStyleSheetStopsTheCloseWithAMessageAndWritesNoIndex) {
    LayOutSmallCard();
    wardbook::CreateForms();
    // Removed after the forms exist, so the close is what meets the missing file.
    sys::DeleteFile(root.PathOf("Base\\main.css"));
    bool stillOpen = false;
    host.OnModal("TForm4", [&](ui::TForm& f) {
        wardbook::Form4->ToolButton1.UserClick();
        stillOpen = f.InModal() && f.ModalResult == ui::mrNone;
        f.UserCloseBox();
    });
    wardbook::Form4->ShowModal();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(host.MessageTexts(),
              Lines{"Не найден файл программы \\Base\\main.css: страницы карты, индексы документов и список дня не "
                    "записаны."});
    // Neither page, index nor list entry is left behind, which is what the message tells the
    // doctor.
    EXPECT_FALSE(root.FileExists("Basehtm\\Dnevnic.htm"));
    EXPECT_TRUE(IndexFiles().empty());
    EXPECT_EQ(root.ReadLines("Base\\aujour.txt"), Lines{"15.03.24"});
}

}  // namespace
