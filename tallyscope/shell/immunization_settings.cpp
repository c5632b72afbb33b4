// TForm7: the immunization settings.
#include "tallyscope/shell/immunization_settings.h"

#include <utility>

#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/check_lists.h"
#include "tallyscope/shell/settings_files.h"

namespace tallyscope {

TForm7* Form7 = nullptr;

std::string ImmunizationFlagsPath() { return ProgramFolder() + "\\Base\\im.txt"; }
std::string ImmunizationAdultDaysPath() { return ProgramFolder() + "\\Base\\im_0.txt"; }
std::string ImmunizationChildDaysPath() { return ProgramFolder() + "\\Base\\im_1.txt"; }

TForm7::TForm7() : TForm("TForm7", "Иммунизация", 330, 446) {
    Position = ui::poScreenCenter;
    BorderStyle = ui::bsDialog;
    AutoSize = true;
    // The reports match these texts against the patients' vaccination lists.
    CheckListBox1.Items().Assign(sys::TStringList{"дифтирия", "столбняк", "грипп", "краснуха", "гепатит B", "корь",
                                                  "бешенство", "коклюш", "туберкулез", "полиомелит", "реакция Шика",
                                                  "паротит"});
    ActLoad.OnExecute = [this] { ActLoadExecute(); };
    CheckListBox1.OnClick = [this] { CheckListBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ListBox2.OnClick = [this] { ListBox2Click(); };
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton6.OnClick = [this] { ToolButton6Click(); };
    ToolButton9.OnClick = [this] { ToolButton9Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton46.OnClick = [this] { ToolButton46Click(); };
    OnCreate = [this] { ActLoad.Execute(); };
}

void TForm7::ActLoadExecute() {
    // A missing file is made alone: the other two keep the ticks and days
    // the doctor saved.
    sys::TStringList flags, adults, children;
    for (auto [path, lines] : {std::pair{ImmunizationFlagsPath(), &flags},
                               std::pair{ImmunizationAdultDaysPath(), &adults},
                               std::pair{ImmunizationChildDaysPath(), &children}}) {
        if (LoadSettingsFile(path, *lines)) continue;
        for (int k = 0; k < kVaccinationKinds; ++k) lines->Add("1");
        SaveSettingsFile(*lines, path);
    }
    // A shorter flag file leaves the later kinds as they were; lines past
    // the twelve kinds are not read.
    for (int k = 0; k < flags.Count() && k < kVaccinationKinds; ++k) CheckListBox1.SetChecked(k, flags[k] == "1");
    ListBox2.Items().Assign(adults);
    ListBox1.Items().Assign(children);
}

void TForm7::RowClicked(int row) {
    if (row < 0) return;
    CheckListBox1.SetItemIndex(row);
    ListBox1.SetItemIndex(row);
    ListBox2.SetItemIndex(row);
    if (row < ListBox2.Count()) Edit1.SetText(ListBox2.Items()[row]);
    if (row < ListBox1.Count()) Edit2.SetText(ListBox1.Items()[row]);
}

void TForm7::CheckListBox1Click() { RowClicked(CheckListBox1.ItemIndex()); }
void TForm7::ListBox1Click() { RowClicked(ListBox1.ItemIndex()); }
void TForm7::ListBox2Click() { RowClicked(ListBox2.ItemIndex()); }

void TForm7::ToolButton4Click() {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    const int adult = ListBox2.ItemIndex();
    ListBox1.Items().SetString(i, Edit2.Text());
    if (adult >= 0) ListBox2.Items().SetString(adult, Edit1.Text());
    ListBox1.SetItemIndex(i);
    ListBox2.SetItemIndex(adult);
    ListBox1Click();
}

void TForm7::ToolButton6Click() { TickAll(CheckListBox1); }

void TForm7::ToolButton9Click() { InvertTicks(CheckListBox1); }

void TForm7::ToolButton2Click() {
    sys::TStringList children, adults, flags;
    children.Assign(ListBox1.Items());
    adults.Assign(ListBox2.Items());
    for (int i = 0; i < CheckListBox1.Count(); ++i) flags.Add(CheckListBox1.Checked(i) ? "1" : "0");
    SaveSettingsFile(children, ImmunizationChildDaysPath());
    SaveSettingsFile(adults, ImmunizationAdultDaysPath());
    SaveSettingsFile(flags, ImmunizationFlagsPath());
}

void TForm7::ToolButton46Click() { Close(); }

}  // namespace tallyscope
