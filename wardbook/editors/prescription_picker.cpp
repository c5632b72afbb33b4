// TForm58: the medicine prescription picker.
#include "wardbook/editors/prescription_picker.h"

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/editors/medicine_schemes.h"
#include "wardbook/editors/visit_popups.h"

namespace wardbook {

TForm58* Form58 = nullptr;

namespace {

constexpr int kVisitMedicinesAnchor = 9;

std::string Field(const sys::TStringList& fields, int i) {
    return i < fields.Count() ? fields[i] : std::string();
}

}  // namespace

TForm58::TForm58() : TForm("TForm58", "Назначение медикаментов", 900, 560) {
    BorderStyle = ui::bsDialog;
    TreeView1.ReadOnly = true;
    CheckListBox11.SetCaption("Список медикаментов");
    ToolButton1.OnClick = [this] { InsertClick(); };
    ToolButton2.OnClick = [this] { Close(); };
    ToolButton3.OnClick = [this] { EditorClick(); };
    TreeView1.OnClick = [this] { TreeView1Click(); };
    // A group opened by its arrow shows its schemes as a click on it does.
    TreeView1.OnExpanded = [](ui::TTreeNode* node) {
        const std::string folder = LocalSchemeTreeFolder();
        if (SchemeTreeFilesExist(folder)) ExpandSchemeGroup(folder, node);
    };
    CheckListBox11.OnClick = [this] { SchemeMedicineClick(); };
    CheckListBox11.OnDblClick = [this] {
        SchemeMedicineClick();
        AddClick();
    };
    SpeedButton3.OnClick = [this] { CheckAllItems(CheckListBox11); };
    SpeedButton4.OnClick = [this] { InvertItems(CheckListBox11); };
    SpeedButton1.OnClick = [this] { CheckAllItems(CheckListBox12); };
    SpeedButton2.OnClick = [this] { InvertItems(CheckListBox12); };
    Button4.OnClick = [this] { AddAllClick(); };
    Button1.OnClick = [this] { AddClick(); };
    Button2.OnClick = [this] { UpdateClick(); };
    Button3.OnClick = [this] { DeleteClick(); };
    for (ui::TListBox* list : {static_cast<ui::TListBox*>(&CheckListBox12), &ListBox19, &ListBox20})
        list->OnClick = [this, list] { RowClick(list->ItemIndex()); };
    OnCreate = [this] { FormCreate(); };
}

void TForm58::FormCreate() {
    const std::string folder = LocalSchemeTreeFolder();
    TreeView1.Items().Clear();
    if (!SchemeTreeFilesExist(folder)) return;
    const std::vector<int> skipped = BuildSchemeTree(folder, TreeView1);
    if (!skipped.empty())
        ui::ShowMessage("Справочник медикаментов: в файле " + common::ShownPath(folder + "\\0.txt") + " строка " +
                        sys::IntToStr(skipped.front() + 1) + " не число уровня, она пропущена");
}

void TForm58::OpenForDispensaryEpicrisis() {
    Tag = 1;
    sys::TStringList names;
    if (auto* permanent = Named<ui::TListBox>("TForm27", "ListBox2")) names.Assign(permanent->Items());
    sys::TStringList ones;
    for (int i = 0; i < names.Count(); ++i) ones.Add("1");
    CheckListBox12.Items().Assign(names);
    ListBox19.Items().Assign(ones);
    ListBox20.Items().Assign(ones);
    CheckAllItems(CheckListBox12);
    ShowModal();
}

void TForm58::OpenForPrivilegedDrug() {
    Tag = 2;
    ShowModal();
}

// ---------------------------------------------------------------- the schemes

void TForm58::TreeView1Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr) return;
    const std::string folder = LocalSchemeTreeFolder();
    const bool book = SchemeTreeFilesExist(folder);
    if (book) ExpandSchemeGroup(folder, node);
    ClearEntries();
    CheckListBox11.Items().Clear();
    schemeLines_.Clear();
    Label187.SetCaption(node->Text());
    const int line = book ? SchemeLineOf(folder, node->Text()) : -1;
    if (line < 0 || !sys::FileExists(SchemeFilePath(line))) return;
    sys::TStringList scheme;
    scheme.LoadFromFile(SchemeFilePath(line));
    sys::TStringList names;
    for (const std::string& s : scheme) {
        if (s.empty()) continue;
        sys::TStringList fields;
        common::SplitString("|", s, fields);
        schemeLines_.Add(s);
        names.Add(Field(fields, 0));
    }
    CheckListBox11.Items().Assign(names);
    if (schemeLines_.Count() == 0) return;
    TakeSchemeLine(0);
    CheckAllItems(CheckListBox11);
}

