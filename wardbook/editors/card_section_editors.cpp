// TForm6 and TForm7: drug intolerance and blood group of the open card.
#include "wardbook/editors/card_section_editors.h"

#include "common/card_files.h"
#include "common/folders.h"
#include "common/records.h"
#include "wardbook/editors/card_section.h"

namespace wardbook {

TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;

namespace mc = common::medcart;

// ---------------------------------------------------------------- TForm6

TForm6::TForm6()
    : TForm("TForm6", "Медицинская карта амбулаторного  больного. Лекарственная непереносимость", 860,
            420) {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    ComboBox1.Items().Assign(sys::TStringList{"аллергическая реакция", "крапивница", "отек Квинке",
                                              "анафилактический шок", "бронхоспазм"});
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton17.OnClick = [this] { ToolButton17Click(); };
    ToolButton18.OnClick = [this] { Close(); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton3.OnClick = [this] { rows_.DeleteTicked(); };
    ToolButton5.OnClick = [this] { rows_.TickAll(); };
    ToolButton6.OnClick = [this] { rows_.InvertTicks(); };
    rows_.OnRowClick([this](int row) { RowClick(row); });
    ActLoad.OnExecute = [this] { ActLoadExecute(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm6::FormCreate() {
    WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_3.htm");
    ToolButton17Click();  // opens with the panel hidden
}

void TForm6::FillIntolerance(const std::string& field) {
    rows_.Clear();
    for (const sys::TStringList& entry : common::SplitEntries(field, mc::kIntoleranceParts))
        rows_.Add(entry[0], {entry[1]});
}

std::string TForm6::IntoleranceField() const {
    std::vector<sys::TStringList> entries;
    for (int row = 0; row < rows_.Count(); ++row)
        entries.push_back(sys::TStringList{CheckListBox9.Items()[row], rows_.Values(row)[0]});
    return common::JoinEntries(entries);
}

void TForm6::ActLoadExecute() {
    if (!MissingWorkingCardFile().empty()) {
        rows_.Clear();
        return;
    }
    sys::TStringList lines, fields;
    ReadWorkingCard(lines, fields);
    FillIntolerance(fields[mc::kIntolerance]);
}

void TForm6::ToolButton4Click() {
    if (const std::string missing = MissingWorkingCardFile(); !missing.empty()) {
        SayNotSaved(missing);
        return;
    }
    sys::TStringList lines, fields;
    ReadWorkingCard(lines, fields);
    fields[mc::kIntolerance] = IntoleranceField();
    WriteWorkingCard(lines, fields);
    RefreshCardPages(-1);
    Close();
}

void TForm6::ToolButton17Click() {
    const bool show = !Panel1.Visible();
    Panel1.SetVisible(show);
    if (show) Panel1.SetWidth(300);
    SetClientWidth(GroupBox1.Width() + (show ? 300 : 0));
}

// A separator typed into a name would split the list, or the whole card
// record, when it is read again.
std::string TForm6::TypedDrug() const { return common::CleanFieldText(Edit1.Text()); }

std::string TForm6::TypedReaction() const { return common::CleanFieldText(ComboBox1.Text()); }

void TForm6::ToolButton1Click() {
    if (TypedDrug().empty()) {
        ui::ShowMessage("Заполните поля");
        return;
    }
    rows_.Add(TypedDrug(), {TypedReaction()});
    rows_.Select(rows_.Count() - 1);
}

void TForm6::ToolButton2Click() {
    if (rows_.Count() == 0) {
        ui::ShowMessage("В списке ничего нет, нечего обновлять");
        return;
    }
    const int row = rows_.Selected();
    if (row < 0) {
        ui::ShowMessage("В списке ничего не выделено, непонятно что обновлять");
        return;
    }
    rows_.Set(row, TypedDrug(), {TypedReaction()});
    rows_.Select(row);
}

void TForm6::RowClick(int row) {
    if (row < 0 || row >= rows_.Count()) return;
    rows_.Select(row);
    Edit1.SetText(CheckListBox9.Items()[row]);
    ComboBox1.SetText(rows_.Values(row)[0]);
}

// ---------------------------------------------------------------- TForm7

TForm7::TForm7() : TForm("TForm7", "Медицинская карта. Группа крови", 360, 150) {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    ComboBox5.SetStyle(ui::csDropDownList);
    ComboBox5.Items().Assign(sys::TStringList{"0", "A", "A(II)", "B", "AB"});
    ComboBox6.SetStyle(ui::csDropDownList);
    ComboBox6.Items().Assign(sys::TStringList{"Rh(+)", "Rh(-)"});
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ActLoad.OnExecute = [this] { ActLoadExecute(); };
    ActSave.OnExecute = [this] { SaveValues(); };
}

void TForm7::SelectValues(const std::string& group, const std::string& rhesus) {
    ComboBox5.SetItemIndex(-1);
    ComboBox5.SetText(group);
    ComboBox6.SetItemIndex(-1);
    ComboBox6.SetText(rhesus);
}

void TForm7::ActLoadExecute() {
    // Nothing of the card opened before stays on screen.
    if (!MissingWorkingCardFile().empty()) {
        SelectValues("", "");
        return;
    }
    sys::TStringList lines, fields;
    ReadWorkingCard(lines, fields);
    SelectValues(fields[mc::kBloodGroup], fields[mc::kRhesus]);
}

bool TForm7::SaveValues() {
    if (!MissingWorkingCardFile().empty()) return false;
    sys::TStringList lines, fields;
    ReadWorkingCard(lines, fields);
    fields[mc::kBloodGroup] = ComboBox5.Text();
    fields[mc::kRhesus] = ComboBox6.Text();
    WriteWorkingCard(lines, fields);
    return true;
}

void TForm7::ToolButton4Click() {
    // Closing as if saved would lose the doctor's choice unseen.
    if (const std::string missing = MissingWorkingCardFile(); !missing.empty()) {
        SayNotSaved(missing);
        return;
    }
    SaveValues();
    RefreshCardPages(4);
    Close();
}

}  // namespace wardbook
