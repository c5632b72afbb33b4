// TForm31: the import of hospital discharge papers.
#include "wardbook/shell/discharge_import.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/text/text.h"
#include "platform/web/web_browser.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/shell/checkout.h"

namespace wardbook {

// Files HTML pages from outside into a year and type of the card, shows them and deletes them. The
// tree has roots for the kinds of paper and years under the first two; a click on a year fills in
// its entries, and a click on an entry shows its page. The path to a page is put together from the
// texts of the root and year nodes and the number kept in the entry node. That number goes stale
// when entries are added or deleted, so both handlers rebuild the tree afterwards. The browsers
// ask IsOutsidePage, which knows filed pages by their path and previewed files by a set kept here.
TForm31* Form31 = nullptr;

namespace {

const char* const kExtracts = "Выписки";
const char* const kEpicrises = "Выписные эпикризы";

// Files shown from the file list: pages from outside as much as filed ones.
std::set<std::string>& PreviewedFiles() {
    // Paths are only added, so a file once previewed counts as outside until the program ends.
    static std::set<std::string> files;
    return files;
}

// Letter case and slash direction are evened out, so "C:/In/a.htm" and "c:\in\A.htm" give one key.
// Both the insert and the lookup must go through it.
std::string Key(const std::string& path) {
    std::string key = sys::AnsiUpperCase(path);
    for (char& c : key)
        if (c == '/') c = '\\';
    return key;
}

// The range is half-open, and an empty one is false, so a name with no number between its
// underscores does not pass.
bool AllDigits(const std::string& s, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

std::string PagePath(const std::string& year, int type, int entry) {
    return TypeFolder(year, type) + "\\dnevnic_" + sys::IntToStr(entry) + "_.htm";
}

std::string StyleSheet() { return common::ProgramFolder() + "\\Base\\main.css"; }

void RequireFile(const std::string& path) {
    if (!sys::FileExists(path)) throw sys::EFOpenError("Не найден файл " + ShownPath(path));
}

// Any root other than the epicrises one, and a null node, gives 16.
int TypeOfParent(const ui::TTreeNode* typeNode) {
    return typeNode && typeNode->Text() == kEpicrises ? 17 : 16;
}

// Data holds the number itself, cast to a pointer: it must not be dereferenced and there is
// nothing to free.
int EntryOfNode(const ui::TTreeNode* node) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(node->Data));
}

}  // namespace

bool IsOutsidePage(const std::string& path) {
    if (PreviewedFiles().count(Key(path)) != 0) return true;
    // ...\<year>\<16 or 17>\dnevnic_<n>_.htm
    std::string p = path;
    for (char& c : p)
        if (c == '/') c = '\\';
    const std::string name = sys::AnsiLowerCase(sys::ExtractFileName(p));
    // The prefix takes 8 characters and the ending 5, so 14 leaves room for at least one digit: in
    // "dnevnic_3_.htm" the digits run from 8 to 9. The size test comes first so that size() - 5
    // cannot wrap round.
    if (name.compare(0, 8, "dnevnic_") != 0 || name.size() < 14 || name.compare(name.size() - 5, 5, "_.htm") != 0 ||
        !AllDigits(name, 8, name.size() - 5))
        return false;
    const std::string typeFolder = sys::ExtractFileDir(p);
    const std::string type = sys::ExtractFileName(typeFolder);
    const std::string year = sys::ExtractFileName(sys::ExtractFileDir(typeFolder));
    return (type == "16" || type == "17") && year.size() == 4 && AllDigits(year, 0, 4);
}

