#include "tallyscope/shell/selection_editor.h"

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "tallyscope/forms/diary_db_window.h"
#include "tallyscope/forms/form1_db_window.h"
#include "tallyscope/forms/passport_db_window.h"
#include "tallyscope/reports/period_filter.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/district_data_dialog.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/index_pages.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/report_page_moves.h"
#include "tallyscope/shell/report_kinds.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/study_settings.h"

namespace tallyscope {

TForm2* Form2 = nullptr;

namespace {

const char* const kNoDate = "  .  .  ";

bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

// Rows numbered 1..N in the number column.
void Renumber(ui::TCheckListBox& numbers) {
    for (int i = 0; i < numbers.Count(); ++i) numbers.Items().SetString(i, sys::IntToStr(i + 1));
}

// A date as the mask edits give it whole: two digits each of day, month and
// year, and a day that exists.
bool WholeShortDate(const std::string& text, sys::TDateTime& date) {
    if (text.size() != 8 || text[2] != '.' || text[5] != '.') return false;
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
        if (text[i] < '0' || text[i] > '9') return false;
    return sys::TryStrToDate(text, date);
}

// Why a typed period cannot be stored; "" when it can.
std::string PeriodProblem(const std::string& begin, const std::string& end) {
    sys::TDateTime from = 0, to = 0;
    if (!WholeShortDate(begin, from)) return "Дата начала периода введена не полностью или неверно: " + begin;
    if (!WholeShortDate(end, to)) return "Дата конца периода введена не полностью или неверно: " + end;
    if (to < from) return "Конец периода " + end + " раньше его начала " + begin;
    return {};
}

// Row numbers 0..count-1, in which the period rows' moves are replayed.
std::vector<int> Rows(int count) {
    std::vector<int> rows;
    for (int i = 0; i < count; ++i) rows.push_back(i);
    return rows;
}

}  // namespace

std::string PeriodListFolder(const std::string& code) {
    return ProgramFolder() + "\\Base\\" + code;
}

TForm2::TForm2() : TForm("TForm2", "Редактор выборок", 900, 520) {
    Position = ui::poScreenCenter;
    MaskEdit29.MaxLength = 8;
    MaskEdit1.MaxLength = 8;

    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton8.OnClick = [this] { ToolButton8Click(); };
    ToolButton9.OnClick = [this] { ToolButton9Click(); };
    ToolButton14.OnClick = [this] { ToolButton14Click(); };
    ToolButton18.OnClick = [this] { ToolButton18Click(); };
    ToolButton46.OnClick = [this] { ToolButton46Click(); };
    ToolButton59.OnClick = [this] { ToolButton59Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton15.OnClick = [this] { ToolButton15Click(); };
    ToolButton16.OnClick = [this] { ToolButton16Click(); };
    ToolButton6.OnClick = [this] { ToolButton6Click(); };
    ToolButton7.OnClick = [this] { ToolButton7Click(); };
    ToolButton12.OnClick = [this] { ToolButton12Click(); };
    ToolButton13.OnClick = [this] { ToolButton13Click(); };
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ListBox2.OnClick = [this] { ListBox2Click(); };

    generators_ = {
        {"cd", &Act_vyborka_courrant}, {"nl", &Act_vyborka_nl_1}, {"gr", &Act_Vyborka_gr},
        {"ik", &Act_vyborka_ik},       {"po", &Act_vyborka_po_1}, {"vp", &Act_vyborka_vp},
        {"nz", &Act_vyborka_nz_1},     {"ll", &Act_vyborka_ll},   {"dp", &Act_vyborka_dp},
        {"pa", &Act_vyborka_pa},       {"pl", &Act_vyborka_plan}, {"ii", &Act_Vyborka_ii},
        {"in", &Act_vyborka_in},       {"lg", &Act_vyborka_lg},   {"im", &Act_vyborka_im},
        {"pf", &Act_vyborka_pf},       {"ao", &Act_vyborka_ao},   {"do", &Act_vyborka_do},
        {"de", &Act_vyborka_de},       {"st", &Act_vyborka_nl},   {"os", &Act_vyborka_po},
        {"hp", &Act_vyborka_hp}};
    // A generator runs what the kind's table entry holds (nothing while the
    // kind's report is not built).
    for (const auto& [code, action] : generators_) {
        action->OnExecute = [c = code] {
            const TReportKind* kind = FindKindByCode(c);
            if (kind && kind->generator) kind->generator();
        };
    }
    indexWriters_ = {
        {"cd", &Act_report_courrant}, {"pa", &Act_report_pa}, {"pl", &Act_report_plan},
        {"po", &Actreport_po},        {"vp", &Act_report_vp}, {"nl", &Act_report_nl},
        {"ll", &Act_report_ll},       {"nz", &Act_report_nz}, {"ii", &Act_report_ii},
        {"im", &Act_report_im},       {"dp", &Act_report_dp}, {"pf", &Act_report_pf},
        {"ao", &Act_report_ao},       {"do", &Act_report_do}, {"in", &Act_report_in},
        {"lg", &Act_report_lg},       {"de", &Act_report_de}, {"gr", &Act_report_gr}};
    for (const auto& [code, action] : indexWriters_) {
        if (code == "nl") continue;
        action->OnExecute = [this, c = code] {
            WriteReportIndexPage(c, ListBox1.Items(), ListBox2.Items());
        };
    }
    Act_report_nl.OnExecute = [this] { Act_report_nlExecute(); };
    Act_Vyborka_date_1.OnExecute = [] { RunPeriodFilter(BusyStep); };

    OnCreate = [this] { FormCreate(); };
}

void TForm2::FormCreate() {
    PeriodBegin = TodayText();
    PeriodEnd = TodayText();
    MonthCalendar1.SetDate(sys::Date());
}

void TForm2::PrepareFor(const std::string& nodeText) {
    ToolButton18.SetEnabled(false);
    ToolButton2.SetEnabled(ReportCode == "po");
    ToolButton8.SetEnabled(IsOneOf(ReportCode, {"nz", "pf", "dp"}));
    ToolButton9.SetEnabled(IsOneOf(ReportCode, {"ii", "pf", "dp"}));
    ToolButton14.SetEnabled(IsOneOf(ReportCode, {"im", "pf", "dp"}));

    ListBox1.Items().Clear();
    ListBox2.Items().Clear();
    CheckListBox1.Items().Clear();
    const std::string folder = PeriodListFolder(ReportCode);
    std::string told;
    if (sys::FileExists(folder + "\\0.txt")) {
        sys::TStringList begins, ends;
        begins.LoadFromFile(folder + "\\0.txt");
        if (sys::FileExists(folder + "\\1.txt")) ends.LoadFromFile(folder + "\\1.txt");
        // A missing or short end list would keep the editor shut for good:
        // the lists are made as long as each other, the missing dates empty.
        if (begins.Count() != ends.Count())
            told = "В списке периодов " + common::ShownPath(folder) + " дат начала " +
                   sys::IntToStr(begins.Count()) + ", а дат конца " + sys::IntToStr(ends.Count()) +
                   ". Недостающие даты оставлены пустыми: исправьте такие периоды или удалите их.";
        while (ends.Count() < begins.Count()) ends.Add("");
        while (begins.Count() < ends.Count()) begins.Add("");
        ListBox1.Items().Assign(begins);
        ListBox2.Items().Assign(ends);
        for (int i = 0; i < ListBox1.Count(); ++i) CheckListBox1.Items().Add(sys::IntToStr(i + 1));
    }
    SetCaption("Редактор выборок - " + nodeText);
    if (!told.empty()) ui::MessageDlg(told, ui::mtWarning, ui::mbOK);
}

void TForm2::SavePeriodList() {
    const std::string folder = PeriodListFolder(ReportCode);
    ListBox1.Items().SaveToFile(folder + "\\0.txt");
    ListBox2.Items().SaveToFile(folder + "\\1.txt");
}

void TForm2::WriteIndexPage(const std::string& code) {
    for (const auto& [c, action] : indexWriters_) {
        if (c == code) {
            action->Execute();
            return;
        }
    }
    WriteReportIndexPage(code, ListBox1.Items(), ListBox2.Items());
}

void TForm2::Act_report_nlExecute() {
    BusyShow();
    WriteReportIndexPage("nl", ListBox1.Items(), ListBox2.Items());
    BusyClose();
}

void TForm2::ToolButton1Click() {
    for (const auto& [code, action] : generators_)
        if (ReportCode == code) action->Execute();
}

// ---------------------------------------------------------------- rows

void TForm2::RowClicked(int row) {
    if (row < 0) return;
    CheckListBox1.SetItemIndex(row);
    ListBox1.SetItemIndex(row);
    ListBox2.SetItemIndex(row);
    MaskEdit29.SetText(ListBox1.Items()[row]);
    MaskEdit1.SetText(ListBox2.Items()[row]);
    if (IsOneOf(ReportCode, {"po", "vp", "ik"})) ToolButton18.SetEnabled(true);
}

void TForm2::CheckListBox1Click() { RowClicked(CheckListBox1.ItemIndex()); }
void TForm2::ListBox1Click() { RowClicked(ListBox1.ItemIndex()); }
void TForm2::ListBox2Click() { RowClicked(ListBox2.ItemIndex()); }

void TForm2::InsertCalendarDate(ui::TMaskEdit& edit) {
    sys::TStringList parts;
    common::SplitString(".", sys::DateToStr4(MonthCalendar1.Date()) + ".", parts);
    edit.SetText(parts[0] + "." + parts[1] + "." + sys::Copy(parts[2], 3, 2));
}

void TForm2::ToolButton59Click() { InsertCalendarDate(MaskEdit29); }
void TForm2::ToolButton3Click() { InsertCalendarDate(MaskEdit1); }

void TForm2::ToolButton6Click() {
    for (int i = 0; i < CheckListBox1.Count(); ++i) CheckListBox1.SetChecked(i, true);
}

void TForm2::ToolButton7Click() {
    for (int i = 0; i < CheckListBox1.Count(); ++i)
        CheckListBox1.SetChecked(i, !CheckListBox1.Checked(i));
}

void TForm2::ToolButton15Click() {
    const std::string begin = MaskEdit29.Text();
    const std::string end = MaskEdit1.Text();
    if (begin.empty() || begin == kNoDate || end.empty() || end == kNoDate) {
        ui::ShowMessage("Вставьте даты");
        return;
    }
    // A half-typed date or an end before the begin would stop every later
    // run of the kind: such a period is not stored.
    const std::string problem = PeriodProblem(begin, end);
    if (!problem.empty()) {
        ui::ShowMessage(problem);
        return;
    }
    const int oldCount = CheckListBox1.Count();
    std::vector<int> order = Rows(oldCount);
    order.push_back(-1);
    CheckListBox1.Items().Add(sys::IntToStr(CheckListBox1.Count() + 1));
    ListBox1.Items().Add(begin);
    ListBox2.Items().Add(end);
    SavePeriodList();
    RowsMoved(order, oldCount);
}

void TForm2::RowsMoved(const std::vector<int>& order, int oldCount) {
    MovePeriodPages(ReportCode, order, oldCount);
    RefreshReportIndexPage(ReportCode, ListBox1.Items(), ListBox2.Items());
}

void TForm2::ToolButton16Click() {
    if (CheckListBox1.Count() == 0) return;
    const int oldCount = CheckListBox1.Count();
    std::vector<int> order = Rows(oldCount);
    for (int i = CheckListBox1.Count() - 1; i >= 0; --i) {
        if (!CheckListBox1.Checked(i)) continue;
        CheckListBox1.Items().Delete(i);
        ListBox1.Items().Delete(i);
        ListBox2.Items().Delete(i);
        order.erase(order.begin() + i);
    }
    Renumber(CheckListBox1);
    if (CheckListBox1.Count() > 0) {
        CheckListBox1.SetItemIndex(CheckListBox1.Count() - 1);
        CheckListBox1Click();
    }
    SavePeriodList();
    RowsMoved(order, oldCount);
}

void TForm2::MoveSelected(bool up) {
    const int count = CheckListBox1.Count();
    const int i = CheckListBox1.ItemIndex();
    if (count < 2 || i < 0) {
        ui::ShowMessage("Выберите, что-нибудь");
        return;
    }
    const int last = count - 1;
    int target;
    if (up)
        target = i > 0 ? i - 1 : last;
    else
        target = i < last ? i + 1 : 0;
    ListBox1.Items().Move(i, target);
    ListBox2.Items().Move(i, target);
    std::vector<int> order = Rows(count);
    const int moved = order[static_cast<size_t>(i)];
    order.erase(order.begin() + i);
    order.insert(order.begin() + target, moved);
    SavePeriodList();
    CheckListBox1.SetItemIndex(target);
    ListBox1.SetItemIndex(target);
    ListBox2.SetItemIndex(target);
    RowsMoved(order, count);
}

void TForm2::ToolButton12Click() { MoveSelected(true); }
void TForm2::ToolButton13Click() { MoveSelected(false); }

// ---------------------------------------------------------------- other buttons

void TForm2::ToolButton4Click() { OpenDoctorSite(); }

void TForm2::ToolButton2Click() {
    Form4->ActLoad.Execute();
    Form4->ShowModal();
}

void TForm2::ToolButton8Click() {
    Form5->CheckListBox1.Items().Clear();
    Form5->Action1.Execute();
    const std::string selection = ProgramFolder() + "\\Base\\nz\\3.txt";
    if (sys::FileExists(selection)) Form5->CheckListBox1.Items().LoadFromFile(selection);
    Form5->ShowModal();
}

void TForm2::ToolButton9Click() { Form6->ShowModal(); }

void TForm2::ToolButton14Click() {
    Form7->ActLoad.Execute();
    Form7->ShowModal();
}

void TForm2::ToolButton18Click() {
    const int row = CheckListBox1.ItemIndex();
    if (ReportCode == "po" || ReportCode == "ik") {
        auto open = [&](auto* window) {
            window->CheckListBox1.Items().Assign(CheckListBox1.Items());
            window->ListBox1.Items().Assign(ListBox1.Items());
            window->ListBox2.Items().Assign(ListBox2.Items());
            window->CheckListBox1.SetItemIndex(row);
            window->CheckListBox1Click();
            window->Action1.Execute();
            window->ShowModal();
        };
        if (ReportCode == "po")
            open(Form8);
        else
            open(Form9);
    } else if (ReportCode == "vp") {
        TForm10* w = Form10;
        w->CheckListBox1.Items().Assign(CheckListBox1.Items());
        w->ListBox1.Items().Assign(ListBox1.Items());
        w->ListBox2.Items().Assign(ListBox2.Items());
        w->CheckListBox1.SetItemIndex(row);
        w->ListBox1.SetItemIndex(row);
        w->ListBox2.SetItemIndex(row);
        w->ComboBox1.Items().Clear();
        for (int i = 0; i < ListBox1.Count(); ++i)
            w->ComboBox1.Items().Add("База формы 1-ВОП за период: " + ListBox1.Items()[i] + " - " +
                                     ListBox2.Items()[i]);
        w->ComboBox1.SetItemIndex(w->ListBox2.ItemIndex());
        w->ListBox1.SetItemIndex(w->CheckListBox1.ItemIndex());
        w->Action1.Execute();
        w->ShowModal();
    }
}

void TForm2::ToolButton46Click() { Close(); }

}  // namespace tallyscope
