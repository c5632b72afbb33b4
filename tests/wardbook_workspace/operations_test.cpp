// The operations form: add, save, load and delete over the four operation
// files, which stay line for line whatever fails.
#include "operation_fixture.h"

#include <set>

#include "common/folders.h"
#include "platform/files/files.h"
#include "tests/support/kill_child.h"

namespace wstest {
namespace {

using namespace wardbook;

TEST_F(OperationTest, TheFirstAddMakesTheFourFilesFromTheTemplates) {
    AddOperation(7);
    for (int f = 0; f < 4; ++f) {
        const Lines model = root.ReadLines(std::string("Base\\") + kOperationFiles[f]);
        Lines expected = {model[0]};
        if (f == 0) expected[0] = "07.02.24" + model[0].substr(model[0].find('^'));
        EXPECT_EQ(File(f), expected) << kOperationFiles[f];
    }
    EXPECT_EQ(ItemsOf(Ops().ListBox36), Lines{"07.02.24"});
    EXPECT_EQ(ItemsOf(Ops().CheckListBox14), Lines{"0"});
    EXPECT_EQ(Ops().ListBox36.ItemIndex(), 0);
    EXPECT_EQ(Ops().MaskEdit62.Text(), "  :  ") << "the new record is loaded";
    EXPECT_EQ(W().ListBox1.Items().List().Items(), Lines{"Операция №1"});
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
}

TEST_F(OperationTest, AnAddWithoutADateOrTemplateChangesNoFile) {
    AddOperation(3);
    const OperationFiles before = Files();

    Ops().MaskEdit40.SetText("  .  .  ");
    ui::Dispatch([this] { Ops().Act_Add.Execute(); });
    EXPECT_EQ(host.LastMessage(), "Заполните поле с датой");
    EXPECT_EQ(Files(), before);

    // Every template is read before anything is written.
    sys::DeleteFile(root.PathOf("Base\\oslog_epi_all_hy.txt"));
    Ops().MaskEdit40.SetText("05.02.24");
    ui::Dispatch([this] { Ops().Act_Add.Execute(); });
    EXPECT_EQ(host.LastMessage(), "Операция не добавлена: нет файла шаблона Base\\oslog_epi_all_hy.txt.");
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(ItemsOf(Ops().ListBox36), Lines{"03.02.24"});
}

TEST_F(OperationTest, SaveCleansTextsAndStoresEveryKindOfField) {
    AddOperation(3);
    TForm65& o = Ops();
    o.Edit89.SetText("Аппенд^эк|то%мия");
    o.Memo73.SetText("лапароскопически  ^ с | и %\r\nбез осложнений");
    o.ListBox25.Items().Assign(sys::TStringList{"Иванов И.И. ", "Пет|ров% П.П. "});
    o.ComboBox101.SetItemIndex(1);
    o.CheckBox77.SetChecked(true);
    o.ComboBox104.SetItemIndex(0);
    o.CheckBox20.SetChecked(true);
    o.Memo102.SetText("атипичных клеток нет");
    o.Memo103.SetText("не сохраняется без галочки");
    o.ListBox29.Items().Assign(sys::TStringList{"I10 Гипертензия", "E11 Диабет"});
    o.CheckListBox31.SetChecked(1, true);
    o.CheckListBox30.SetChecked(0, true);
    o.CheckListBox30.SetChecked(2, true);
    o.CheckBox79.SetChecked(true);
    o.ToolButton1.UserClick();

    EXPECT_EQ(Field(0, 0, 0), "03.02.24");
    EXPECT_EQ(Field(0, 0, 1), "Аппенд эк то%мия") << "a separator becomes a blank; a \"%\" is no separator there";
    EXPECT_EQ(Field(0, 0, 2), "лапароскопически с и % без осложнений ");
    EXPECT_EQ(Field(0, 0, 15), "Иванов И.И. %Пет ров  П.П. %") << "in a team \"%\" separates the names";
    EXPECT_EQ(Field(0, 0, 22), "Экстренная");
    EXPECT_EQ(Field(0, 0, 23), "1");
    EXPECT_EQ(Field(0, 0, 24), "хирургия");
    EXPECT_EQ(Field(1, 0, 4), "I10 Гипертензия&E11 Диабет&");
    EXPECT_EQ(Field(1, 0, 8), "атипичных клеток нет ");
    EXPECT_EQ(Field(1, 0, 9), "") << "a study without its tick is not stored";
    EXPECT_EQ(Field(2, 0, 0), "1");
    EXPECT_EQ(Field(2, 0, 10), "задержка мочи@острый цестит@");
    EXPECT_EQ(Field(2, 0, 11), "пневмония@");
    for (int f = 0; f < 4; ++f) EXPECT_EQ(File(f).size(), 1u);
    // The views of the three pages are written by the save; the list page is not.
    for (const char* page : {"operation_0.htm", "epi_oper_0.htm", "oslog_all_0.htm"})
        EXPECT_TRUE(sys::FileExists(root.PathOf(std::string("Basehtm\\") + page))) << page;
    EXPECT_FALSE(sys::FileExists(root.PathOf("Basehtm\\operation.htm")));
}

TEST_F(OperationTest, EveryStoredFieldGoesBackIntoItsControlAndIsSavedAgainAsItWas) {
    // A record of every field kind, a value the list does not hold included.
    OperationFiles files;
    files[0] = {"12.02.24^Холецистэктомия^лапароскопически ^Желчнокаменная болезнь^K80.2^Холецистит^K81.0^Наркоз ^"
                "Доступ ^Ход ^Замечания ^Препарат ^200^A(II)^Rh(-)^Иванов И.И. %^Петров П.П. %^Сидоров С.С. %^"
                "Орлова О.О. %Белова Б.Б. %^09:10^10:40^3^Плановая^0^анестозиология^"};
    Lines e(38);
    e[0] = "Холецистит";
    e[1] = "K81.0";
    e[4] = "I10&E11&";
    e[7] = "Хронический ";
    e[10] = "Камни ";
    e[22] = "проведенна";
    e[29] = "B";
    e[31] = "11.02.24";
    e[35] = "Хирургов";
    sys::TStringList epicrisis;
    for (const std::string& field : e) epicrisis.Add(field);
    files[1] = {common::JoinStrings("^", epicrisis)};
    files[2] = {"1^13.02.24^1^не ожидаемые^1^Инфильтрат ^0^^1^серозное^остаточная моча@^^0^1^Отёк голени ^Хирургов^Хирург^"
                "Хирургович^20.02.24^острый инфаркт миокарда@^1^Наблюдение ^"};
    files[3] = {"1^0^1^Возможен ^0^^0^гнойное^^бронхит@пневмония@^1^0^^^0^^"};
    PutFiles(files);
    W().ActLoadTW();
    ShowPart(1, "Описание операции");
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();

    TForm65& o = Ops();
    EXPECT_EQ(o.MaskEdit40.Text(), "12.02.24");
    EXPECT_EQ(ItemsOf(o.ListBox28), (Lines{"Орлова О.О. ", "Белова Б.Б. "}));
    EXPECT_EQ(o.ComboBox69.ItemIndex(), 1);
    EXPECT_EQ(o.ComboBox70.Text(), "A(II)");
    EXPECT_EQ(ItemsOf(o.CheckListBox24), (Lines{"1", "2"}));
    EXPECT_TRUE(o.CheckBox1.Checked());
    EXPECT_EQ(o.Memo81.Text(), "Хронический ");
    EXPECT_FALSE(o.CheckBox20.Checked());
    EXPECT_TRUE(o.CheckBox33.Checked());
    EXPECT_TRUE(o.CheckListBox30.Checked(1));
    EXPECT_FALSE(o.CheckListBox30.Checked(0));
    EXPECT_TRUE(o.CheckListBox34.Checked(0) && o.CheckListBox34.Checked(1));

    o.ToolButton1.UserClick();
    EXPECT_EQ(Files(), files);
}

TEST_F(OperationTest, ASaveReplacesOnlyTheLineOfItsOperation) {
    AddOperation(1);
    AddOperation(2);
    AddOperation(3);
    ShowPart(2, "Описание операции");
    Ops().Edit89.SetText("Вторая");
    Ops().ToolButton1.UserClick();
    for (int f = 0; f < 4; ++f) EXPECT_EQ(File(f).size(), 3u) << kOperationFiles[f];
    EXPECT_EQ(Field(0, 0, 1), "");
    EXPECT_EQ(Field(0, 1, 1), "Вторая");
    EXPECT_EQ(Field(0, 2, 1), "");

    // With one operation listed the other lines a file holds stay as well.
    OperationFiles files = Files();
    files[0].resize(1);
    PutFiles(files);
    W().ActLoadTW();
    ShowPart(1, "Описание операции");
    Ops().CheckBox79.SetChecked(true);
    Ops().ToolButton1.UserClick();
    EXPECT_EQ(File(0).size(), 1u);
    for (int f = 1; f < 4; ++f) EXPECT_EQ(File(f).size(), 3u) << kOperationFiles[f];
    EXPECT_EQ(Field(2, 0, 0), "1");
    EXPECT_EQ(File(2)[1], files[2][1]);
}

TEST_F(OperationTest, ASaveWithoutAChosenOperationSaysSoOnce) {
    ui::Dispatch([this] { Ops().ToolButton1.Click(); });
    EXPECT_EQ(host.MessageTexts(), Lines{"Введите дату в список или укажите дату в списке"});
    EXPECT_FALSE(sys::FileExists(root.PathOf("Basehtm\\operation.txt")));
}

TEST_F(OperationTest, DeletingTheSecondOfThreeTakesItsLineFromEveryFile) {
    for (int day : {1, 2, 3}) AddOperation(day);
    OperationFiles files = Files();
    for (int f = 0; f < 4; ++f)
        for (int n = 0; n < 3; ++n) files[f][n] += "m" + std::to_string(n) + "^";  // marks each line
    PutFiles(files);
    W().ActLoadTW();

    DeleteOperation(2);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(File(f), (Lines{files[f][0], files[f][2]})) << kOperationFiles[f];
    EXPECT_EQ(ItemsOf(Ops().ListBox36), (Lines{"01.02.24", "03.02.24"}));
    EXPECT_EQ(ItemsOf(Ops().CheckListBox14), (Lines{"0", "1"}));
    EXPECT_EQ(Ops().ListBox36.ItemIndex(), 1);
    EXPECT_EQ(Ops().MaskEdit40.Text(), "03.02.24");
    EXPECT_EQ(W().ListBox1.Items().List().Items(), (Lines{"Операция №1", "Операция №2"}));
}

TEST_F(OperationTest, TheLastOperationCanBeDeleted) {
    AddOperation(4);
    DeleteOperation(1);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(File(f), Lines{}) << kOperationFiles[f];
    EXPECT_EQ(Ops().ListBox36.Count(), 0);
    EXPECT_EQ(Ops().CheckListBox14.Count(), 0);
    EXPECT_EQ(Ops().MaskEdit40.Text(), "  .  .  ");
    EXPECT_EQ(Node({"Операции"})->Count(), 0);
    EXPECT_EQ(Form66->ListBox1.Count(), 0);

    // And a new one starts the files again.
    AddOperation(9);
    EXPECT_EQ(Field(0, 0, 0), "09.02.24");
    for (int f = 0; f < 4; ++f) EXPECT_EQ(File(f).size(), 1u);
}

TEST_F(OperationTest, AnAddGivesTheNewOperationOneLineNumberInAllFourFiles) {
    AddOperation(1);
    OperationFiles files = Files();
    files[2].push_back("0^лишняя строка^");  // a complications file longer than the list
    files[1].clear();                       // an epicrisis file shorter than it
    PutFiles(files);
    AddOperation(2);
    const Lines complications = root.ReadLines("Base\\oslog_all.txt");
    const Lines epicrisis = root.ReadLines("Base\\epi_operation.txt");
    EXPECT_EQ(Field(0, 1, 0), "02.02.24");
    EXPECT_EQ(File(2), (Lines{files[2][0], complications[0], "0^лишняя строка^"}))
        << "the new operation's line is line 1, the stray line stays after it";
    EXPECT_EQ(File(1), (Lines{epicrisis[0], epicrisis[0]}));
    EXPECT_EQ(File(3).size(), 2u);
    // Shown, it reads its own lines.
    Ops().CheckBox79.SetChecked(true);
    ShowPart(2, "Описание операции");
    EXPECT_EQ(Ops().CheckBox79.Checked(), Field(2, 1, 0) == "1");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(OperationTest, AMissingLineIsSaidOnceAndLoadsEmptyFieldsThatTheNextSaveKeepsEmpty) {
    AddOperation(1);
    AddOperation(2);
    OperationFiles files = Files();
    files[3].resize(1);
    files[3][0] = "1^1^1^операции 1^1^^1^^^^1^1^^^1^дополнение 1^";
    PutFiles(files);
    ShowPart(1, "Описание операции");
    ASSERT_TRUE(Ops().CheckBox87.Checked()) << "operation 1's expected complications shown";
    host.ClearMessages();
    ShowPart(2, "Описание операции");
    EXPECT_EQ(host.MessageTexts(),
              Lines{"Запись операции № 2 не загружена: в файле Basehtm\\oslog_epi_all_hy.txt нет её строки; её "
                    "поля показаны пустыми."});
    EXPECT_FALSE(Ops().CheckBox87.Checked());
    EXPECT_EQ(Ops().Memo171.Text(), "");
    // Another field of operation 2 changes: none of operation 1's values goes with it.
    Ops().Edit89.SetText("Резекция");
    Ops().ToolButton1.UserClick();
    ASSERT_EQ(File(3).size(), 2u);
    EXPECT_EQ(File(3)[0], files[3][0]);
    EXPECT_EQ(File(3)[1].find("дополнение"), std::string::npos) << File(3)[1];
    EXPECT_EQ(File(3)[1].find("операции 1"), std::string::npos) << File(3)[1];
    EXPECT_EQ(Field(0, 1, 1), "Резекция");
}

// For every n, the n-th write of a save, an add or a delete failing leaves
// the four files all as they were or all as the step makes them.
TEST_F(OperationTest, AFailedWriteLeavesTheFourFilesAllOldOrAllNew) {
    AddOperation(1);
    AddOperation(2);
    const OperationFiles start = Files();
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Step> steps = {
        {"save",
         [this] {
             Ops().Edit89.SetText("Резекция");
             Ops().CheckBox79.SetChecked(true);
             Ops().CheckBox87.SetChecked(true);
             Ops().MaskEdit36.SetText("31.01.24");
             Ops().ToolButton1.UserClick();
         }},
        {"add",
         [this] {
             Ops().MaskEdit40.SetText("15.02.24");
             ui::Dispatch([this] { Ops().Act_Add.Execute(); });
         }},
        {"delete",
         [this] {
             Ops().CheckListBox14.SetChecked(0, true);
             ui::Dispatch([this] { Ops().Act_delete.Execute(); });
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const auto reset = [&] {
            PutFiles(start);
            Ops().ActLoadBoxOperation.Execute();  // the second operation chosen
        };
        reset();
        step.run();
        const OperationFiles done = Files();
        ASSERT_NE(done, start);
        int old = 0, whole = 0;
        for (int n = 0; n <= 10; ++n) {
            reset();
            sys::testing::FailWritesAfter(n);
            step.run();
            sys::testing::ClearWriteFaults();
            const OperationFiles got = Files();
            EXPECT_TRUE(got == start || got == done) << "n = " << n;
            old += got == start;
            whole += got == done;
        }
        // The journal's first line and its list of the four files, the four
        // files, the journal's done line: a fault in any of them keeps all old.
        EXPECT_EQ(old, 7) << "the seven writes of the step";
        EXPECT_EQ(whole, 4);
        // Nothing of a failed step is left beside the files.
        for (const sys::DirEntry& e : sys::ListDir(root.PathOf("Basehtm")))
            EXPECT_FALSE(e.name.size() > 4 && e.name.substr(e.name.size() - 4) == ".tmp") << e.name;
    }
    EXPECT_FALSE(host.Errors().empty());
    EXPECT_TRUE(Has(host.Errors().back(), "Операции не записаны")) << host.Errors().back();
}

// A save killed at any change on disk: at the next start the four files are
// all as they were or all as saved, and the doctor is told which.
TEST_F(OperationTest, ASaveKilledAtAnyStageLeavesTheFourFilesAllOldOrAllNew) {
    AddOperation(1);
    AddOperation(2);
    const OperationFiles start = Files();
    const auto save = [this] {
        Ops().Edit89.SetText("Резекция");
        Ops().ToolButton1.UserClick();
    };
    const auto ready = [&] {
        ui::Application->FreeForms();
        PutFiles(start);
        Start();
        W().ActLoadTW();
        ShowPart(2, "Описание операции");
    };
    ready();
    save();
    const OperationFiles done = Files();
    ASSERT_NE(done, start);
    const std::string what = "Работа программы была прервана, когда записывались файлы операций в папке " +
                             common::ShownPath(root.PathOf("Basehtm")) + " карточки ";
    std::set<std::string> told;
    int n = 1;
    for (; n < 500; ++n) {
        SCOPED_TRACE(n);
        ready();
        const bool killed = testsupport::RunKilledAt(n, save);
        ui::Application->FreeForms();
        host.ClearMessages();
        Start();  // the next start
        const OperationFiles now = Files();
        ASSERT_TRUE(now == start || now == done);
        const Lines texts = host.MessageTexts();
        ASSERT_LE(texts.size(), 1u);
        if (!texts.empty()) {
            EXPECT_EQ(texts[0].rfind(what, 0), 0u) << texts[0];
            const std::string end = now == start ? " Файлы остались как были до этой записи." : " Запись файлов закончена.";
            EXPECT_EQ(texts[0].substr(texts[0].size() - std::min(texts[0].size(), end.size())), end);
            told.insert(now == start ? "undone" : "finished");
        }
        if (!killed) break;
    }
    EXPECT_GT(n, 10);
    EXPECT_EQ(told, (std::set<std::string>{"undone", "finished"}));
}

TEST_F(OperationTest, TheTeamEditorAddsNamesOfThreePartsAndCanEmptyATeam) {
    AddOperation(1);
    ShowPart(1, "Описание операции");
    host.OnModal("TForm69", [](ui::TForm& f) {
        auto& t = *Form69;
        EXPECT_EQ(f.Caption(), "Ассистенты");
        t.Edit93.UserSetText("Петров");
        t.Edit94.UserSetText("Пётр");
        t.ToolButton320.UserClick();
        EXPECT_EQ(t.ListBox25.Count(), 0);
        t.Edit95.UserSetText("Петрович");
        t.ToolButton320.UserClick();
        t.Edit93.UserSetText("Сидоров");
        t.ToolButton320.UserClick();
        EXPECT_EQ(ItemsOf(t.ListBox25), (Lines{"Петров Пётр Петрович ", "Сидоров Пётр Петрович "}));
        t.ListBox25.UserClickItem(0);
        t.ToolButton321.UserClick();
        EXPECT_EQ(t.ListBox25.ItemIndex(), 0);
        t.ToolButton321.UserClick();
        t.Edit93.UserSetText("Кузнецов");
        t.ToolButton320.UserClick();
        t.ToolButtonInsert.UserClick();
    });
    EXPECT_FALSE(Link("y^22^"));
    EXPECT_EQ(host.MessageTexts(), (Lines{"Заполните поля"}));
    EXPECT_EQ(Field(0, 0, 16), "Кузнецов Пётр Петрович %");
    EXPECT_EQ(Location(), EditUrl(9));
    EXPECT_TRUE(Has(EditPageText(), "1. ассистент"));
    EXPECT_TRUE(Has(EditPageText(), "Кузнецов"));

    // The team emptied: the insert stores an empty team and the page shows none.
    host.OnModal("TForm69", [](ui::TForm& f) {
        auto& t = *Form69;
        EXPECT_EQ(ItemsOf(t.ListBox25), Lines{"Кузнецов Пётр Петрович "});
        t.ListBox25.UserClickItem(0);
        t.ToolButton321.UserClick();
        t.ToolButtonInsert.UserClick();
        EXPECT_FALSE(f.InModal());
    });
    EXPECT_FALSE(Link("y^22^"));
    EXPECT_EQ(Field(0, 0, 16), "");
    EXPECT_FALSE(Has(EditPageText(), "Кузнецов"));
    EXPECT_EQ(host.MessageTexts(), (Lines{"Заполните поля"}));
}

}  // namespace
}  // namespace wstest

namespace wstest {
namespace {

// The team editor beside a doctor picker stood in for: its button opens the
// picker on the team's role, and the picker's insert adds the doctor.
class TeamPickerTest : public WorkspaceTest {};

TEST_F(TeamPickerTest, TheDoctorButtonOpensThePickerOnItsRole) {
    ui::Application->CreateForm(wardbook::Form69);
    // Without the picker's unit the button does nothing.
    wardbook::Form69->ToolButton322.UserClick();
    EXPECT_TRUE(host.ModalForms().empty());

    StandIn& picker = StandIn::Of("TForm12");
    auto& roles = picker.Control<ui::TComboBox>("ComboBox1");
    for (int i = 0; i < 20; ++i) roles.Items().Add("роль " + std::to_string(i));
    host.OnModal("TForm12", [&roles](ui::TForm&) {
        EXPECT_EQ(roles.ItemIndex(), 13);
        auto& team = *wardbook::Form69;
        team.Edit93.SetText("Врачев");
        team.Edit94.SetText("Врач");
        team.Edit95.SetText("Врачевич");
        team.ToolButton320.Click();
    });
    wardbook::Form69->ToolButton322.UserClick();
    EXPECT_EQ(host.ModalForms(), Lines{"TForm12"});
    EXPECT_EQ(wardbook::Form69->ListBox25.Items().List().Items(), Lines{"Врачев Врач Врачевич "});
}

}  // namespace
}  // namespace wstest
