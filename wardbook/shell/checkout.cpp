#include "wardbook/shell/checkout.h"

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"
#include "wardbook/shell/registry.h"

namespace wardbook {

namespace {

// One folder the switch replaces, and how to put it back.
struct ReplacedFolder {
    std::string live;
    std::string aside;
    bool moved = false;  // the old folder now lies at Aside
    bool made = false;   // Live is a new folder of this switch

    // Sets the old folder aside, makes Live anew and fills it from Source.
    void Refill(const std::string& source) {
        if (sys::DirectoryExists(live)) {
            if (!sys::RenameFile(live, aside))
                throw sys::EInOutError("нельзя переместить папку \"" + live + "\"");
            moved = true;
        }
        made = true;
        common::CopyWholeTree(source, live);
    }

    bool PutBack() {
        bool ok = true;
        if (made) ok = DeleteWholeTree(live);
        if (moved) ok = ok && sys::RenameFile(aside, live);
        return ok;
    }
};

std::string FreeKeepFolder(const std::string& root) {
    std::string folder = root + "\\Tmp_keep";
    for (int n = 1; sys::DirectoryExists(folder) || sys::FileExists(folder); ++n)
        folder = root + "\\Tmp_keep" + sys::IntToStr(n);
    return folder;
}

const char* const kFailed = "Не удалось открыть карточку: ";
const char* const kAsItWas = "Карточки и рабочая копия остались как были.";

// The file layer speaks the class library's English; the doctor is told in
// Russian what the switch was doing and which file or folder stopped it.
std::string FailureText(const std::string& step, const std::exception& e) {
    const std::string what = e.what();
    const size_t open = what.find('"');
    const size_t close = what.rfind('"');
    if (open == std::string::npos || close <= open) return step;
    return step + " (" + common::ShownPath(what.substr(open + 1, close - open - 1)) + ")";
}

bool HoldsAnything(const std::string& folder) {
    return sys::DirectoryExists(folder) && !sys::ListDir(folder).empty();
}

// Why a registry line names no card the switch can use; "" when it does.
std::string LineProblem(const std::string& registry, const sys::TStringList& lines, int index,
                        const std::string& whose) {
    if (index >= lines.Count())
        return "в списке пациентов нет строки " + sys::IntToStr(index + 1) + " (" + whose +
               "); откройте список заново";
    const std::string folder = CardFolderOfLine(lines, index);
    if (folder.empty())
        return "в строке " + sys::IntToStr(index + 1) + " списка пациентов (" + whose +
               ") не указана папка карточки";
    if (!sys::DirectoryExists(registry + "\\" + folder))
        return "папки карточки " + common::ShownPath(registry + "\\" + folder) + " (" + whose +
               ") нет";
    return {};
}

void SetActiveFlag(sys::TStringList& lines, int index, const std::string& flag) {
    sys::TStringList fields = IndexFields(lines[index]);
    fields[pifActive] = flag;
    lines.SetString(index, common::JoinStrings("|", fields));
}

}  // namespace

std::string CheckOutRefusal(const std::string& root, const std::string& workingCopy,
                            const sys::TStringList& lines, int active, int chosen) {
    const std::string registry = root + "\\Client\\Patient";
    std::string problem;
    if (active >= 0 && active != chosen) problem = LineProblem(registry, lines, active, "карточка в работе");
    if (problem.empty()) problem = LineProblem(registry, lines, chosen, "выбранная карточка");
    if (problem.empty() && active < 0 && HoldsAnything(workingCopy))
        problem = "ни одна карточка списка пациентов не отмечена как карточка в работе, а в рабочей копии " +
                  common::ShownPath(workingCopy) + " лежит карточка, которой нет в списке";
    if (problem.empty()) return {};
    return kFailed + problem + ".\nРабочая копия и список пациентов остались как были.";
}

bool DeleteWholeTree(const std::string& folder) {
    if (!sys::DirectoryExists(folder)) return !sys::FileExists(folder) || sys::DeleteFile(folder);
    for (const sys::DirEntry& entry : sys::ListDir(folder)) {
        const std::string path = folder + "\\" + entry.name;
        // DeleteFile removes files and links alike; only a real folder is entered.
        if (!sys::DeleteFile(path) && entry.isDir) DeleteWholeTree(path);
    }
    return sys::RemoveDir(folder);
}

void SwitchWorkingCopy(const std::string& root, const std::string& workingCopy, int active, int chosen) {
    const std::string indexFile = RegistryFile(root + "\\Client\\Patient");
    const std::string keep = FreeKeepFolder(root);
    const std::string indexCopy = keep + "\\bpa.txt";
    if (!sys::CreateDir(keep))
        throw ECheckoutError(kFailed + std::string("нельзя создать папку ") + common::ShownPath(keep), kAsItWas);

    ReplacedFolder staging{root + "\\Tmp", keep + "\\Tmp"};
    ReplacedFolder working{workingCopy, keep + "\\Basehtm"};
    ReplacedFolder returned{"", keep + "\\card"};
    bool indexCopied = false;
    std::string step = "нельзя обновить список пациентов";
    try {
        sys::CopyFileWhole(indexFile, indexCopy);
        indexCopied = true;

        sys::TStringList lines;
        lines.LoadFromFile(indexFile);
        std::string activeFolder;
        if (active >= 0) {
            activeFolder = CardFolderOfLine(lines, active);
            if (activeFolder.empty()) {
                step = "в списке пациентов неверная строка карточки";
                throw sys::EInOutError(step);
            }
            SetActiveFlag(lines, active, "0");
            lines.SaveToFile(indexFile);
            lines.LoadFromFile(indexFile);
        }
        const std::string chosenFolder = CardFolderOfLine(lines, chosen);
        if (chosenFolder.empty()) {
            step = "в списке пациентов неверная строка карточки";
            throw sys::EInOutError(step);
        }
        SetActiveFlag(lines, chosen, "1");
        lines.SaveToFile(indexFile);

        const std::string registry = root + "\\Client\\Patient\\";
        // A missing or empty working copy holds nothing of the active card:
        // refilling the card's folder from it would wipe the stored card.
        // Without an active card (a first start) nothing goes back at all.
        const bool workingCopyHolds = active >= 0 && HoldsAnything(workingCopy);
        step = "нельзя скопировать рабочую копию в папку Tmp";
        staging.Refill(workingCopy);
        step = "нельзя скопировать карточку " + chosenFolder + " в рабочую копию";
        working.Refill(registry + chosenFolder);
        if (workingCopyHolds) {
            step = "нельзя вернуть рабочую копию в карточку " + activeFolder;
            returned.live = registry + activeFolder;
            returned.Refill(staging.live);
        }
    } catch (const std::exception& e) {
        bool ok = returned.PutBack();
        ok = working.PutBack() && ok;
        ok = staging.PutBack() && ok;
        if (indexCopied) {
            sys::DeleteFile(indexFile);
            ok = sys::RenameFile(indexCopy, indexFile) && ok;
        }
        const std::string reason = kFailed + FailureText(step, e);
        if (ok) DeleteWholeTree(keep);
        ECheckoutError error(reason, ok ? std::string(kAsItWas)
                                        : "Вернуть всё на место не удалось; прежние копии сохранены в папке " +
                                              common::ShownPath(keep));
        error.restored = ok;
        throw error;
    }
    DeleteWholeTree(keep);
}

}  // namespace wardbook
