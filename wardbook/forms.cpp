// Creates every form of the workstation in its fixed order.
#include "wardbook/forms.h"

#include <cerrno>
#include <string>
#include <vector>

#include "common/folders.h"
#include "platform/files/folder_lock.h"
#include "platform/ui/ui.h"
#include "wardbook/all_forms.h"

namespace wardbook {

namespace {

void CreateEveryForm();

// Why the folder could not be taken, for the doctor.
std::string LockFault(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "нет прав на чтение папки";
        case ENOENT:
        case ENOTDIR: return "папки нет";
        case ENOLCK:
        case EOPNOTSUPP: return "диск, на котором лежит папка, не позволяет её занять";
        default: return "ошибка системы " + std::to_string(error);
    }
}

}  // namespace

bool LockDataFolder() {
    // Two copies on one folder would write into one working copy and one
    // Tmp_keep: the second would undo the first one's steps as unfinished.
    // The folder itself is locked: every user of it can open it, and it
    // cannot be deleted from under the program as a lock file could.
    const std::string folder = common::ProgramFolder();
    const std::string shown = common::ShownPath(folder);
    int error = 0;
    const sys::TFolderLock lock = sys::LockFolderForRun(folder, &error);
    if (lock == sys::TFolderLock::busy) {
        ui::MessageDlg("Рабочее место врача уже запущено на папке данных " + shown +
                           ". Вторая копия программы на той же папке не запускается.",
                       ui::mtError, ui::mbOK);
        return false;
    }
    // Where nothing can be written, a second copy can spoil nothing either.
    const bool readOnly = sys::IsReadOnlyFolder(folder);
    if (lock != sys::TFolderLock::taken && !readOnly) {
        ui::MessageDlg("Рабочее место врача не запускается: папку данных " + shown + " не удалось занять для работы (" +
                           LockFault(error) +
                           "). Без этого вторая копия программы на той же папке могла бы испортить записи первой.",
                       ui::mtError, ui::mbOK);
        return false;
    }
    if (readOnly)
        ui::MessageDlg("Папка данных " + shown +
                           " доступна только для чтения: сохранить в ней ничего нельзя. Карточки можно смотреть, "
                           "но всё, что будет изменено, не запишется.",
                       ui::mtWarning, ui::mbOK);
    return true;
}

namespace {

bool g_starting = false;
std::vector<std::string> g_unwritten;  // what the start could not write

void TellUnwritten(const std::vector<std::string>& files) {
    std::string names;
    for (const std::string& file : files) names += (names.empty() ? "" : ", ") + common::RootPath(file);
    ui::MessageDlg(std::string(files.size() == 1 ? "Не удалось записать файл " : "Не удалось записать файлы ") + names +
                       ": на диске нет места или в папку данных нельзя писать. Освободите место на диске; пока его "
                       "нет, сделанное в программе может не сохраниться.",
                   ui::mtWarning, ui::mbOK);
}

}  // namespace

void TellStartWriteFault(const std::string& path) {
    if (!g_starting) {
        TellUnwritten({path});
        return;
    }
    g_unwritten.push_back(path);
}

void CreateForms() {
    g_starting = true;
    g_unwritten.clear();
    struct End {
        ~End() { g_starting = false; }
    } end;
    CreateEveryForm();
    if (!g_unwritten.empty()) TellUnwritten(g_unwritten);
    g_unwritten.clear();
}

namespace {

void CreateEveryForm() {
    // The order matters: creation handlers use the forms made before them.
    ui::Application->CreateForm(Form1);
    ui::Application->CreateForm(Form2);
    ui::Application->CreateForm(Form3);
    ui::Application->CreateForm(Form4);
    ui::Application->CreateForm(Form5);
    ui::Application->CreateForm(Form6);
    ui::Application->CreateForm(Form7);
    ui::Application->CreateForm(Form29);
    ui::Application->CreateForm(Form20);
    ui::Application->CreateForm(Form16);
    ui::Application->CreateForm(Form110);
    ui::Application->CreateForm(Form72);
    ui::Application->CreateForm(Form73);
    ui::Application->CreateForm(Form19);
    ui::Application->CreateForm(Form61);
    ui::Application->CreateForm(Form54);
    ui::Application->CreateForm(Form55);
    ui::Application->CreateForm(Form56);
    ui::Application->CreateForm(Form600);
    ui::Application->CreateForm(Form57);
    ui::Application->CreateForm(Form58);
    ui::Application->CreateForm(Form62);
    ui::Application->CreateForm(Form35);
    ui::Application->CreateForm(Form71);
    ui::Application->CreateForm(Form21);
    ui::Application->CreateForm(Form700);
    ui::Application->CreateForm(Form800);
    ui::Application->CreateForm(Form12);
    ui::Application->CreateForm(Form200);
    ui::Application->CreateForm(Form36);
    ui::Application->CreateForm(Form8);
    ui::Application->CreateForm(Form9);
    ui::Application->CreateForm(Form10);
    ui::Application->CreateForm(Form11);
    ui::Application->CreateForm(Form13);
    ui::Application->CreateForm(Form14);
    ui::Application->CreateForm(Form15);
    ui::Application->CreateForm(Form17);
    ui::Application->CreateForm(Form18);
    ui::Application->CreateForm(Form22);
    ui::Application->CreateForm(Form23);
    ui::Application->CreateForm(Form24);
    ui::Application->CreateForm(Form25);
    ui::Application->CreateForm(Form26);
    ui::Application->CreateForm(Form27);
    ui::Application->CreateForm(Form28);
    ui::Application->CreateForm(Form30);
    ui::Application->CreateForm(Form31);
    ui::Application->CreateForm(Form32);
    ui::Application->CreateForm(Form33);
    ui::Application->CreateForm(Form34);
    ui::Application->CreateForm(Form37);
    ui::Application->CreateForm(Form38);
    ui::Application->CreateForm(Form39);
    ui::Application->CreateForm(Form40);
    ui::Application->CreateForm(Form41);
    ui::Application->CreateForm(Form42);
    ui::Application->CreateForm(Form43);
    ui::Application->CreateForm(Form44);
    ui::Application->CreateForm(Form45);
    ui::Application->CreateForm(Form46);
    ui::Application->CreateForm(Form47);
    ui::Application->CreateForm(Form48);
    ui::Application->CreateForm(Form49);
    ui::Application->CreateForm(Form50);
    ui::Application->CreateForm(Form51);
    ui::Application->CreateForm(Form52);
    ui::Application->CreateForm(Form53);
    ui::Application->CreateForm(Form59);
    ui::Application->CreateForm(Form60);
    ui::Application->CreateForm(Form63);
    ui::Application->CreateForm(Form64);
    ui::Application->CreateForm(Form65);
    ui::Application->CreateForm(Form66);
    ui::Application->CreateForm(Form67);
    ui::Application->CreateForm(Form68);
    ui::Application->CreateForm(Form69);
    ui::Application->CreateForm(Form70);
    ui::Application->CreateForm(Form74);
    ui::Application->CreateForm(Form75);
    ui::Application->CreateForm(Form76);
    ui::Application->CreateForm(Form77);
    ui::Application->CreateForm(Form78);
}

}  // namespace

}  // namespace wardbook
