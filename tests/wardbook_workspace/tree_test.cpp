// The document tree: its build, the lazy entry nodes, what a choice selects
// and shows, the right-button collapse, "Документ", the toolbar and the close
// sequence.
#include "workspace_fixture.h"

#include "common/folders.h"
#include "platform/files/files.h"
#include "wardbook/pages/page_frame.h"

namespace wstest {
namespace {

using wardbook::Form4;

std::vector<std::string> Texts(const ui::TTreeNode* parent, const ui::TTreeView& tree) {
    std::vector<std::string> texts;
    if (parent == nullptr) {
        for (const auto& root : tree.Items().Roots()) texts.push_back(root->Text());
    } else {
        for (int i = 0; i < parent->Count(); ++i) texts.push_back(parent->Item(i)->Text());
    }
    return texts;
}

class TreeTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        Start();
    }
};

TEST_F(TreeTest, BuildsGroupsTypesYearsAndOperationsFromTheCard) {
    root.WriteLines("Basehtm\\operation.txt", {"01.02.24^a^", "03.02.24^b^"});
    W().ActLoadTW();

    const ui::TTreeView& tree = W().TreeView1;
    EXPECT_EQ(Texts(nullptr, tree),
              (Lines{"Медицинская карта", "Дневниковые записи", "Операции", "Направления",
                     "Исследования", "Иммунизация", "Эпикризы", "Карты и талоны", "Справка"}));
    EXPECT_EQ(Texts(Node({"Дневниковые записи"}), tree),
              (Lines{"Амбулаторные осмотры", "Домашние осмотры", "Диспансерные осмотры",
                     "Профилактические осмотры", "справка КЭК", "ЦКЭК", "Направление на МСЭ", "МСЭ"}));
    EXPECT_EQ(Texts(Node({"Операции"}), tree), (Lines{"Операция №1", "Операция №2"}));
    EXPECT_EQ(Texts(Node({"Операции", "Операция №2"}), tree),
              (Lines{"Предоперационный эпикриз", "Описание операции", "Послеоперационные осложнения"}));
    EXPECT_EQ(W().ListBox1.Items().List().Items(), (Lines{"Операция №1", "Операция №2"}));

    Lines years;
    for (int y = 2005; y <= 2024; ++y) years.push_back(std::to_string(y));
    const std::vector<Path> typeNodes = {
        {"Дневниковые записи", "Амбулаторные осмотры"}, {"Дневниковые записи", "Домашние осмотры"},
        {"Дневниковые записи", "Диспансерные осмотры"}, {"Дневниковые записи", "Профилактические осмотры"},
        {"Дневниковые записи", "справка КЭК"}, {"Дневниковые записи", "ЦКЭК"},
        {"Дневниковые записи", "Направление на МСЭ"}, {"Дневниковые записи", "МСЭ"},
        {"Направления", "Направление на госпитализацию"}, {"Направления", "Направление на обследование"},
        {"Направления", "Направление на консультацию"}, {"Эпикризы", "Эпикриз на диспансерный учет"},
        {"Эпикризы", "Эпикриз за год"}, {"Карты и талоны", "Диспансерного наблюдения"},
        {"Карты и талоны", "Талон амбулаторного больного"},
        {"Карты и талоны", "Талон амбулаторного больного Лен. обл"}};
    for (const Path& p : typeNodes) EXPECT_EQ(Texts(Node(p), tree), years) << p[1];
    EXPECT_EQ(Location(), root.PathOf("help\\help_2.htm"));

    sys::DeleteFile(root.PathOf("Basehtm\\operation.txt"));
    W().ActLoadTW();
    EXPECT_EQ(Node({"Операции"})->Count(), 0);
    EXPECT_EQ(W().ListBox1.Count(), 0);
}

TEST_F(TreeTest, AYearListsItsEntriesOnceInEntryNumberOrder) {
    for (int n = 0; n <= 10; ++n)
        PutEntry(0, n, (n < 9 ? "0" : "") + std::to_string(n + 1) + ".03.24",
                 VisitRecord("запись " + std::to_string(n)));
    W().ActLoadTW();

    Click(VisitYear());
    ui::TTreeNode* year = Node(VisitYear());
    ASSERT_EQ(year->Count(), 11);
    EXPECT_EQ(year->Item(9)->Text(), "Запись от 10.03.24");
    EXPECT_EQ(year->Item(10)->Text(), "Запись от 11.03.24");
    EXPECT_FALSE(year->Expanded());
    Click(VisitYear());
    EXPECT_EQ(year->Count(), 11) << "a year with entries lists nothing again";

    Click(Entry(10));
    EXPECT_EQ(wardbook::SelectedYearText, "2024");
    EXPECT_EQ(wardbook::SelectedEntryIndex, 10);
    EXPECT_EQ(Visits().ListBox1.ItemIndex(), 10);
    EXPECT_EQ(Visits().Memo9.Text(), "запись 10");
    EXPECT_EQ(Location(), EditPagePath());
    EXPECT_NE(EditPageText().find("11.03.24"), std::string::npos);
    EXPECT_NE(EditPageText().find("запись 10"), std::string::npos);
}

