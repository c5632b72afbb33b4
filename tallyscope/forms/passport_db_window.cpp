/*
 * Runs the window over form table "30": it opens the table into a grid, restores a period's
 * archive and prints the form from the table's current records. The handlers wired in the
 * constructor mostly pass their work to a TFormWindowParts built afresh by Parts(), which is given
 * the table, the period lists, the two panels and two of the actions. Printing opens the table
 * through Action1 if it is closed, matches records to form rows by position, builds an HTML page
 * and opens it through the shell.
 */
#include "tallyscope/forms/passport_db_window.h"

#include <array>

#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/text.h"
#include "tallyscope/reports/cell_maps.h"
#include "tallyscope/reports/count_cells.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/reports/passport_report.h"
#include "tallyscope/shell/district_data_dialog.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"

namespace tallyscope {

TForm8* Form8 = nullptr;

namespace {

const char* const kTable = "30";
const std::vector<std::string> kTables = {kTable};
// Entry k names the field for column k of the map that MapForm30Row fills, so this order must
// follow the form's columns: k = 0 reads ALL, k = 4 reads I_ALL.
const char* const kValueFields[kForm30Columns] = {"ALL", "F_L", "R_L", "M_L_", "I_ALL", "I_1", "I_2_", "I_3"};

}  // namespace

std::string PassportDiaryPrintPath() { return ProgramFolder() + "\\tmp_htm\\tmp_1.htm"; }

TForm8::TForm8() : TForm("TForm8", "Паспорт участка. База данных", 943, 665) {
    Position = ui::poScreenCenter;
    for (db::TDBEdit* hidden : {&DBEdit2, &DBEdit11, &DBEdit12}) hidden->Hide();
    for (ui::TLabel* hidden : {&Label2, &Label11, &Label12}) hidden->Hide();
    DBEdit1.ReadOnly = true;
    // Only movement and refresh are offered. Printing matches records to form rows by position, so
    // an inserted or deleted record would shift the rows after it.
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

TFormWindowParts TForm8::Parts() {
    return {kTables, {&Table1}, Lists(), {&Panel3}, {&Panel4}, Action1, ActloadBase};
}

void TForm8::FormCreate() {
    // False brings up the panel with the help browser, true the one with the grid.
    Parts().ShowGrid(false);
    WebBrowser1.Navigate(ProgramFolder() + "\\help\\help_2.htm");
}

void TForm8::ToolButton3Click() { Parts().ShowGrid(false); }

void TForm8::ToolButton2Click() { Parts().ShowGrid(true); }

void TForm8::ToolButton4Click() {
    // Loading comes first because ShowModal does not return until the dialog is closed.
    Form4->ActLoad.Execute();
    Form4->ShowModal();
}

// Only the row index is passed on, whichever list was clicked, so the three lists must stay
// parallel.
void TForm8::CheckListBox1Click() { Parts().ListClick(CheckListBox1.ItemIndex()); }

void TForm8::ListBox1Click() { Parts().ListClick(ListBox1.ItemIndex()); }

void TForm8::ListBox2Click() { Parts().ListClick(ListBox2.ItemIndex()); }

void TForm8::Action1Execute() {
    OpenFormTable(Table1, kTable);
    if (DBGrid1.ColCount() > 0) {
        db::TColumn& number = DBGrid1.Column(0);
        number.ReadOnly = true;
        number.Color = db::clBtnFace;
        number.Width = 50;
        number.Visible = true;
    }
    // Each index is checked on its own: a grid of 11 columns hides column 10 and skips 11.
    for (int c : {10, 11})
        if (c < DBGrid1.ColCount()) DBGrid1.Column(c).Visible = false;
    DBGrid1.Changed();
    ShowHeldPeriod(kTables, Lists());
}

void TForm8::ActloadBaseExecute() { Parts().Restore(); }

void TForm8::Act_printExecute() {
    const std::optional<TPrintPeriod> period = PrintPeriod(kTables, Lists());
    if (!period) return;
    if (!Table1.Active()) Action1.Execute();
    if (!Table1.Active()) return;  // damaged, and told so: no page
    // The figures as the table holds them now, corrections included.
    TCountCellList cells;
    cells.AddCells(kForm30CountCells);
    Table1.First();
    // Record r is taken as form row r, so the record order matters. A table shorter than
    // kForm30Rows ends the loop early, and the remaining rows get no counts.
    for (int r = 0; r < kForm30Rows && !Table1.Eof(); ++r) {
        std::array<int, kForm30Columns> map{};
        bool found = false;
        MapForm30Row(r, map, found);
        for (int k = 0; k < kForm30Columns && found; ++k)
            cells.AddCount(map[static_cast<size_t>(k)], PrintedNumber(Table1, kValueFields[k], r));
        // Runs for an unmapped row too, which keeps r in step with the record.
        Table1.Next();
    }
    // The grid and the edits share this cursor, so it goes back to the first record after the
    // reading.
    Table1.First();
    PeriodBegin = period->begin;
    PeriodEnd = period->end;
    const sys::TStringList district = PassportDistrictData();
    PreparePrintFolder();
    sys::TStringList page;
    common::AddHtmlHead(page);
    // The count before the header is added is the index of the header's first line, which
    // AddUnlinkedHeader is given afterwards.
    const int header = page.Count();
    AddReportPageHeader(page, "po", period->row, "Отчет по \"Паспорт участка (форма 0/30у - ВОП)\" ",
                        "Дата состовления отчета: ");
    AddUnlinkedHeader(page, header);
    AddPassportForm(page, cells, district, true);
    AddReportPageFooter(page);
    page.SaveToFile(PassportDiaryPrintPath());
    shell::ShellOpen(PassportDiaryPrintPath());
}

}  // namespace tallyscope
