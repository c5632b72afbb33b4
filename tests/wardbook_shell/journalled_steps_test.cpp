// The journalled steps of the main window and of the discharge papers: the
// moves between the registries, the bin's delete, the new card entered into
// the patients (from the box, and from its editor with its files written into
// the box in the same step), a discharge paper filed and one deleted with
// renumbering. Killed at each change on disk, the next start puts every
// card back or finishes the step, and tells the doctor in Russian which card
// it was; failing at any write, a step changes nothing and says so in Russian.

#include "common/folders.h"
#include "shell_fixture.h"
#include "wardbook/shell/card_editor.h"
#include "wardbook/shell/discharge_import.h"

namespace shelltest {
namespace {

using wardbook::Form1;

const Card kArchived0{"0", "Архипов Аркадий Львович ", "201", "1.1.06"};
const Card kArchived1{"1", "Белов Борис Ильич ", "202", "2.1.06"};
const Card kArchived3{"3", "Гусев Глеб Олегович ", "203", "3.1.06"};
const Card kRecycled{"0", "Дроздов Денис Юрьевич ", "301", "4.1.06"};
const Card kNew{"0", "Новиков Олег Петрович ", "401", "5.3.24"};

const char* const kInterrupted = "Работа программы была прервана, когда ";

struct StepCase {
    const char* name;
    // Marks set in the lists before the step (the step itself runs in the child).
    std::function<void()> choose;
    std::function<void()> run;
    std::string what, undone, finished;  // the next start's texts; "<root>" is the data root
    std::string failed;                  // how the message of a failed write begins
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepsTest : public ShellTest, public ::testing::WithParamInterface<StepCase> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Ready();
    }

    // Three patients (the second one in work), three archived cards, one in
    // the bin, a new card in the box, three discharge papers of 2024.
    void LayOut() {
        LayOutPatients(kThreeCards, 1);
        for (const char* r : {"Client\\Archives", "recicl", "Box", "Tmp_1"}) RemoveTree(r);
        root.WriteFile("Client\\Patient\\0\\2007\\0\\0\\a\\b\\c\\deep.txt", "deep");
        for (const Card& c : {kArchived0, kArchived1, kArchived3}) WriteSummary("Client\\Archives\\" + c.folder, c);
        std::filesystem::create_directories(Native("Client\\Archives\\image"));
        WriteSummary("recicl\\0", kRecycled);
        root.WriteFile("recicl\\0\\2010\\0\\0\\d.txt", "recycled record");
        WriteSummary("Box\\0", kNew);
        root.WriteFile("Box\\0\\ambcart1.txt", "new card");
        for (int n = 0; n < 3; ++n) {
            const std::string entry = "Basehtm\\2024\\16\\" + std::to_string(n);
            root.WriteLines(entry + "\\date.txt", {"0" + std::to_string(n + 1) + ".03.24"});
            root.WriteFile("Basehtm\\2024\\16\\dnevnic_" + std::to_string(n) + "_.htm", "paper " + std::to_string(n));
        }
        root.WriteFile("Basehtm\\2024\\16\\main.css", root.ReadFile("Base\\main.css"));
        root.WriteFile("outside.htm", "<html><body>Выписка</body></html>");
    }
    // The workstation started on the laid-out data, every list open, the
    // step's marks set.
    void Ready() {
        LayOut();
        Start();
        Form1->ActSaveFilePatiennt();
        Form1->ActSaveFilerecicled();
        Form1->ActSaveFileBox();
        OpenPatients();
        ASSERT_TRUE(Form1->ToolButton30.UserClick());
        Form1->ActLoadrecicled();
        GetParam().choose();
        host.ClearMessages();
    }
    void Again() {
        ui::Application->FreeForms();
        Ready();
    }
    void Run() const { ui::Dispatch(GetParam().run); }