// An entry folder without date.txt has no date to show: no node, no item in
// the holder's list; every node after it still opens its own entry, and its
// edit page, view page and the copy of the previous visit use that entry.
TEST_F(TreeTest, AnEntryWithoutItsDateHasNoNodeAndTheOthersKeepTheirRecords) {
    for (int n = 0; n <= 4; ++n)
        PutEntry(0, n, "0" + std::to_string(n + 1) + ".03.24", VisitRecord("запись " + std::to_string(n)));
    sys::DeleteFile(root.PathOf(EntryDir(0, 2) + "\\date.txt"));
    W().ActLoadTW();
    Click(VisitYear());
    ui::TTreeNode* year = Node(VisitYear());
    std::vector<std::string> texts;
    for (int i = 0; i < year->Count(); ++i) texts.push_back(year->Item(i)->Text());
    EXPECT_EQ(texts, (std::vector<std::string>{"Запись от 01.03.24", "Запись от 02.03.24", "Запись от 04.03.24",
                                               "Запись от 05.03.24"}));

    Click(Entry(2));  // entry folder 3
    EXPECT_EQ(wardbook::SelectedEntryIndex, 2);
    EXPECT_EQ(Visits().ListBox1.Count(), 4);
    EXPECT_EQ(Visits().ListBox1.ItemIndex(), 2);
    EXPECT_EQ(Visits().Memo9.Text(), "запись 3");
    EXPECT_NE(EditPageText().find("04.03.24"), std::string::npos);
    EXPECT_NE(EditPageText().find("запись 3"), std::string::npos);

    W().ToolButton507.UserClick();  // "Документ"
    ASSERT_FALSE(host.OpenedFiles().empty());
    EXPECT_EQ(host.OpenedFiles().back(), root.PathOf("Basehtm\\2024\\0\\dnevnic_3_.htm"));
    EXPECT_FALSE(root.FileExists("Basehtm\\2024\\0\\dnevnic_2_.htm")) << "the undated folder has no page";

    // The previous visit of entry 3 is entry 1, the one listed before it.
    EXPECT_FALSE(Follow("я^1^"));
    EXPECT_EQ(Record(0, 3)[8].substr(0, 8), "запись 1");
    EXPECT_EQ(Record(0, 2)[8].substr(0, 8), "запись 2") << "the undated folder keeps its record";
    EXPECT_TRUE(host.Errors().empty());
}

// Entry folders without date.txt (no node, no index line) are named to the
// doctor when the tree is built, once for each card in work.
TEST_F(TreeTest, EntriesWithoutTheirDateAreToldOncePerCard) {
    PutEntry(0, 0, "01.03.24", VisitRecord("с датой"));
    PutEntry(0, 1, "02.03.24", VisitRecord("без даты"));
    sys::DeleteFile(root.PathOf(EntryDir(0, 1) + "\\date.txt"));
    root.WriteLines("Basehtm\\2023\\9\\0\\d.txt", {"талон"});
    host.ClearMessages();
    W().ActLoadTW();
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"Записи карточки Образцов Образец Образцович (карта № 1) без файла даты date.txt "
                                       "не показаны в дереве документов и не войдут в индексы документов: "
                                       "Basehtm\\2023\\9\\0, Basehtm\\2024\\0\\1."});
    host.ClearMessages();
    W().ActLoadTW();  // the tree rebuilt after an add, a delete
    EXPECT_TRUE(host.MessageTexts().empty());

    // Another card in work, with many such entries: told again, the first twenty named.
    Lines card = root.ReadLines("Basehtm\\database.txt");
    card[7] = "2";
    root.WriteLines("Basehtm\\database.txt", card);
    for (int n = 0; n < 22; ++n) root.WriteLines("Basehtm\\2022\\1\\" + std::to_string(n) + "\\d.txt", {"визит"});
    W().ActLoadTW();
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    const std::string text = host.MessageTexts()[0];
    EXPECT_NE(text.find("(карта № 2)"), std::string::npos) << text;
    EXPECT_NE(text.find("Basehtm\\2022\\1\\0, Basehtm\\2022\\1\\1, "), std::string::npos) << text;
    EXPECT_NE(text.find(" и другие (4)."), std::string::npos) << text;
}

