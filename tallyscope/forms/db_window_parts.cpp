/*
 * Keeps a database window's period lists, its form tables and the selection editor in step. The
 * period the live tables hold, not the row clicked, decides what is shown and printed. A click
 * selects the row and runs the restore action; Restore has RestorePeriodRow check the archives,
 * close the tables and copy the archives over them, then reopens them through the window's open
 * action. The print helpers take their dates from the same held period and refuse to go on when it
 * is unknown.
 */
#include "tallyscope/forms/db_window_parts.h"

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "tallyscope/reports/form_tables.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/selection_editor.h"

namespace tallyscope {

namespace {

// With a 32-bit int, 21 such values still add up without overflow (2,099,999,979).
constexpr int kLargestPrintedNumber = 99999999;  // sums of a page stay within an int

std::string Dates(const TLivePeriod& p) { return p.begin + " - " + p.end; }

}  // namespace

void TPeriodLists::Select(int i) const {
    numbers.SetItemIndex(i);
    begins.SetItemIndex(i);
    ends.SetItemIndex(i);
    // The choice is null in a window without a period combo box.
    if (choice) choice->SetItemIndex(i);
}

bool OpenFormTable(db::TTable& table, const std::string& name) {
    if (table.Active()) return true;
    // Set before the file is opened, since the mode applies at opening. A table already open
    // returned above with its settings unchanged.
    table.Exclusive = true;
    // The name is captured by value because the handler outlives this call.
    table.AfterPost = [name] { ArchiveCorrection(name); };
    try {
        OpenFormTableFile(table, name);
    } catch (const EFormTableDamaged& e) {
        ui::Application->ShowException(e);
        return false;
    }
    return true;
}

void CloseFormTables(std::initializer_list<db::TTable*> tables) {
    for (db::TTable* t : tables) {
        // Each table has its own try, so one that fails to close does not keep the following ones
        // open.
        try {
            t->Close();
        } catch (const std::exception& e) {
            ui::Application->ShowException(e);
        }
    }
}

int TPeriodLists::RowOf(const TLivePeriod& period) const {
    auto is = [&](int i) {
        // The bounds also cover index -1 and lists of unequal length.
        return i >= 0 && i < begins.Count() && i < ends.Count() && begins.Items()[i] == period.begin &&
               ends.Items()[i] == period.end;
    };
    // The selected row is tried first: with the same period in rows 2 and 5 and row 5 selected,
    // the answer is 5, not 2.
    if (is(begins.ItemIndex())) return begins.ItemIndex();
    for (int i = 0; i < begins.Count(); ++i)
        if (is(i)) return i;
    return -1;
}

void FollowInEditor(int row) {
    // A negative row leaves the editor's selection as it is.
    if (row < 0 || !Form2) return;
    Form2->CheckListBox1.SetItemIndex(row);
    Form2->ListBox1.SetItemIndex(row);
    Form2->ListBox2.SetItemIndex(row);
}

int RestorePeriodRow(const std::vector<std::string>& tables, const TPeriodLists& lists, int row,
                     const std::function<void()>& close) {
    if (row < 0 || row >= lists.begins.Count() || row >= lists.ends.Count()) return -1;
    const TLivePeriod chosen{lists.begins.Items()[row], lists.ends.Items()[row]};
    // Read before anything is closed or copied, while the tables still have their old content.
    const std::optional<TLivePeriod> held = LivePeriodOfAll(tables);
    bool archived = true;
    // A single missing archive rules out the whole restore, or the tables would hold figures of
    // different periods.
    for (const std::string& t : tables) archived = archived && PeriodArchiveExists(t, chosen.begin, chosen.end);
    if (!archived) {
        // Nothing to bring back: the tables keep what they hold, and so does
        // the window's title, unless they already hold this very period.
        if (held && *held == chosen) return row;
        std::string told = "Таблицы за период " + Dates(chosen) +
                           " не сохранялись: создайте документы за этот период. ";
        told += held ? "В окне остаются данные за период " + Dates(*held) + "."
                     : "В окне остаются прежние данные, период которых неизвестен.";
        ui::ShowMessage(told);
        return held ? lists.RowOf(*held) : -1;
    }
    // The window's own tables are opened exclusively, so they must be released before the files
    // are checked and overwritten.
    close();
    // Copied over a table another copy of the program has open, the archive
    // would mix with what that one writes. A damaged one it repairs.
    RequireFormTablesFree(tables, "архив периода не восстановлен. Закройте ее там и выберите период снова");
    for (const std::string& t : tables) RestoreFormTable(t, chosen.begin, chosen.end);
    return row;
}

void ShowHeldPeriod(const std::vector<std::string>& tables, const TPeriodLists& lists) {
    const std::optional<TLivePeriod> held = LivePeriodOfAll(tables);
    // The tables' period is looked up in the lists; -1 clears the lists' selection.
    const int row = held ? lists.RowOf(*held) : -1;
    lists.Select(row);
    FollowInEditor(row);
}

void TFormWindowParts::ListClick(int index) const {
    // The selection must come first, because the restore action reads its row from these lists.
    lists.Select(index);
    restore.Execute();
}

void TFormWindowParts::Restore() const {
    const int row = lists.choice ? lists.choice->ItemIndex() : lists.begins.ItemIndex();
    if (row < 0) return;
    int shown = -1;
    try {
        shown = RestorePeriodRow(tables, lists, row, [this] {
            for (db::TTable* t : objects) t->Close();
        });
    } catch (...) {
        // The window shows what the tables still hold, when it can.
        try {
            // Tries to reopen the tables after a failed restore. A second failure is swallowed
            // here so that the throw below passes on the first one.
            open.Execute();
        } catch (...) {
        }
        throw;
    }
    // May move the selection back from the clicked row to the period the tables still hold.
    lists.Select(shown);
    FollowInEditor(shown);
    // A different row means nothing was closed or copied, so there is nothing to reopen.
    if (shown == row) open.Execute();
}

void TFormWindowParts::ShowGrid(bool on) const {
    for (ui::TPanel* p : on ? helps : grids) p->Hide();
    for (ui::TPanel* p : on ? grids : helps) p->Show();
}

std::optional<TPrintPeriod> PrintPeriod(const std::vector<std::string>& tables, const TPeriodLists& lists) {
    // An empty list ends the print without a message; the two cases below explain themselves.
    if (lists.begins.Count() == 0) return std::nullopt;
    const std::optional<TLivePeriod> held = LivePeriodOfAll(tables);
    if (!held) {
        ui::ShowMessage("Неизвестно, за какой период данные в таблице: выберите период на вкладке \"Все формы\" или "
                        "создайте документы заново. Печать не выполнена.");
        return std::nullopt;
    }
    const int row = lists.RowOf(*held);
    if (row < 0) {
        ui::ShowMessage("В таблице данные за период " + Dates(*held) +
                        ", которого нет в списке периодов. Печать не выполнена.");
        return std::nullopt;
    }
    return TPrintPeriod{row, held->begin, held->end};
}

// Record only numbers the message, counted from 0 and shown from 1. The caller must already have
// moved the table to that record.
int PrintedNumber(const db::TTable& table, const std::string& field, int record) {
    const std::string text = sys::Trim(table.FieldByName(field).DisplayText());
    int value = 0;
    // Only the upper limit is refused here: "100000000" raises, while "-5" passes and is returned
    // as 0 below.
    if (!sys::TryStrToInt(text, value) || value > kLargestPrintedNumber)
        throw sys::EConvertError("В таблице " + DataRootPath(table.FileName()) + ", запись " +
                                 sys::IntToStr(record + 1) + ", в поле " + field + " \"" + text +
                                 "\" - не целое число до " + sys::IntToStr(kLargestPrintedNumber) +
                                 ". Печать не выполнена.");
    return value < 0 ? 0 : value;
}

std::string PreparePrintFolder() {
    const std::string folder = ProgramFolder() + "\\tmp_htm";
    const std::string css = ProgramFolder() + "\\Base\\main.css";
    // Checked before the folder is made, so a missing style sheet leaves nothing behind.
    if (!sys::FileExists(css))
        throw sys::EFOpenError("Не найден файл " + DataRootPath(css) + ": печать не выполнена.");
    sys::ForceDirectories(folder);
    sys::CopyFileWhole(css, folder + "\\main.css");
    return folder;
}

void AddUnlinkedHeader(sys::TStringList& page, int headerLine) {
    // Replaces the line at that index, so the page must already have it.
    page[headerLine] = "<div align=\"center\"><b>" + InstitutionNameLine() + "</b></div>";
}

}  // namespace tallyscope
