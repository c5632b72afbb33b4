// TForm73: the colleagues' library addresses.
#include "wardbook/editors/network_addresses.h"

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

TForm73* Form73 = nullptr;

std::string NetworkAddressesPath() { return common::ProgramFolder() + "\\Base\\spec_3.txt"; }

void OpenNetworkAddresses(int tag) {
    if (Form73 == nullptr) return;
    Form73->Tag = tag;
    Form73->ActLoadBox.Execute();
    Form73->ShowModal();
}

TForm73::TForm73() : TForm("TForm73", "Сетевые адреса врачей", 560, 400) {
    Position = ui::poDesktopCenter;
    // Lines are added and removed in the file itself.
    ToolButton4.SetEnabled(false);
    ToolButton2.SetEnabled(false);
    ToolButton3.OnClick = [this] { ActInsert.Execute(); };
    ToolButton5.OnClick = [this] { ToolButton5Click(); };
    ToolButton1.OnClick = [this] { Close(); };
    CheckListBox1.OnClick = [this] { Pick(CheckListBox1.ItemIndex()); };
    ListBox1.OnClick = [this] { Pick(ListBox1.ItemIndex()); };
    CheckListBox1.OnDblClick = [this] { ActInsert.Execute(); };
    ListBox1.OnDblClick = [this] { ActInsert.Execute(); };
    ActLoadBox.OnExecute = [this] { ActLoadBoxExecute(); };
    ActInsert.OnExecute = [this] { ActInsertExecute(); };
}

void TForm73::ActLoadBoxExecute() {
    CheckListBox1.Items().Clear();
    ListBox1.Items().Clear();
    if (!sys::FileExists(NetworkAddressesPath())) return;
    sys::TStringList lines;
    lines.LoadFromFile(NetworkAddressesPath());
    for (const std::string& line : lines) {
        sys::TStringList fields;
        common::SplitString("*", line, fields);
        if (fields.Count() != 2) continue;
        CheckListBox1.Items().Add(fields[0]);
        ListBox1.Items().Add(fields[1]);
    }
}

void TForm73::Pick(int index) {
    if (index < 0 || index >= ListBox1.Count()) return;
    CheckListBox1.SetItemIndex(index);
    ListBox1.SetItemIndex(index);
    Edit1.SetText(CheckListBox1.Items()[index]);
    Edit2.SetText(ListBox1.Items()[index]);
}

void TForm73::ActInsertExecute() {
    // The common library lies beside the colleague's personal one.
    if (Tag == 0) {
        if (auto* e = Named<ui::TEdit>("TForm19", "Edit3")) e->SetText(Edit2.Text());
    } else if (Tag == 1) {
        if (auto* e = Named<ui::TEdit>("TForm72", "Edit3")) e->SetText(Edit2.Text() + "_all");
    }
    Close();
}

void TForm73::ToolButton5Click() {
    const int i = CheckListBox1.ItemIndex();
    if (i < 0) return ui::ShowMessage("Выберите адрес в списке");
    if ((Edit1.Text() + Edit2.Text()).find('*') != std::string::npos)
        return ui::ShowMessage("В имени и адресе не должно быть знака *");
    sys::TStringList lines;
    lines.LoadFromFile(NetworkAddressesPath());
    // The list shows only well-formed lines: the chosen one is found again by
    // its place among them.
    int seen = -1;
    for (int l = 0; l < lines.Count(); ++l) {
        sys::TStringList fields;
        common::SplitString("*", lines[l], fields);
        if (fields.Count() == 2 && ++seen == i) {
            lines.SetString(l, Edit1.Text() + "*" + Edit2.Text() + "*");
            break;
        }
    }
    lines.SaveToFile(NetworkAddressesPath());
    CheckListBox1.Items().SetString(i, Edit1.Text());
    ListBox1.Items().SetString(i, Edit2.Text());
    Pick(i);
}

}  // namespace wardbook