// An entry whose record cannot be shown leaves the selection where it was;
// the browser says which entry did not open and carries no command link, so
// the copy of the previous visit cannot land on it.
TEST_F(TreeTest, AnEntryThatCannotBeShownLeavesTheSelectionAndShowsWhichOne) {
    PutEntry(0, 0, "01.03.24", VisitRecord("первая"));
    PutEntry(0, 1, "02.03.24", VisitRecord("вторая"));
    const Lines damaged(25, "старый вид");
    PutEntry(0, 2, "03.03.24", damaged);
    ShowVisit(1);
    ASSERT_EQ(wardbook::SelectedEntryIndex, 1);

    Click(Entry(2));

    EXPECT_EQ(wardbook::SelectedYearText, "2024");
    EXPECT_EQ(wardbook::SelectedEntryIndex, 1);
    EXPECT_EQ(Location(), EditPagePath());
    EXPECT_NE(EditPageText().find("Запись от 03.03.24 (Амбулаторные осмотры, 2024) не открыта: её файл " +
                                  EntryDir(0, 2) + "\\d.txt не прочитан или повреждён."),
              std::string::npos)
        << EditPageText();
    // The line that is wrong, as the page writer found it.
    EXPECT_NE(EditPageText().find(EntryDir(0, 2) + "\\d.txt, строка 26: запись обрывается (строк 25 вместо 41)"),
              std::string::npos)
        << EditPageText();
    EXPECT_TRUE(web::PageReader(W().WebBrowser1).Links().empty());
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();

    EXPECT_TRUE(Follow("я^1^")) << "no command acts from that page";
    EXPECT_EQ(Record(0, 2), damaged);
    EXPECT_EQ(Record(0, 1)[8], "вторая");

    // The other entries still open.
    Click(Entry(0));
    EXPECT_EQ(wardbook::SelectedEntryIndex, 0);
    EXPECT_NE(EditPageText().find("первая"), std::string::npos);
}

TEST_F(TreeTest, HelpPageForGroupsTheFirstYearsAndKindsOthersLeaveThePage) {
    PutEntry(0, 0, "01.03.24", VisitRecord("a"));
    ShowVisit(0);
    const std::string help = root.PathOf("help\\help_2.htm");

    Click({"Дневниковые записи", "Амбулаторные осмотры", "2024"});  // has children now
    EXPECT_EQ(Location(), EditPagePath());
    Click({"Направления"});
    EXPECT_EQ(Location(), EditPagePath());
    Click({"Дневниковые записи", "Домашние осмотры", "2023"});
    EXPECT_EQ(Location(), EditPagePath());
    for (const Path& p : std::vector<Path>{{"Справка"},
                                           {"Дневниковые записи", "Домашние осмотры", "2005"},
                                           {"Карты и талоны", "Диспансерного наблюдения", "2006"},
                                           {"Эпикризы", "Эпикриз за год"}}) {
        ShowVisit(0);
        Click(p);
        EXPECT_EQ(Location(), help) << p.back();
    }
}

TEST_F(TreeTest, RightButtonCollapsesEverythingAndShowsTheCard) {
    const auto cardShown = [this] {
        return EditPageText().find("Медицинская карта амбулаторного больного") != std::string::npos;
    };
    PutEntry(0, 0, "01.03.24", VisitRecord("a"));
    ShowVisit(0);
    Node({"Дневниковые записи"})->Expand(true);

    W().TreeView1.UserClickNode(Node(Entry(0)), ui::mbLeft);
    EXPECT_TRUE(Node({"Дневниковые записи"})->Expanded()) << "the left button only chooses";
    EXPECT_FALSE(cardShown());

    W().TreeView1.UserClickNode(Node(Entry(0)), ui::mbRight);
    for (ui::TTreeNode* n = W().TreeView1.Items().GetFirstNode(); n; n = n->GetNext())
        EXPECT_FALSE(n->Expanded()) << n->Text();
    EXPECT_EQ(W().TreeView1.Selected(), Node({"Медицинская карта"}));
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(Location(), EditPagePath());
}

