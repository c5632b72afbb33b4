// TForm4: the district data dialog.
#include "tallyscope/shell/district_data_dialog.h"

#include "common/records.h"
#include "platform/text/text.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/settings_files.h"

namespace tallyscope {

TForm4* Form4 = nullptr;

namespace {

// Selects the item equal to Text; none when no item is (the box shows nothing).
void SelectEqual(ui::TComboBox& box, const std::string& text) {
    int found = -1;
    for (int i = 0; i < box.Count() && found < 0; ++i)
        if (box.Items()[i] == text) found = i;
    box.SetItemIndex(found);
}

}  // namespace

std::string DistrictDataPath() { return DataRoot() + "\\Base\\vop_part.txt"; }

TForm4::TForm4() : TForm("TForm4", "Данные об участке", 433, 293) {
    Position = ui::poScreenCenter;
    AutoSize = true;
    ComboBox1.Items().Assign(sys::TStringList{"сельская местность", "городская местность"});
    ComboBox1.SetItemIndex(0);
    ComboBox2.Items().Assign(sys::TStringList{"да", "нет"});
    ComboBox2.SetItemIndex(0);
    ActLoad.OnExecute = [this] { ActLoadExecute(); };
    ActSave.OnExecute = [this] { ActSaveExecute(); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton46.OnClick = [this] { ToolButton46Click(); };
}

void TForm4::ActLoadExecute() {
    sys::TStringList lines;
    // Without the file the controls keep what they show.
    if (!LoadSettingsFile(DistrictDataPath(), lines)) return;
    const int stored = lines.Count();
    // A shorter file (an older one, or one cut short) fills what it has; the
    // rest is left empty and the doctor is told.
    while (lines.Count() < districtdata::kLineCount) lines.Add("");
    using namespace districtdata;
    SelectEqual(ComboBox1, lines[kAreaType]);
    Edit1.SetText(lines[kAddress]);
    SelectEqual(ComboBox2, lines[kTransport]);
    Edit2.SetText(lines[kOffice]);
    Edit3.SetText(lines[kOtherRooms]);
    Memo1.Lines().Clear();
    Memo1.Lines().Add(lines[kEquipment]);
    CheckBox1.SetChecked(lines[kDayHospital] == "1");
    Edit4.SetText(lines[kPlaces]);
    if (stored < kLineCount)
        ui::ShowMessage("В файле " + DataRootPath(DistrictDataPath()) + " заполнено строк: " + sys::IntToStr(stored) + " из " +
                        sys::IntToStr(kLineCount) + "; недостающие данные об участке оставлены пустыми.");
}

void TForm4::ActSaveExecute() {
    sys::TStringList memo;
    memo.Assign(Memo1.Lines());
    sys::TStringList equipment;
    common::MemoToOneLine(memo, equipment);
    sys::TStringList lines;
    lines.Add(ComboBox1.Text());
    lines.Add(Edit1.Text());
    lines.Add(ComboBox2.Text());
    lines.Add(Edit2.Text());
    lines.Add(Edit3.Text());
    lines.Add(equipment.Count() ? equipment[0] : std::string());
    lines.Add(CheckBox1.Checked() ? "1" : "0");
    lines.Add(Edit4.Text());
    SaveSettingsFile(lines, DistrictDataPath());
}

void TForm4::ToolButton1Click() { ActSave.Execute(); }
void TForm4::ToolButton46Click() { Close(); }

}  // namespace tallyscope
