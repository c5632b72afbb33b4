// TForm63: the search over all patients.
#include "wardbook/documents/patient_search_form.h"

#include <unordered_map>

#include "common/folders.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "wardbook/documents/patient_search.h"
#include "wardbook/editors/card_statistics_form.h"
#include "wardbook/shell/busy_window.h"
#include "wardbook/shell/main_window.h"

namespace wardbook {

TForm63* Form63 = nullptr;

namespace {

constexpr int kHelpHeight = 240;
const char* const kNoDate = "  .  .  ";

void SetAll(ui::TCheckListBox& list, bool on) {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, on);
}

void Invert(ui::TCheckListBox& list) {
    for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, !list.Checked(i));
}

std::vector<int> TickedRows(const ui::TCheckListBox& list) {
    std::vector<int> rows;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Checked(i)) rows.push_back(i);
    return rows;
}

// Empty for "  .  .  " as for nothing typed.
std::string DateText(const ui::TMaskEdit& edit) { return edit.Text() == kNoDate ? std::string() : edit.Text(); }

}  // namespace

TForm63::TForm63() : TForm("TForm63", "Выборки по ...", 800, 376) {
    BorderStyle = ui::bsSingle;
    for (ui::TMaskEdit* edit : {&MaskEdit29, &MaskEdit1, &MaskEdit2, &MaskEdit3}) edit->ReadOnly = true;
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox2.SetStyle(ui::csDropDownList);
    ComboBox1.Items().Assign(sys::TStringList{"Назначения", "Документы"});
    ComboBox1.SetItemIndex(0);
    ComboBox2.Items().Assign(PatientCategories());
    for (const TSearchKindRow& row : NextVisitSearchRows()) CheckListBox3.Items().Add(row.text);

    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton46.OnClick = [this] { Close(); };
    ComboBox1.OnChange = [this] { ComboBox1Click(); };
    ComboBox2.OnChange = [this] { ComboBox2Click(); };
    ToolButton6.OnClick = [this] { SetAll(CheckListBox1, true); };
    ToolButton7.OnClick = [this] { Invert(CheckListBox1); };
    ToolButton11.OnClick = [this] { SetAll(CheckListBox2, true); };
    ToolButton13.OnClick = [this] { Invert(CheckListBox2); };
    const auto calendarInto = [this](std::initializer_list<ui::TMaskEdit*> edits) {
        return [this, edits = std::vector<ui::TMaskEdit*>(edits)] {
            for (ui::TMaskEdit* edit : edits) edit->SetText(sys::DateToStr(MonthCalendar1.Date()));
        };
    };
    ToolButton59.OnClick = calendarInto({&MaskEdit29});
    ToolButton2.OnClick = calendarInto({&MaskEdit1});
    ToolButton12.OnClick = calendarInto({&MaskEdit29, &MaskEdit1});
    ToolButton8.OnClick = calendarInto({&MaskEdit2});
    ToolButton9.OnClick = calendarInto({&MaskEdit3});
    ToolButton10.OnClick = calendarInto({&MaskEdit2, &MaskEdit3});
    OnCreate = [this] { FormCreate(); };
}

void TForm63::FormCreate() {
    MonthCalendar1.SetDate(sys::Date());
    WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_10.htm");
    Panel3.Hide();
    FitHeight();
    ComboBox1Click();
}

void TForm63::FitHeight() {
    SetClientHeight(ToolBar1.Height() + Panel2.Height() + (Panel3.Visible() ? kHelpHeight : 0));
    if (Panel3.Visible()) Panel3.SetHeight(kHelpHeight);
}

void TForm63::ToolButton3Click() {
    Panel3.SetVisible(!Panel3.Visible());
    FitHeight();
}

void TForm63::ComboBox1Click() {
    CheckListBox1.Items().Clear();
    const auto& rows = ComboBox1.ItemIndex() == 1 ? DocumentSearchRows() : NextVisitSearchRows();
    for (const TSearchKindRow& row : rows) CheckListBox1.Items().Add(row.text);
}

void TForm63::ComboBox2Click() {
    sys::TStringList benefitCategories;
    if (Form74) benefitCategories.Assign(Form74->ComboBox4.Items());
    CheckListBox2.Items().Assign(CategorySubcategories(ComboBox2.ItemIndex(), benefitCategories));
}

// ---------------------------------------------------------------- "Найти"