TEST_F(TreeTest, AnEntryWithoutAnEditPageNeverShowsTheLastDocument) {
    PutEntry(0, 0, "01.03.24", VisitRecord("жалобы визита"));
    PutEntry(4, 0, "02.03.24");
    ShowVisit(0);
    ASSERT_NE(EditPageText().find("жалобы визита"), std::string::npos);

    Click({"Дневниковые записи", "справка КЭК", kYear});
    Click({"Дневниковые записи", "справка КЭК", kYear, "Запись от 02.03.24"});
    EXPECT_EQ(Location(), EditPagePath());
    EXPECT_EQ(EditPageText().find("жалобы визита"), std::string::npos);
    EXPECT_NE(EditPageText().find(wardbook::kNoDocumentText), std::string::npos);
    W().ToolButton507.UserClick();  // "Документ": no view page for this type
    EXPECT_TRUE(host.OpenedFiles().empty());
}

TEST_F(TreeTest, DocumentWritesAndOpensTheViewPageOfTheChosenEntry) {
    PutEntry(0, 0, "01.03.24", VisitRecord("первая"));
    PutEntry(0, 1, "02.03.24", VisitRecord("вторая"));
    ShowVisit(1);

    W().ToolButton507.UserClick();
    const std::string view = root.PathOf("Basehtm\\2024\\0\\dnevnic_1_.htm");
    EXPECT_EQ(host.OpenedFiles(), Lines{view});
    EXPECT_NE(web::PlainText(root.ReadFile("Basehtm\\2024\\0\\dnevnic_1_.htm")).find("вторая"),
              std::string::npos);

    Click({"Медицинская карта"});
    root.WriteFile("Basehtm\\main.htm", "");
    W().ToolButton507.UserClick();
    EXPECT_NE(web::PlainText(root.ReadFile("Basehtm\\main.htm")).find("Медицинская карта амбулаторного больного"),
              std::string::npos);
    EXPECT_EQ(host.OpenedFiles().size(), 1u) << "the card pages are not opened";
}

TEST_F(TreeTest, CloseButtonWritesSummariesOperationsIndexesAndDayListInOrder) {
    // Each step notes whether the operation pages are there yet.
    PutOperationFiles();
    const Lines pages = {"Basehtm\\operation.htm", "Basehtm\\oslog_all_0.htm", "Basehtm\\operation_0.htm",
                         "Basehtm\\epi_oper_0.htm"};
    const auto written = [this, pages] {
        int n = 0;
        for (const std::string& page : pages) n += sys::FileExists(root.PathOf(page));
        return n;
    };
    Lines order;
    for (ui::TAction* a : {&W().Actdn_all_htm, &W().Act_talon_htm, &W().Act_napr_all, &W().Actepi_all,
                           &W().Actstac_all, &W().ActAnalitic_all, &W().ActIndex_File, &W().Act_aujour})
        a->OnExecute = [&order, a, written] { order.push_back(a->Name + " " + std::to_string(written())); };

    host.OnModal("TForm4", [](ui::TForm&) { Form4->ToolButton1.UserClick(); });
    W().ShowModal();
    EXPECT_EQ(order, (Lines{"Actdn_all_htm 0", "Act_talon_htm 0", "Act_napr_all 0", "Actepi_all 0",
                            "Actstac_all 0", "ActAnalitic_all 0", "ActIndex_File 4", "Act_aujour 4"}));
    EXPECT_FALSE(W().InModal());

    order.clear();
    host.OnModal("TForm4", [](ui::TForm& f) { f.UserCloseBox(); });
    W().ShowModal();
    EXPECT_TRUE(order.empty()) << "the title-bar box writes nothing";
}

// ---------------------------------------------------------------- the workspace beside stood-in forms

class StoodInTreeTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        ui::Application->CreateForm(wardbook::Form4);
    }
    // A browser of a stood-in form that logs where it is sent.
    static void LoggingBrowser(const std::string& form) {
        StandIn::Of(form).Control<ui::TWebBrowser>("WebBrowser1").OnBeforeNavigate2 =
            [form](const std::string& url, bool&) { StandIn::Log().push_back(form + " to " + url); };
    }
    void LogModal(const std::string& form) {
        host.OnModal(form, [form](ui::TForm&) { StandIn::Log().push_back(form + " shown"); });
    }
};

