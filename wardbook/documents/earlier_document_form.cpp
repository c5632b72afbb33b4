// TForm48: the copy of an earlier document.
#include "wardbook/documents/earlier_document_form.h"

#include <iterator>

#include "common/folders.h"
#include "platform/files/files.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

TForm48* Form48 = nullptr;

namespace {

constexpr int kTypes[] = {dtRegionalTalon, dtTalon, dtControlCard, dtDispensaryEpicrisis, dtYearEpicrisis};

}  // namespace

TForm48::TForm48() : TForm("TForm48", "Талоны и карты пациента", 900, 620) {
    Position = ui::poScreenCenter;
    ComboBox1.SetStyle(ui::csDropDownList);
    ComboBox1.OnClick = [this] { ComboBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ActIniForm.OnExecute = [this] { IniForm(); };
    ActInsert.OnExecute = [this] { Insert(); };
    ToolButton1.OnClick = [this] { ActInsert.Execute(); };
    ToolButton46.OnClick = [this] { Close(); };
}

int TForm48::DocumentType() const {
    return Tag >= 0 && Tag < static_cast<int>(std::size(kTypes)) ? kTypes[Tag] : -1;
}

void TForm48::IniForm() {
    sys::TStringList years;
    const int current = AddYearTexts(years);
    ComboBox1.Items().Assign(years);
    ComboBox1.SetItemIndex(current);
    ComboBox1Click();
}

void TForm48::ComboBox1Click() {
    const int type = DocumentType();
    sys::TStringList dates;
    if (type >= 0 && !YearText().empty()) ListEntryDates(YearText(), type, dates);
    ListBox1.Items().Assign(dates);
    if (ListBox1.Count() == 0) return;
    ListBox1.SetItemIndex(ListBox1.Count() - 1);
    ListBox1Click();
}

void TForm48::ListBox1Click() {
    const int type = DocumentType();
    const int n = ListBox1.ItemIndex();
    if (type < 0 || n < 0) return;
    WebBrowser1.Navigate(ViewPagePath(YearText(), type, EntryAt(YearText(), type, n)));
}

void TForm48::Insert() {
    const int type = DocumentType();
    const int n = ListBox1.ItemIndex();
    if (type < 0 || n < 0 || n >= ListBox1.Count()) return;
    // The target is the entry of this type that the workspace shows, which
    // the link that opened the form came from.
    if (Form4 == nullptr) return;
    const TShownDocument& shown = Form4->ShownDocument();
    if (shown.kind != TShownDocument::Entry || shown.type != type || SelectedEntryIndex < 0) return;
    const std::string source = EntryRecordPath(YearText(), type, EntryAt(YearText(), type, n));
    if (!sys::FileExists(source)) {
        ui::ShowMessage("Документ не вставлен: у выбранного документа нет файла " + common::ShownPath(source) + ".");
        return;
    }
    const int target = EntryAt(SelectedYearText, type, SelectedEntryIndex);
    if (!sys::DirectoryExists(EntryFolder(SelectedYearText, type, target))) return;
    // The whole record is replaced; the target keeps its own date.txt.
    sys::CopyFileWhole(source, EntryRecordPath(SelectedYearText, type, target));
    Form4->TreeView1Click();
    Close();
}

}  // namespace wardbook
