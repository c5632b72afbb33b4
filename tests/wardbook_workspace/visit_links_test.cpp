// Every "я" link of the visit edit page end to end: the link clicked on the
// page the workspace shows, the editor played as the doctor would, then the
// value found in d.txt on its line, on the rewritten edit and view pages,
// and the browser back at the field's anchor.
#include "workspace_fixture.h"

#include <functional>
#include <set>

#include "common/records.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/direction_pickers.h"
#include "wardbook/editors/next_visit_popup.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/editors/visit_popups.h"
#include "wardbook/editors/visit_tables.h"
#include "wardbook/shell/command_links.h"

namespace wstest {
namespace {

using namespace wardbook;

struct LinkCase {
    int number;
    const char* form;                            // the editor the link opens
    std::function<void()> play;                  // the doctor in that editor
    std::vector<std::pair<int, std::string>> lines;  // d.txt lines afterwards
    std::vector<std::string> shown;              // in both pages' text afterwards
    int anchor;                                  // -1: the page's top
};

void Text(const std::string& text) {
    Form21->Memo1.SetText(text);
    Form21->ToolButton1.UserClick();  // "Закрыть" inserts
}

// The cases in the order a doctor might fill a visit; each one's values are
// checked after its own step, so later steps also show the earlier ones stay.
std::vector<LinkCase> Cases() {
    return {
        {1, nullptr, {}, {{8, "первая "}}, {"первая"}, -1},
        {3, "TForm21", [] { Text("аллергий нет"); }, {{7, "аллергий нет "}}, {"аллергий нет"}, 2},
        {6, "TForm21", [] { Text("кашель"); }, {{8, "кашель "}}, {"кашель"}, 3},
        {9, "TForm21", [] { Text("зев гиперемирован"); }, {{9, "зев гиперемирован "}}, {"зев гиперемирован"}, 4},
        {12, "TForm21", [] { Text("без особенностей"); }, {{10, "без особенностей "}}, {"без особенностей"}, 5},
        {15, "TForm21", [] { Text("прочее"); }, {{11, "прочее "}}, {"прочее"}, 6},
        {200, "TForm35", [] { Form35->MaskEdit2.UserSetText("10:15"); }, {{24, "10:15"}},
         {"Время начала осмотра 10:15"}, -1},
        {300, "TForm35", [] { Form35->MaskEdit2.UserSetText("10:40"); }, {{27, "10:40"}},
         {"Время окончания осмотра 10:40"}, -1},
        {2, "TForm61",
         [] {
             Form61->Edit103.UserSetText("37,2");
             Form61->Edit104.UserSetText("130");
             Form61->Edit105.UserSetText("85");
             Form61->Edit106.UserSetText("90");
             Form61->ToolButton1.UserClick();
         },
         {{15, "0@0@37,2@130@85@90@ "}}, {"37,2 130/85 90"}, -1},
        {20, "TForm54",
         [] {
             Form54->RadioGroup5.UserSelect(0);
             Form54->RadioGroup6.UserSelect(3);
             Form54->CheckListBox4.UserToggle(1);
             Form54->CheckListBox6.UserToggle(0);
             Form54->CheckListBox5.UserToggle(2);
             Form54->Edit56.UserSetText("8");
             Form54->Edit57.UserSetText("20");
             Form54->ToolButton1.UserClick();
         },
         {{14, "0@3@0@1@0@8@20@1@0@0@0@0@1@ "}}, {}, 7},
        {23, "TForm55",
         [] {
             Form55->RadioGroup8.UserSelect(2);
             Form55->RadioGroup3.UserSelect(1);
             Form55->ToolButton1.UserClick();
         },
         {{15, "2@1@37,2@130@85@90@ "}}, {"Низкокалорийная диета. Стол 9"}, 8},
        {25, "TForm56",
         [] {
             Form56->ListBox22.UserDblClickItem(0);  // the whole group
             Form56->ToolButtonInsert.UserClick();
         },
         {{16, "Общий анализ крови@Общий анализ мочи@Анализ кала на яйца глистов@ "}},
         {"Общий анализ мочи"}, 8},
        {27, "TForm57",
         [] {
             Form57->Edit62.UserSetText("ЭКГ");
             Form57->ButtonAdd.UserClick();
             Form57->ToolButtonInsert.UserClick();
         },
         {{18, "ЭКГ@ "}}, {"ЭКГ"}, 9},
        {29, "TForm58",
         [] {
             Form58->Edit67.UserSetText("Эналаприл");
             Form58->Edit68.UserSetText("10 мг");
             Form58->Edit69.UserSetText("2 раза");
             Form58->Button1.UserClick();
             Form58->ToolButton1.UserClick();
         },
         {{17, "Эналаприл@10@2@^ "}}, {"Эналаприл"}, 9},
        {391, "TForm64",
         [] {
             Form64->Edit7.UserSetText("I10");
             Form64->Edit8.UserSetText("Гипертоническая болезнь");
             Form64->ToolButtonAdd.UserClick();
             Form64->ToolButtonInsert.UserClick();
         },
         {{31, "I10&Гипертоническая болезнь&@"}}, {"Сопутствующие диагнозы", "I10 Гипертоническая болезнь"}, 6},
        {390, "TForm36",
         [] {
             Form36->ComboBox1.UserSelect(1);
             Form36->ToolButton1.UserClick();
         },
         {{26, "Клинический диагноз"}}, {}, 7},
        {500, "TForm52",
         [] {
             Form52->Edit6.UserSetText("АБ");
             Form52->Edit12.UserSetText("123456");
             Form52->Edit11.UserSetText("Метформин");
             Form52->Edit4.UserSetText("2");
             Form52->ToolButtonAdd.UserClick();
             Form52->ToolButtonInsert.UserClick();
         },
         {{29, "АБ&123456&Метформин&2&@"}}, {"Льготные рецепты", "1 АБ 123456 Метформин 2"}, 14},
        {31, "TForm62",
         [] {
             Form62->CheckListBox15.UserToggle(1);
             Form62->ToolButton1.UserClick();
         },
         {{19, "1^"}}, {"Врачи специалисты Невролог"}, 13},
        // The recommendations' text links come with the plan switched on.
        {202, "TForm71", [] { Form71->CheckBox1.UserClick(); }, {{22, "1"}}, {}, 10},
        {302, "TForm21", [] { Text("наблюдение"); }, {{25, "наблюдение "}}, {"Рекомендации наблюдение"}, 6},
        {204, "TForm71", [] { Form71->CheckBox1.UserClick(); }, {{21, "1"}}, {}, -1},
        {401, "TForm70",
         [] {
             Form70->CheckBox2.UserClick();
             Form70->CheckListBox8.UserToggle(0);
             Form70->CheckListBox18.UserToggle(1);
             Form70->CheckBox34.UserClick();  // off again: 204 set it
             Form70->ToolButton1.UserClick();
         },
         {{40, "1"}, {32, "Внутримышечная инъекция&"}, {38, "Против гриппа&"}, {21, "0"}},
         {"Манипуляции Внутримышечная инъекция"}, 10},
        {400, "TForm51",
         [] {
             Form51->MaskEdit6.UserSetText("22.03.24");
             Form51->CheckBox3.UserClick();
             Form51->ToolButton1.UserClick();
         },
         {{28, "22.03.24"}, {30, "1"}}, {"Дата явки 22.03.24"}, 16},
    };
}

// The "я" rows whose editors other pieces of work build and test (templates,
// diagnosis, doctor), and the rows that only reload the visit or do nothing.
const std::set<int> kOthers = {0, 4, 7, 10, 13, 16, 301, 19, 30};
const std::set<int> kReloadsAndNothing = {5, 8, 11, 14, 17, 18, 21, 22, 24, 26, 28, 201, 203};
const std::set<int> kJoinedTexts = {7, 8, 9, 10, 11, 12, 25};
// Links the Part keeps off the edit page: they arrive only as navigations.
const std::set<int> kNotOnThePage = {20, 204};

class VisitLinksTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        Start();
        PutEntry(0, 0, "01.03.24", VisitRecord("первая"));
        PutEntry(0, 1, "02.03.24", VisitRecord("вторая"));
        ShowVisit(1);
    }
    std::string ViewText() const { return web::PlainText(root.ReadFile("Basehtm\\2024\\0\\dnevnic_1_.htm")); }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(VisitLinksTest, EveryLinkFillsItsLineAndBothPagesAndReturnsToItsAnchor) {
    web::PageReader page(W().WebBrowser1);
    std::set<int> covered;
    for (const LinkCase& c : Cases()) {
        const std::string link = "я^" + std::to_string(c.number) + "^";
        SCOPED_TRACE(link);
        covered.insert(c.number);
        if (c.form) host.OnModal(c.form, [&c](ui::TForm&) { c.play(); });
        const size_t modals = host.ModalForms().size();
        W().WebBrowser1.Navigate(EditPagePath());
        ASSERT_EQ(page.HasHref(link), kNotOnThePage.count(c.number) == 0);
        const bool wentOn = page.HasHref(link) ? page.ClickHref(link) : Follow(link);
        EXPECT_FALSE(wentOn) << "not taken for a command";
        if (c.form) {
            ASSERT_EQ(host.ModalForms().size(), modals + 1);
            EXPECT_EQ(host.ModalForms().back(), c.form);
        }
        const Lines record = Record(0, 1);
        ASSERT_EQ(record.size(), 41u);
        for (const auto& [line, value] : c.lines) {
            const std::string& stored = record[static_cast<size_t>(line)];
            // Joined texts end in the blank of each save; the rest stand exact.
            EXPECT_EQ(kJoinedTexts.count(line) ? common::SqueezeDoubleBlanks(stored) : stored, value)
                << "line " << line;
        }
        for (const std::string& part : c.shown) {
            EXPECT_TRUE(Has(EditPageText(), part)) << "edit page: " << part;
            EXPECT_TRUE(Has(ViewText(), part)) << "view page: " << part;
        }
        EXPECT_EQ(Location(), EditUrl(c.anchor));
        EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    }
    EXPECT_EQ(Record(0, 0)[8], "первая") << "the entry before is left as it was";

    // Every "я" number the dispatcher knows is played here or elsewhere.
    for (const auto& [code, number] : ListedCommands()) {
        if (code != "я") continue;
        EXPECT_TRUE(covered.count(number) || kOthers.count(number) || kReloadsAndNothing.count(number))
            << "я^" << number << "^ is tested nowhere";
    }
}

}  // namespace
}  // namespace wstest
