// The analytics program's start, its tree of report kinds and the main
// window's buttons.
#include <vector>

#include "common/folders.h"
#include "shell_fixture.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"

using namespace tallyscope;

namespace {

// The two flags a test needs are folded into these fields: level 0 is a group, level 1 a leaf, and
// an empty code on a leaf means it makes no report. Groups have an empty code too, so the level
// has to be looked at before the code.
struct ExpectedNode {
    int level;
    const char* text;
    const char* code;
};

// The rows stand in tree order because the start test compares them with the tree by index. A node
// added to the tree needs its row at the same place here, and the literal 37 in that test has to
// grow with it.
const ExpectedNode kTree[] = {
    {0, "Контроль и планирование", ""},
    {1, "Дневники заполнения документации", "cd"},
    {1, "Дневники работы с пациентами", "pa"},
    {1, "Дневники планирования работы", "pl"},
    {1, "Журнал работы с пациентами", ""},
    {0, "Статистические формы", ""},
    {1, "Дневник работы 0/39у-ВОП", "ik"},
    {1, "Паспорт участка 0/30у - ВОП", "po"},
    {1, "Форма №1 - ВОП", "vp"},
    {0, "Качество медицинских услуг", ""},
    {1, "Диагностика", "nl"},
    {1, "Медикаменты", ""},
    {1, "Анализы", ""},
    {1, "Исследования", ""},
    {1, "Консультации", ""},
    {1, "Госпитализации", ""},
    {1, "Льготные лекарства", "ll"},
    {1, "Нозологии", "nz"},
    {0, "Прогнозирование", ""},
    {1, "Инструментальные исследования", "ii"},
    {1, "Иммунизация", "im"},
    {0, "Анализ направлений работы", ""},
    {1, "Диспансеризация", "dp"},
    {1, "Профилактика", "pf"},
    {1, "Амбулаторные осмотры", "ao"},
    {1, "Домашние осмотры", "do"},
    {0, "Группы населения", ""},
    {1, "Инвалиды", "in"},
    {1, "Льготники", "lg"},
    {1, "Дети", "de"},
    {1, "Группы риска", "gr"},
    {1, "Группы здоровья", ""},
    {0, "Стационарная помощь", ""},
    {1, "Диагностика в стационаре", "st"},
    {1, "Послеоперационные осложнения", "os"},
    {1, "Хирургические параметры", "hp"},
    {0, "Справка", ""},
};

}  // namespace

// Forms are compared by position, so this fixes their creation order as well as their class names
// and captions.
TEST_F(TallyscopeTest, StartsWithTenFormsTheTreeAndTheHelpPage) {
    const std::vector<std::pair<std::string, std::string>> forms = {
        {"TForm1", "Tallyscope Аналитическая и статистическая обработка информации"},
        {"TForm2", "Редактор выборок"},
        {"TForm3", "Не мешать, я думаю"},
        {"TForm4", "Данные об участке"},
        {"TForm5", "Нозоологии"},
        {"TForm6", "Инструментальные исследования"},
        {"TForm7", "Иммунизация"},
        {"TForm8", "Паспорт участка. База данных"},
        {"TForm9", "Дневник врача общей практики. База данных"},
        {"TForm10", "Форма 1 Воп. База данных"}};
    const std::vector<ui::TForm*>& created = ui::Application->Forms();
    // A wrong count stops the test here, before the loop below can index past the end of the
    // shorter list.
    ASSERT_EQ(created.size(), forms.size());
    for (size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(created[i]->ClassName(), forms[i].first);
        EXPECT_EQ(created[i]->Caption(), forms[i].second);
    }
    EXPECT_EQ(ui::Application->MainForm(), Form1);

    const ui::TTreeNodes& items = Form1->TreeView1.Items();
    // An assertion, not an expectation: the loop below uses 37 as its bound for both the tree and
    // kTree.
    ASSERT_EQ(items.Count(), 37);
    EXPECT_EQ(items.Roots().size(), 8u);
    for (int i = 0; i < 37; ++i) {
        EXPECT_EQ(items[i]->Text(), kTree[i].text) << i;
        EXPECT_EQ(items[i]->Level(), kTree[i].level) << i;
    }
    // The first group is selected from the start, and as a group it goes with an empty report code
    // and the help page.
    EXPECT_EQ(Form1->TreeView1.Selected(), items[0]);
    EXPECT_EQ(ReportCode, "");
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\stat_all\\tallyscope\\Base\\help_1.htm");
    // Both ends of the starting period are the same day, written without leading zeros and with a
    // four-digit year, unlike the 05.03.07 form of the editor's date fields.
    EXPECT_EQ(PeriodBegin, "5.3.2007");
    EXPECT_EQ(PeriodEnd, "5.3.2007");
    // The data root lies two folders above the program's own folder stat_all\tallyscope.
    EXPECT_EQ(DataRoot(), root.Path());
    EXPECT_TRUE(host.Errors().empty());
}

