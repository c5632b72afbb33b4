/*
 * Keeps five tables on five tabs and prints one form from them. Tables, grids, panels, edits and
 * labels are gathered into lists in tab order, so most steps are loops that pair entries by index,
 * and these lists must stay in step. Action1 opens the five tables together and sets columns and
 * captions. Printing runs Action1, reads the records by position into a set of counts, adds no
 * stored totals, and passes the counts to the page builder before saving and opening the page.
 */
#include "tallyscope/forms/form1_db_window.h"

#include <map>

#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/text.h"
#include "tallyscope/reports/cell_maps.h"
#include "tallyscope/reports/form1_counting.h"
#include "tallyscope/reports/form1_page.h"
#include "tallyscope/reports/form1_tables.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"

namespace tallyscope {

// Starts null, and the constructor does not assign it.
TForm10* Form10 = nullptr;

namespace {

// Entry k is opened into entry k of Tables(), so both must keep the same order.
const std::vector<std::string> kTables(std::begin(kForm1Tables), std::end(kForm1Tables));
// Entry i is counted into the cell that MapForm1Table1Row gives at position i, so the order
// matters. The total field ALL is left out: the print does not read it.
const char* const kContingentFields[kForm1Table1Fields] = {"1_YEAR_",    "2_6_YEAR_",  "7_14_YEAR_", "15_17_YEAR",
                                                             "18_59_YEAR", "18_54_YEAR", "60_H",       "55_F"};
// Entry k is loaded into the browser of tab k + 1.
const char* const kHelpPages[5] = {"help_4.htm", "help_5.htm", "help_6.htm", "help_7.htm", "help_8.htm"};
// Titles for the third tab's grid, one for each column from 0 to 9.
const char* const kDiseaseTitles[10] = {"Номер",         "Нозология",     "Дети до 1 года",       "Дети 2-6 лет",
                                        "Дети 7-14 лет", "Дети 15-17 лет", "18-59 Мужчины",        "18-59 Женщины",
                                        "Мужчины 60 и старше", "Женщины 60 и старше"};

// The print calls it with 3 + i, since N1 and N2 hold no counts: i = 0 gives "N3".
std::string N(int k) { return "N" + sys::IntToStr(k); }

}  // namespace

std::string Form1PrintPath() { return ProgramFolder() + "\\tmp_htm\\tmp_2.htm"; }

// Tab 2 has texts of its own, and any other tab gets the second set. The texts begin with a space,
// so they join the field name directly: "N3" on tab 2 gives "N3 Всего".
std::string Form1FieldCaption(int tab, const std::string& field) {
    static const std::map<std::string, std::string> health = {
        {"N1", " Номер"},
        {"N2", " Категория"},
        {"N3", " Всего"},
        {"N4", " В том числе взяты в отчет- ный период"},
        {"N5", " ам- бул "},
        {"N10", " ам- бул "},
        {"N6", " ста- цион. "},
        {"N11", " ста- цион. "},
        {"N7", " спе- циал. "},
        {"N12", " спе- циал. "},
        {"N8", " дн. стац. "},
        {"N13", " дн. стац. "},
        {"N9", " сан- кур.  "},
        {"N14", " сан- кур.  "},
        {"N15", " Прививок  "},
        {"N16", " Анализов  "},
        {"N17", " Исследований  "},
        {"N18", " Процедур "},
        {"N19", " Консультаций"},
        {"N20", " скорая медици- нская помощь"},
        {"N21", " направ- ленно в стацио- нар "},
        {"N22", " Выход на инвали- дность "},
        {"N23", " в. т. ч. в отчетный период "},
        {"N24", " Умерло всего"},
        {"N25", " Умерло на дому"}};
    static const std::map<std::string, std::string> care = {
        {"N3", " Дети до 1 года"},
        {"N4", " Дети 2-6 лет"},
        {"N5", " Дети 7-14 лет"},
        {"N6", " Дети 15-17 лет"},
        {"N7", " Взрослые 18-59 лет. Мужчины"},
        {"N8", " Взрослые 18-54 лет. Женщины"},
        {"N9", " Взрослые старше 60 лет. Мужчины"},
        {"N10", " Взрослые старше 55 лет. Женщины"}};
    const auto& texts = tab == 2 ? health : care;
    const auto it = texts.find(field);
    // A field without a text keeps its bare name, as N1 and N2 do on tabs 3 to 5.
    return field + (it == texts.end() ? std::string() : it->second);
}

TForm10::TForm10() : TForm("TForm10", "Форма 1 Воп. База данных", 840, 571) {
    Position = ui::poScreenCenter;
    // A period can be picked from the list but not typed in.
    ComboBox1.SetStyle(ui::csDropDownList);
    for (db::TDBNavigatorControl* n : {&DBNavigator1, &DBNavigator2, &DBNavigator3, &DBNavigator4, &DBNavigator5})
        n->SetVisibleButtons({db::nbFirst, db::nbPrior, db::nbNext, db::nbLast, db::nbRefresh});
    // The columns' long captions wrap beside edits of a figure's width.
    for (int tab = 1; tab <= 5; ++tab) {
        for (ui::TLabel* label : Labels(tab)) label->WordWrap = true;
        for (db::TDBEdit* edit : Edits(tab)) edit->SetWidth(70);
    }
    // Index 0 is the edit of the record's number, which is not to be changed by hand.
    Edits(1)[0]->ReadOnly = true;
    for (int tab = 3; tab <= 5; ++tab) Edits(tab)[0]->ReadOnly = true;
    // Its lists still exist and are still handed to the helper through Lists(); the user chooses
    // the period in ComboBox1.
    TabSheet6.SetTabVisible(false);
    PageControl1.SetActivePage(&TabSheet1);
    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    Action1.OnExecute = [this] { Action1Execute(); };
    Act_print.OnExecute = [this] { Act_printExecute(); };
    ActLoadBase.OnExecute = [this] { ActLoadBaseExecute(); };
    ToolButton1.OnClick = [this] { Act_print.Execute(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton46.OnClick = [this] { Close(); };
    OnClose = [this](ui::TCloseAction&) { CloseFormTables({&Table1, &Table2, &Table3, &Table4, &Table5}); };
    OnCreate = [this] { FormCreate(); };
}

// Tabs count from 1. The lists hold 11, 25, 10, 10 and 10 edits; another tab gives an empty list,
// so a caller must not take entry 0 without knowing the tab.
std::vector<db::TDBEdit*> TForm10::Edits(int tab) {
    switch (tab) {
        case 1: return {&DBEdit1, &DBEdit2, &DBEdit3, &DBEdit4, &DBEdit5, &DBEdit6, &DBEdit7, &DBEdit8, &DBEdit9, &DBEdit10, &DBEdit11};
        case 2: return {&DBEdit12, &DBEdit13, &DBEdit14, &DBEdit15, &DBEdit16, &DBEdit17, &DBEdit18, &DBEdit19, &DBEdit20, &DBEdit21, &DBEdit22, &DBEdit23, &DBEdit24, &DBEdit25, &DBEdit26, &DBEdit27, &DBEdit28, &DBEdit29, &DBEdit30, &DBEdit31, &DBEdit32, &DBEdit33, &DBEdit34, &DBEdit35, &DBEdit36};
        case 3: return {&DBEdit37, &DBEdit38, &DBEdit39, &DBEdit40, &DBEdit41, &DBEdit42, &DBEdit43, &DBEdit44, &DBEdit45, &DBEdit46};
        case 4: return {&DBEdit47, &DBEdit48, &DBEdit49, &DBEdit50, &DBEdit51, &DBEdit52, &DBEdit53, &DBEdit54, &DBEdit55, &DBEdit56};
        case 5: return {&DBEdit57, &DBEdit58, &DBEdit59, &DBEdit60, &DBEdit61, &DBEdit62, &DBEdit63, &DBEdit64, &DBEdit65, &DBEdit66};
        default: return {};
    }
}

// Must match Edits(tab) in length and order, because label i gets the caption of edit i's field.
std::vector<ui::TLabel*> TForm10::Labels(int tab) {
    switch (tab) {
        case 1: return {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11};
        case 2: return {&Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19, &Label20, &Label21, &Label22, &Label23, &Label24, &Label25, &Label26, &Label27, &Label28, &Label29, &Label30, &Label31, &Label32, &Label33, &Label34, &Label35, &Label36};
        case 3: return {&Label37, &Label38, &Label39, &Label40, &Label41, &Label42, &Label43, &Label44, &Label45, &Label46};
        case 4: return {&Label47, &Label48, &Label49, &Label50, &Label51, &Label52, &Label53, &Label54, &Label55, &Label56};
        case 5: return {&Label57, &Label58, &Label59, &Label60, &Label61, &Label62, &Label63, &Label64, &Label65, &Label66};
        default: return {};
    }
}

// Grid panels have the even numbers 62 to 70 and help panels the odd ones 63 to 71; entry k of
// each list belongs to the same tab.
TFormWindowParts TForm10::Parts() {
    return {kTables,
            {&Table1, &Table2, &Table3, &Table4, &Table5},
            Lists(),
            {&Panel62, &Panel64, &Panel66, &Panel68, &Panel70},
            {&Panel63, &Panel65, &Panel67, &Panel69, &Panel71},
            Action1,
            ActLoadBase};
}

void TForm10::FormCreate() {
    Parts().ShowGrid(false);
    ui::TWebBrowser* browsers[5] = {&WebBrowser1, &WebBrowser2, &WebBrowser3, &WebBrowser4, &WebBrowser5};
    for (int k = 0; k < 5; ++k) browsers[k]->Navigate(ProgramFolder() + "\\help\\" + kHelpPages[k]);
}

void TForm10::ToolButton2Click() { Parts().ShowGrid(true); }

void TForm10::ToolButton3Click() { Parts().ShowGrid(false); }

void TForm10::ComboBox1Click() { Parts().ListClick(ComboBox1.ItemIndex()); }

void TForm10::Action1Execute() {
    // All or nothing: with one of the five files absent, no table is opened and the columns and
    // captions stay as they were.
    for (const std::string& table : kTables)
        if (!sys::FileExists(LiveTablePath(table))) return;
    for (size_t k = 0; k < kTables.size(); ++k) OpenFormTable(*Tables()[k], kTables[k]);
    for (int g = 0; g < 5; ++g) {
        db::TDBGridControl& grid = *Grids()[static_cast<size_t>(g)];
        for (int c = 0; c < grid.ColCount(); ++c) {
            db::TColumn& column = grid.Column(c);
            if (c == 0) {
                column.ReadOnly = true;
                column.Color = db::clBtnFace;
            }
            // Column 1, the wide text column, keeps its width in each grid. The second grid has
            // only its first column narrowed.
            if (g == 0 && c != 1) column.Width = 40;
            if (g == 1 && c == 0) column.Width = 50;
            if (g >= 2 && c != 1) column.Width = 50;
            if (g == 2 && c < 10) column.Title = kDiseaseTitles[c];
        }
        grid.Changed();
    }
    for (int tab = 2; tab <= 5; ++tab) {
        const std::vector<db::TDBEdit*> edits = Edits(tab);
        const std::vector<ui::TLabel*> labels = Labels(tab);
        // The field name is read from the edit itself, so a caption follows the field the edit is
        // bound to.
        for (size_t i = 0; i < edits.size(); ++i) labels[i]->SetCaption(Form1FieldCaption(tab, edits[i]->DataField));
    }
    ShowHeldPeriod(kTables, Lists());
}

void TForm10::ActLoadBaseExecute() { Parts().Restore(); }

void TForm10::Act_printExecute() {
    const std::optional<TPrintPeriod> period = PrintPeriod(kTables, Lists());
    if (!period) return;
    // Action1 would return silently over an absent file, so the print checks first and names the
    // table in its message.
    for (const std::string& table : kTables)
        if (!sys::FileExists(LiveTablePath(table)))
            throw sys::EFOpenError("Не найдена таблица " + DataRootPath(LiveTablePath(table)) + ": печать не выполнена.");
    // Run even when the tables are already open, unlike in the diary window.
    Action1.Execute();
    for (db::TTable* t : Tables())
        if (!t->Active()) return;  // damaged, and told so: no page
    // The figures as the tables hold them now, corrections included, put
    // back into the cells the report page prints.
    TForm1Counts counts;
    db::TTable& contingent = Table1;
    contingent.First();
    for (int r = 0; r < kForm1Table1Rows && !contingent.Eof(); ++r) {
        std::array<int, kForm1Table1Fields> cells{};
        bool found = false;
        // Finds which count cells row r feeds. When found stays false, the record adds nothing.
        MapForm1Table1Row(r, cells, found);
        for (int i = 0; i < kForm1Table1Fields && found; ++i)
            counts.Contingent.AddCount(cells[static_cast<size_t>(i)], PrintedNumber(contingent, kContingentFields[i], r));
        // Outside the test of found, so that the record and r advance together and later rows keep
        // their places.
        contingent.Next();
    }
    db::TTable& health = Table2;
    health.First();
    for (int r = 0; r < kForm1Table2Rows && !health.Eof(); ++r) {
        std::array<int, kForm1Table2Fields> cells{};
        bool found = false;
        MapForm1Table2Row(r, cells, found);
        for (int i = 0; i < kForm1Table2Fields && found; ++i) {
            // One record feeds two lists: the first kForm1Table2DispensaryFields fields go to
            // Dispensary and the rest to CareEvents.
            TCountCellList& list = i < kForm1Table2DispensaryFields ? counts.Dispensary : counts.CareEvents;
            list.AddCount(cells[static_cast<size_t>(i)], PrintedNumber(health, N(3 + i), r));
        }
        health.Next();
    }
    // Entry s here takes the figures of table s in the next list.
    TClassColumns* sets[3] = {&counts.Diseases, &counts.Prevention, &counts.Operations};
    db::TTable* care[3] = {&Table3, &Table4, &Table5};
    for (int s = 0; s < 3; ++s) {
        db::TTable& t = *care[s];
        t.First();
        if (!t.Eof()) t.Next();  // the totals record: the page adds the classes up itself
        for (int item = 0; item < kForm1Classes && !t.Eof(); ++item) {
            // The record number passed is item + 1, as record 0 holds the totals: item 0 is read
            // from record 1, item 1 from record 2. Column j comes from field N(3 + j).
            for (int j = 0; j < kForm1Columns; ++j)
                sets[s]->columns[static_cast<size_t>(j)].AddCount(item, PrintedNumber(t, N(3 + j), item + 1));
            t.Next();
        }
    }
    // Reading moved the current record on each tab; this brings them all back to the first.
    for (db::TTable* t : Tables()) t->First();
    // Set only after the counts are complete, so a failure while reading leaves the earlier period
    // in place.
    PeriodBegin = period->begin;
    PeriodEnd = period->end;
    PreparePrintFolder();
    sys::TStringList page;
    BuildForm1ReportPage(period->row, counts, page);
    // Built only to be counted. If the head has 12 lines, they take indexes 0 to 11 of the page,
    // and 12 is the line wanted below.
    sys::TStringList head;
    common::AddHtmlHead(head);
    AddUnlinkedHeader(page, head.Count());  // the header's first line, after the page head
    page.SaveToFile(Form1PrintPath());
    shell::ShellOpen(Form1PrintPath());
}

}  // namespace tallyscope