TEST_F(StoodInTreeTest, OperationNodesSelectTheOperationAndWriteThePageOfTheirPart) {
    StandIn& operations = StandIn::Of("TForm65");
    operations.Action("ActLoadBoxOperation");
    ui::TListBox& dates = operations.Control<ui::TListBox>("ListBox36");
    dates.Items().Assign(sys::TStringList{"01.02.24", "03.02.24"});
    dates.OnClick = [&dates] { StandIn::Log().push_back("ListBox36 " + std::to_string(dates.ItemIndex())); };
    // Two operations whose epicrisis file is missing: its page is not written.
    PutOperationFiles(2);
    sys::DeleteFile(root.PathOf("Basehtm\\epi_operation.txt"));
    W().ActLoadTW();
    EXPECT_EQ(StandIn::Log(), Lines{"TForm65.ActLoadBoxOperation"});

    StandIn::Log().clear();
    Click({"Операции", "Операция №2"});
    EXPECT_EQ(wardbook::SelectedOperationIndex, 1);
    EXPECT_EQ(StandIn::Log(), Lines{"ListBox36 1"});
    EXPECT_EQ(Location(), root.PathOf("help\\help_2.htm"));

    const std::vector<std::pair<std::string, std::string>> parts = {
        {"Предоперационный эпикриз", ""},
        {"Описание операции", "operation page"},
        {"Послеоперационные осложнения", "complication page"}};
    for (const auto& [part, page] : parts) {
        StandIn::Log().clear();
        Click({"Операции", "Операция №1", part});
        EXPECT_EQ(wardbook::SelectedOperationIndex, 0) << part;
        EXPECT_EQ(StandIn::Log(), (Lines{"ListBox36 0"})) << part;
        EXPECT_EQ(Location(), EditPagePath()) << part;
        EXPECT_EQ(OperationEditPageShown(), page) << part;
        // A writer that writes nothing leaves the empty page, not the last one.
        if (page.empty()) {
            EXPECT_NE(EditPageText().find(wardbook::kNoDocumentText), std::string::npos) << part;
        }
    }
}

TEST_F(StoodInTreeTest, AnEntryPutsItsHolderOnItAndDocumentOpensItsViewPage) {
    struct Case {
        int type;
        Path node;
        const char* holder;
        const char* kind;  // the holder's kind combo, nullptr for holders of one type
        int kindIndex;
        const char* page;   // edit page writer, nullptr: none
        const char* views;  // view page writer, nullptr: none
    };
    const std::vector<Case> cases = {
        {4, {"Дневниковые записи", "справка КЭК"}, "TForm10", "ComboBox2", 0, nullptr, nullptr},
        {5, {"Дневниковые записи", "ЦКЭК"}, "TForm10", "ComboBox2", 1, nullptr, nullptr},
    };
    const sys::TStringList kinds{"0", "1", "2", "3"};
    for (const Case& c : cases) {
        StandIn& holder = StandIn::Of(c.holder);
        ui::TComboBox& years = holder.Control<ui::TComboBox>("ComboBox1");
        years.Items().Assign(sys::TStringList{"2022", "2023", "2024"});
        ui::TListBox& entries = holder.Control<ui::TListBox>("ListBox1");
        entries.Items().Assign(sys::TStringList{"01.03.24", "02.03.24"});
        ui::TComboBox* kind = c.kind ? &holder.Control<ui::TComboBox>(c.kind) : nullptr;
        if (kind) kind->Items().Assign(kinds);
        ui::TComboBox* mirror = nullptr;
        ui::TGroupBox* box = nullptr;
        if (c.type >= 11 && c.type <= 13) {
            mirror = &holder.Control<ui::TComboBox>("ComboBox100");
            mirror->Items().Assign(sys::TStringList{"2022", "2023", "2024"});
            box = &holder.Control<ui::TGroupBox>("GroupBox2");
        }
        // The year list is clicked with everything else already set.
        years.OnClick = [&years, kind, mirror, box] {
            std::string line = "years " + std::to_string(years.ItemIndex());
            if (kind) line += " kind " + std::to_string(kind->ItemIndex());
            if (mirror) line += " mirror " + std::to_string(mirror->ItemIndex());
            if (box) line += box->Enabled() ? " box on" : " box off";
            StandIn::Log().push_back(line);
        };
        entries.OnClick = [&entries] { StandIn::Log().push_back("entry " + std::to_string(entries.ItemIndex())); };
        for (int n = 0; n < 2; ++n) PutEntry(c.type, n, "0" + std::to_string(n + 1) + ".03.24");
    }
    W().ActLoadTW();
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        Path year = c.node;
        year.push_back(kYear);
        Click(year);
        Path entry = year;
        entry.push_back("Запись от 02.03.24");
        StandIn::Log().clear();
        Click(entry);
        Lines log{"years 2"};
        if (c.kind) log.back() += " kind " + std::to_string(c.kindIndex);
        if (c.type >= 11 && c.type <= 13) log.back() += " mirror 2 box off";
        log.push_back("entry 1");
        if (c.page) log.push_back(c.page);
        EXPECT_EQ(StandIn::Log(), log);
        EXPECT_EQ(wardbook::SelectedYearText, kYear);
        EXPECT_EQ(wardbook::SelectedEntryIndex, 1);
        EXPECT_EQ(Location(), EditPagePath());

        StandIn::Log().clear();
        const size_t opened = host.OpenedFiles().size();
        W().ToolButton507.UserClick();  // "Документ"
        if (c.views) {
            EXPECT_EQ(StandIn::Log(), Lines{c.views});
            ASSERT_EQ(host.OpenedFiles().size(), opened + 1);
            EXPECT_EQ(host.OpenedFiles().back(), root.PathOf("Basehtm\\2024\\" + std::to_string(c.type) +
                                                             "\\dnevnic_1_.htm"));
        } else {
            EXPECT_TRUE(StandIn::Log().empty());
            EXPECT_EQ(host.OpenedFiles().size(), opened);
        }
    }
}

