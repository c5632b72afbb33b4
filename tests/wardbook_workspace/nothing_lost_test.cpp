// The multi-file steps of the open card (an add, a delete with renumbering,
// the close's index files) under a full disk at every write and a kill at
// every change on disk: each completes or leaves every record as it was,
// the doctor told in Russian what failed or, at the next start, which card
// was put back.
#include <filesystem>
#include <fstream>
#include <set>

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "tests/support/kill_child.h"
#include "tests/support/tree_snapshot.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/shell/index_files.h"
#include "workspace_fixture.h"

namespace wstest {
namespace {

using wardbook::Form8;
using testsupport::Tree;

const Lines kDates = {"01.03.24", "02.03.24", "03.03.24", "04.03.24"};

class NothingLostTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        LayOut();
        Ready();
    }

    // Four visits of 2024 with their view pages, and an old index pair.
    void LayOut() {
        std::filesystem::remove_all(Native("Basehtm\\2024"));
        std::filesystem::remove_all(Native("Tmp_1"));
        for (int n = 0; n < 4; ++n) {
            PutEntry(0, n, kDates[static_cast<size_t>(n)], VisitRecord("визит " + std::to_string(n)));
            root.WriteFile("Basehtm\\2024\\0\\dnevnic_" + std::to_string(n) + "_.htm", "page " + std::to_string(n));
        }
        // The index files as the last close left them: the visits' pairs
        // out of date, the others empty.
        for (int t = 0; t < wardbook::kIndexedTypes; ++t)
            for (const std::string& name : {wardbook::DateIndexName(t), wardbook::DatePathIndexName(t)})
                root.WriteFile("Basehtm\\" + name, "");
        for (int t = 0; t < wardbook::kNextVisitTypes; ++t)
            for (const std::string& name : {wardbook::NextVisitIndexName(t), wardbook::NextVisitPathIndexName(t)})
                root.WriteFile("Basehtm\\" + name, "");
        root.WriteLines("Basehtm\\db_0_.txt", {"01.01.20"});
        root.WriteLines("Basehtm\\d_b_0_.txt", {"2020\\0\\0"});
    }
    // The workstation started, the last visit on screen.
    void Ready() {
        Start();
        ShowVisit(3);
        host.ClearMessages();
    }
    std::string Native(const std::string& relative) const { return sys::NativePath(root.PathOf(relative)); }

    // The working copy, as files and folders relative to it.
    Tree State() const { return testsupport::ReadTree(Native("Basehtm")); }
    // The records of a state: the entries' folders, dates and records, and
    // the index files, which are parallel pairs.
    static Tree Records(const Tree& state) {
        Tree records;
        for (const auto& [path, bytes] : state) {
            const std::string name = path.substr(path.rfind('/', path.size() - 2) + 1);
            const bool entry = path.rfind("2024/", 0) == 0 && std::count(path.begin(), path.end(), '/') >= 3;
            const bool index = path.find('/') == std::string::npos &&
                               (name.rfind("db_", 0) == 0 || name.rfind("d_b_", 0) == 0 || name.rfind("bd_", 0) == 0 ||
                                name.rfind("b_d_", 0) == 0);
            if (entry || index) records[path] = bytes;
        }
        return records;
    }
    // The records are before's or after's as a whole, and every other file
    // is whole: as before or as after.
    static void ExpectBeforeOrAfter(const Tree& now, const Tree& before, const Tree& after, bool& wasAfter) {
        const Tree records = Records(now);
        ASSERT_TRUE(records == Records(before) || records == Records(after)) << "records lost or half changed";
        wasAfter = records == Records(after) && records != Records(before);
        for (const auto& [path, bytes] : now) {
            const auto b = before.find(path), a = after.find(path);
            EXPECT_TRUE((b != before.end() && b->second == bytes) || (a != after.end() && a->second == bytes))
                << path << " is neither as before nor as after";
        }
    }

    void WithNavigator(const std::function<void()>& steps) {
        host.OnModal("TForm8", [steps](ui::TForm&) {
            steps();
            Form8->ToolButton1.UserClick();
        });
        W().ToolButton2.UserClick();  // "Дневники"
    }
    void Add() {
        WithNavigator([] {
            Form8->MonthCalendar1.UserSelectDate(sys::EncodeDate(2024, 3, 12));
            Form8->ToolButton2.UserClick();  // "Добавить"
        });
    }
    void Delete() {
        WithNavigator([] {
            Form8->ListBox1.UserClickItem(1);
            Form8->ToolButton4.UserClick();  // "Удалить"
        });
    }
    void WriteIndexFiles() { wardbook::WriteDocumentIndexFiles(wardbook::WorkingFolder()); }

    // Step done once on the laid-out card: the state it leaves.
    Tree After(const std::function<void()>& step) {
        step();
        sys::WaitForRemovals();
        const Tree after = State();
        ui::Application->FreeForms();
        LayOut();
        Ready();
        return after;
    }

