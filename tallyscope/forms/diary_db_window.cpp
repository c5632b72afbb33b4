/*
 * Shows the table "39" as a grid and as single records, and turns its records into a printed page.
 * The constructor ties the controls to the methods; list clicks, restoring and the switch between
 * grid and help go through the helper that Parts() builds. Action1 opens the table and sets
 * columns and labels. Printing runs Action1 if the table is not yet open, reads one record for
 * each day of the period, derives the remaining columns, then saves and opens the page. Records
 * are matched to days by position, so their number and order matter.
 */
#include "tallyscope/forms/diary_db_window.h"

#include <map>

#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "tallyscope/forms/passport_db_window.h"
#include "tallyscope/reports/diary_days.h"
#include "tallyscope/reports/diary_report.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"

namespace tallyscope {

// Starts null, and the constructor does not assign it.
TForm9* Form9 = nullptr;

namespace {

const char* const kTable = "39";
// The shared helpers take a list of tables, so the single name is wrapped in one.
const std::vector<std::string> kTables = {kTable};

// Column c (0-based) of the page that field N<k> holds: N2..N13 columns 2 to
// 13, N14..N23 columns 15 to 24.
int ColumnOfField(int k) { return (k <= 13 ? k : k + 1) - 1; }

// A date text of the period list as a date; raises in Russian.
sys::TDateTime PeriodDate(const std::string& text) {
    // Returned only after a successful conversion; a failed one ends the print through the
    // exception.
    sys::TDateTime d = 0;
    if (!sys::TryStrToDate(text, d))
        throw sys::EConvertError("Дата периода \"" + text + "\" не является датой. Печать не выполнена.");
    return d;
}

}  // namespace

std::string DiaryFieldLabel(int k) {
    // N2 has no entry, since its label keeps the caption given in the class. The hyphen and space
    // inside long words give a wrapping label places to break.
    static const std::map<int, std::string> captions = {
        {3, "Число посеще- ний на амбула- торном приеме (всего)"},
        {4, "В том числе по поводу заболев. Взрослые"},
        {5, "В том числе по поводу заболев. Дети"},
        {6, "Прора- ботано часов по помощи на дому"},
        {7, "Сделано посеще- ний по помощи на дому"},
        {8, "По поводу заболе- ваний. Дети"},
        {9, "Профи- лакти- ческих и патро- нажных. Дети"},
        {10, "Прора- ботано часов по профи- лактике"},
        {11, "По поводу острых заболев."},
        {12, "При обостр. хрон. заболев."},
        {13, "Профи- лакти- ческих"},
        {14, "Опера- ций"},
        {15, "Манипу- ляций"},
        {16, "Наблю- дений"},
        {17, "несчаст. случаев, травм, отравле- ний"},
        {18, "внезап- ных заболев. и состояний"},
        {19, "Родов и пато- логии бере- менности"},
        {20, "прочие"},
        {21, "по гигие- нич. воспит. населе- ния"},
        {22, "реаби- лита- ционные"},
        {23, "Прора- ботано часов на прочих работах"}};
    const auto it = captions.find(k);
    // A k without an entry gives an empty string, not the bare field name.
    return it == captions.end() ? std::string() : "N" + sys::IntToStr(k) + " " + it->second;
}

// The handlers set here capture this, so the form must stay at one address while they are in use.
TForm9::TForm9() : TForm("TForm9", "Дневник врача общей практики. База данных", 924, 692) {
    Position = ui::poScreenCenter;
    // The date is for reading only; the print computes its dates from the period and not from this
    // field.
    DBEdit1.ReadOnly = true;
    // The columns' long captions wrap beside edits of a figure's width.
    Label2.WordWrap = true;
    for (int k = 3; k <= 23; ++k) FieldLabel(k)->WordWrap = true;
    // The sheet also holds labels and the navigator; the cast picks out the edits and passes over
    // the rest.
    for (ui::TControl* c : TabSheet1.Controls())
        if (auto* edit = dynamic_cast<db::TDBEdit*>(c)) edit->SetWidth(70);
    // No insert or delete button: the print pairs record i with day i, so an added or removed
    // record would shift the days after it.
    DBNavigator1.SetVisibleButtons({db::nbFirst, db::nbPrior, db::nbNext, db::nbLast, db::nbRefresh});
    PageControl1.SetActivePage(&TabSheet1);
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ListBox2.OnClick = [this] { ListBox2Click(); };
    Action1.OnExecute = [this] { Action1Execute(); };
    Act_print.OnExecute = [this] { Act_printExecute(); };
    ActloadBase.OnExecute = [this] { ActloadBaseExecute(); };
    ToolButton1.OnClick = [this] { Act_print.Execute(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton46.OnClick = [this] { Close(); };
    OnClose = [this](ui::TCloseAction&) { CloseFormTables({&Table1}); };
    OnCreate = [this] { FormCreate(); };
}

// Gives null outside 3 to 23. The loops that call it use the result unchecked, so they must keep
// to that range.
ui::TLabel* TForm9::FieldLabel(int k) {
    switch (k) {
        case 3: return &Label3;
        case 4: return &Label4;
        case 5: return &Label5;
        case 6: return &Label6;
        case 7: return &Label7;
        case 8: return &Label8;
        case 9: return &Label9;
        case 10: return &Label10;
        case 11: return &Label11;
        case 12: return &Label12;
        case 13: return &Label13;
        case 14: return &Label14;
        case 15: return &Label15;
        case 16: return &Label16;
        case 17: return &Label17;
        case 18: return &Label18;
        case 19: return &Label19;
        case 20: return &Label20;
        case 21: return &Label21;
        case 22: return &Label22;
        case 23: return &Label23;
        default: return nullptr;
    }
}

// Built anew for each call. The grid's panel comes before the help panel, and ShowGrid tells the
// two apart by that order.
TFormWindowParts TForm9::Parts() {
    return {kTables, {&Table1}, Lists(), {&Panel3}, {&Panel4}, Action1, ActloadBase};
}

// Runs through OnCreate and starts the window on the help page, not on the grid.
void TForm9::FormCreate() {
    Parts().ShowGrid(false);
    WebBrowser1.Navigate(ProgramFolder() + "\\help\\help_3.htm");
}

void TForm9::ToolButton3Click() { Parts().ShowGrid(false); }

void TForm9::ToolButton2Click() { Parts().ShowGrid(true); }

void TForm9::ToolButton4Click() { PageControl1.SetVisible(!PageControl1.Visible()); }

// The lists pass only a row index, because the same row in each of the three stands for one
// period.
void TForm9::CheckListBox1Click() { Parts().ListClick(CheckListBox1.ItemIndex()); }

void TForm9::ListBox1Click() { Parts().ListClick(ListBox1.ItemIndex()); }

void TForm9::ListBox2Click() { Parts().ListClick(ListBox2.ItemIndex()); }

void TForm9::Action1Execute() {
    // Opened first, as the loop below works on the columns the grid then has; with none, the
    // column settings are skipped.
    OpenFormTable(Table1, kTable);
    for (int c = 0; c < DBGrid1.ColCount(); ++c) DBGrid1.Column(c).Width = 30;
    if (DBGrid1.ColCount() > 0) {
        db::TColumn& date = DBGrid1.Column(0);
        date.ReadOnly = true;
        date.Color = db::clBtnFace;
        // Must follow the loop, which gave this column 30 like the others.
        date.Width = 40;
    }
    DBGrid1.Changed();
    for (int k = 3; k <= 23; ++k) FieldLabel(k)->SetCaption(DiaryFieldLabel(k));
    ShowHeldPeriod(kTables, Lists());
}

void TForm9::ActloadBaseExecute() { Parts().Restore(); }

void TForm9::Act_printExecute() {
    // Without a period, or with a date that cannot be read, the print ends before the table is
    // touched.
    const std::optional<TPrintPeriod> period = PrintPeriod(kTables, Lists());
    if (!period) return;
    const TDiaryDays days(PeriodDate(period->begin), PeriodDate(period->end));
    if (!Table1.Active()) Action1.Execute();
    if (!Table1.Active()) return;  // damaged, and told so: no page
    // Record i is day i, as the run lays the table out; a day without its
    // record (rows deleted by hand) prints nothing rather than another day's.
    std::vector<std::vector<std::string>> rows;
    Table1.First();
    for (int i = 0; i < days.Count(); ++i) {
        // The "0" in each cell keeps the arithmetic below valid for a day without a record. Index
        // 24 is written too, so kDiaryColumns has to be at least 25.
        std::vector<std::string> c(kDiaryColumns, "0");
        const bool record = !Table1.Eof();
        for (int k = 2; k <= 23 && record; ++k) {
            const int column = ColumnOfField(k);
            const std::string field = "N" + sys::IntToStr(k);
            c[static_cast<size_t>(column)] = IsDiaryHoursColumn(column)
                                                 ? DiaryHoursOfText(Table1.FieldByName(field).DisplayText())
                                                 : sys::IntToStr(PrintedNumber(Table1, field, i));
        }
        // Taken from the day's number and not from the record, so a day without a record still
        // shows its date.
        c[0] = c[13] = sys::DateToStr(days.Begin() + i);
        // Replaces the N5 read above with N3 minus N4: 12 visits, 5 of them by adults, print 7. A
        // correction of N5 alone does not reach the page.
        c[4] = sys::IntToStr(sys::StrToInt(c[2]) - sys::StrToInt(c[3]));
        // Adds up N2, N6, N10 and N23, the hours fields, so it has to come after the loop that
        // fills them.
        c[24] = DiaryHoursSum({c[1], c[5], c[9], c[23]});
        rows.push_back(std::move(c));
        if (record) Table1.Next();
    }
    Table1.First();
    // Set only once the rows are complete, so a failure while reading leaves the earlier period in
    // place.
    PeriodBegin = period->begin;
    PeriodEnd = period->end;
    PreparePrintFolder();
    sys::TStringList page;
    BuildDiaryPage(page, DiaryColumnsOfDays(std::move(rows)), period->row);
    page.SaveToFile(PassportDiaryPrintPath());
    shell::ShellOpen(PassportDiaryPrintPath());
}

}  // namespace tallyscope
