// The reference books of medicines, analyses and studies, kept through the
// windows their pickers open with "Редактор" (add, update, move, delete
// through the confirmation, copies between schemes and from another
// installation, renames), picked from into the visit and found in its record
// and pages; and the reference trees of operations and institutions, shown
// without waiting, picked from into the operation and the direction.
#include "workspace_fixture.h"

#include <array>
#include <map>

#include "platform/files/files.h"
#include "wardbook/editors/direction_pickers.h"
#include "wardbook/editors/editor_openers.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/grouped_item_books.h"
#include "wardbook/editors/medicine_schemes.h"
#include "wardbook/editors/medicines_book.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/editors/reference_trees.h"
#include "wardbook/shell/busy_window.h"

namespace wstest {
namespace {

using namespace wardbook;

Lines ItemsOf(const ui::TCustomListControl& list) { return list.Items().List().Items(); }

const char* const kHypertension1 = "Гипертензия I степени";  // line 2 of the installed tree
const char* const kHypertension2 = "Гипертензия II степени";  // line 3
const Path kHypertensionGroup = {"Сердечно-сосудистые заболевания"};

class BooksTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // The delete confirmation and the operation form, still to come,
        // stood in before the program's empty forms of their class, so the
        // program finds these: confirming runs the delete of the book of
        // the slot; the operation's save logs the name it saves.
        ui::TAction& del = StandIn::Of("TForm20").Action("Actdel");
        del.OnExecute = [&del] {
            static const std::map<int, const char*> books = {{1, "TForm600"}, {2, "TForm700"}, {3, "TForm800"}};
            StandIn::Log().push_back("Actdel " + std::to_string(del.Tag));
            if (auto it = books.find(del.Tag); it != books.end()) RunAction(it->second, "Actdelete");
        };
        StandIn& operation = StandIn::Of("TForm65");
        ui::TEdit& name = operation.Control<ui::TEdit>("Edit89");
        operation.Button("ToolButton1", [&name] { return name.Text(); });
        StartOnTheSecondOfTwoVisits();
    }

    // The next delete confirmation answered.
    void Confirm(bool yes) {
        host.OnModal("TForm20", [yes](ui::TForm& f) {
            if (yes) StandIn::Of("TForm20").Action("Actdel").Execute();
            f.Close();
        });
    }
    // A link of the visit's edit page clicked, the editor played by play.
    void Link(int number, const char* form, const std::function<void()>& play) {
        const std::string link = "я^" + std::to_string(number) + "^";
        host.OnModal(form, [&play](ui::TForm&) { play(); });
        W().WebBrowser1.Navigate(EditPagePath());
        EXPECT_FALSE(web::PageReader(W().WebBrowser1).ClickHref(link)) << link;
    }
    // The book window a picker's "Редактор" opens, played by play.
    void InBook(ui::TToolButton& editor, const char* book, const std::function<void()>& play) {
        bool shown = false;
        host.OnModal(book, [&](ui::TForm&) {
            shown = true;
            play();
        });
        editor.UserClick();
        EXPECT_TRUE(shown) << book;
    }
    Lines Scheme(int line) { return root.ReadLines("Base\\mdk\\" + std::to_string(line) + ".txt"); }
    std::string ViewText() const { return web::PlainText(root.ReadFile("Basehtm\\2024\\0\\dnevnic_1_.htm")); }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // The picker's tree on the scheme, its group opened first.
    static ui::TTreeNode* ClickScheme(ui::TTreeView& tree, const Path& group, const std::string& scheme) {
        ui::TTreeNode* g = tree.FindPath(group);
        if (g == nullptr) return nullptr;
        tree.UserClickNode(g);
        for (int i = 0; i < g->Count(); ++i) {
            Path path = group;
            path.push_back(g->Item(i)->Text());
            path.push_back(scheme);
            if (ui::TTreeNode* node = tree.FindPath(path)) {
                tree.UserClickNode(node);
                return node;
            }
        }
        return nullptr;
    }
};

// ---------------------------------------------------------------- medicines