// Every node in tree order: groups clear the code and show help, coded
// leaves show their index page, uncoded leaves keep the code and say they
// make no report.
TEST_F(TallyscopeTest, ClickOnEachNodeFollowsTheCodeTable) {
    const std::string help = root.Path() + "\\stat_all\\tallyscope\\Base\\help_1.htm";
    const std::string noReport = root.Path() + "\\stat_all\\tallyscope\\Base\\no_report.htm";
    // The address checks below compare only paths, so they would pass even if the page were not
    // installed; this line makes sure it is.
    ASSERT_TRUE(root.FileExists("stat_all\\tallyscope\\Base\\no_report.htm"));
    for (const ExpectedNode& node : kTree) {
        // The code is taken before the click, as an uncoded leaf must leave it alone. Going down
        // the table, "Медикаменты" comes right after "Диагностика", so the expected code there is
        // still "nl".
        const std::string codeBefore = ReportCode;
        ClickNode(node.text);
        EXPECT_EQ(Form1->StatusBar1.Panels(0).Text(), node.text);
        // The level is tested first: a group's empty code would otherwise send it to the last
        // branch, which expects the code to be kept.
        if (node.level == 0) {
            EXPECT_EQ(ReportCode, "") << node.text;
            EXPECT_EQ(Form1->WebBrowser1.LocationURL(), help) << node.text;
        } else if (*node.code) {
            EXPECT_EQ(ReportCode, node.code) << node.text;
            // Index pages are looked for in Base under the data root, while help_1.htm and
            // no_report.htm come from the Base folder of the program itself.
            EXPECT_EQ(Form1->WebBrowser1.LocationURL(),
                      root.Path() + "\\Base\\anal_report_" + node.code + "_.htm");
        } else {
            EXPECT_EQ(ReportCode, codeBefore) << node.text;
            EXPECT_EQ(Form1->WebBrowser1.LocationURL(), noReport) << node.text;
        }
    }
    // An index page that was never written is no fault.
    EXPECT_TRUE(host.Errors().empty());
}

// The two leaves belong to different groups, so the code that survives is that of the last coded
// node clicked, not that of a neighbour in the tree.
TEST_F(TallyscopeTest, AnUncodedLeafKeepsTheChildrensCodeButNotTheirPage) {
    ClickNode("Дети");
    ClickNode("Медикаменты");
    EXPECT_EQ(ReportCode, "de");
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\stat_all\\tallyscope\\Base\\no_report.htm");
    // The status bar follows the click even though the code does not, so the two may name
    // different kinds.
    EXPECT_EQ(Form1->StatusBar1.Panels(0).Text(), "Медикаменты");
    // The installed page names every leaf that makes no report.
    const std::string page = root.ReadFile("stat_all\\tallyscope\\Base\\no_report.htm");
    // The name is searched for with its quotation marks, so that part of a longer name does not
    // count as a match.
    for (const ExpectedNode& node : kTree) {
        if (node.level != 1 || *node.code) continue;
        EXPECT_NE(page.find(std::string("\"") + node.text + "\""), std::string::npos) << node.text;
    }
}

TEST_F(TallyscopeTest, RightButtonCollapsesTheTreeAndShowsHelp) {
    // The tree is opened and a coded leaf clicked first, so that both the collapse and the cleared
    // code are real changes.
    Form1->TreeView1.FullExpand();
    ClickNode("Дети");
    ASSERT_TRUE(Form1->TreeView1.UserClickNode(Node("Инвалиды"), ui::mbRight));
    EXPECT_EQ(ReportCode, "");
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\stat_all\\tallyscope\\Base\\help_1.htm");
    for (const auto& group : Form1->TreeView1.Items().Roots()) EXPECT_FALSE(group->Expanded());
}