    // The step with its n-th write failing, for every n until it goes
    // through: the records each time as before, and the doctor's message.
    void FailEveryWrite(const std::function<void()>& step, const std::string& head) {
        const Tree before = State();
        int failures = 0;
        for (int n = 0; n < 500; ++n) {
            SCOPED_TRACE(n);
            ui::Application->FreeForms();
            LayOut();
            Ready();
            sys::testing::FailWritesAfter(n);
            step();
            sys::testing::ClearWriteFaults();
            if (host.Messages().empty()) break;
            ++failures;
            ASSERT_EQ(host.Messages().size(), 1u) << host.LastMessage();
            const std::string& text = host.Messages()[0].text;
            EXPECT_EQ(text.rfind(head, 0), 0u) << text;
            EXPECT_NE(text.find(" " + common::ShownPath(root.Path()) + "\\"), std::string::npos) << text;
            EXPECT_EQ(text.find('/'), std::string::npos) << text;
            const std::string tail = ". Записи остались как были.";
            EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << text;
            ASSERT_EQ(Records(State()), Records(before));
            EXPECT_FALSE(root.DirectoryExists("Tmp_keep"));
        }
        EXPECT_GT(failures, 8);
    }

    // The step killed at every change on disk in turn, then the workstation
    // started again: the records as before or after, and the doctor told.
    void KillAtEveryStage(const std::function<void()>& step, const Tree& after, const std::string& undone,
                          const std::string& finished) {
        const Tree before = State();
        std::set<std::string> told;
        int n = 1;
        for (; n < 2000; ++n) {
            SCOPED_TRACE(n);
            ui::Application->FreeForms();
            LayOut();
            Ready();
            const bool killed = testsupport::RunKilledAt(n, step);
            ui::Application->FreeForms();
            host.ClearMessages();
            Start();  // the next start
            bool wasAfter = false;
            ExpectBeforeOrAfter(State(), before, after, wasAfter);
            EXPECT_FALSE(root.DirectoryExists("Tmp_keep"));
            const Lines texts = host.MessageTexts();
            ASSERT_LE(texts.size(), 1u);
            if (!texts.empty()) {
                EXPECT_EQ(texts[0], wasAfter ? finished : undone);
                told.insert(texts[0]);
            }
            if (!killed) break;
        }
        EXPECT_GT(n, 10) << "the step has more stages than that";
        EXPECT_EQ(told.count(undone), 1u);
    }

    std::string Card() const { return " карточки Образцов Образец Образцович (карта № 1)."; }
    std::string Folder() const { return common::ShownPath(root.PathOf("Basehtm\\2024\\0")); }
};

TEST_F(NothingLostTest, AnAddFailingAtAnyWriteAddsNoEntry) {
    FailEveryWrite([this] { Add(); }, "Запись не добавлена: нельзя ");
    EXPECT_EQ(root.ReadLines(EntryDir(0, 4) + "\\date.txt"), Lines{"12.03.24"});
    EXPECT_EQ(Record(0, 4).size(), 41u);
}

TEST_F(NothingLostTest, ADeleteFailingAtAnyWriteDeletesNothing) {
    FailEveryWrite([this] { Delete(); }, "Запись не удалена: нельзя ");
    EXPECT_FALSE(root.DirectoryExists(EntryDir(0, 3)));
    EXPECT_EQ(Record(0, 1)[8], "визит 2");
}

TEST_F(NothingLostTest, AnAddKilledAtAnyStageIsUndoneOrKept) {
    const Tree after = After([this] { Add(); });
    KillAtEveryStage([this] { Add(); }, after,
                     "Работа программы была прервана, когда добавлялась запись от 12.03.24 в папку " + Folder() +
                         Card() + " Запись не добавлена, записи этой папки остались как были.",
                     "Работа программы была прервана, когда добавлялась запись от 12.03.24 в папку " + Folder() +
                         Card() + " Запись добавлена.");
}

TEST_F(NothingLostTest, ADeleteKilledAtAnyStageIsUndoneOrFinished) {
    const Tree after = After([this] { Delete(); });
    KillAtEveryStage([this] { Delete(); }, after,
                     "Работа программы была прервана, когда удалялась запись от 02.03.24 из папки " + Folder() +
                         Card() + " Записи этой папки возвращены как были, запись не удалена.",
                     "Работа программы была прервана, когда удалялась запись от 02.03.24 из папки " + Folder() +
                         Card() + " Запись удалена, остальные записи перенумерованы.");
}

TEST_F(NothingLostTest, IndexFilesKilledAtAnyStageAreAllOldOrAllNew) {
    const Tree after = After([this] { WriteIndexFiles(); });
    const std::string what = "Работа программы была прервана, когда записывались индексы документов в папке " +
                             common::ShownPath(root.PathOf("Basehtm")) + ". ";
    KillAtEveryStage([this] { WriteIndexFiles(); }, after, what + "Файлы остались как были до этой записи.",
                     what + "Запись файлов закончена.");
}

}  // namespace
}  // namespace wstest
