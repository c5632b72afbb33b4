// TForm6: the study settings.
#include "tallyscope/shell/study_settings.h"

#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/check_lists.h"
#include "tallyscope/shell/settings_files.h"

namespace tallyscope {

TForm6* Form6 = nullptr;

std::string StudyTypeListPath() { return DataRoot() + "\\Base\\i_i_.txt"; }
std::string StudyFlagsPath() { return ProgramFolder() + "\\Base\\i_i_.txt"; }
std::string StudyDaysPath() { return ProgramFolder() + "\\Base\\i_i_1.txt"; }

TForm6::TForm6() : TForm("TForm6", "Инструментальные исследования", 306, 446) {
    Position = ui::poScreenCenter;
    BorderStyle = ui::bsDialog;
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton6.OnClick = [this] { ToolButton6Click(); };
    ToolButton9.OnClick = [this] { ToolButton9Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton46.OnClick = [this] { ToolButton46Click(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm6::FormCreate() {
    sys::TStringList types;
    if (!LoadSettingsFile(StudyTypeListPath(), types))
        throw sys::Exception("Не найден список исследований " + DataRootPath(StudyTypeListPath()) +
                             ". Его записывает рабочее место врача при каждом запуске; настройки исследований "
                             "не загружены.");
    const int n = types.Count();
    const sys::TStringList flags = EnsureOnesFile(StudyFlagsPath(), n);
    const sys::TStringList days = EnsureOnesFile(StudyDaysPath(), n);
    CheckListBox1.Items().Assign(types);
    for (int k = 0; k < n; ++k) CheckListBox1.SetChecked(k, flags[k] == "1");
    ListBox1.Items().Assign(days);
}

void TForm6::CheckListBox1Click() {
    const int i = CheckListBox1.ItemIndex();
    if (i < 0) return;
    ListBox1.SetItemIndex(i);
    if (i < ListBox1.Count()) Edit1.SetText(ListBox1.Items()[i]);
}

void TForm6::ListBox1Click() {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    CheckListBox1.SetItemIndex(i);
    Edit1.SetText(ListBox1.Items()[i]);
}

void TForm6::ToolButton4Click() {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    ListBox1.Items().SetString(i, Edit1.Text());
    ListBox1.SetItemIndex(i);
    ListBox1Click();
}

void TForm6::ToolButton6Click() { TickAll(CheckListBox1); }

void TForm6::ToolButton9Click() { InvertTicks(CheckListBox1); }

void TForm6::ToolButton2Click() {
    sys::TStringList days;
    days.Assign(ListBox1.Items());
    SaveSettingsFile(days, StudyDaysPath());
    sys::TStringList flags;
    for (int i = 0; i < CheckListBox1.Count(); ++i) flags.Add(CheckListBox1.Checked(i) ? "1" : "0");
    SaveSettingsFile(flags, StudyFlagsPath());
}

void TForm6::ToolButton46Click() { Close(); }

}  // namespace tallyscope