void TForm58::TakeSchemeLine(int position) {
    if (position < 0 || position >= schemeLines_.Count()) return;
    sys::TStringList fields;
    common::SplitString("|", schemeLines_[position], fields);
    Edit67.SetText(Field(fields, 0));
    Edit68.SetText(Field(fields, 1));
    Edit69.SetText(Field(fields, 2));
}

void TForm58::SchemeMedicineClick() { TakeSchemeLine(CheckListBox11.ItemIndex()); }

void TForm58::AddAllClick() {
    if (TreeView1.Selected() == nullptr) return;
    for (int i = 0; i < CheckListBox11.Count() && i < schemeLines_.Count(); ++i) {
        if (!CheckListBox11.Checked(i)) continue;
        TakeSchemeLine(i);
        AddClick();
    }
}

// ---------------------------------------------------------------- the prescription list

void TForm58::SelectRow(int row) {
    for (ui::TListBox* list : {static_cast<ui::TListBox*>(&CheckListBox12), &ListBox19, &ListBox20})
        list->SetItemIndex(row);
}

void TForm58::ShowRow(int row) {
    const auto cell = [row](const ui::TListBox& list) {
        return row >= 0 && row < list.Count() ? list.Items()[row] : std::string();
    };
    Edit67.SetText(cell(CheckListBox12));
    Edit68.SetText(cell(ListBox19));
    Edit69.SetText(cell(ListBox20));
}

void TForm58::ClearEntries() {
    for (ui::TEdit* e : {&Edit67, &Edit68, &Edit69}) e->SetText("");
}

void TForm58::RowClick(int row) {
    if (row < 0 || row >= CheckListBox12.Count()) return;
    SelectRow(row);
    ShowRow(row);
}

void TForm58::AddClick() {
    if (Edit67.Text().empty()) return;
    CheckListBox12.Items().Add(Edit67.Text());
    // The dose and the intakes as typed: taken apart, "1/2 таб" would read 12.
    ListBox19.Items().Add(Edit68.Text());
    ListBox20.Items().Add(Edit69.Text());
    SelectRow(CheckListBox12.Count() - 1);
}

void TForm58::UpdateClick() {
    if (CheckListBox12.Count() == 0) {
        ui::ShowMessage("В списке ничего нет, нечего обновлять");
        return;
    }
    const int row = CheckListBox12.ItemIndex();
    if (row < 0) {
        ui::ShowMessage("В списке ничего не выделено, непонятно что обновлять");
        return;
    }
    CheckListBox12.Items().SetString(row, Edit67.Text());
    if (row < ListBox19.Count()) ListBox19.Items().SetString(row, Edit68.Text());
    if (row < ListBox20.Count()) ListBox20.Items().SetString(row, Edit69.Text());
    RowClick(row);
}

void TForm58::DeleteClick() {
    for (int i = CheckListBox12.Count() - 1; i >= 0; --i) {
        if (!CheckListBox12.Checked(i)) continue;
        CheckListBox12.Items().Delete(i);
        if (i < ListBox19.Count()) ListBox19.Items().Delete(i);
        if (i < ListBox20.Count()) ListBox20.Items().Delete(i);
    }
    if (CheckListBox12.Count() == 0) {
        ClearEntries();
        return;
    }
    RowClick(CheckListBox12.Count() - 1);
}

// ---------------------------------------------------------------- editor and insert

void TForm58::EditorClick() {
    ui::TForm* book = ProgramForm("TForm800");
    if (book == nullptr || !FormBuilt(*book)) return;  // the book's unit is not there yet
    if (TreeView1.Selected() == nullptr) TreeView1.SetSelected(TreeView1.Items().GetFirstNode());
    if (auto* tree = Named<ui::TTreeView>("TForm800", "TreeView1")) CopySchemeTree(TreeView1, *tree);
    RunClick("TForm800", "TreeView1");
    book->ShowModal();
}

void TForm58::InsertClick() {
    switch (Tag) {
        case 0: {
            TForm110& h = *Form110;
            h.CheckListBox12.Items().Assign(CheckListBox12.Items());
            h.ListBox19.Items().Assign(ListBox19.Items());
            h.ListBox20.Items().Assign(ListBox20.Items());
            FinishInsert({"TForm110", "CheckListBox12", "ToolButton159", TEditWriter::Visit,
                          kVisitMedicinesAnchor});
            break;
        }
        case 1:
            // The epicrisis keeps the names only.
            if (auto* permanent = Named<ui::TListBox>("TForm27", "ListBox2"))
                permanent->Items().Assign(CheckListBox12.Items());
            break;
        case 2:
            if (ui::TComponent* drug = NamedComponent("TForm52", "Edit11"))
                SetTextOf(*drug, CheckListBox12.Count() > 0 ? CheckListBox12.Items()[0] : std::string());
            break;
        default:
            return;  // a slot it does not know: nothing, and it stays open
    }
    Close();
}

}  // namespace wardbook