TEST_F(StoodInTreeTest, StudiesAndImmunizationOpenTheirFormsOverTheHelpPage) {
    ui::TListBox& studies = StandIn::Of("TForm77").Control<ui::TListBox>("ListBox1");
    studies.Items().Assign(sys::TStringList{"ЭКГ", "ФЛГ"});
    StandIn::Of("TForm78").Action("ActLoad");
    W().ActLoadTW();
    W().WebBrowser1.Navigate(EditPagePath());

    host.OnModal("TForm77", [&](ui::TForm&) {
        StandIn::Log().push_back("TForm77 shown at " + std::to_string(studies.ItemIndex()) + " over " +
                                 Location());
    });
    Click({"Исследования"});
    host.OnModal("TForm78", [&](ui::TForm&) { StandIn::Log().push_back("TForm78 shown over " + Location()); });
    Click({"Иммунизация"});
    const std::string help = root.PathOf("help\\help_2.htm");
    EXPECT_EQ(StandIn::Log(), (Lines{"TForm77 shown at 0 over " + help, "TForm78.ActLoad",
                                     "TForm78 shown over " + help}));
}

TEST_F(StoodInTreeTest, ToolbarButtonsOpenTheirFormsOnTheirPages) {
    W().ToolButton159.UserClick();  // "Скрыть"
    EXPECT_FALSE(W().TreeView1.Visible());
    EXPECT_FALSE(W().Splitter1.Visible());
    W().ToolButton159.UserClick();
    EXPECT_TRUE(W().TreeView1.Visible());
    EXPECT_TRUE(W().Splitter1.Visible());

    StandIn::Of("TForm75");
    for (const char* form : {"TForm76", "TForm53", "TForm31"}) LoggingBrowser(form);
    StandIn::Of("TForm53").Action("ActLoadTW");
    StandIn::Of("TForm31").Action("ActLoadTW");
    for (const char* form : {"TForm75", "TForm76", "TForm53", "TForm31"}) LogModal(form);
    W().ToolButton15.UserClick();  // "Планы"
    W().ToolButton17.UserClick();  // "Исследования"
    W().ToolButton13.UserClick();  // "Аналитика"
    W().ToolButton12.UserClick();  // "Стационар"
    EXPECT_EQ(StandIn::Log(),
              (Lines{"TForm75 shown",
                     "TForm76 to " + root.PathOf("help\\help_13.htm"), "TForm76 shown",
                     "TForm53.ActLoadTW", "TForm53 to " + root.PathOf("help\\help_7.htm"), "TForm53 shown",
                     "TForm31 to " + root.PathOf("help\\help_8.htm"), "TForm31.ActLoadTW", "TForm31 shown"}));

    // "АК": the patient's index page, only when there is one.
    sys::DeleteFile(root.PathOf("Basehtm\\index_main.htm"));
    W().ToolButton4.UserClick();
    EXPECT_TRUE(host.OpenedFiles().empty());
    root.WriteLines("Basehtm\\index_main.htm", {"<html></html>"});
    W().ToolButton4.UserClick();
    EXPECT_EQ(host.OpenedFiles(), Lines{root.PathOf("Basehtm\\index_main.htm")});
}

}  // namespace
}  // namespace wstest
