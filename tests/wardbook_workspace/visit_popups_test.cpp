// The visit record's field popups. Every "я" link of the visit edit page end
// to end: the link clicked on the page the workspace shows, the editor
// played as the doctor would, then the value found in d.txt on its line, on
// the rewritten edit and view pages, and the browser back at the field's
// anchor. Then each popup's own rules, and the popups that write into other
// holders, against stand-ins of those forms.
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
#include "wardbook/pages/page_frame.h"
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
         {{17, "Эналаприл@10 мг@2 раза@^ "}}, {"Эналаприл"}, 9},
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

class VisitPopupTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        StartOnTheSecondOfTwoVisits();
    }
    std::string ViewText() const { return web::PlainText(root.ReadFile("Basehtm\\2024\\0\\dnevnic_1_.htm")); }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    // The link clicked on the edit page (or, for the two the page leaves
    // out, arriving as a navigation) with the editor played by play.
    void Link(int number, const char* form, const std::function<void()>& play) {
        const std::string link = "я^" + std::to_string(number) + "^";
        host.OnModal(form, [&play](ui::TForm&) { play(); });
        W().WebBrowser1.Navigate(EditPagePath());
        web::PageReader page(W().WebBrowser1);
        EXPECT_FALSE(page.HasHref(link) ? page.ClickHref(link) : Follow(link)) << link;
    }
    // A visit record with the lines given replaced.
    void PutVisit(const std::vector<std::pair<int, std::string>>& lines) {
        Lines r = VisitRecord("вторая");
        for (const auto& [line, value] : lines) r[static_cast<size_t>(line)] = value;
        PutEntry(0, 1, "02.03.24", r);
        ShowVisit(1);
    }
};

TEST_F(VisitPopupTest, EveryLinkFillsItsLineAndBothPagesAndReturnsToItsAnchor) {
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

// ---------------------------------------------------------------- the popups' own rules

Lines ItemsOf(const ui::TCustomListControl& list) { return list.Items().List().Items(); }

Lines Checked(const ui::TCheckListBox& list) {
    Lines out;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Checked(i)) out.push_back(list.Items()[i]);
    return out;
}