TEST_F(TallyscopeTest, DoubleClickOpensTheEditorExceptOnHelpAndGroups) {
    // An unscripted modal run would fail the test: none may happen here.
    ASSERT_TRUE(Form1->TreeView1.UserDblClickNode(Node("Справка")));
    // "Группы населения" has children and "Справка" has none; both are level 0 and both must leave
    // the editor shut.
    ASSERT_TRUE(Form1->TreeView1.UserDblClickNode(Node("Группы населения")));
    EXPECT_TRUE(host.ModalForms().empty());
    EXPECT_EQ(Form1->WebBrowser1.LocationURL(), root.Path() + "\\stat_all\\tallyscope\\Base\\help_1.htm");

    std::string caption;
    // The caption is copied while the editor is up, through the script that also lets this modal
    // run happen.
    host.OnModal("TForm2", [&](ui::TForm& f) { caption = f.Caption(); });
    ASSERT_TRUE(Form1->TreeView1.UserDblClickNode(Node("Дети")));
    // One entry in the whole log: it also confirms that the two double clicks above added nothing.
    EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"TForm2"});
    EXPECT_EQ(caption, "Редактор выборок - Дети");
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(TallyscopeTest, HideListTwiceBringsTheTreeBack) {
    Form1->ToolButton1.UserClick();
    EXPECT_FALSE(Form1->TreeView1.Visible());
    EXPECT_FALSE(Form1->Splitter1.Visible());
    Form1->ToolButton1.UserClick();
    EXPECT_TRUE(Form1->TreeView1.Visible());
    EXPECT_TRUE(Form1->Splitter1.Visible());
    // The width is checked as well as the visibility, since a tree that came back with another
    // width would not be restored.
    EXPECT_EQ(Form1->TreeView1.Width(), 257);
    EXPECT_EQ(Form1->ToolButton1.Caption(), "Скрыть список");
}

TEST_F(TallyscopeTest, WebSiteButtonsOpenTheWorkstationsSiteOnceItIsBuilt) {
    // Before the workstation has built the site: where to build it, nothing opened.
    ASSERT_FALSE(root.FileExists("Base\\index.htm"));
    Form1->ToolButton3.UserClick();
    // The editor has its own button for the site; it must give the same answer as the one on the
    // main window.
    InEditor("Дети", [] { Form2->ToolButton4.UserClick(); });
    const std::string told =
        "Файл Base\\index.htm не найден: Web узел еще не создан. Создайте его кнопкой \"Создать Web узел\" "
        "в рабочем месте врача, затем нажмите \"Web узел\" снова.";
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{told, told}));
    EXPECT_TRUE(host.OpenedFiles().empty());

    // Writing the file is the sole change between the two rounds, so its presence is looked up at
    // each click and not remembered.
    root.WriteFile("Base\\index.htm", "<html></html>");
    Form1->ToolButton3.UserClick();
    InEditor("Дети", [] { Form2->ToolButton4.UserClick(); });
    const std::string site = root.Path() + "\\Base\\index.htm";
    EXPECT_EQ(host.OpenedFiles(), (std::vector<std::string>{site, site}));
    // The message log runs on through the test: still two means the second round opened the site
    // without a word.
    EXPECT_EQ(host.Messages().size(), 2u);
}

TEST_F(TallyscopeTest, CloseEndsTheProgram) {
    Form1->ToolButton46.UserClick();
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(host.Errors().empty());
}

// The workstation starts the first executable of the first folder under
// stat_all: that must be this program, installed with its own folders.
TEST_F(TallyscopeTest, InstalledLayoutPutsTheProgramFirst) {
    sys::TStringList folders;
    common::ListSubfolders(root.PathOf("stat_all"), folders);
    // Guards folders[0] in the lines that follow.
    ASSERT_GE(folders.Count(), 1);
    EXPECT_EQ(sys::ExtractFileName(folders[0]), "tallyscope");
    std::string firstExecutable;
    // Takes the first plain executable in listing order and stops there, so an executable listed
    // ahead of the program would make the test fail.
    for (const sys::DirEntry& e : sys::ListDir(folders[0])) {
        if (!e.isDir && sys::IsExecutableFile(folders[0] + "\\" + e.name)) {
            firstExecutable = e.name;
            break;
        }
    }
    EXPECT_EQ(firstExecutable, "tallyscope");

    // One folder per kind must be installed, because the editor does not make it when it saves a
    // period list. The list is shorter than kTree: st, os and hp are not asked for here.
    for (const char* code : {"cd", "pa", "pl", "ik", "po", "vp", "nl", "ll", "nz", "ii", "im", "dp",
                             "pf", "ao", "do", "in", "lg", "de", "gr"})
        EXPECT_TRUE(root.DirectoryExists(Own(std::string("Base\\") + code))) << code;
    EXPECT_TRUE(root.DirectoryExists(Own("db")));
    const std::string help = root.ReadFile(Own("Base\\help_1.htm"));
    EXPECT_NE(help.find("charset=windows-1251"), std::string::npos);
    EXPECT_NE(help.find("Выборка"), std::string::npos);  // Windows-1251 once installed
}
