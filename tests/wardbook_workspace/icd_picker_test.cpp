// The ICD-10 picker: the installed trees against the analytics program's code
// tables, the tree by code loaded level by level, the search, the page of a
// code's texts, the correction of a name, the tree by clinic, and the insert
// into the two fields of every slot (holders stood in for).
#include "workspace_fixture.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/files/files.h"
#include "wardbook/editors/icd_picker.h"

namespace wstest {
namespace {

using namespace wardbook;

const char* const kHypertension = "Эссенциальная [первичная] гипертензия";

std::string CodeOf(const std::string& nodeText) {
    std::string code, name;
    SplitDiagnosis(nodeText, code, name);
    return code;
}

class IcdPickerTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        ui::Application->CreateForm(Form4);
        ui::Application->CreateForm(Form16);
    }
    TForm16& P() { return *Form16; }
    void ChooseLetter(const std::string& letter) { P().ListBox1.UserClickItem(P().ListBox1.Items().IndexOf(letter)); }
    // The code typed into the search box as the doctor types it.
    void Search(const std::string& code) {
        P().Edit1.UserSetText("");
        P().Edit1.UserType(code);
    }
    std::string SelectedText() { return P().TreeView1.Selected() ? P().TreeView1.Selected()->Text() : ""; }
    ui::TTreeNode* Root(const std::string& prefix) {
        for (const auto& r : P().TreeView1.Items().Roots())
            if (r->Text().rfind(prefix, 0) == 0) return r.get();
        return nullptr;
    }
    static Lines Children(const ui::TTreeNode* n) {
        Lines c;
        for (int i = 0; n && i < n->Count(); ++i) c.push_back(n->Item(i)->Text());
        return c;
    }
};

// ---------------------------------------------------------------- the installed trees

// Every code of both trees, read as the picker reads them, is a code of the
// analytics tables, in the class and block the tables give it.
TEST_F(IcdPickerTest, EveryCodeOfTheInstalledTreesIsInTheAnalyticsTablesWithItsClassAndBlock) {
    const std::string tables = "stat_all\\tallyscope\\Base\\";
    const Lines codes = root.ReadLines(tables + "КОД.txt");
    const Lines classOf = root.ReadLines(tables + "Наименование КЛАССА.txt");
    const Lines blockOf = root.ReadLines(tables + "Наименование БЛОКА.txt");
    // The class list: the 22 classes, then the five surgery groups of the
    // surgical parameters, which have no blocks.
    Lines classes = root.ReadLines(tables + "0.txt");
    ASSERT_EQ(classes.size(), 27u);
    classes.resize(22);
    ASSERT_EQ(classOf.size(), codes.size());
    ASSERT_EQ(blockOf.size(), codes.size());
    std::map<std::string, size_t> line;
    for (size_t i = 0; i < codes.size(); ++i) line.emplace(codes[i], i);
    std::map<std::string, std::string> classOfBlock;  // every block title names one class
    for (size_t c = 0; c < classes.size(); ++c)
        for (const std::string& b : root.ReadLines(tables + "0_" + std::to_string(c) + "_.txt"))
            EXPECT_TRUE(classOfBlock.emplace(b, classes[c]).second) << "two classes hold " << b;

    // By code: a letter's groups are the blocks, every code below one of them.
    std::set<std::string> byCode;
    std::set<std::string> blocksShown;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        SCOPED_TRACE(std::string(1, letter));
        TIcdLetter data;
        ASSERT_TRUE(ReadIcdLetter(std::string(1, letter), data));
        std::set<int> loaded;
        LoadWholeIcdLetter(data, P().TreeView1, loaded);
        EXPECT_EQ(P().TreeView1.Items().Count(), data.texts.Count()) << "every entry is in the tree";
        for (ui::TTreeNode* n = P().TreeView1.Items().GetFirstNode(); n; n = n->GetNext()) {
            std::string code, name;
            SplitDiagnosis(n->Text(), code, name);
            EXPECT_FALSE(name.empty()) << n->Text();
            ui::TTreeNode* block = n;
            while (block->Parent()) block = block->Parent();
            std::string range, blockTitle;
            SplitDiagnosis(block->Text(), range, blockTitle);
            if (n->Level() == 0) {
                EXPECT_TRUE(classOfBlock.count(blockTitle)) << blockTitle;
                blocksShown.insert(blockTitle);
                continue;
            }
            EXPECT_EQ(code[0], letter) << code;
            if (n->Level() == 2) EXPECT_EQ(code.rfind(CodeOf(n->Parent()->Text()) + ".", 0), 0u) << code;
            const auto at = line.find(code);
            ASSERT_NE(at, line.end()) << code << " is no code of the analytics tables";
            EXPECT_EQ(blockOf[at->second], blockTitle) << code;
            EXPECT_EQ(classOf[at->second], classOfBlock[blockTitle]) << code;
            byCode.insert(code);
        }
    }
    EXPECT_EQ(byCode.size(), codes.size()) << "the trees hold the whole list";
    EXPECT_EQ(blocksShown.size(), classOfBlock.size()) << "every block of every class";

    // By clinic: the classes, their blocks that hold codes, the codes.
    EXPECT_EQ(root.ReadLines("Base\\mkb_2\\0.txt"), classes);
    std::set<std::string> byClinic;
    for (size_t c = 0; c < classes.size(); ++c) {
        const Lines blocks = root.ReadLines("Base\\mkb_2\\0_" + std::to_string(c) + "_.txt");
        for (size_t b = 0; b < blocks.size(); ++b) {
            EXPECT_EQ(classOfBlock[blocks[b]], classes[c]) << blocks[b];
            const Lines block = root.ReadLines("Base\\mkb_2\\0_" + std::to_string(c) + "_" + std::to_string(b) + "_.txt");
            EXPECT_FALSE(block.empty()) << blocks[b];
            for (const std::string& text : block) {
                std::string code, name;
                SplitDiagnosis(text, code, name);
                const auto at = line.find(code);
                ASSERT_NE(at, line.end()) << code;
                EXPECT_EQ(blockOf[at->second], blocks[b]) << code;
                EXPECT_EQ(classOf[at->second], classes[c]) << code;
                byClinic.insert(code);
            }
        }
    }
    EXPECT_EQ(byClinic, byCode);
}

