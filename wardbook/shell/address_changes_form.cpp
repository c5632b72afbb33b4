// TForm3: changes of address and workplace of the open card.
#include "wardbook/shell/address_changes_form.h"

#include "common/card_files.h"
#include "common/folders.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/card_section.h"

namespace wardbook {

TForm3* Form3 = nullptr;

namespace mc = common::medcart;

TForm3::TForm3()
    : TForm("TForm3", "Медицинская карта амбулаторного  больного перемена адреса и места работы", 760,
            286) {
    BorderStyle = ui::bsDialog;
    Position = ui::poScreenCenter;
    ToolButton4.OnClick = [this] { ToolButton4Click(); };
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    ToolButton151.OnClick = [this] { ToolButton151Click(); };
    ToolButton152.OnClick = [this] { ToolButton152Click(); };
    ToolButton153.OnClick = [this] { ToolButton153Click(); };
    ToolButton154.OnClick = [this] { rows_.TickAll(); };
    ToolButton155.OnClick = [this] { rows_.InvertTicks(); };
    ToolButton156.OnClick = [] { Form29->Open(2); };
    rows_.OnRowClick([this](int row) { RowClick(row); });
    ActLoad.OnExecute = [this] { ActLoadExecute(); };
    ActSave.OnExecute = [this] { SaveChanges(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm3::FormCreate() {
    Panel1.Hide();
    WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_3.htm");
}

void TForm3::FillChanges(const std::string& field) {
    const auto entries = common::SplitEntries(field, mc::kChangeParts);
    rows_.Clear();
    for (size_t i = 0; i < entries.size(); ++i)
        rows_.Add(sys::IntToStr(static_cast<int>(i) + 1), {entries[i][0], entries[i][1], entries[i][2]});
}

std::string TForm3::ChangesField() const {
    std::vector<sys::TStringList> entries;
    for (int row = 0; row < rows_.Count(); ++row) {
        sys::TStringList entry;
        for (const std::string& value : rows_.Values(row)) entry.Add(value);
        entries.push_back(entry);
    }
    return common::JoinEntries(entries);
}

void TForm3::ActLoadExecute() {
    if (!MissingWorkingCardFile().empty()) {
        rows_.Clear();
        return;
    }
    sys::TStringList lines, fields;
    ReadWorkingCard(lines, fields);
    FillChanges(fields[mc::kChanges]);
}

bool TForm3::SaveChanges() {
    if (!MissingWorkingCardFile().empty()) return false;
    sys::TStringList lines, fields;
    ReadWorkingCard(lines, fields);
    fields[mc::kChanges] = ChangesField();
    WriteWorkingCard(lines, fields);
    return true;
}

void TForm3::ToolButton4Click() {
    if (const std::string missing = MissingWorkingCardFile(); !missing.empty()) {
        SayNotSaved(missing);
        return;
    }
    SaveChanges();
    RefreshCardPages(2);
    Close();
}

void TForm3::ToolButton2Click() {
    const bool show = !Panel1.Visible();
    Panel1.SetVisible(show);
    if (show) Panel1.SetHeight(200);
    SetClientHeight(ToolBar1.Height() + Panel2.Height() + (show ? 200 : 0));
}

void TForm3::ShowRow(int row) {
    const std::vector<std::string> values = rows_.Values(row);
    MaskEdit37.SetText(values[0]);
    Edit34.SetText(values[1]);
    Edit120.SetText(values[2]);
}

void TForm3::ClearEntry() {
    MaskEdit37.SetText("");
    Edit34.SetText("");
    Edit120.SetText("");
}

void TForm3::RowClick(int row) {
    if (row < 0 || row >= rows_.Count()) return;
    rows_.Select(row);
    ShowRow(row);
}

void TForm3::ToolButton151Click() {
    if (NoDateShown(MaskEdit37) || Edit34.Text().empty() || Edit120.Text().empty()) {
        ui::ShowMessage("Заполните поля");
        return;
    }
    rows_.Add(sys::IntToStr(rows_.Count()), {MaskEdit37.Text(), Edit34.Text(), Edit120.Text()});
    rows_.Select(rows_.Count() - 1);
}

void TForm3::ToolButton152Click() {
    if (rows_.Count() == 0) {
        ui::ShowMessage("В списке ничего нет, нечего обновлять");
        return;
    }
    const int row = rows_.Selected();
    if (row < 0) {
        ui::ShowMessage("В списке ничего не выделено, непонятно что обновлять");
        return;
    }
    rows_.Set(row, sys::IntToStr(row), {MaskEdit37.Text(), Edit34.Text(), Edit120.Text()});
    rows_.Select(row);
    ShowRow(row);
}

void TForm3::ToolButton153Click() {
    if (rows_.Count() == 0) return;
    rows_.DeleteTicked();
    if (rows_.Count() == 0) {
        ClearEntry();
        return;
    }
    rows_.Relabel(0);
    rows_.Select(rows_.Count() - 1);
    ShowRow(rows_.Count() - 1);
}

}  // namespace wardbook
