// TForm59: the selection window over the visits of the open card.
#include "wardbook/documents/card_selection_form.h"

#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "wardbook/documents/card_analysis_form.h"
#include "wardbook/pages/card_report_pages.h"
#include "wardbook/shell/busy_window.h"

namespace wardbook {

// Edits the period list of one report kind and writes a report page for each period that reads.
// OpenKind loads the kind's two date files into parallel lists, where the same row means the same
// period; adding, deleting and moving rows change the lists and save both files at once. RunReport
// works from the lists, not the files, so OpenKind has to come before it. The report button goes
// through the kind's action to RunReportOf, which adds messages and a refresh of the Form53 tree,
// while Form53 calls RunReport directly.
TForm59* Form59 = nullptr;

namespace {

// The text a date box holds while nothing has been typed into its mask.
const char* const kNoDate = "  .  .  ";

}  // namespace

TForm59::TForm59() : TForm("TForm59", "Выборки по амбулаторной карте", 760, 460) {
    Position = ui::poScreenCenter;
    StatusBar1.Panels(0).SetWidth(400);
    ToolButton5.OnClick = [this] { ToolButton5Click(); };
    ToolButton46.OnClick = [this] { Close(); };
    ToolButton15.OnClick = [this] { ToolButton15Click(); };
    ToolButton16.OnClick = [this] { ToolButton16Click(); };
    ToolButton6.OnClick = [this] { ToolButton6Click(); };
    ToolButton7.OnClick = [this] { ToolButton7Click(); };
    ToolButton12.OnClick = [this] { ToolButton12Click(); };
    ToolButton13.OnClick = [this] { ToolButton13Click(); };
    ToolButton59.OnClick = [this] { ToolButton59Click(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ListBox2.OnClick = [this] { ListBox2Click(); };
    ListBox3.OnClick = [this] { ListBox3Click(); };

    // The position in this array is the kind's key, so key 0 runs the first action and key 4 the
    // last. ToolButton5Click repeats the array, and the two must keep the same order.
    ui::TAction* actions[] = {&Act_Vyborka_diagnose, &Act_vyborka_preparate, &Act_vyborka_preparate_l,
                              &Act_vyborka_an, &Act_vyborka_ii};
    // Each handler keeps a reference to its kind, so the table behind CardReportKinds has to
    // outlive this window.
    for (const TCardReportKind& kind : CardReportKinds())
        actions[kind.key]->OnExecute = [this, &kind] { RunReportOf(kind); };
    OnCreate = [this] { FormCreate(); };
}

void TForm59::FormCreate() {
    MonthCalendar1.SetDate(sys::Date());
    const int year = sys::DecodeDate(sys::Date()).year;
    for (int y = year - 100; y <= year; ++y) ListBox3.Items().Add(sys::IntToStr(y));
    ListBox3.SetItemIndex(ListBox3.Count() - 1);
}

// ---------------------------------------------------------------- the kind

void TForm59::OpenKind(const TCardReportKind& kind) {
    SelectionKindKey = sys::IntToStr(kind.key);
    StatusBar1.Panels(0).SetText(kind.title);
    // The lists are emptied before the files are looked for, so a kind without files shows no rows
    // left from the kind opened earlier.
    CheckListBox1.Items().Clear();
    ListBox1.Items().Clear();
    ListBox2.Items().Clear();
    const std::string folder = PeriodListFolder(SelectionKindKey);
    if (!sys::FileExists(folder + "\\0.txt") || !sys::FileExists(folder + "\\1.txt")) return;
    sys::TStringList begins, ends;
    begins.LoadFromFile(folder + "\\0.txt");
    ends.LoadFromFile(folder + "\\1.txt");
    ListBox1.Items().Assign(begins);
    ListBox2.Items().Assign(ends);
    // The number column has a row for each begin date. The end list may be shorter, which is why
    // other methods check its count before reading a row.
    for (int i = 0; i < begins.Count(); ++i) CheckListBox1.Items().Add(sys::IntToStr(i + 1));
}

void TForm59::SavePeriodList() {
    if (CardReportKindOfKey(SelectionKindKey) == nullptr) return;  // no kind opened the window
    const std::string folder = PeriodListFolder(SelectionKindKey);
    sys::ForceDirectories(folder);
    sys::TStringList begins, ends;
    // Both files are written whole from the lists, so line n of each belongs to the same period.
    // Writing only one of them after a deletion or a move would pair begins with the wrong ends.
    for (const std::string& d : ListBox1.Items()) begins.Add(d);
    for (const std::string& d : ListBox2.Items()) ends.Add(d);
    begins.SaveToFile(folder + "\\0.txt");
    ends.SaveToFile(folder + "\\1.txt");
}

// ---------------------------------------------------------------- the report

void TForm59::ToolButton5Click() {
    // The title in the status panel, set by OpenKind, decides which report runs; a title that no
    // kind has runs nothing.
    if (const TCardReportKind* kind = CardReportKindOfTitle(StatusBar1.Panels(0).Text())) {
        ui::TAction* actions[] = {&Act_Vyborka_diagnose, &Act_vyborka_preparate, &Act_vyborka_preparate_l,
                                  &Act_vyborka_an, &Act_vyborka_ii};
        actions[kind->key]->Execute();
    }
}

void TForm59::RunReportOf(const TCardReportKind& kind) {
    TSkippedLines skipped;
    // An empty period list has already brought its own message, so neither the tree refresh nor
    // the success message follows.
    if (!RunReport(kind, skipped)) return;
    // The analysis window's tree shows the new reports at once.
    if (Form53 != nullptr) Form53->ActLoadTW.Execute();
    if (!skipped.Empty()) ui::ShowMessage(skipped.Message(kSkippedDatesText));
    ui::ShowMessage(std::string("Отчет по выборкам создан: ") + kind.title + ".");
}

// Goes over every row, ticked or not; the ticks only choose rows for deletion. A passed-by period
// keeps its number: if the second of three begin dates does not read, pages 0 and 2 are written
// and the report list gets two lines. The result is still true then, as false means only that
// there were no rows.
bool TForm59::RunReport(const TCardReportKind& kind, TSkippedLines& skipped) {
    if (ListBox1.Count() == 0) {
        ui::ShowMessage("Выберите диапазон");
        return false;
    }
    const std::string listFolder = PeriodListFolder(sys::IntToStr(kind.key));
    const TShortDateReader dates;
    sys::TStringList reportList;
    {
        TBusyRun busy(100);
        for (int n = 0; n < ListBox1.Count(); ++n) {
            SelectionBegin = ListBox1.Items()[n];
            // A begin without an end row gets an empty end text here, and the reading below
            // decides what becomes of the period.
            SelectionEnd = n < ListBox2.Count() ? ListBox2.Items()[n] : std::string();
            sys::TDateTime begin = 0, end = 0;
            // A period that does not read is passed by: no page, no list line.
            if (!dates.Read(SelectionBegin, begin)) {
                skipped.Add(listFolder + "\\0.txt", n);
                continue;
            }
            if (!dates.Read(SelectionEnd, end)) {
                skipped.Add(listFolder + "\\1.txt", n);
                continue;
            }
            busy.Restart();
            CollectPeriodVisits(begin, end, 4, PeriodVisitPaths, skipped, busy);
            WriteCardReportPage(kind, n, SelectionBegin, SelectionEnd, PeriodVisitPaths, skipped, busy);
            reportList.Add(CardReportListLine(kind, n, SelectionBegin, SelectionEnd));
        }
    }
    // The list is saved once, after the last period, and holds only the periods reported in this
    // run.
    reportList.SaveToFile(CardReportListPath(kind));
    return true;
}

// ---------------------------------------------------------------- rows

void TForm59::RowClicked(int row) {
    // The begin list sets the valid rows, and -1, no selection, is turned away too. A valid click
    // selects the same row in all three lists and copies its dates into the edit boxes.
    if (row < 0 || row >= ListBox1.Count()) return;
    CheckListBox1.SetItemIndex(row);
    ListBox1.SetItemIndex(row);
    ListBox2.SetItemIndex(row);
    MaskEdit29.SetText(ListBox1.Items()[row]);
    MaskEdit1.SetText(row < ListBox2.Count() ? ListBox2.Items()[row] : std::string());
}

void TForm59::CheckListBox1Click() { RowClicked(CheckListBox1.ItemIndex()); }
void TForm59::ListBox1Click() { RowClicked(ListBox1.ItemIndex()); }
void TForm59::ListBox2Click() { RowClicked(ListBox2.ItemIndex()); }

void TForm59::ListBox3Click() {
    const int i = ListBox3.ItemIndex();
    sys::TDateTime day = 0;
    if (i >= 0 && sys::TryStrToDate("01.01." + ListBox3.Items()[i], day)) MonthCalendar1.SetDate(day);
}

void TForm59::ToolButton59Click() { MaskEdit29.SetText(sys::DateToStr(MonthCalendar1.Date())); }
void TForm59::ToolButton4Click() { MaskEdit1.SetText(sys::DateToStr(MonthCalendar1.Date())); }

void TForm59::ToolButton6Click() {
    for (int i = 0; i < CheckListBox1.Count(); ++i) CheckListBox1.SetChecked(i, true);
}

void TForm59::ToolButton7Click() {
    for (int i = 0; i < CheckListBox1.Count(); ++i) CheckListBox1.SetChecked(i, !CheckListBox1.Checked(i));
}

void TForm59::ToolButton15Click() {
    const std::string begin = MaskEdit29.Text();
    const std::string end = MaskEdit1.Text();
    // Only untouched or empty boxes are refused here. Whether the dates read is settled later, in
    // RunReport.
    if (begin.empty() || begin == kNoDate || end.empty() || end == kNoDate) {
        ui::ShowMessage("Вставьте даты");
        return;
    }
    CheckListBox1.Items().Add(sys::IntToStr(CheckListBox1.Count() + 1));
    ListBox1.Items().Add(begin);
    ListBox2.Items().Add(end);
    SavePeriodList();
}

void TForm59::ToolButton16Click() {
    if (CheckListBox1.Count() == 0) return;
    // Rows are deleted from the bottom up so that the indexes still to be visited do not shift.
    // With rows 1 and 3 ticked, row 3 goes first and row 1 is still row 1.
    for (int i = CheckListBox1.Count() - 1; i >= 0; --i) {
        if (!CheckListBox1.Checked(i)) continue;
        CheckListBox1.Items().Delete(i);
        if (i < ListBox1.Count()) ListBox1.Items().Delete(i);
        if (i < ListBox2.Count()) ListBox2.Items().Delete(i);
    }
    if (CheckListBox1.Count() > 0) {
        CheckListBox1.SetItemIndex(CheckListBox1.Count() - 1);
        // Fills the date boxes from the row now selected, as a click on it would.
        CheckListBox1Click();
    }
    // Saved even when no row is left: the files are then written empty, and OpenKind shows an
    // empty list.
    SavePeriodList();
}

void TForm59::MoveSelected(bool up) {
    const int count = ListBox1.Count();
    const int i = CheckListBox1.ItemIndex();
    if (count < 2 || i < 0 || i >= count) {
        ui::ShowMessage("Выберите, что-нибудь");
        return;
    }
    const int last = count - 1;
    // The move wraps round at the ends: with four rows, up from row 0 goes to row 3, and down from
    // row 3 goes to row 0.
    const int target = up ? (i > 0 ? i - 1 : last) : (i < last ? i + 1 : 0);
    // Only the dates move; the numbers and the ticks stay where they are.
    ListBox1.Items().Move(i, target);
    // The end date moves along only if the end list has both rows; a shorter list is left as it
    // is.
    if (i < ListBox2.Count() && target < ListBox2.Count()) ListBox2.Items().Move(i, target);
    SavePeriodList();
    // The selection follows the period, so repeated clicks carry the same one further.
    CheckListBox1.SetItemIndex(target);
    ListBox1.SetItemIndex(target);
    ListBox2.SetItemIndex(target);
}

void TForm59::ToolButton12Click() { MoveSelected(true); }
void TForm59::ToolButton13Click() { MoveSelected(false); }

}  // namespace wardbook