    // Every file a step may touch.
    Tree State() const {
        Tree all;
        for (const char* part : {"Client", "recicl", "Box", "Basehtm", "Tmp_1"})
            for (const auto& [path, bytes] : Snapshot(part)) all[std::string(part) + "/" + path] = bytes;
        return all;
    }
    std::string Text(const std::string& text) const {
        return sys::ReplaceAll(text, "<root>", common::ShownPath(root.Path()));
    }
};

TEST_P(StepsTest, KilledAtEachStageTheNextStartPutsTheCardsBackOrFinishes) {
    const StepCase& c = GetParam();
    const Tree before = State();
    Run();
    ASSERT_TRUE(host.Errors().empty()) << host.Errors().back();
    EXPECT_FALSE(StepsLeft());
    const Tree after = State();
    ASSERT_NE(after, before);
    const int n = KillAtEveryStage([this] { Ready(); }, [this] { Run(); }, [this] { return State(); }, before, after,
                                   Text(kInterrupted + c.what + " " + c.undone),
                                   Text(kInterrupted + c.what + " " + c.finished));
    EXPECT_GT(n, 15) << "every stage of the step had its turn";
}

// The n-th write fails, as on a full disk, for every n until the step goes
// through: each time every file is as it was and the doctor is told in
// Russian what failed, on which file.
TEST_P(StepsTest, FailingAtAnyWriteItChangesNothingAndSaysWhat) {
    const StepCase& c = GetParam();
    const Tree before = State();
    Run();
    const Tree after = State();
    int failures = 0;
    for (int n = 0; n < 500; ++n) {
        SCOPED_TRACE(n);
        Again();
        sys::testing::FailWritesAfter(n);
        Run();
        sys::testing::ClearWriteFaults();
        const std::vector<std::string> errors = host.Errors();
        if (errors.empty()) {
            EXPECT_EQ(State(), after);
            break;
        }
        ++failures;
        ASSERT_EQ(errors.size(), 1u);
        const std::string& text = errors[0];
        EXPECT_EQ(text.rfind(c.failed, 0), 0u) << text;
        EXPECT_NE(text.find(common::ShownPath(root.Path()) + "\\"), std::string::npos) << sys::Cp1251ToUtf8(text);
        EXPECT_EQ(text.find('/'), std::string::npos) << text;
        EXPECT_EQ(text.find("Cannot"), std::string::npos) << text;
        ASSERT_EQ(State(), before);
        EXPECT_FALSE(StepsLeft());
    }
    EXPECT_GT(failures, 3);
}

void Check(ui::TCheckListBox& list, int row) { ASSERT_TRUE(list.UserToggle(row)); }

const StepCase kSteps[] = {
    {"TwoCardsIntoTheArchive",
     [] {
         Check(Form1->CheckListBox1, 0);
         Check(Form1->CheckListBox1, 2);
     },
     [] { Form1->ToolButton16.Click(); },
     "карточки Иванов Иван Иванович (карта № 101), Сидоров Сидор Сидорович (карта № 103) переносились из списка "
     "пациентов в архив.",
     "Карточки оставлены в списке пациентов, их копии в архиве удалены.",
     "Перенос закончен: карточки теперь в архиве.", "Карточки не перемещены: "},
    {"ACardBackFromTheBin", [] { Check(Form1->CheckListBox8, 0); }, [] { Form1->ToolButton41.Click(); },
     "карточка Дроздов Денис Юрьевич (карта № 301) переносилась из корзины в список пациентов.",
     "Карточка оставлена в корзине, её копия в списке пациентов удалена.",
     "Перенос закончен: карточка теперь в списке пациентов.", "Карточки не перемещены: "},
    {"TheBinsDelete", [] { Check(Form1->CheckListBox8, 0); }, [] { Form1->Actdeleterecicled.Execute(); },
     "из корзины удалялась карточка Дроздов Денис Юрьевич (карта № 301).", "Карточка оставлена в корзине.",
     "Удаление закончено: карточка удалена из корзины.", "Карточки не удалены: "},
    {"TheNewCardIntoThePatients", [] {}, [] { Form1->ActBoxPatient.Execute(); },
     "карточка Новиков Олег Петрович (карта № 401) переносилась из папки новой карты в список пациентов.",
     "Карточка оставлена в папке новой карты, её копия в списке пациентов удалена.",
     "Перенос закончен: карточка теперь в списке пациентов.", "Карточки не перемещены: "},
    {"TheNewCardEnteredFromItsEditor",
     [] {
         // "Новая АК" as the doctor starts it, the editor filled in.
         wardbook::Form2->Tag = 1;
         Form1->ActNew_IB.Execute();
         wardbook::Form2->ActLoadMedcart_New.Execute();
         wardbook::Form2->Edit7.SetText("Новикова");
         wardbook::Form2->Edit8.SetText("Ольга");
         wardbook::Form2->Edit9.SetText("Петровна");
         wardbook::Form2->Edit19.SetText("901");
     },
     [] { wardbook::Form2->ToolButton4.Click(); },  // "Вставить"
     "вносилась новая карточка Новикова Ольга Петровна (карта № 901).",
     "Карточка не внесена: список пациентов и папка новой карты остались как были.",
     "Внесение закончено: карточка в списке пациентов.", "Новая карточка не внесена: "},
    {"ADischargePaperFiled", [] {},
     [] { wardbook::FileDischargePaper(common::ProgramFolder() + "\\outside.htm", "2024", 16, "04.03.24"); },
     "добавлялась запись от 04.03.24 в папку <root>\\Basehtm\\2024\\16 карточки Петров Петр Петрович (карта № 102).",
     "Запись не добавлена, записи этой папки остались как были.", "Запись добавлена.", "Выписка не скопирована: "},
    {"ADischargePapersDelete", [] {}, [] { wardbook::DeleteDischargePaper("2024", 16, 1); },
     "удалялась запись от 02.03.24 из папки <root>\\Basehtm\\2024\\16 карточки Петров Петр Петрович (карта № 102).",
     "Записи этой папки возвращены как были, запись не удалена.", "Запись удалена, остальные записи перенумерованы.",
     "Выписка не удалена: "},
};

INSTANTIATE_TEST_SUITE_P(Steps, StepsTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

}  // namespace
}  // namespace shelltest
