#include "wardbook/shell/checkout.h"

#include <functional>
#include <optional>

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/files/string_list.h"
#include "wardbook/shell/registry.h"

namespace wardbook {

namespace {

const char* const kFailed = "Не удалось открыть карточку: ";
const char* const kAsItWas = "Карточки и рабочая копия остались как были.";

// The file layer speaks the class library's English; the doctor is told in
// Russian what the switch was doing and which file or folder stopped it.
std::string FailureText(const std::string& step, const std::exception& e) {
    const std::string path = common::FaultPath(e);
    return path.empty() ? step : step + " (" + path + ")";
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

// What the next start tells the doctor when the program stopped inside a
// switch, and how it ended.
struct TSwitchTexts {
    std::string what, undone, finished;
};

TSwitchTexts SwitchTexts(const sys::TStringList& lines, int active, int chosen) {
    const std::string chosenName = CardNameOfLine(lines, chosen);
    TSwitchTexts texts;
    texts.what = "Работа программы была прервана, когда в работу бралась карточка " + chosenName;
    if (active >= 0) {
        const std::string activeName = CardNameOfLine(lines, active);
        texts.what += " вместо карточки " + activeName;
        texts.undone = "Всё возвращено как было: в работе карточка " + activeName + ", её рабочая копия цела.";
    } else {
        texts.undone = "Всё возвращено как было.";
    }
    texts.what += ".";
    texts.finished = "Переключение закончено: в работе карточка " + chosenName + ".";
    return texts;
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

bool DeleteWholeTree(const std::string& folder) { return sys::RemoveTree(folder); }

namespace {

// One switch from line Active to line Chosen of Lines (the patients
// registry file as it is now, which the switch rewrites) inside the open
// step Journal. Stage names what is being done, for the message of a failure.
void SwitchInStep(sys::TJournalledStep& journal, const std::string& root, const std::string& workingCopy,
                  sys::TStringList& lines, int active, int chosen, std::string& stage) {
    const std::string registry = root + "\\Client\\Patient\\";
    const std::string indexFile = RegistryFile(root + "\\Client\\Patient");
    const std::string activeFolder = active >= 0 ? CardFolderOfLine(lines, active) : std::string();
    const std::string chosenFolder = CardFolderOfLine(lines, chosen);
    if ((active >= 0 && activeFolder.empty()) || chosenFolder.empty()) {
        stage = "в списке пациентов неверная строка карточки";
        throw sys::EInOutError(stage);
    }

    stage = "нельзя обновить список пациентов";
    journal.KeepCopy(indexFile);
    if (active >= 0) {
        SetActiveFlag(lines, active, "0");
        lines.SaveToFile(indexFile);
        lines.LoadFromFile(indexFile);
    }
    SetActiveFlag(lines, chosen, "1");
    lines.SaveToFile(indexFile);

    // A missing or empty working copy holds nothing of the active card:
    // refilling the card's folder from it would wipe the stored card.
    // Without an active card (a first start) nothing goes back at all.
    const bool workingCopyHolds = active >= 0 && HoldsAnything(workingCopy);
    stage = "нельзя скопировать рабочую копию в папку Tmp";
    journal.SetAside(root + "\\Tmp");
    // Tmp is a by-product: the card's folder gets the working copy itself
    // below, and nothing reads Tmp back, so it waits for no sync.
    sys::CopyTreeToNewFolder(workingCopy, root + "\\Tmp", sys::wkScratch);
    stage = "нельзя скопировать карточку " + chosenFolder + " в рабочую копию";
    const std::string edited = journal.SetAside(workingCopy);
    sys::CopyTreeToNewFolder(registry + chosenFolder, workingCopy);
    if (workingCopyHolds) {
        // The card's folder takes the edited copy itself, which Tmp now
        // holds a copy of: one tree less to copy.
        stage = "нельзя вернуть рабочую копию в карточку " + activeFolder;
        journal.SetAside(registry + activeFolder);
        journal.Move(edited, registry + activeFolder);
    }
}

// Switches (one, or "Обновить"'s two: Active to Chosen and back) as one
// journalled step with the Texts of its journal; a fault undoes them all.
void SwitchesAsOneStep(const std::string& root, const std::string& workingCopy, int active, int chosen, bool back,
                       const std::function<TSwitchTexts(const sys::TStringList&)>& texts) {
    const std::string indexFile = RegistryFile(root + "\\Client\\Patient");
    // Each change is journalled before it is made: a fault undoes the switch
    // here, a killed program at its next start.
    std::optional<sys::TJournalledStep> journal;
    sys::TSyncGroup once;  // the flags and the copies reach the disk together, before the switch is recorded done
    std::string stage = "нельзя прочитать список пациентов";
    try {
        sys::TStringList lines;
        lines.LoadFromFile(indexFile);
        if (chosen >= lines.Count() || (active >= 0 && CardFolderOfLine(lines, active).empty()) ||
            CardFolderOfLine(lines, chosen).empty()) {
            stage = "в списке пациентов неверная строка карточки";
            throw sys::EInOutError(stage);
        }
        stage = "нельзя начать журнал переключения";
        const TSwitchTexts t = texts(lines);
        journal.emplace(t.what, t.undone, t.finished);
        SwitchInStep(*journal, root, workingCopy, lines, active, chosen, stage);
        if (back) SwitchInStep(*journal, root, workingCopy, lines, chosen, active, stage);
        stage = "нельзя закончить переключение";
        journal->Done();
    } catch (const std::exception& e) {
        const bool ok = !journal || journal->Undo();
        ECheckoutError error(kFailed + FailureText(stage, e),
                             ok ? std::string(kAsItWas)
                                : "Вернуть всё на место не удалось; прежние копии сохранены в папке " +
                                      common::ShownPath(journal->Folder()) +
                                      ", программа вернёт их при следующем запуске.");
        error.restored = ok;
        throw error;
    }
}

}  // namespace

void SwitchWorkingCopy(const std::string& root, const std::string& workingCopy, int active, int chosen) {
    SwitchesAsOneStep(root, workingCopy, active, chosen, false,
                      [&](const sys::TStringList& lines) { return SwitchTexts(lines, active, chosen); });
}

void RefreshWorkingCopy(const std::string& root, const std::string& workingCopy, int active, int neighbour) {
    SwitchesAsOneStep(root, workingCopy, active, neighbour, true, [&](const sys::TStringList& lines) {
        const std::string name = CardNameOfLine(lines, active);
        return TSwitchTexts{"Работа программы была прервана, когда обновлялась карточка в работе " + name + ".",
                            "Всё возвращено как было: в работе карточка " + name + ", её рабочая копия цела.",
                            "Обновление закончено: в работе карточка " + name + "."};
    });
}

}  // namespace wardbook
