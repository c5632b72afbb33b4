// TForm60 and TForm32: the site export and the card export, and the main
// window's "Экспорт узла".
#include "wardbook/shell/site_export.h"

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/shell/busy_window.h"
#include "wardbook/shell/checkout.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/registry.h"

namespace wardbook {

// Copies stored data out of the program folder: one form writes the site with both registries into
// Export, the other a single selected card into Export_ak. In both, a click in the folder list
// puts the chosen folder on the status bar, and the export reads its target from that text, so
// code that moves the list must also run the click handler. The target is checked against the data
// folders before anything is copied or deleted. A missing required file or a folder that cannot be
// made throws, and what was copied up to then stays.
TForm60* Form60 = nullptr;
TForm32* Form32 = nullptr;

namespace {

const char* const kNoFolder = "Выберите каталог, куда Вы хотите копировать амбулаторную карту";

std::string SiteExportFolder() { return common::ProgramFolder() + "\\Export_web"; }
std::string CardExportFolder() { return common::ProgramFolder() + "\\Export_ak"; }

// A folder with neither files nor folders in it.
bool FolderEmpty(const std::string& folder) {
    sys::TStringList files, folders;
    common::ListFilesByExt(folder, "*", files);
    common::ListSubfolders(folder, folders);
    return files.Count() == 0 && folders.Count() == 0;
}

void MakeFolder(const std::string& path) {
    if (!sys::ForceDirectories(path)) throw sys::EFCreateError("Не удалось создать папку " + ShownPath(path));
}

void RequireFile(const std::string& path) {
    if (!sys::FileExists(path)) throw sys::EFOpenError("Не найден файл " + ShownPath(path) + "; экспорт остановлен");
}

// True when Path lies in Folder or below it (letter case aside).
bool IsInside(const std::string& path, const std::string& folder) {
    const std::string p = sys::AnsiUpperCase(sys::IncludeTrailingBackslash(sys::NativePath(path)));
    // The closing '/' makes the prefix end at a whole folder name: "C:/W/BASE/" is no prefix of
    // "C:/W/BASEHTM/", while the folder itself, also ended with a separator, still counts as
    // inside.
    std::string f = sys::AnsiUpperCase(sys::NativePath(folder));
    if (f.empty() || f.back() != '/') f += '/';
    // f ends in '/', but IncludeTrailingBackslash may have ended p in a backslash; without this
    // the chosen folder would not match itself.
    std::string q = p;
    for (char& c : q)
        if (c == '\\') c = '/';
    return q.compare(0, f.size(), f) == 0;
}

// The data root's own folder that Chosen lies in or below, "" for none: an
// export there would copy the site or a card into the data it is copied
// from (into a card that the close would then walk as a year).
std::string DataFolderHolding(const std::string& chosen) {
    // The program folder itself is not refused, nor are Export_web and Export_ak, the default
    // targets that lie directly in it.
    const std::string root = common::ProgramFolder();
    for (const char* name : {"Client", "Basehtm", "recicl", "Box", "Base", "stat_all"})
        if (IsInside(chosen, root + "\\" + name)) return root + "\\" + name;
    return {};
}

// True, after telling the doctor, when the chosen folder is one of them.
bool RefusedTarget(const std::string& chosen, const char* what) {
    const std::string folder = DataFolderHolding(chosen);
    if (folder.empty()) return false;
    ui::ShowMessage("Выберите каталог вне папки " + ShownPath(folder) + ": в папки данных программы " + what +
                    " не копируется");
    return true;
}

// The busy window of the export, stepped per file or card folder.
class ExportBusyWindow {
public:
    explicit ExportBusyWindow(int steps) {
        // Without Form9 the export runs just the same, and Close and Step do nothing.
        if (Form9 == nullptr) return;
        Form9->ProgressBar1.SetMin(0);
        Form9->ProgressBar1.SetMax(steps);
        Form9->ProgressBar1.SetStep(1);
        Form9->ProgressBar1.SetPosition(0);
        Form9->Show();
    }
    // Hides the window also when a copy throws halfway. After an explicit Close it merely hides it
    // a second time.
    ~ExportBusyWindow() { Close(); }
    void Close() {
        if (Form9) Form9->Hide();
    }
    void Step() {
        if (Form9) Form9->ProgressBar1.StepBy(1);
    }
};

// Files land directly in To under their bare names, one step of the bar for each.
void CopyFilesInto(const std::string& from, const std::string& to, ExportBusyWindow& busy) {
    sys::TStringList files;
    common::ListFilesByExt(from, "*", files);
    for (const std::string& file : files) {
        sys::CopyFileWhole(file, to + "\\" + sys::ExtractFileName(file));
        busy.Step();
    }
}

void ExportRegistry(const std::string& registry, const std::string& target, const std::string& pictures,
                    ExportBusyWindow& busy) {
    sys::TStringList cards;
    common::ListSubfolders(registry, cards);
    for (const std::string& card : cards) {
        const std::string name = sys::ExtractFileName(card);
        // The registry's own "image" folder is no card. The target's one is filled from Pictures
        // below instead.
        if (sys::AnsiSameText(name, "image")) continue;
        MakeFolder(target + "\\" + name);
        common::CopyFolderTree(card, target + "\\" + name);
        busy.Step();
    }
    // The registry file is needed beside the cards, so its absence throws here, after the card
    // folders are copied. RegistryFile names both ends of the copy, which keeps the file's name
    // the same in the export.
    RequireFile(RegistryFile(registry));
    sys::CopyFileWhole(RegistryFile(registry), RegistryFile(target));
    MakeFolder(target + "\\image");
    CopyFilesInto(pictures, target + "\\image", busy);
}

// The panel and the folder list back on the window's default folder.
void ResetFolders(ui::TPanel& panel, ui::TSplitter& splitter, ui::TDirectoryListBox& list,
                  ui::TDriveComboBox& drives, const std::string& folder) {
    // Closing the panel drops the folder chosen in it. The callers run DirectoryListBox1Click
    // next, so that the status bar, and with it the target, follows the list back.
    panel.Hide();
    splitter.Hide();
    list.SetDirectory(folder);
    drives.Update();
}

}  // namespace

// "D:\" with "Export" gives "D:\Export", and "D:\Out" gives "D:\Out\Export"; a closing '/' is
// accepted too.
std::string ExportTarget(const std::string& folder, const std::string& name) {
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
    return folder + "\\" + name;
}

// ---------------------------------------------------------------- TForm60

TForm60::TForm60() : TForm("TForm60", "Экспорт  Web узла доктора", 820, 560) {
    Position = ui::poDesktopCenter;
    Panel2.Hide();
    for (ui::TMaskEdit* edit : {&MaskEdit1, &MaskEdit2}) edit->ReadOnly = true;
    DriveComboBox1.DirList = &DirectoryListBox1;
    Panel1.Hide();
    Splitter1.Hide();
    // The toolbar button and the one in the second band go through the same action, so they run
    // one and the same export.
    ToolButton1.OnClick = [this] { Action1.Execute(); };
    Button1.OnClick = [this] { Action1.Execute(); };
    ToolButton2.OnClick = [this] { Panel2.SetVisible(!Panel2.Visible()); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton4.OnClick = [this] { Close(); };
    DirectoryListBox1.OnClick = [this] { DirectoryListBox1Click(); };
    Action1.OnExecute = [this] { Action1Execute(); };
}

// The text set here is what Action1Execute later takes as the target. It is also called directly
// after each SetDirectory in this form's code.
void TForm60::DirectoryListBox1Click() { StatusBar1.Panels(0).SetText(ShownPath(DirectoryListBox1.Directory())); }

void TForm60::ToolButton3Click() {
    if (Panel1.Visible()) {
        ResetFolders(Panel1, Splitter1, DirectoryListBox1, DriveComboBox1, SiteExportFolder());
        DirectoryListBox1Click();
    } else {
        Splitter1.Show();
        Panel1.Show();
    }
}

void TForm60::Action1Execute() {
    const std::string chosen = StatusBar1.Panels(0).Text();
    if (chosen.empty()) {
        ui::ShowMessage(kNoFolder);
        return;
    }
    const std::string root = common::ProgramFolder();
    if (RefusedTarget(chosen, "узел")) return;
    const std::string e = ExportTarget(chosen, "Export");
    const std::string pictures = root + "\\Base\\image\\image";
    sys::TStringList patients, archive, baseFiles;
    common::ListSubfolders(PatientRegistry(), patients);
    common::ListSubfolders(ArchiveRegistry(), archive);
    common::ListFilesByExt(root + "\\Base", "*", baseFiles);
    // The 40 is an allowance for the two single steps and for the pictures, which are copied three
    // times and not counted: 12 pictures make 36 + 2 = 38 steps. The bar is therefore approximate.
    ExportBusyWindow busy(patients.Count() + archive.Count() + baseFiles.Count() + 40);

    // The empty name makes the Export folder itself; the rest are listed with parents before
    // children. They must exist before the copies below.
    for (const char* sub : {"", "\\Base", "\\Image", "\\Client", "\\Client\\Patient", "\\Client\\Archives"})
        MakeFolder(e + sub);
    busy.Step();
    CopyFilesInto(pictures, e + "\\Image", busy);
    CopyFilesInto(root + "\\Base", e + "\\Base", busy);
    // ld.txt goes out twice: with the other files of Base above, and here at the top of the
    // export.
    RequireFile(root + "\\Base\\ld.txt");
    sys::CopyFileWhole(root + "\\Base\\ld.txt", e + "\\ld.txt");
    busy.Step();
    ExportRegistry(PatientRegistry(), e + "\\Client\\Patient", pictures, busy);
    ExportRegistry(ArchiveRegistry(), e + "\\Client\\Archives", pictures, busy);
    busy.Close();  // before the doctor is told
    // The new folder shows in the list at once.
    DirectoryListBox1.SetDirectory(chosen);
    // Puts the status bar back in step with the list, so a second export starts from the same
    // chosen folder.
    DirectoryListBox1Click();
    ui::ShowMessage("Узел скопирован в папку " + ShownPath(e) + ".");
}

// ---------------------------------------------------------------- TForm32

TForm32::TForm32() : TForm("TForm32", "Экспорт амбулаторной карты", 820, 560) {
    Position = ui::poDesktopCenter;
    DriveComboBox1.DirList = &DirectoryListBox1;
    Panel1.Hide();
    Splitter1.Hide();
    ToolButton1.OnClick = [this] { Act_Export_AK.Execute(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    // The exported card's own page, once there is one.
    ToolButton5.OnClick = [this] {
        // The panel's caption holds the path of the exported page. It is set at the end of
        // ActExportAKExecute, and until then the button does nothing.
        if (!Panel1.Caption().empty()) WebBrowser1.Navigate(Panel1.Caption());
    };
    ToolButton4.OnClick = [this] { WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_11.htm"); };
    ToolButton2.OnClick = [this] { Close(); };
    DirectoryListBox1.OnClick = [this] { DirectoryListBox1Click(); };
    Act_Export_AK.OnExecute = [this] { ActExportAKExecute(); };
}

void TForm32::DirectoryListBox1Click() { StatusBar1.Panels(0).SetText(ShownPath(DirectoryListBox1.Directory())); }

void TForm32::ToolButton3Click() {
    if (Panel1.Visible()) {
        ResetFolders(Panel1, Splitter1, DirectoryListBox1, DriveComboBox1, CardExportFolder());
        DirectoryListBox1Click();
    } else {
        Splitter1.Show();
        Panel1.Show();
    }
}

void TForm32::ActExportAKExecute() {
    // With the panel closed the card goes to the default folder, whatever the status bar showed;
    // only an open panel lets the doctor's choice stand.
    if (!Panel1.Visible()) {
        // The default folder is made first, so that the list can stand on it.
        MakeFolder(CardExportFolder());
        DirectoryListBox1.SetDirectory(CardExportFolder());
        DirectoryListBox1Click();
    }
    const std::string chosen = StatusBar1.Panels(0).Text();
    if (chosen.empty()) {
        ui::ShowMessage(kNoFolder);
        return;
    }
    if (RefusedTarget(chosen, "карточка")) return;
    // The row in the patients list is used as the line number in the registry file, so the two
    // must keep the same order. No main window gives -1, which the range check below turns into a
    // request to select a card.
    const int row = Form1 ? Form1->CheckListBox1.ItemIndex() : -1;
    const std::string indexFile = RegistryFile(PatientRegistry());
    RequireFile(indexFile);
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    if (row < 0 || row >= lines.Count()) {
        ui::ShowMessage("Выберите карточку в списке пациентов");
        return;
    }
    const std::string folder = CardFolderOfLine(lines, row);
    const std::string card = PatientRegistry() + "\\" + folder;
    // The empty name has to be refused by itself: the path would then be the registry folder,
    // which exists, and every patient's card would be copied.
    if (folder.empty() || !sys::DirectoryExists(card)) {
        ui::ShowMessage("В списке пациентов нет папки этой карточки");
        return;
    }
    const std::string target = ExportTarget(chosen, "Export_ak");
    // The folder holds one card: what an earlier export left there goes, so
    // that no other patient's files stay beside this card's, but only when
    // the doctor agrees.
    if (sys::DirectoryExists(target) && !FolderEmpty(target)) {
        // The question comes after the card has been found, so nothing is deleted for a card that
        // cannot be exported. Any answer but Yes leaves the folder as it was.
        if (ui::MessageDlg("В папке " + ShownPath(target) +
                               " уже есть файлы. Удалить их и скопировать туда эту карточку?",
                           ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
            return;
        // A failed delete stops before the copy, so the card is not mixed with leftovers. After a
        // successful one the folder itself is made anew below.
        if (!DeleteWholeTree(target))
            throw sys::EInOutError("Не удалось очистить папку " + ShownPath(target) + "; карточка не скопирована");
    }
    MakeFolder(target);
    common::CopyFolderTree(card, target);
    // Set last, so that the "АК" button gets this path only once the whole card is copied.
    // index_main.htm is the frame page that the summary pages write into a card folder.
    Panel1.SetCaption(target + "\\index_main.htm");
}

// ---------------------------------------------------------------- the main window

void TForm1::ToolButton8Click() {
    const std::string folder = SiteExportFolder();
    // Made before the list is set to it. Form60 must already have been created, as it is used
    // without a check.
    MakeFolder(folder);
    Form60->DirectoryListBox1.SetDirectory(folder);
    Form60->DriveComboBox1.Update();
    // Gives the export its target at once: with the folder panel left closed, the site goes to
    // Export_web\Export.
    Form60->DirectoryListBox1Click();
    Form60->Panel1.SetCaption(folder);
    Form60->Panel1.Hide();
    Form60->Splitter1.Hide();
    Form60->WebBrowser1.Navigate(common::ProgramFolder() + "\\help\\help_9.htm");
    Form60->ShowModal();
}

}  // namespace wardbook