// The two checks before the journalled step raise their own messages; a failure inside the step is
// wrapped in the "not copied" text.
int FileDischargePaper(const std::string& file, const std::string& year, int type, const std::string& dateText) {
    // Everything that can fail before anything is written.
    std::string bytes;
    try {
        bytes = sys::ReadFileBytes(file);
    } catch (const std::exception&) {
        throw sys::EFOpenError("Не удалось прочитать файл " + ShownPath(file) + "; выписка не скопирована");
    }
    RequireFile(StyleSheet());
    // The entry, its page and the style sheet are one journalled step: a
    // failure or a killed program leaves no entry without its page.
    try {
        sys::TSyncGroup once;
        const TStepTexts texts = AddStepTexts(year, type, dateText);
        sys::TJournalledStep step(texts.what, texts.undone, texts.finished);
        // The entry comes first because the number it returns names the page.
        const int n = AddEntry(year, type, dateText, &step);
        // The copy is taken before the write, while the file is still in its earlier state.
        step.KeepCopy(PagePath(year, type, n));
        sys::WriteFileBytes(PagePath(year, type, n), bytes);
        const std::string sheet = TypeFolder(year, type) + "\\main.css";
        step.KeepCopy(sheet);
        sys::CopyFileWhole(StyleSheet(), sheet);
        // Reached only when each write above has succeeded. An exception skips it, and the step is
        // destroyed before the catch block below builds its message.
        step.Done();
        return n;
    } catch (const std::exception& e) {
        throw sys::Exception("Выписка не скопирована: " + common::FaultText(e) + ". Записи остались как были.");
    }
}

// A number that is not in the list is ignored without a message. When the entry is the only one,
// no pages stay behind and the style sheet is not asked for.
void DeleteDischargePaper(const std::string& year, int type, int k) {
    const std::vector<int> numbers = EntryNumbers(year, type);
    if (std::find(numbers.begin(), numbers.end(), k) == numbers.end()) return;
    // The pages left keep their style sheet: it must be there before anything moves.
    if (numbers.size() > 1) RequireFile(StyleSheet());
    try {
        DeleteEntryWithPages(year, type, k, StyleSheet());
    } catch (const std::exception& e) {
        throw sys::Exception("Выписка не удалена: " + common::FaultText(e) + ". Записи остались как были.");
    }
}

TForm31::TForm31() : TForm("TForm31", "Связь с данными из стационара", 1000, 640) {
    Position = ui::poScreenCenter;
    DriveComboBox1.DirList = &DirectoryListBox1;
    DirectoryListBox1.FileList = &FileListBox1;
    FileListBox1.SetMask("*.htm*");
    // Node texts serve as data: the year becomes part of the path and the root text selects the
    // type, so they must not be edited.
    TreeView1.ReadOnly = true;
    ToolButton2.OnClick = [this] { ToolButton2Click(); };
    ToolButton3.OnClick = [this] { Actdelete.Execute(); };
    ToolButton4.OnClick = [this] { WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_8.htm"); };
    ToolButton1.OnClick = [this] { Close(); };
    // Form29 is read at the click, not when this handler is set.
    ToolButton6.OnClick = [] { Form29->Open(39); };
    TreeView1.OnClick = [this] { TreeView1Click(); };
    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    ActLoadTW.OnExecute = [this] { ActLoadTWExecute(); };
    ActIniForm.OnExecute = [this] { ActIniFormExecute(); };
    Actdelete.OnExecute = [this] { ActdeleteExecute(); };
    web::SetForeignPageRule(IsOutsidePage);
    OnCreate = [this] {
        DirectoryListBox1.SetDirectory(common::ProgramFolder());
        DriveComboBox1.Update();
    };
}

// The order of the roots matters: ActIniFormExecute and ToolButton2Click find them by index.
void TForm31::ActLoadTWExecute() {
    TreeView1.Items().Clear();
    for (const char* text : {kExtracts, kEpicrises, "Справка"}) TreeView1.Items().AddChild(nullptr, text);
    ActIniForm.Execute();
}

// Adds years without clearing, so it relies on ActLoadTWExecute having just rebuilt the roots; run
// alone, it would list each year twice.
void TForm31::ActIniFormExecute() {
    sys::TStringList years;
    AddYearTexts(years);
    for (int r = 0; r < 2; ++r) {
        ui::TTreeNode* root = TreeView1.Items().Roots()[static_cast<size_t>(r)].get();
        for (const std::string& year : years) TreeView1.Items().AddChild(root, year);
    }
}

void TForm31::TreeView1Click() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr) return;
    // The child test keeps a second click from adding the entries again.
    if (node->Level() == 1 && !node->HasChildren()) {
        const std::string year = node->Text();
        const int type = TypeOfParent(node->Parent());
        for (int n : EntryNumbers(year, type)) {
            const std::string dateFile = EntryDatePath(year, type, n);
            // Skipped entries make positions differ from numbers: if entry 2 of 3 has no date
            // file, the second child carries 3. Hence the number in Data.
            if (!sys::FileExists(dateFile)) continue;
            sys::TStringList date;
            date.LoadFromFile(dateFile);
            ui::TTreeNode* entry =
                TreeView1.Items().AddChild(node, "Запись от " + (date.Count() > 0 ? date[0] : std::string()));
            entry->Data = reinterpret_cast<void*>(static_cast<std::intptr_t>(n));
        }
        node->Expand(false);
    } else if (node->Level() == 2) {
        const int type = TypeOfParent(node->Parent()->Parent());
        WebBrowser1.Navigate(PagePath(node->Parent()->Text(), type, EntryOfNode(node)));
    }
}