TEST_F(BooksTest, AMedicineAddedInTheBookIsPickedIntoTheVisitAndShownOnItsPages) {
    Link(29, "TForm58", [this] {
        TForm58& p = *Form58;
        ui::TTreeNode* scheme = ClickScheme(p.TreeView1, kHypertensionGroup, kHypertension1);
        ASSERT_NE(scheme, nullptr);
        EXPECT_EQ(ItemsOf(p.CheckListBox11), (Lines{"Эналаприл", "Индапамид"})) << "the installed scheme";
        InBook(p.ToolButton3, "TForm800", [] {
            TForm800& b = *Form800;
            ASSERT_NE(b.TreeView1.Selected(), nullptr);
            EXPECT_EQ(b.TreeView1.Selected()->Text(), kHypertension1) << "the picker's node";
            EXPECT_EQ(ItemsOf(b.CheckListBox1), (Lines{"Эналаприл", "Индапамид"}));
            EXPECT_EQ(b.Edit1.Text(), "Эналаприл");
            EXPECT_EQ(b.Edit3.Text(), "10");
            EXPECT_EQ(b.Edit2.Text(), kHypertension1) << "the rename tab's name";
            b.Edit1.UserSetText("Лозартан");
            b.Edit3.UserSetText("50 мг");
            b.Edit4.UserSetText("1 раз в день");
            b.ToolButton11.UserClick();  // "Добавить"
            EXPECT_EQ(b.CheckListBox1.ItemIndex(), 2);
            b.ToolButton1.UserClick();
        });
        EXPECT_EQ(Scheme(2), (Lines{"Эналаприл|10|2|", "Индапамид|2,5|1|", "Лозартан|50 мг|1 раз в день|"}));
        EXPECT_EQ(ItemsOf(p.CheckListBox11), (Lines{"Эналаприл", "Индапамид"})) << "the picker's list as it was";
        p.TreeView1.UserClickNode(scheme);
        EXPECT_EQ(ItemsOf(p.CheckListBox11), (Lines{"Эналаприл", "Индапамид", "Лозартан"}));
        p.Button4.UserClick();  // "Добавить все"
        p.ToolButton1.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[17], "Эналаприл@10@2@^Индапамид@2,5@1@^Лозартан@50 мг@1 раз в день@^ ");
    EXPECT_EQ(Location(), EditUrl(9));
    for (const char* shown : {"Лозартан", "Индапамид"}) {
        EXPECT_TRUE(Has(EditPageText(), shown)) << shown;
        EXPECT_TRUE(Has(ViewText(), shown)) << shown;
    }
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// Doses and intakes as the doctor writes them, from the book through the
// picker into the visit and onto both of its pages: none taken apart.
TEST_F(BooksTest, DosesAndIntakesReachTheVisitsPagesAsTyped) {
    root.WriteLines("Base\\mdk\\3.txt", {});
    const std::vector<std::array<std::string, 3>> typed = {
        {"Аспирин", "1/2 таб", "2-3"}, {"Амоксициллин", "0,5-1 г", "1-2"}, {"Глицин", "1-2", "3 раза в день"}};
    Link(29, "TForm58", [&] {
        TForm58& p = *Form58;
        InBook(p.ToolButton3, "TForm800", [&] {
            TForm800& b = *Form800;
            ASSERT_NE(ClickScheme(b.TreeView1, kHypertensionGroup, kHypertension2), nullptr);
            for (const auto& [name, dose, intakes] : typed) {
                b.Edit1.UserSetText(name);
                b.Edit3.UserSetText(dose);
                b.Edit4.UserSetText(intakes);
                b.ToolButton11.UserClick();  // "Добавить"
            }
            b.ToolButton1.UserClick();
        });
        EXPECT_EQ(Scheme(3), (Lines{"Аспирин|1/2 таб|2-3|", "Амоксициллин|0,5-1 г|1-2|", "Глицин|1-2|3 раза в день|"}));
        ASSERT_NE(ClickScheme(p.TreeView1, kHypertensionGroup, kHypertension2), nullptr);
        p.Button4.UserClick();  // "Добавить все"
        // A row typed in the picker keeps its dose as well.
        p.Edit67.UserSetText("Парацетамол");
        p.Edit68.UserSetText("0,5 г");
        p.Edit69.UserSetText("при t > 38");
        p.Button1.UserClick();  // "Добавить"
        p.ToolButton1.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[17], "Аспирин@1/2 таб@2-3@^Амоксициллин@0,5-1 г@1-2@^Глицин@1-2@3 раза в день@^"
                                "Парацетамол@0,5 г@при t > 38@^ ");
    for (const std::string& page : {EditPageText(), ViewText()})
        for (const char* shown : {"1/2 таб", "2-3", "0,5-1 г", "1-2", "3 раза в день", "0,5 г", "при t > 38"})
            EXPECT_TRUE(Has(page, shown)) << shown;
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(BooksTest, TheEditTabAddsUpdatesMovesAndDeletesThroughTheConfirmation) {
    root.WriteLines("Base\\mdk\\3.txt", {"А|1|1|", "Б|2|2|", "В|3|3|"});
    Form58->TreeView1.SetSelected(nullptr);
    InBook(Form58->ToolButton3, "TForm800", [this] {
        TForm800& b = *Form800;
        ASSERT_NE(b.TreeView1.Selected(), nullptr);
        EXPECT_EQ(b.TreeView1.Selected(), b.TreeView1.Items().GetFirstNode()) << "the picker had no node";
        ASSERT_NE(ClickScheme(b.TreeView1, kHypertensionGroup, kHypertension2), nullptr);
        EXPECT_EQ(ItemsOf(b.CheckListBox1), (Lines{"А", "Б", "В"}));

        // "Вниз" and "Вверх", the ends going round, in the list and the file alike.
        struct Step {
            ui::TToolButton* button;
            int from;
            Lines after;
            int selected;
        };
        const std::vector<Step> steps = {
            {&b.ToolButton14, 1, {"А", "В", "Б"}, 2}, {&b.ToolButton14, 2, {"Б", "А", "В"}, 0},
            {&b.ToolButton13, 0, {"А", "В", "Б"}, 2}, {&b.ToolButton13, 1, {"В", "А", "Б"}, 0},
        };
        for (const Step& s : steps) {
            b.CheckListBox1.UserClickItem(s.from);
            s.button->UserClick();
            EXPECT_EQ(ItemsOf(b.CheckListBox1), s.after);
            Lines names;
            for (const std::string& line : Scheme(3)) names.push_back(line.substr(0, line.find('|')));
            EXPECT_EQ(names, s.after);
            EXPECT_EQ(b.CheckListBox1.ItemIndex(), s.selected);
            EXPECT_EQ(b.Edit1.Text(), s.after[static_cast<size_t>(s.selected)]) << "the moved medicine shown";
        }

        // An add and an update keep the dose and the intakes as typed.
        b.Edit1.UserSetText("Г");
        b.Edit3.UserSetText("1/2 таб");
        b.Edit4.UserSetText("");
        b.ToolButton11.UserClick();
        EXPECT_EQ(Scheme(3).back(), "Г|1/2 таб||");
        b.Edit3.UserSetText("2,5 мг");
        b.Edit4.UserSetText("утром");
        b.ToolButton12.UserClick();  // "Обновить"
        EXPECT_EQ(Scheme(3).back(), "Г|2,5 мг|утром|");
        EXPECT_EQ(b.CheckListBox1.ItemIndex(), 3);
        // A "|" would split the line into other fields: it becomes a blank.
        b.Edit1.UserSetText("Г|Д");
        b.ToolButton12.UserClick();
        EXPECT_EQ(Scheme(3).back(), "Г Д|2,5 мг|утром|");
        EXPECT_EQ(b.CheckListBox1.Items()[3], "Г Д");
        EXPECT_EQ(Scheme(3).size(), 4u);
        // A name that looks like a path is only a line of the scheme.
        b.Edit1.UserSetText("..\\..\\Base\\doc");
        b.ToolButton11.UserClick();
        EXPECT_EQ(Scheme(3).back(), "..\\..\\Base\\doc|2,5 мг|утром|");

        // Deletes: nothing ticked, then refused, then confirmed.
        const Lines before = Scheme(3);
        Confirm(true);
        b.ToolButton15.UserClick();
        EXPECT_EQ(Scheme(3), before) << "nothing ticked";
        b.CheckListBox1.UserToggle(0);
        b.CheckListBox1.UserToggle(4);
        Confirm(false);
        b.ToolButton15.UserClick();
        EXPECT_EQ(Scheme(3), before);
        Confirm(true);
        b.ToolButton15.UserClick();
        EXPECT_EQ(Scheme(3), (Lines{"А|1|1|", "Б|2|2|", "Г Д|2,5 мг|утром|"}));
        EXPECT_EQ(ItemsOf(b.CheckListBox1), (Lines{"А", "Б", "Г Д"}));
        EXPECT_EQ(b.Edit1.Text(), "Г Д") << "the last one shown";
        EXPECT_EQ(StandIn::Log(), (Lines{"Actdel 3", "Actdel 3"}));

        // "Выделить все", "Инвертировать"; a right click folds the tree.
        b.ToolButton16.UserClick();
        b.ToolButton17.UserClick();
        EXPECT_FALSE(b.CheckListBox1.Checked(0));
        b.TreeView1.UserClickNode(b.TreeView1.Items().GetFirstNode(), ui::mbRight);
        EXPECT_FALSE(b.TreeView1.Items().GetFirstNode()->Expanded());
        b.ToolButton1.UserClick();
    });
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(BooksTest, ARenameKeepsTheMedicinesReachesThePickerAndRefusesANameThatExists) {
    const Lines tree = root.ReadLines("Base\\mdk\\base\\2.txt");
    ui::TTreeNode* picked = ClickScheme(Form58->TreeView1, kHypertensionGroup, kHypertension1);
    ASSERT_NE(picked, nullptr);
    InBook(Form58->ToolButton3, "TForm800", [&] {
        TForm800& b = *Form800;
        // The edit tab shows the second scheme while the first is renamed.
        ASSERT_NE(ClickScheme(b.TreeView1, kHypertensionGroup, kHypertension2), nullptr);
        b.PageControl1.UserSelectPage(3);
        b.ToolButton41.UserClick();  // "Загрузить схемы"
        ASSERT_NE(ClickScheme(b.TreeView3, kHypertensionGroup, kHypertension1), nullptr);
        EXPECT_EQ(b.Edit2.Text(), kHypertension1);

        // Another node's name, in any letter case: refused, nothing written.
        b.Edit2.UserSetText("орви");
        b.ToolButton42.UserClick();
        EXPECT_TRUE(Has(host.LastMessage(), "уже есть в справочнике")) << host.LastMessage();
        EXPECT_EQ(root.ReadLines("Base\\mdk\\base\\2.txt"), tree);
        EXPECT_EQ(b.TreeView3.Selected()->Text(), kHypertension1);

        b.Edit2.UserSetText("Гипертензия 1 степени");
        b.ToolButton42.UserClick();
        Lines renamed = tree;
        renamed[2] = "Гипертензия 1 степени";
        EXPECT_EQ(root.ReadLines("Base\\mdk\\base\\2.txt"), renamed);
        EXPECT_EQ(Scheme(2), (Lines{"Эналаприл|10|2|", "Индапамид|2,5|1|"})) << "its file keeps its number";
        // The edit tab's list still stands beside its own node: an add goes there.
        ASSERT_NE(b.TreeView1.Selected(), nullptr);
        EXPECT_EQ(b.TreeView1.Selected()->Text(), kHypertension2);
        ASSERT_NE(b.TreeView1.FindPath({kHypertensionGroup[0], "Артериальная гипертензия", "Гипертензия 1 степени"}),
                  nullptr);
        b.PageControl1.UserSelectPage(0);
        b.Edit1.UserSetText("Валсартан");
        b.Edit3.UserSetText("");
        b.ToolButton11.UserClick();
        EXPECT_EQ(Scheme(3).back(), "Валсартан||1|") << "no dose typed, none stored";
        EXPECT_EQ(Scheme(2).size(), 2u);
        b.ToolButton1.UserClick();
    });
    // The picker shows the new name without a restart, and its medicines.
    ui::TTreeNode* node = Form58->TreeView1.FindPath(
        {kHypertensionGroup[0], "Артериальная гипертензия", "Гипертензия 1 степени"});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(Form58->TreeView1.Selected(), node) << "the picker's node, renamed";
    Form58->TreeView1.UserClickNode(node);
    EXPECT_EQ(ItemsOf(Form58->CheckListBox11), (Lines{"Эналаприл", "Индапамид"}));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(BooksTest, TheMoveTabCopiesTickedMedicinesIntoTheTargetSchemeOnlyOnSave) {
    InBook(Form58->ToolButton3, "TForm800", [this] {
        TForm800& b = *Form800;
        b.PageControl1.UserSelectPage(1);
        b.ToolButton21.UserClick();  // "Загрузить схемы": both trees
        ASSERT_NE(ClickScheme(b.TreeView2, kHypertensionGroup, kHypertension2), nullptr);
        EXPECT_EQ(b.Label4.Caption(), std::string("Исходная схема медикаментов: ") + kHypertension2);
        EXPECT_EQ(ItemsOf(b.CheckListBox2), (Lines{"Лизиноприл", "Амлодипин", "Индапамид", "Бисопролол"}));
        b.CheckListBox2.UserClickItem(1);
        EXPECT_EQ(b.Edit7.Text(), "5");
        EXPECT_EQ(b.Edit8.Text(), "1");
        ASSERT_NE(ClickScheme(b.TreeView4, kHypertensionGroup, kHypertension1), nullptr);
        EXPECT_EQ(b.Label5.Caption(), std::string("Формируемая схема  медикаментов: ") + kHypertension1);
        b.CheckListBox2.UserToggle(0);
        b.CheckListBox2.UserToggle(3);
        b.ToolButton24.UserClick();  // "Отправить"
        b.CheckListBox2.UserDblClickItem(1);
        EXPECT_EQ(ItemsOf(b.CheckListBox3), (Lines{"Эналаприл", "Индапамид", "Лизиноприл", "Бисопролол", "Амлодипин"}));
        EXPECT_EQ(Scheme(2).size(), 2u) << "nothing written before the save";
        b.CheckListBox3.UserToggle(1);
        b.ToolButton28.UserClick();  // "Удалить"
        b.CheckListBox3.UserClickItem(1);
        EXPECT_EQ(b.Edit6.Text(), "10");
        b.ToolButton25.UserClick();  // "Сохранить"
        b.ToolButton1.UserClick();
    });
    EXPECT_EQ(Scheme(2), (Lines{"Эналаприл|10|2|", "Лизиноприл|10|1|", "Бисопролол|5|1|", "Амлодипин|5|1|"}));
    EXPECT_EQ(Scheme(3).size(), 4u) << "the source is left as it was";
}

TEST_F(BooksTest, TheImportTabCopiesFromAnotherInstallationsBook) {
    // The other book: one group, one subgroup, two schemes, the second without a file.
    const std::string other = "other\\Base\\mdk";
    root.WriteLines(other + "\\base\\0.txt", {"0", "1", "2", "2"});
    root.WriteLines(other + "\\base\\1.txt", {"0", "0", "1", "1"});
    root.WriteLines(other + "\\base\\2.txt", {"Неврология", "Головная боль", "Мигрень", "Головная боль напряжения"});
    root.WriteLines(other + "\\2.txt", {"Суматриптан|50|1|", "Метоклопрамид|10|1|"});
    InBook(Form58->ToolButton3, "TForm800", [&] {
        TForm800& b = *Form800;
        b.PageControl1.UserSelectPage(2);
        b.Edit5.UserSetText(root.PathOf("other"));
        b.ToolButton31.UserClick();
        EXPECT_EQ(host.LastMessage(), "Соединение не установлено, укажите правильный адрес");
        EXPECT_EQ(b.TreeView5.Items().Count(), 0);
        b.Edit5.UserSetText(root.PathOf(other));
        b.ToolButton31.UserClick();
        b.ToolButton31.UserClick();
        EXPECT_EQ(b.TreeView5.Items().Count(), 2) << "the group and its subgroup, once";

        const Path migraine = {"Неврология", "Головная боль", "Мигрень"};
        b.TreeView5.UserClickNode(b.TreeView5.FindPath({"Неврология"}));
        b.TreeView5.UserClickNode(b.TreeView5.FindPath({"Неврология", "Головная боль", "Головная боль напряжения"}));
        EXPECT_EQ(host.LastMessage(), "Схема в базе импортера отсутствует");
        EXPECT_EQ(b.CheckListBox4.Count(), 0);
        b.TreeView5.UserClickNode(b.TreeView5.FindPath(migraine));
        EXPECT_EQ(b.Label6.Caption(), "Исходная схема медикаментов: Мигрень");
        EXPECT_EQ(ItemsOf(b.CheckListBox4), (Lines{"Суматриптан", "Метоклопрамид"}));
        b.CheckListBox4.UserClickItem(0);
        EXPECT_EQ(b.Edit10.Text(), "50");

        b.ToolButton36.UserClick();  // "Загрузить" the local tree
        ASSERT_NE(ClickScheme(b.TreeView6, {"Заболевания органов дыхания"}, "ОРВИ"), nullptr);
        EXPECT_EQ(ItemsOf(b.CheckListBox5), (Lines{"Парацетамол", "Ибупрофен"}));
        b.CheckListBox5.UserToggle(1);
        b.ToolButton39.UserClick();  // "Удалить", written with the next send
        b.ToolButton32.UserClick();  // every source medicine
        b.ToolButton34.UserClick();  // "Отправить"
        EXPECT_EQ(Scheme(8), (Lines{"Парацетамол|500|3|", "Суматриптан|50|1|", "Метоклопрамид|10|1|"}));

        // The other book gone: its side is emptied.
        sys::DeleteFile(root.PathOf(other + "\\base\\2.txt"));
        b.CheckListBox4.UserClickItem(1);
        EXPECT_EQ(host.LastMessage(), "Соединение прервано, попробуйте его восстановить");
        EXPECT_EQ(b.TreeView5.Items().Count(), 0);
        EXPECT_EQ(b.CheckListBox4.Count(), 0);
        EXPECT_EQ(b.Label6.Caption(), "Исходная схема медикаментов: ");
        EXPECT_EQ(ItemsOf(b.CheckListBox5), (Lines{"Парацетамол", "Суматриптан", "Метоклопрамид"}));
        b.ToolButton1.UserClick();
    });
}

// ---------------------------------------------------------------- analyses and studies

TEST_F(BooksTest, AnAnalysisAddedInTheBookIsDirectedInTheVisitAndShownOnItsPages) {
    Link(25, "TForm56", [this] {
        TForm56& p = *Form56;
        p.ListBox22.UserClickItem(1);
        InBook(p.ToolButtonEditor, "TForm600", [this] {
            TForm600& b = *Form600;
            EXPECT_EQ(b.Caption(), "Анализы");
            EXPECT_EQ(b.ListBox22.ItemIndex(), 1) << "the picker's group";
            EXPECT_EQ(ItemsOf(b.CheckListBox1).size(), 6u);
            EXPECT_EQ(b.Edit1.Text(), "Глюкоза крови");
            b.Edit1.UserSetText("Ферритин");
            b.ToolButton10.UserClick();  // "Добавить"
            b.Edit1.UserSetText("Ферритин сыворотки");
            b.ToolButton11.UserClick();  // "Обновить"
            b.CheckListBox1.UserToggle(1);  // "Холестерин"
            Confirm(true);
            b.ToolButton12.UserClick();
            EXPECT_EQ(b.Edit1.Text(), "Ферритин сыворотки");
            b.ToolButton1.UserClick();
        });
        EXPECT_EQ(root.ReadLines("Base\\Anal\\1.txt"),
                  (Lines{"Глюкоза крови", "Креатинин", "Билирубин", "АЛТ", "АСТ", "Ферритин сыворотки"}));
        p.ListBox22.UserClickItem(1);
        p.CheckListBox3.UserDblClickItem(5);
        p.ToolButtonInsert.UserClick();
    });
    EXPECT_EQ(StandIn::Log(), Lines{"Actdel 1"});
    EXPECT_EQ(Record(0, 1)[16], "Ферритин сыворотки@ ");
    EXPECT_EQ(Location(), EditUrl(8));
    EXPECT_TRUE(Has(EditPageText(), "Ферритин сыворотки"));
    EXPECT_TRUE(Has(ViewText(), "Ферритин сыворотки"));
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(BooksTest, AStudyAddedInTheBookIsDirectedInTheVisit) {
    Link(27, "TForm57", [this] {
        TForm57& p = *Form57;
        p.ListBox5.UserClickItem(2);
        InBook(p.ToolButtonEditor, "TForm700", [this] {
            TForm700& b = *Form700;
            EXPECT_EQ(b.Caption(), "Инструментальные исследования");
            EXPECT_EQ(b.ListBox22.ItemIndex(), 2);
            EXPECT_EQ(ItemsOf(b.CheckListBox1).front(), "Эзофагогастродуоденоскопия");
            // A separator or a line break typed into an item would split
            // the book's lines and the visit's list of studies.
            b.Edit1.UserSetText("Цисто@скопия\r\nс|биопсией");
            b.ToolButton10.UserClick();
            b.CheckListBox1.UserToggle(3);  // "Ректороманоскопия"
            Confirm(true);
            b.ToolButton12.UserClick();
            b.ToolButton1.UserClick();
        });
        p.ListBox5.UserClickItem(2);
        p.CheckListBox7.UserDblClickItem(3);
        p.ToolButtonInsert.UserClick();
    });
    EXPECT_EQ(StandIn::Log(), Lines{"Actdel 2"});
    EXPECT_EQ(root.ReadLines("Base\\Ii\\2.txt"),
              (Lines{"Эзофагогастродуоденоскопия", "Колоноскопия", "Бронхоскопия", "Цисто скопия с биопсией"}));
    EXPECT_EQ(Record(0, 1)[18], "Цисто скопия с биопсией@ ");
    EXPECT_EQ(Location(), EditUrl(9));
    EXPECT_TRUE(Has(EditPageText(), "Цисто скопия с биопсией"));
}

struct BookCase {
    const char* form;
    const char* folder;
};

class GroupedBookTest : public BooksTest, public ::testing::WithParamInterface<BookCase> {
protected:
    TGroupedItemBook& Book() { return dynamic_cast<TGroupedItemBook&>(RequireForm(GetParam().form)); }
    std::string File(const std::string& name) { return std::string("Base\\") + GetParam().folder + "\\" + name; }
    Lines Group(int i) { return root.ReadLines(File(std::to_string(i) + ".txt")); }
};

TEST_P(GroupedBookTest, AGroupWithoutItsFileTheCopyTabsAndARenameByPosition) {
    TGroupedItemBook& b = Book();
    // A group of the book that has no items yet.
    Lines groups = root.ReadLines(File("lb.txt"));
    groups.push_back("Новая группа");
    root.WriteLines(File("lb.txt"), groups);
    const int fresh = static_cast<int>(groups.size()) - 1;
    b.ActLoadListBox.Execute();
    EXPECT_EQ(b.ListBox5.ItemIndex(), 0);
    b.Show();

    b.ListBox22.UserClickItem(0);
    b.ListBox22.UserClickItem(fresh);
    EXPECT_EQ(b.CheckListBox1.Count(), 0) << "a group without its file shows no items";
    b.Edit1.UserSetText("");
    b.ToolButton10.UserClick();
    EXPECT_EQ(host.LastMessage(), "Введите название анализа");
    b.Edit1.UserSetText("..\\lb");
    b.ToolButton10.UserClick();
    EXPECT_EQ(Group(fresh), Lines{"..\\lb"}) << "a name is a line of its group's file, nothing more";
    EXPECT_EQ(root.ReadLines(File("lb.txt")), groups);

    // The group copy: ticked items sent, saved only on "Сохранить"; an
    // emptied target list writes nothing.
    b.PageControl1.UserSelectPage(1);
    b.ListBox1.UserClickItem(0);
    b.ListBox2.UserClickItem(fresh);
    b.CheckListBox2.UserToggle(0);
    b.CheckListBox2.UserToggle(2);
    b.ToolButton22.UserClick();
    b.CheckListBox2.UserDblClickItem(1);
    const Lines source = Group(0);
    Lines sent = {"..\\lb", source[0], source[2]};
    if (b.ClassName() == "TForm600") sent.push_back(source[1]);  // only the analyses take a double click
    EXPECT_EQ(ItemsOf(b.CheckListBox3), sent);
    EXPECT_EQ(Group(fresh), Lines{"..\\lb"});
    b.ToolButton23.UserClick();
    EXPECT_EQ(Group(fresh), sent);
    b.ToolButton24.UserClick();
    b.ToolButton26.UserClick();  // all removed
    b.ToolButton23.UserClick();
    EXPECT_EQ(Group(fresh), sent) << "an empty target list is not saved";

    // Renaming the first group keeps its items (found by position) and
    // leaves every list beside the group whose items it shows.
    b.ListBox2.UserClickItem(fresh);
    b.PageControl1.UserSelectPage(3);
    b.ListBox5.UserClickItem(0);
    EXPECT_EQ(b.Edit2.Text(), groups[0]);
    b.Edit2.UserSetText("Переименованная");
    b.ToolButton40.UserClick();
    groups[0] = "Переименованная";
    EXPECT_EQ(root.ReadLines(File("lb.txt")), groups);
    EXPECT_EQ(Group(0), source);
    for (ui::TListBox* l : {&b.ListBox22, &b.ListBox1, &b.ListBox2, &b.ListBox4, &b.ListBox5})
        EXPECT_EQ(l->Items()[0], "Переименованная") << l->Name;
    EXPECT_EQ(b.ListBox22.ItemIndex(), fresh);
    EXPECT_EQ(b.ListBox2.ItemIndex(), fresh);
    b.PageControl1.UserSelectPage(1);
    b.CheckListBox3.UserToggle(0);
    b.ToolButton26.UserClick();
    b.ToolButton23.UserClick();
    EXPECT_EQ(Group(fresh), Lines(sent.begin() + 1, sent.end())) << "saved into its own group, not the renamed one";
    EXPECT_EQ(Group(0), source);
    b.Hide();
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_P(GroupedBookTest, TheImportTabCopiesFromAnotherInstallationsBook) {
    TGroupedItemBook& b = Book();
    root.WriteLines("other\\lb.txt", {"Группа с пунктами", "Пустая группа"});
    root.WriteLines("other\\0.txt", {"Первый", "Второй", "Третий"});
    b.Show();
    b.PageControl1.UserSelectPage(2);
    b.Edit3.UserSetText(root.PathOf("missing"));
    b.ToolButton30.UserClick();
    EXPECT_EQ(host.LastMessage(), "Соединение не установлено, укажите правильный адрес");
    b.Edit3.UserSetText(root.PathOf("other"));
    b.ToolButton30.UserClick();
    EXPECT_EQ(ItemsOf(b.ListBox3), (Lines{"Группа с пунктами", "Пустая группа"}));
    b.ListBox3.UserClickItem(1);
    EXPECT_EQ(host.LastMessage(), "Схема в базе импортера отсутствует");
    EXPECT_EQ(b.CheckListBox4.Count(), 0);
    b.ListBox3.UserClickItem(0);
    b.ListBox4.UserClickItem(2);
    const Lines local = Group(2);
    b.CheckListBox4.UserToggle(1);
    b.ToolButton33.UserClick();  // "Отправить"
    b.CheckListBox4.UserDblClickItem(2);
    Lines expected = local;
    expected.push_back("Второй");
    expected.push_back("Третий");
    EXPECT_EQ(ItemsOf(b.CheckListBox5), expected);
    EXPECT_EQ(Group(2), local) << "nothing written before the save";
    b.ToolButton34.UserClick();  // "Сохранить"
    EXPECT_EQ(Group(2), expected);

    // The other book gone: its side emptied, the local list kept.
    sys::DeleteFile(root.PathOf("other\\lb.txt"));
    b.ListBox3.UserClickItem(0);
    EXPECT_EQ(host.LastMessage(), "Соединение прервано, попробуйте его восстановить");
    EXPECT_EQ(b.ListBox3.Count(), 0);
    EXPECT_EQ(b.CheckListBox4.Count(), 0);
    EXPECT_EQ(ItemsOf(b.CheckListBox5), expected);
    b.Hide();
}

INSTANTIATE_TEST_SUITE_P(Books, GroupedBookTest,
                         ::testing::Values(BookCase{"TForm600", "Anal"}, BookCase{"TForm700", "Ii"}),
                         [](const auto& info) { return std::string(info.param.folder); });

// ---------------------------------------------------------------- the reference trees

TEST_F(BooksTest, TheOperationNameLinkPicksFromTheCatalogueWithoutWaiting) {
    EXPECT_FALSE(Follow("y^3^"));
    TForm14& t = *Form14;
    ASSERT_TRUE(t.Visible());
    EXPECT_TRUE(host.ModalForms().empty()) << "shown without waiting";
    EXPECT_EQ(t.Tag, 2);
    EXPECT_TRUE(t.TabSheet1.TabVisible());
    EXPECT_FALSE(t.TabSheet2.TabVisible());
    EXPECT_EQ(t.PageControl1.ActivePage(), &t.TabSheet1);

    // Groups 5 to 9: code and category from their own files.
    const Path appendectomy = {"Общая хирургия", "Брюшная полость", "Червеобразный отросток", "Аппендэктомия"};
    ASSERT_NE(t.TreeView1.FindPath(appendectomy), nullptr);
    t.TreeView1.UserClickNode(t.TreeView1.FindPath(appendectomy));
    EXPECT_EQ(t.Edit6.Text(), "8.01.01");
    EXPECT_EQ(t.Edit10.Text(), "2");
    EXPECT_EQ(t.Edit1.Text(), "8.01.01 Аппендэктомия");
    // Groups 0 to 4: the code is the name's first six characters.
    t.TreeView1.UserClickNode(t.TreeView1.FindPath(
        {"Онкология", "А. СПИСОК ОСНОВНЫХ ТИПОВЫХ ХИРУРГИЧЕСКИХ ВМЕШАТЕЛЬСТВ", "Молочная железа",
         "01.002 Секторальная резекция молочной железы"}));
    EXPECT_EQ(t.Edit6.Text(), "01.002");
    EXPECT_EQ(t.Edit10.Text(), "1");
    EXPECT_EQ(t.Edit1.Text(), "01.002 Секторальная резекция молочной железы");
    // Not an operation: the three fields empty; a right click folds and empties.
    t.TreeView1.UserClickNode(t.TreeView1.FindPath({"Общая хирургия", "Брюшная полость"}));
    EXPECT_EQ(t.Edit1.Text() + t.Edit6.Text() + t.Edit10.Text(), "");
    t.TreeView1.UserClickNode(t.TreeView1.FindPath(appendectomy));
    t.TreeView1.UserClickNode(t.TreeView1.FindPath(appendectomy), ui::mbRight);
    EXPECT_EQ(t.Edit1.Text() + t.Edit6.Text() + t.Edit10.Text(), "");
    EXPECT_FALSE(t.TreeView1.Items().GetFirstNode()->Expanded());

    // The code index written beside the catalogue, one line per coded operation.
    const Lines positions = root.ReadLines("operation\\n.txt");
    const Lines stems = root.ReadLines("operation\\v.txt");
    ASSERT_EQ(positions.size(), stems.size());
    const int at = t.TreeView1.FindPath(appendectomy)->AbsoluteIndex();
    const auto line = std::find(positions.begin(), positions.end(), std::to_string(at));
    ASSERT_NE(line, positions.end());
    EXPECT_EQ(stems[static_cast<size_t>(line - positions.begin())], "8_0_|0|");

    // Nothing picked: nothing written, it stays. Then the pick goes into
    // the operation, which saves, and its edit page is written again.
    t.ToolButton1.UserClick();
    EXPECT_TRUE(t.Visible());
    EXPECT_TRUE(StandIn::Log().empty());
    W().WebBrowser1.Navigate(root.PathOf("help\\help_2.htm"));
    t.TreeView1.UserClickNode(t.TreeView1.FindPath(appendectomy));
    t.ToolButton1.UserClick();
    EXPECT_FALSE(t.Visible());
    EXPECT_EQ(StandIn::Log(), (Lines{"TForm65.ToolButton1 8.01.01 Аппендэктомия"}));
    EXPECT_EQ(Location(), EditUrl(-1));

    // The second opening reads no catalogue file again.
    root.WriteLines("operation\\8_0_.txt", {"Изменённая операция"});
    EXPECT_FALSE(Follow("y^3^"));
    EXPECT_NE(t.TreeView1.FindPath(appendectomy), nullptr);
    t.ToolButton2.UserClick();  // "Закрыть"
    EXPECT_FALSE(t.Visible());
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(BooksTest, InstitutionsKeepTheirOwnAddressesAndAnOpenerRetargetsThePicker) {
    // A district without institutions yet, and one whose address file is short.
    root.WriteLines("prof_lpu\\1.txt", {"Первый район", "Пустой район", "Третий район"});
    root.WriteLines("prof_lpu\\1_0_.txt", {"Больница 1", "Поликлиника 1"});
    root.WriteLines("prof_lpu\\2_0_.txt", {"Адрес больницы 1"});
    sys::DeleteFile(root.PathOf("prof_lpu\\1_1_.txt"));
    root.WriteLines("prof_lpu\\1_2_.txt", {"Больница 3"});
    root.WriteLines("prof_lpu\\2_2_.txt", {"Адрес больницы 3"});
    OpenOperationsBook(2);
    OpenInstitutionsBook(0);  // retargeted while on screen
    TForm14& t = *Form14;
    EXPECT_EQ(t.Tag, 0);
    EXPECT_FALSE(t.TabSheet1.TabVisible());
    EXPECT_EQ(t.PageControl1.ActivePage(), &t.TabSheet2);
    EXPECT_EQ(t.TreeView3.FindPath({"Ленинградская область", "Пустой район"})->Count(), 0);
    const auto pick = [&t](const Path& path) {
        t.TreeView3.UserClickNode(t.TreeView3.FindPath(path));
        return t.Edit3.Text() + " / " + t.Edit9.Text();
    };
    EXPECT_EQ(pick({"Ленинградская область", "Третий район", "Больница 3"}), "Больница 3 / Адрес больницы 3");
    EXPECT_EQ(pick({"Ленинградская область", "Первый район", "Поликлиника 1"}), "Поликлиника 1 / ");
    EXPECT_EQ(pick({"Ленинградская область", "Первый район"}), " / ");
    t.Hide();
}

TEST_F(BooksTest, AMissingCatalogueFileIsNamedAndTheNextOpeningBuildsTheTree) {
    const Lines subgroups = root.ReadLines("operation\\7.txt");
    sys::DeleteFile(root.PathOf("operation\\7.txt"));
    EXPECT_FALSE(Follow("y^3^"));
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_TRUE(Has(host.LastMessage(), "operation\\7.txt")) << host.LastMessage();
    EXPECT_EQ(Form14->TreeView1.Items().Count(), 0);
    EXPECT_FALSE(Form9->Visible()) << "the busy window closed";
    root.WriteLines("operation\\7.txt", subgroups);
    EXPECT_FALSE(Follow("y^3^"));
    EXPECT_NE(Form14->TreeView1.FindPath({"Общая хирургия", "Сердечно-сосудистая система", "Операции на венах"}),
              nullptr);
    Form14->Hide();
}

}  // namespace
}  // namespace wstest