// ---------------------------------------------------------------- the tree by code

TEST_F(IcdPickerTest, ALetterShowsItsGroupsAndCategoriesAndAGroupItsSubcategoriesOnce) {
    EXPECT_EQ(P().Edit1.Text(), "F") << "the designed search text";
    ChooseLetter("I");
    EXPECT_EQ(P().Edit1.Text(), "I");
    ASSERT_GT(P().TreeView1.Items().Count(), 0);
    EXPECT_EQ(SelectedText(), "I00-I02|Острая ревматическая лихорадка");
    EXPECT_NE(root.ReadFile("Basehtm\\tmp.htm").find("Шифр диагноза: I00-I02"), std::string::npos);

    ui::TTreeNode* pressure = Root("I10-I15");
    ASSERT_NE(pressure, nullptr);
    EXPECT_EQ(Children(pressure)[0], std::string("I10|") + kHypertension);
    ui::TTreeNode* heart = pressure->Item(1);
    EXPECT_EQ(heart->Count(), 0) << "subcategories wait for their group";

    // A code of a level not loaded is not found (typing it finds its
    // category on the way); once its group is opened it is.
    Search("I11.9");
    EXPECT_EQ(SelectedText(), heart->Text());
    P().TreeView1.UserClickNode(pressure);
    EXPECT_EQ(P().Edit1.Text(), "I10-I15");
    const Lines subcategories = Children(heart);
    EXPECT_EQ(subcategories.size(), 2u);
    Search("i11.9");
    EXPECT_EQ(SelectedText(), subcategories[1]);
    EXPECT_EQ(P().Edit1.Text(), "I11.9");
    EXPECT_TRUE(pressure->Expanded() && heart->Expanded()) << "the code found is shown";

    // Its first category has no subcategories: opening the group again adds none twice.
    P().TreeView1.UserClickNode(pressure);
    EXPECT_EQ(Children(heart), subcategories);

    // The letter's last line is shown when its group is opened.
    TIcdLetter data;
    ASSERT_TRUE(ReadIcdLetter("I", data));
    const std::string last = data.texts[data.texts.Count() - 1];
    ui::TTreeNode* lastGroup = P().TreeView1.Items().Roots().back().get();
    P().TreeView1.UserClickNode(lastGroup);
    ASSERT_NE(FindIcdCode(P().TreeView1, CodeOf(last)), nullptr);
    EXPECT_EQ(FindIcdCode(P().TreeView1, CodeOf(last))->Text(), last);

    // A right click folds the whole tree.
    P().TreeView1.FullExpand();
    P().TreeView1.UserClickNode(pressure, ui::mbRight);
    for (const auto& r : P().TreeView1.Items().Roots()) EXPECT_FALSE(r->Expanded());
    // Another letter empties the tree; a letter without its files leaves it empty.
    sys::DeleteFile(root.PathOf("Base\\mkb\\J\\1.txt"));
    ChooseLetter("J");
    EXPECT_EQ(P().TreeView1.Items().Count(), 0);
    EXPECT_EQ(P().Edit1.Text(), "J");
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

// The symptoms and prescriptions of a code are the files of its own line of
// the letter, however many levels of the tree are loaded.
TEST_F(IcdPickerTest, ACodesTextsAreTheFilesOfItsLineAndThePageShowsThem) {
    ChooseLetter("I");
    Search("I10");
    ui::TTreeNode* hypertension = P().TreeView1.Selected();
    ASSERT_NE(hypertension, nullptr);
    const int line = EntryOfNode(hypertension);
    TIcdLetter data;
    ASSERT_TRUE(ReadIcdLetter("I", data));
    EXPECT_EQ(data.texts[line], hypertension->Text());
    const std::string symptoms = P().TextsFileOf(*hypertension);
    EXPECT_EQ(symptoms, root.PathOf("Base\\mkb\\I\\1\\" + std::to_string(line) + ".txt"));

    // Groups above it opened: the node moves down the tree, its file stays.
    const int before = hypertension->AbsoluteIndex();
    P().TreeView1.UserClickNode(Root("I00-I02"));
    P().TreeView1.UserClickNode(Root("I05-I09"));
    EXPECT_GT(hypertension->AbsoluteIndex(), before);
    EXPECT_EQ(P().TextsFileOf(*hypertension), symptoms);

    root.WriteLines("Base\\mkb\\I\\1\\" + std::to_string(line) + ".txt", {"Головная боль", "Шум в ушах"});
    P().TreeView1.UserClickNode(hypertension);
    EXPECT_EQ(P().Memo1.Text(), kHypertension) << "the name waits for a correction";
    P().ToolButton6.UserClick();
    EXPECT_TRUE(P().Panel3.Visible());
    EXPECT_EQ(P().ToolButton6.Caption(), "Скрыть");
    EXPECT_TRUE(P().ToolButton4.Enabled() && P().ToolButton5.Enabled());
    const std::string page = root.ReadFile("Basehtm\\tmp.htm");
    EXPECT_NE(page.find("<b>Симптомокомплекс</b>"), std::string::npos);
    EXPECT_NE(page.find("<p>Головная боль</p>\r\n<p>Шум в ушах</p>"), std::string::npos);
    EXPECT_EQ(P().WebBrowser1.LocationURL(), TForm16::DiagnosisPagePath());

    // "Назначение": the second folder, which has no file for it.
    P().ToolButton5.UserClick();
    EXPECT_EQ(P().TextsFileOf(*hypertension), root.PathOf("Base\\mkb\\I\\2\\" + std::to_string(line) + ".txt"));
    const std::string prescriptions = root.ReadFile("Basehtm\\tmp.htm");
    EXPECT_NE(prescriptions.find("Стандарты назначений"), std::string::npos);
    EXPECT_NE(prescriptions.find("Извините, информация готовится"), std::string::npos);
    P().ToolButton6.UserClick();
    EXPECT_FALSE(P().Panel3.Visible());
    EXPECT_FALSE(P().ToolButton4.Enabled());
}

TEST_F(IcdPickerTest, ACorrectedNameGoesToItsOwnLineOfTheLetterAndIsInserted) {
    StandIn& visit = StandIn::Of("TForm110");
    ui::TEdit& code = visit.Control<ui::TEdit>("Edit5");
    ui::TMemo& name = visit.Control<ui::TMemo>("Memo1");
    visit.Button("ToolButton159");
    ChooseLetter("I");
    Search("I10");
    P().ToolButton9.UserClick();
    ASSERT_TRUE(P().Panel2.Visible());
    // The search box names another code: the selected one is corrected.
    P().Edit1.UserSetText("I11");
    P().Memo1.UserSetText("Гипертоническая   болезнь\r\nбез поражения | сердца");
    P().ToolButton10.UserClick();
    const std::string corrected = "I10|Гипертоническая болезнь без поражения сердца ";
    EXPECT_EQ(SelectedText(), corrected);
    const Lines letter = root.ReadLines("Base\\mkb\\I\\2.txt");
    EXPECT_EQ(letter[EntryOfNode(P().TreeView1.Selected())], corrected);
    EXPECT_EQ(std::count(letter.begin(), letter.end(), corrected), 1);
    EXPECT_EQ(std::count_if(letter.begin(), letter.end(),
                            [](const std::string& l) { return l.rfind("I11|Гипертензивная", 0) == 0; }),
              1)
        << "the code typed keeps its name";

    // An empty name is refused.
    P().Memo1.UserSetText("  ");
    P().ToolButton10.UserClick();
    EXPECT_EQ(host.LastMessage(), "Введите название диагноза");
    EXPECT_EQ(root.ReadLines("Base\\mkb\\I\\2.txt"), letter);

    host.OnModal("TForm16", [](ui::TForm&) { Form16->ToolButton2.UserClick(); });
    P().Tag = 2;
    P().ShowModal();
    EXPECT_EQ(code.Text(), "I10");
    EXPECT_EQ(name.Text(), "Гипертоническая болезнь без поражения сердца ");
}

// ---------------------------------------------------------------- the tree by clinic and the insert

TEST_F(IcdPickerTest, TheClinicTreeLoadsOnceAndOnlyItsCodesAreInserted) {
    StandIn& card = StandIn::Of("TForm15");
    ui::TEdit& code = card.Control<ui::TEdit>("Edit119");
    ui::TEdit& name = card.Control<ui::TEdit>("Edit118");
    card.Button("ToolButton2");
    P().Tag = 4;
    host.OnModal("TForm16", [this](ui::TForm&) {
        P().PageControl1.UserSelectPage(1);
        ASSERT_EQ(P().TreeView2.Items().Roots().size(), 22u);
        ui::TTreeNode* breathing = P().TreeView2.FindPath({"Болезни органов дыхания"});
        ASSERT_NE(breathing, nullptr);
        P().TreeView2.UserClickNode(breathing);
        EXPECT_EQ(P().StatusBar1.Panels(0).Text(), "Болезни органов дыхания");
        P().ToolButton2.UserClick();  // a class is no diagnosis
        EXPECT_EQ(host.LastMessage(), "Выберите диагноз");
        ui::TTreeNode* block = breathing->Item(0);
        P().TreeView2.UserClickNode(block);
        ASSERT_GT(block->Count(), 0);
        const int codes = block->Count();
        P().TreeView2.UserClickNode(block);
        EXPECT_EQ(block->Count(), codes) << "loaded once";
        P().TreeView2.UserClickNode(block->Item(0));
        EXPECT_EQ(P().Edit1.Text(), "J00");
        EXPECT_EQ(P().Edit2.Text(), "Острый назофарингит (насморк)");
        P().TreeView2.UserClickNode(block->Item(0), ui::mbRight);
        EXPECT_EQ(P().Edit1.Text() + P().Edit2.Text() + P().StatusBar1.Panels(0).Text(), "");
        P().ToolButton2.UserClick();
    });
    P().ShowModal();
    EXPECT_EQ(code.Text(), "J00");
    EXPECT_EQ(name.Text(), "Острый назофарингит (насморк)");
    EXPECT_EQ(P().Caption(), "Диагноз (МКБ10) - Диагноз основного заболевания");

    // The tab stays; its tree is not read again (a missing file would say so).
    sys::DeleteFile(root.PathOf("Base\\mkb_2\\0.txt"));
    P().PageControl1.UserSelectPage(0);
    P().PageControl1.UserSelectPage(1);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(IcdPickerTest, AMissingClinicFileIsNamedAndNothingIsPicked) {
    sys::DeleteFile(root.PathOf("Base\\mkb_2\\0_9_.txt"));
    P().PageControl1.UserSelectPage(1);
    EXPECT_EQ(P().TreeView2.Items().Count(), 0);
    ASSERT_EQ(host.Errors().size(), 1u);
    std::string shown = root.PathOf("Base\\mkb_2\\0_9_.txt");
    std::replace(shown.begin(), shown.end(), '/', '\\');
    EXPECT_EQ(host.Errors()[0], "Нет файла справочника " + shown);

    // Nothing picked on the code tab either: the picker stays open.
    P().PageControl1.UserSelectPage(0);
    host.OnModal("TForm16", [](ui::TForm& f) {
        Form16->ToolButton2.UserClick();
        EXPECT_TRUE(f.InModal());
        Form16->ToolButton1.UserClick();
    });
    P().ShowModal();
    EXPECT_EQ(host.LastMessage(), "Выберите диагноз");
}

// One slot as the picker's table gives it.
struct DiagnosisSlot {
    int slot;
    const char* form;  // nullptr: a slot the picker does not list
    const char* code;
    const char* name;  // nullptr: code and name in one edit
    const char* trigger;
    const char* writer;
    int anchor;
};

TEST_F(IcdPickerTest, EverySlotWritesItsCodeAndNameSavesAndReturns) {
    const char* none = nullptr;
    const char* E = "TForm10";
    const std::vector<DiagnosisSlot> slots = {
        {0, none, none, none, none, none, -1},
        {1, none, none, none, none, none, -1},
        {2, "TForm110", "Edit5", "Memo1", "ToolButton159", none, 7},
        {3, "TForm13", "Edit119", "Edit118", none, none, -1},
        {4, "TForm15", "Edit119", "Edit118", "ToolButton2", none, 1},
        {5, "TForm15", "Edit2", "Edit1", "ToolButton2", none, 1},
        {6, "TForm27", "Edit5", "Edit4", none, none, -1},
        {7, "TForm27", "Edit2", "Edit1", none, none, -1},
        {8, "TForm30", "Edit5", "Edit4", none, none, -1},
        {9, "TForm30", "Edit2", "Edit1", none, none, -1},
        {10, "TForm39", "Edit119", "Edit118", none, none, -1},
        {11, "TForm40", "Edit12", "Edit11", none, none, -1},
        {12, "TForm43", "Edit12", "Edit1", none, none, -1},
        {13, E, "Edit64", "Memo39", "ToolButton159", none, 1},
        {14, "TForm50", "Edit86", none, none, none, -1},
        {15, E, "Edit87", "Memo52", "ToolButton159", none, 10},
        {16, E, "Edit88", "Memo53", "ToolButton159", none, 10},
        {17, E, "Edit89", "Memo54", "ToolButton159", none, 10},
        {18, "TForm64", "Edit7", "Edit8", none, none, -1},
        {19, "TForm65", "Edit133", "Edit90", "ToolButton1", none, 1},
        {20, "TForm65", "Edit134", "Edit91", "ToolButton1", none, 1},
        {21, "TForm74", "Edit2", "Edit3", none, none, -1},
        {22, "TForm5", "Edit120", "Edit34", none, none, -1},
        {23, none, none, none, none, none, -1},
    };
    ChooseLetter("I");
    Search("I10");
    const std::string away = root.PathOf("help\\help_2.htm");
    for (const DiagnosisSlot& s : slots) {
        SCOPED_TRACE("slot " + std::to_string(s.slot));
        ui::TComponent* codeBox = nullptr;
        ui::TComponent* nameBox = nullptr;
        if (s.form) {
            StandIn& holder = StandIn::Of(s.form);
            codeBox = &holder.Control<ui::TEdit>(s.code);
            if (s.name && std::string(s.name).rfind("Memo", 0) == 0) {
                auto& memo = holder.Control<ui::TMemo>(s.name);
                memo.SetText("прежний\r\nдиагноз");
                nameBox = &memo;
            } else if (s.name) {
                nameBox = &holder.Control<ui::TEdit>(s.name);
            }
            if (s.trigger) holder.Button(s.trigger, [codeBox, nameBox] {
                return TextOf(*codeBox) + "|" + (nameBox ? TextOf(*nameBox) : "");
            });
        }
        W().WebBrowser1.Navigate(away);
        StandIn::Log().clear();
        P().Tag = s.slot;
        host.OnModal("TForm16", [](ui::TForm&) { Form16->ToolButton2.UserClick(); });
        P().ShowModal();
        EXPECT_FALSE(P().Visible()) << "the picker closes";
        if (codeBox && nameBox) {
            EXPECT_EQ(TextOf(*codeBox), "I10");
            EXPECT_EQ(TextOf(*nameBox), kHypertension);
        } else if (codeBox) {
            EXPECT_EQ(TextOf(*codeBox), std::string("I10 ") + kHypertension);
        }
        Lines log;
        if (s.trigger) log.push_back(std::string(s.form) + "." + s.trigger + " I10|" + kHypertension);
        if (s.writer) log.push_back(s.writer);
        EXPECT_EQ(StandIn::Log(), log);
        EXPECT_EQ(Location(), s.trigger ? EditUrl(s.anchor) : away);
    }
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