void TForm31::FileListBox1Click() {
    const std::string file = FileListBox1.FileName();
    if (file.empty() || !sys::FileExists(file)) return;
    // Recorded before navigating, so the page already counts as outside when the browser asks.
    PreviewedFiles().insert(Key(file));
    WebBrowser1.Navigate(file);
}

void TForm31::ToolButton2Click() {
    if (FileListBox1.Count() == 0) {
        ui::ShowMessage("Откройте список файлов, левая панель управления");
        return;
    }
    if (FileListBox1.ItemIndex() < 0) {
        ui::ShowMessage("Укажите файл, который Вы хотите копировать. Левая панель управления список внизу");
        return;
    }
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr || node->Level() != 1) {
        ui::ShowMessage("Укажите, куда Вы хотите копировать. Список справа, первый уровень(год)");
        return;
    }
    if (MaskEdit1.Text() == "  .  .  ") {
        ui::ShowMessage("Выберите дату, панель справа");
        return;
    }
    // Year and root index are copied out now, because the reload below clears the tree and node
    // with it.
    const std::string year = node->Text();
    const int root = node->Parent()->Index();
    const int n =
        FileDischargePaper(FileListBox1.FileName(), year, TypeOfParent(node->Parent()), MaskEdit1.Text());
    ActLoadTW.Execute();
    // The new entry shows at once: its year opened, the entry chosen and shown.
    ui::TTreeNode* kind = TreeView1.Items().Roots()[static_cast<size_t>(root)].get();
    for (int i = 0; i < kind->Count(); ++i) {
        ui::TTreeNode* y = kind->Item(i);
        if (y->Text() != year) continue;
        // The click handler works on the selection, so the selection is set first. The first call
        // fills the year's children, which the loop then searches; the second shows the page.
        TreeView1.SetSelected(y);
        TreeView1Click();
        for (int k = 0; k < y->Count(); ++k)
            if (EntryOfNode(y->Item(k)) == n) {
                TreeView1.SetSelected(y->Item(k));
                TreeView1Click();
            }
    }
    ui::ShowMessage("Выписка скопирована: запись от " + MaskEdit1.Text() + ".");
}

void TForm31::ActdeleteExecute() {
    ui::TTreeNode* node = TreeView1.Selected();
    if (node == nullptr || node->Level() != 2) {
        ui::ShowMessage("Укажите, что Вы хотите удалить. Список справа, второй уровень(дата)");
        return;
    }
    DeleteDischargePaper(node->Parent()->Text(), TypeOfParent(node->Parent()->Parent()), EntryOfNode(node));
    // Later entries have moved down by one: after deleting 2 of 4, the nodes holding 3 and 4 would
    // point one too high.
    ActLoadTW.Execute();
}

}  // namespace wardbook