void TForm63::ToolButton1Click() {
    if (PageControl1.ActivePageIndex() == 1)
        SearchByCategories();
    else
        SearchByDocuments();
}

bool TForm63::ReadPeriod(const ui::TMaskEdit& from, const ui::TMaskEdit& to, double& begin, double& end) {
    if (DateText(from).empty() || DateText(to).empty() || !sys::TryStrToDate(from.Text(), begin) ||
        !sys::TryStrToDate(to.Text(), end)) {
        ui::ShowMessage("Вставьте даты");
        return false;
    }
    if (begin > end) {
        ui::ShowMessage("Дата начала должна быть меньше даты конца");
        return false;
    }
    return true;
}

void TForm63::SearchByDocuments() {
    TPatientSearch search;
    if (!ReadPeriod(MaskEdit29, MaskEdit1, search.begin, search.end)) return;
    const std::vector<int> ticked = TickedRows(CheckListBox1);
    if (ticked.empty()) {
        ui::ShowMessage("Выберите документы");
        return;
    }
    search.nextVisits = ComboBox1.ItemIndex() != 1;
    const auto& rows = search.nextVisits ? NextVisitSearchRows() : DocumentSearchRows();
    for (int row : ticked)
        if (row < static_cast<int>(rows.size())) search.types.push_back(rows[static_cast<size_t>(row)].type);

    RunSearch([&search](TSkippedLines& skipped, TProgress& progress) {
        return SearchPatients(search, skipped, progress);
    });
}

void TForm63::SearchByCategories() {
    TCategorySearch search;
    if (!ReadPeriod(MaskEdit2, MaskEdit3, search.visits.begin, search.visits.end)) return;
    for (int row : TickedRows(CheckListBox3)) search.visits.types.push_back(NextVisitSearchRows()[row].type);
    if (search.visits.types.empty()) {
        ui::ShowMessage("Выберите виды осмотров");
        return;
    }
    search.category = ComboBox2.ItemIndex();
    for (int row : TickedRows(CheckListBox2)) search.subcategories.Add(CheckListBox2.Items()[row]);
    if (search.category < 0 || search.subcategories.Count() == 0) {
        ui::ShowMessage("Выберите категории");
        return;
    }
    RunSearch([&search](TSkippedLines& skipped, TProgress& progress) {
        return SearchPatientsByCategory(search, skipped, progress);
    });
}

void TForm63::RunSearch(const std::function<std::vector<std::string>(TSkippedLines&, TProgress&)>& search) {
    TSkippedLines skipped;
    std::vector<std::string> found;
    {
        TBusyRun busy;
        found = search(skipped, busy);
    }
    if (!skipped.Empty()) ui::ShowMessage(skipped.Message(kSkippedDatesText));
    if (ShowFound(found)) Close();
}

bool TForm63::ShowFound(const std::vector<std::string>& folders) {
    TForm1& main = *Form1;
    ui::TCustomListControl* results[] = {&main.CheckListBox3, &main.ListBox7, &main.ListBox8, &main.ListBox9,
                                         &main.ListBox11};
    for (ui::TCustomListControl* list : results) list->Items().Clear();
    if (folders.empty()) {
        ui::ShowMessage("За указанный период, по данным параметрам найти ничего не удалось");
        return false;
    }
    // The patients tab's rows by folder name, the first of equal names.
    std::unordered_map<std::string, int> rows;
    for (int i = main.ListBox10.Count() - 1; i >= 0; --i) rows[sys::AnsiUpperCase(main.ListBox10.Items()[i])] = i;
    ui::TCustomListControl* sources[] = {&main.CheckListBox1, &main.ListBox1, &main.ListBox3, &main.ListBox2,
                                         &main.ListBox10};
    int listed = 0;
    for (const std::string& folder : folders) {
        const auto row = rows.find(sys::AnsiUpperCase(folder));
        if (row == rows.end()) continue;
        const int f = row->second;
        bool whole = true;
        for (ui::TCustomListControl* source : sources) whole = whole && f < source->Count();
        if (!whole) continue;
        for (size_t k = 0; k < 5; ++k) results[k]->Items().Add(sources[k]->Items()[f]);
        ++listed;
    }
    if (listed == 0) {
        // The registry list is older than the cards found.
        ui::ShowMessage("Найденных пациентов нет в списке пациентов: откройте список пациентов заново и повторите "
                        "поиск.");
        return false;
    }
    return true;
}

}  // namespace wardbook