TEST_F(VisitPopupTest, RegimeShowsTheVisitsRegimeAndARegimeWithoutRefinementsStoresMinusOne) {
    PutVisit({{14, "1@4@1@0@1@8@20@0@1@0@1@0@0@ "}});
    Link(20, "TForm54", [] {
        TForm54& p = *Form54;
        EXPECT_EQ(p.Tag, 1);
        EXPECT_EQ(p.RadioGroup5.ItemIndex(), 1);
        EXPECT_EQ(p.RadioGroup6.Count(), 6) << "the groups of enhanced observation";
        EXPECT_EQ(p.RadioGroup6.ItemIndex(), 4);
        EXPECT_EQ(Checked(p.CheckListBox4), (Lines{"артериального давления", "температуры"}));
        EXPECT_EQ(Checked(p.CheckListBox6), (Lines{"Постоянное наблюдение"}));
        EXPECT_EQ(Checked(p.CheckListBox5), (Lines{"Питанием"}));
        EXPECT_EQ(p.Edit56.Text(), "8");
        EXPECT_EQ(p.Edit57.Text(), "20");
        p.RadioGroup5.UserSelect(3);
        EXPECT_EQ(p.RadioGroup6.Count(), 0);
        p.SpeedButton2.UserClick();  // invert the measures
        p.SpeedButton3.UserClick();  // all of the observation
        p.Edit56.UserSetText("");
        p.ToolButton1.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[14], "3@-1@0@1@0@ @20@0@1@0@1@1@1@ ");
    EXPECT_EQ(Location(), EditUrl(7)) << "an anchor the page does not carry: its top shows";

    // Under another slot the insert does nothing and the popup stays.
    Form54->Tag = 0;
    host.OnModal("TForm54", [](ui::TForm& f) {
        Form54->ToolButton1.UserClick();
        EXPECT_TRUE(f.InModal());
        Form54->ToolButton2.UserClick();
    });
    Form54->ShowModal();
    EXPECT_EQ(Record(0, 1)[14], "3@-1@0@1@0@ @20@0@1@0@1@1@1@ ");
}

TEST_F(VisitPopupTest, DietOffersTheTablesOfItsGroupAndTheHighProteinDietHasOne) {
    PutVisit({{15, "1@1@36,6@120@80@72@ "}});
    Link(23, "TForm55", [] {
        TForm55& p = *Form55;
        EXPECT_EQ(ItemsOf(p.RadioGroup8), (Lines{"Основной вариант", "Щадящая диета", "Низкокалорийная диета",
                                                 "Низкобелковая диета", "Высокобелковая диета"}));
        EXPECT_EQ(p.RadioGroup8.ItemIndex(), 1);
        EXPECT_EQ(ItemsOf(p.RadioGroup3), (Lines{"Щадящая диета. Стол 1", "Щадящая диета. Стол 4"}));
        EXPECT_EQ(p.RadioGroup3.ItemIndex(), 1);
        p.RadioGroup8.UserSelect(0);
        EXPECT_EQ(p.RadioGroup3.Count(), 10);
        p.RadioGroup8.UserSelect(4);
        EXPECT_EQ(ItemsOf(p.RadioGroup3), (Lines{"Высокобелковая диета. Стол 5п(Iвар)"}));
        p.ToolButton1.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[15], "4@0@36,6@120@80@72@ ");
    EXPECT_TRUE(Has(EditPageText(), "Высокобелковая диета. Стол 5п(Iвар)"));
    EXPECT_EQ(Location(), EditUrl(8));

    Form55->Tag = 2;
    host.OnModal("TForm55", [](ui::TForm& f) {
        Form55->RadioGroup8.UserSelect(2);
        Form55->ToolButton1.UserClick();
        EXPECT_TRUE(f.InModal());
    });
    Form55->ShowModal();
    EXPECT_EQ(Record(0, 1)[15], "4@0@36,6@120@80@72@ ");
}

TEST_F(VisitPopupTest, StoredChoicesThatNameNoItemOpenAsNoneAndSaveCleanly) {
    // A refinement and a diet table past their lists, as a damaged file has them.
    PutVisit({{14, "0@9@0@0@0@ @ @0@0@0@0@0@0@ "}, {15, "2@7@36,6@120@80@72@ "}});
    EXPECT_EQ(Visits().RadioGroup6.ItemIndex(), -1);
    EXPECT_EQ(Visits().RadioGroup3.ItemIndex(), -1);
    Link(20, "TForm54", [] {
        EXPECT_EQ(Form54->RadioGroup5.ItemIndex(), 0);
        EXPECT_EQ(Form54->RadioGroup6.ItemIndex(), -1);
        Form54->ToolButton1.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[14], "0@-1@0@0@0@ @ @0@0@0@0@0@0@ ");
    Link(23, "TForm55", [] {
        EXPECT_EQ(Form55->RadioGroup8.ItemIndex(), 2);
        EXPECT_EQ(Form55->RadioGroup3.ItemIndex(), 0) << "the group's first table, as for a new choice";
        Form55->ToolButton1.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[15], "2@0@36,6@120@80@72@ ");
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(VisitPopupTest, IndicatorsRefuseWhatIsNoNumberAndWriteNothing) {
    struct Case {
        const char* temperature;
        const char* pulse;
        const char* refused;  // nullptr: stored
    };
    const std::vector<Case> cases = {
        {"36,6а", "72", "Поле «Температура»: «36,6а» не число. Введите число или оставьте поле пустым."},
        {"36@6", "72", "Поле «Температура»: «36@6» не число. Введите число или оставьте поле пустым."},
        {"37", "7,2", "Поле «Пульс»: «7,2» не число. Введите число или оставьте поле пустым."},
        {",5", "72", "Поле «Температура»: «,5» не число. Введите число или оставьте поле пустым."},
        {" 36.6 ", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temperature);
        const Lines before = Record(0, 1);
        bool stayed = false;
        Link(2, "TForm61", [&] {
            Form61->Edit103.UserSetText(c.temperature);
            Form61->Edit106.UserSetText(c.pulse);
            Form61->ToolButton1.UserClick();
            stayed = Form61->InModal();
        });
        if (c.refused) {
            EXPECT_EQ(host.LastMessage(), c.refused);
            EXPECT_TRUE(stayed);
            EXPECT_EQ(Record(0, 1), before);
        } else {
            EXPECT_FALSE(stayed);
            EXPECT_EQ(Record(0, 1)[15], "0@0@36.6@120@80@@ ");
        }
    }
}

TEST_F(VisitPopupTest, TimeIsWrittenWhenThePopupClosesAndAnImpossibleTimeIsRefused) {
    struct Case {
        const char* typed;
        const char* stored;  // nullptr: refused, the stored time stays
    };
    const std::vector<Case> cases = {
        {"", "  :  "}, {" 8:05", " 8:05"}, {"23:59", "23:59"}, {"24:00", nullptr},
        {"12:60", nullptr}, {"12:5", nullptr}, {"  :30", nullptr}, {"07:45", "07:45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string before = Record(0, 1)[27];
        host.ClearMessages();
        Link(300, "TForm35", [&] {
            EXPECT_EQ(Form35->MaskEdit2.Text(), before.empty() ? "  :  " : before);
            Form35->MaskEdit2.UserSetText(c.typed);
            Form35->UserCloseBox();
        });
        if (c.stored) {
            EXPECT_TRUE(host.Messages().empty()) << host.LastMessage();
            EXPECT_EQ(Record(0, 1)[27], c.stored);
            EXPECT_EQ(Location(), EditUrl(-1));
        } else {
            EXPECT_EQ(host.LastMessage().substr(0, 7), "Время «");
            EXPECT_EQ(Record(0, 1)[27], before);
        }
    }
    // A slot the popup does not list writes nothing.
    Form35->Tag = 7;
    host.OnModal("TForm35", [](ui::TForm&) { Form35->MaskEdit2.UserSetText("11:11"); });
    Form35->ShowModal();
    EXPECT_NE(Record(0, 1)[24], "11:11");
    EXPECT_NE(Record(0, 1)[27], "11:11");
}

TEST_F(VisitPopupTest, SignatureFlagsAreWrittenByEveryCloseOfTheirSlot) {
    Link(202, "TForm71", [] {
        EXPECT_EQ(Form71->Caption(), "План ведения больного");
        EXPECT_EQ(Form71->CheckBox1.Caption(), "План ведения больного");
        Form71->CheckBox1.UserClick();
        Form71->UserCloseBox();
    });
    EXPECT_EQ(Record(0, 1)[22], "1");
    EXPECT_EQ(Location(), EditUrl(10));
    EXPECT_TRUE(web::PageReader(W().WebBrowser1).HasHref("я^302^")) << "the page was written again";

    Link(204, "TForm71", [] {
        EXPECT_EQ(Form71->Caption(), "Подпись заведующего отделением");
        EXPECT_EQ(Form71->CheckBox1.Caption(), "Подпись заведующего отделением");
        EXPECT_FALSE(Form71->CheckBox1.Checked());
        Form71->CheckBox1.UserClick();
        Form71->ToolButton1.UserClick();  // "Закрыть"
    });
    EXPECT_EQ(Record(0, 1)[21], "1");
    EXPECT_EQ(Record(0, 1)[22], "1");
    EXPECT_EQ(Location(), EditUrl(-1));

    Form71->Tag = 5;
    host.OnModal("TForm71", [](ui::TForm&) { Form71->CheckBox1.UserClick(); });
    Form71->ShowModal();
    EXPECT_EQ(Record(0, 1)[21], "1");
    EXPECT_EQ(Record(0, 1)[22], "1");
}

TEST_F(VisitPopupTest, SpecialistsAndDiaryDataStoreTheirTicksInItemOrder) {
    Link(31, "TForm62", [] {
        Form62->ToolButton2.UserClick();  // "Выделить все"
        Form62->CheckListBox15.UserToggle(1);
        Form62->CheckListBox15.UserToggle(4);
        Form62->ToolButton3.UserClick();  // "Инвертировать": 1 and 4 are left
        Form62->ToolButton1.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[19], "1^4^");
    EXPECT_EQ(Location(), EditUrl(13));

    Link(401, "TForm70", [this] {
        TForm70& p = *Form70;
        EXPECT_EQ(ItemsOf(p.CheckListBox10), ItemsOf(Visits().CheckListBox10)) << "the holder's items";
        p.CheckListBox9.UserToggle(2);
        p.CheckListBox9.UserToggle(0);
        p.SpeedButton7.UserClick();  // every ambulance item
        p.SpeedButton8.UserClick();  // and inverted again: none
        p.SpeedButton11.UserClick();
        p.CheckBox2.UserClick();
        p.ToolButton1.UserClick();
    });
    const Lines r = Record(0, 1);
    EXPECT_EQ(r[33], "Измерение артериального давления&Контроль уровня глюкозы крови&");
    EXPECT_EQ(r[35], "") << "no checked item gives an empty line";
    EXPECT_EQ(r[37], "По поводу острых заболеваний&По поводу обострений хронических&");
    EXPECT_EQ(r[40], "1");
    EXPECT_TRUE(Has(EditPageText(), "Наблюдения Измерение артериального давления Контроль уровня глюкозы крови"));
}

TEST_F(VisitPopupTest, PrivilegedPrescriptionsNumberFromOneAndTakeTheDrugFromThePicker) {
    PutVisit({{29, "АА&1&Метформин&1&@ББ&2&Эналаприл&3&@ВВ&3&Аспирин&1&@"}});
    Link(500, "TForm52", [this] {
        TForm52& t = *Form52;
        EXPECT_EQ(ItemsOf(t.CheckListBox1), (Lines{"1", "2", "3"}));
        t.CheckListBox1.UserToggle(1);
        t.ToolButtonDelete.UserClick();
        EXPECT_EQ(ItemsOf(t.CheckListBox1), (Lines{"1", "2"}));
        EXPECT_EQ(t.Edit11.Text(), "Аспирин");

        // The picker gives the first name of its list, or an empty entry.
        host.OnModal("TForm58", [](ui::TForm&) {
            EXPECT_EQ(Form58->Tag, 2);
            Form58->Edit67.UserSetText("Инсулин");
            Form58->Button1.UserClick();
            Form58->ToolButton1.UserClick();
        });
        t.ToolButton31.UserClick();
        EXPECT_EQ(t.Edit11.Text(), "Инсулин");
        host.OnModal("TForm58", [](ui::TForm&) {
            Form58->CheckListBox12.UserToggle(0);
            Form58->Button3.UserClick();  // "Удалить": the list is empty
            Form58->ToolButton1.UserClick();
        });
        t.ToolButton31.UserClick();
        EXPECT_EQ(t.Edit11.Text(), "");
        t.ToolButtonInsert.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[29], "АА&1&Метформин&1&@ВВ&3&Аспирин&1&@");
    EXPECT_EQ(Location(), EditUrl(14));
}

TEST_F(VisitPopupTest, DirectionPickersAddGroupsAfterTheVisitsEntriesInOrder) {
    PutVisit({{16, "Ферритин@СРБ@ "}});
    Link(25, "TForm56", [] {
        TForm56& p = *Form56;
        EXPECT_EQ(ItemsOf(p.CheckListBox25), (Lines{"Ферритин", "СРБ"}));
        EXPECT_EQ(p.CheckListBox3.Count(), 0) << "the opener empties the item list";
        p.ListBox22.UserClickItem(1);
        EXPECT_EQ(Checked(p.CheckListBox3), ItemsOf(p.CheckListBox3)) << "a group arrives ticked";
        p.CheckListBox3.UserToggle(1);
        p.ButtonAddAll.UserClick();
        p.ListBox22.UserDblClickItem(2);  // the whole group
        EXPECT_EQ(p.Edit101.Text(), "Реакция Вассермана") << "the last entry shown";
        p.CheckListBox25.UserToggle(0);
        p.ButtonDelete.UserClick();
        p.CheckListBox25.UserClickItem(0);
        p.Edit101.UserSetText("С-реактивный белок");
        p.ButtonUpdate.UserClick();
        p.ToolButtonInsert.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[16], "С-реактивный белок@Глюкоза крови@Креатинин@Билирубин@АЛТ@АСТ@"
                                "Антитела к ВИЧ@HBsAg@Реакция Вассермана@ ");
    EXPECT_EQ(Location(), EditUrl(8));

    // All removed: the visit's line holds no entry.
    Link(25, "TForm56", [] {
        Form56->SpeedButtonEntriesAll.UserClick();
        Form56->ButtonDelete.UserClick();
        EXPECT_EQ(Form56->Edit101.Text(), "");
        Form56->ToolButtonInsert.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[16], " ");

    // The studies picker keeps the group it showed last; a slot other than 1
    // writes nothing and stays open.
    Link(27, "TForm57", [] {
        Form57->ListBox5.UserClickItem(1);
        Form57->ToolButtonClose.UserClick();
    });
    Link(27, "TForm57", [] {
        EXPECT_EQ(ItemsOf(Form57->CheckListBox7), (Lines{"ЭКГ", "Спирография", "Суточное мониторирование АД"}));
        Form57->Tag = 0;
        Form57->CheckListBox7.UserDblClickItem(0);
        Form57->ToolButtonInsert.UserClick();
        EXPECT_TRUE(Form57->InModal());
        Form57->ToolButtonClose.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[18], " ") << "the visit's studies stay none";
}

TEST_F(VisitPopupTest, PrescriptionPickerBuildsRowsFromSchemesAndTypedEntries) {
    // "Гипертензия I степени" is line 2 of the installed tree; its scheme
    // file has an empty line, which lists no medicine.
    root.WriteLines("Base\\mdk\\2.txt", {"Эналаприл|10 мг|2|", "", "Индапамид|2,5|1|", "Амлодипин|5|1|",
                                           "Бисопролол|5|1|"});
    PutVisit({{17, "Аспирин@100@1@^Омепразол@20@2@^ "}});
    Link(29, "TForm58", [this] {
        TForm58& p = *Form58;
        EXPECT_EQ(ItemsOf(p.CheckListBox12), (Lines{"Аспирин", "Омепразол"}));
        EXPECT_EQ(Checked(p.CheckListBox12), Lines{}) << "the visit's rows come without ticks";
        ui::TTreeNode* group = p.TreeView1.FindPath({"Сердечно-сосудистые заболевания"});
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Count(), 2) << "the subgroups, before the group is clicked";
        p.TreeView1.UserClickNode(group);
        p.TreeView1.UserClickNode(group);
        ui::TTreeNode* scheme = p.TreeView1.FindPath(
            {"Сердечно-сосудистые заболевания", "Артериальная гипертензия", "Гипертензия I степени"});
        ASSERT_NE(scheme, nullptr) << "the schemes come with the group's click, once";
        EXPECT_EQ(group->Item(0)->Count(), 2);
        EXPECT_EQ(group->Item(1)->Count(), 1);
        p.TreeView1.UserClickNode(scheme);
        EXPECT_EQ(p.Label187.Caption(), "Гипертензия I степени");
        EXPECT_EQ(ItemsOf(p.CheckListBox11), (Lines{"Эналаприл", "Индапамид", "Амлодипин", "Бисопролол"}));
        EXPECT_EQ(p.Edit68.Text(), "10 мг");
        p.CheckListBox11.UserClickItem(1);
        EXPECT_EQ(p.Edit67.Text(), "Индапамид") << "past the empty line the click reads its own medicine";
        p.CheckListBox11.UserToggle(2);
        p.Button4.UserClick();  // "Добавить все": three of the four
        EXPECT_EQ(ItemsOf(p.CheckListBox12),
                  (Lines{"Аспирин", "Омепразол", "Эналаприл", "Индапамид", "Бисопролол"}));
        EXPECT_EQ(ItemsOf(p.ListBox19), (Lines{"100", "20", "10 мг", "2,5", "5"})) << "doses as the scheme has them";

        // "Обновить" keeps the unit as typed.
        p.ListBox19.UserClickItem(2);
        p.Edit68.UserSetText("20 мг");
        p.Button2.UserClick();
        EXPECT_EQ(p.ListBox19.Items()[2], "20 мг");
        EXPECT_EQ(p.CheckListBox12.ItemIndex(), 2);

        p.CheckListBox12.UserToggle(0);
        p.CheckListBox12.UserToggle(3);
        p.Button3.UserClick();  // "Удалить"
        EXPECT_EQ(p.Edit67.Text(), "Бисопролол") << "the last row shown";
        p.ToolButton1.UserClick();
    });
    EXPECT_EQ(Record(0, 1)[17], "Омепразол@20@2@^Эналаприл@20 мг@2@^Бисопролол@5@1@^ ");
    EXPECT_EQ(Location(), EditUrl(9));

    // The two messages of "Обновить", and an unknown slot stays open.
    Form58->Tag = 4;
    host.OnModal("TForm58", [this](ui::TForm& f) {
        Form58->CheckListBox12.Items().Clear();
        Form58->Button2.UserClick();
        EXPECT_EQ(host.LastMessage(), "В списке ничего нет, нечего обновлять");
        Form58->Edit67.UserSetText("Аспирин");
        Form58->Button1.UserClick();
        Form58->CheckListBox12.SetItemIndex(-1);
        Form58->Button2.UserClick();
        EXPECT_EQ(host.LastMessage(), "В списке ничего не выделено, непонятно что обновлять");
        Form58->ToolButton1.UserClick();
        EXPECT_TRUE(f.InModal());
        Form58->ToolButton2.UserClick();
    });
    Form58->ShowModal();
    EXPECT_EQ(Record(0, 1)[17], "Омепразол@20@2@^Эналаприл@20 мг@2@^Бисопролол@5@1@^ ");
}

// ---------------------------------------------------------------- into other holders

// The popups that serve the year and dispensary epicrises and the
// operations, against stand-ins of those holders' class names.
class OtherHolderTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        auto& app = *ui::Application;
        app.CreateForm(Form4);
        app.CreateForm(Form110);
        app.CreateForm(Form58);
        app.CreateForm(Form62);
        app.CreateForm(Form35);
        app.CreateForm(Form64);
    }
};

TEST_F(OtherHolderTest, SpecialistOfTheYearEpicrisisIsTheFirstTickedOrNone) {
    StandIn& epicrisis = StandIn::Of("TForm30");
    auto& entry = epicrisis.Control<ui::TEdit>("Edit34");
    entry.SetText("Хирург");
    Form110->CheckListBox15.SetChecked(0, true);  // the visit's own ticks are not taken
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {{}, ""}, {{5, 2, 7}, "Офтальмолог"}, {{9}, "Психиатр"}};
    for (const auto& [ticks, first] : cases) {
        const std::string away = root.PathOf("help\\help_2.htm");
        W().WebBrowser1.Navigate(away);
        host.OnModal("TForm62", [&ticks = ticks](ui::TForm&) {
            EXPECT_EQ(Checked(Form62->CheckListBox15), Lines{});
            for (int i : ticks) Form62->CheckListBox15.UserToggle(i);
            Form62->ToolButton1.UserClick();
        });
        Form62->OpenForYearEpicrisis();
        EXPECT_EQ(entry.Text(), first);
        EXPECT_EQ(Location(), away) << "nothing saved, no page";
        EXPECT_TRUE(StandIn::Log().empty());
    }
}

TEST_F(OtherHolderTest, PermanentMedicinesOfTheDispensaryEpicrisisGoBackAsNamesOnly) {
    StandIn& epicrisis = StandIn::Of("TForm27");
    auto& permanent = epicrisis.Control<ui::TListBox>("ListBox2");
    permanent.Items().Assign(sys::TStringList{"Аспирин", "Метформин"});
    host.OnModal("TForm58", [](ui::TForm&) {
        TForm58& p = *Form58;
        EXPECT_EQ(ItemsOf(p.CheckListBox12), (Lines{"Аспирин", "Метформин"}));
        EXPECT_EQ(Checked(p.CheckListBox12), (Lines{"Аспирин", "Метформин"}));
        EXPECT_EQ(ItemsOf(p.ListBox19), (Lines{"1", "1"}));
        EXPECT_EQ(ItemsOf(p.ListBox20), (Lines{"1", "1"}));
        p.Edit67.UserSetText("Розувастатин");
        p.Edit68.UserSetText("10");
        p.Button1.UserClick();
        p.ToolButton1.UserClick();
    });
    Form58->OpenForDispensaryEpicrisis();
    EXPECT_EQ(ItemsOf(permanent), (Lines{"Аспирин", "Метформин", "Розувастатин"}));
    EXPECT_EQ(Form58->Tag, 1);
}

TEST_F(OtherHolderTest, OperationTimesGoToTheOperationAndItsEditPage) {
    StandIn& operations = StandIn::Of("TForm65");
    auto& start = operations.Control<ui::TMaskEdit>("MaskEdit62", "!90:00;1;_");
    auto& end = operations.Control<ui::TMaskEdit>("MaskEdit63", "!90:00;1;_");
    operations.Button("ToolButton1", [&] { return start.Text() + "-" + end.Text(); });
    PutOperationFiles();
    SelectedOperationIndex = 0;
    for (const auto& [slot, time] : {std::pair{4, "09:10"}, std::pair{5, "10:25"}}) {
        host.OnModal("TForm35", [time = time](ui::TForm&) { Form35->MaskEdit2.UserSetText(time); });
        W().WebBrowser1.Navigate(root.PathOf("help\\help_2.htm"));
        WriteNoDocumentEditPage();
        Form35->Tag = slot;
        Form35->ShowModal();
        EXPECT_EQ(Location(), EditUrl(-1));
        EXPECT_EQ(OperationEditPageShown(), "operation page") << slot;
    }
    EXPECT_EQ(StandIn::Log(), (Lines{"TForm65.ToolButton1 09:10-  :  ", "TForm65.ToolButton1 09:10-10:25"}));
}

TEST_F(OtherHolderTest, ConcomitantDiagnosisButtonOpensTheIcdPickerOnItsSlot) {
    // Without the picker's unit the button does nothing.
    Form64->ToolButton37.UserClick();
    EXPECT_TRUE(host.ModalForms().empty());

    StandIn& picker = StandIn::Of("TForm16");
    picker.Control<ui::TComboBox>("ComboBox1");
    picker.Action("ActCaptionForm");
    host.OnModal("TForm16", [](ui::TForm& f) { EXPECT_EQ(f.Tag, 18); });
    Form64->ToolButton37.UserClick();
    EXPECT_EQ(host.ModalForms(), Lines{"TForm16"});
    EXPECT_EQ(StandIn::Log(), Lines{"TForm16.ActCaptionForm"});
}

}  // namespace
}  // namespace wstest
