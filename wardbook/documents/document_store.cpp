#include "wardbook/documents/document_store.h"

#include <algorithm>

#include "common/card_files.h"
#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/text/dates.h"
#include "platform/text/text.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

namespace {

bool IsEntryName(const std::string& name) {
    if (name.empty() || name.size() > 9) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string StagingFolder() { return common::ProgramFolder() + "\\Tmp_1"; }

void MakeFolder(const std::string& path) {
    if (!sys::ForceDirectories(path))
        throw sys::EFCreateError("Не удалось создать папку \"" + path + "\"");
}

// Copies date.txt and d.txt of one entry folder into another; a file the
// entry lacks is not copied.
void CopyEntryFiles(const std::string& from, const std::string& to) {
    for (const char* name : {"date.txt", "d.txt"}) {
        const std::string source = from + "\\" + name;
        if (sys::FileExists(source)) sys::CopyFileWhole(source, to + "\\" + name);
    }
}

}  // namespace

std::string OfWorkingCard() {
    try {
        std::string bytes;
        if (!sys::TryReadFileBytes(WorkingFolder() + "\\database.txt", bytes)) return {};
        const std::vector<std::string> lines = sys::SplitLines(bytes);
        namespace sm = common::summary;
        if (static_cast<int>(lines.size()) <= sm::kCardNumber) return {};
        return " карточки " + lines[sm::kName] + "(карта № " + lines[sm::kCardNumber] + ")";
    } catch (const sys::Exception&) {
        return {};
    }
}

namespace {

std::string FirstLineOf(const std::string& path) {
    try {
        std::string bytes;
        if (!sys::TryReadFileBytes(path, bytes)) return {};
        const std::vector<std::string> lines = sys::SplitLines(bytes);
        return lines.empty() ? std::string() : lines[0];
    } catch (const sys::Exception&) {
        return {};
    }
}

void MakeFolderOfStep(const std::string& path, sys::TJournalledStep* step) {
    if (step && !sys::DirectoryExists(path)) step->WillMake(path);
    MakeFolder(path);
}

}  // namespace

std::string WorkingFolder() { return common::ProgramFolder() + "\\Basehtm"; }

std::string TypeFolder(const std::string& year, int type) {
    return WorkingFolder() + "\\" + year + "\\" + sys::IntToStr(type);
}

std::string EntryFolder(const std::string& year, int type, int entry) {
    return TypeFolder(year, type) + "\\" + sys::IntToStr(entry);
}

std::string EntryDatePath(const std::string& year, int type, int entry) {
    return EntryFolder(year, type, entry) + "\\date.txt";
}

std::string EntryRecordPath(const std::string& year, int type, int entry) {
    return EntryFolder(year, type, entry) + "\\d.txt";
}

std::vector<int> EntryNumbers(const std::string& year, int type) {
    std::vector<int> numbers;
    const std::string folder = TypeFolder(year, type);
    if (!sys::DirectoryExists(folder)) return numbers;
    for (const sys::DirEntry& entry : sys::ListDir(folder)) {
        if (entry.isDir && IsEntryName(entry.name)) numbers.push_back(sys::StrToInt(entry.name));
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

int EntryCount(const std::string& year, int type) {
    return static_cast<int>(EntryNumbers(year, type).size());
}

std::vector<int> ListedEntries(const std::string& year, int type) {
    std::vector<int> listed;
    for (int n : EntryNumbers(year, type))
        if (sys::FileExists(EntryDatePath(year, type, n))) listed.push_back(n);
    return listed;
}

int EntryAt(const std::string& year, int type, int position) {
    const std::vector<int> numbers = ListedEntries(year, type);
    return position >= 0 && position < static_cast<int>(numbers.size()) ? numbers[static_cast<size_t>(position)]
                                                                         : position;
}

int PositionOf(const std::string& year, int type, int entry) {
    const std::vector<int> numbers = ListedEntries(year, type);
    const auto at = std::find(numbers.begin(), numbers.end(), entry);
    return at == numbers.end() ? -1 : static_cast<int>(at - numbers.begin());
}

void ListEntryDates(const std::string& year, int type, sys::TStringList& list) {
    for (int n : ListedEntries(year, type)) {
        sys::TStringList lines;
        lines.LoadFromFile(EntryDatePath(year, type, n));
        list.Add(lines.Count() > 0 ? lines[0] : std::string());
    }
}

TStepTexts AddStepTexts(const std::string& year, int type, const std::string& dateText) {
    return {"Работа программы была прервана, когда добавлялась запись от " + dateText + " в папку " +
                common::ShownPath(TypeFolder(year, type)) + OfWorkingCard() + ".",
            "Запись не добавлена, записи этой папки остались как были.", "Запись добавлена."};
}

int AddEntry(const std::string& year, int type, const std::string& dateText, sys::TJournalledStep* step) {
    MakeFolderOfStep(WorkingFolder() + "\\" + year, step);
    MakeFolderOfStep(TypeFolder(year, type), step);
    // The next number after the highest, so that no existing entry is reused.
    const std::vector<int> numbers = EntryNumbers(year, type);
    const int n = numbers.empty() ? 0 : numbers.back() + 1;
    MakeFolderOfStep(EntryFolder(year, type, n), step);
    sys::TStringList date;
    date.Add(dateText);
    date.SaveToFile(EntryDatePath(year, type, n));
    return n;
}

namespace {

std::string PageName(int entry) { return "dnevnic_" + sys::IntToStr(entry) + "_.htm"; }

// Deletes entry folder Numbers[k] and renumbers the others from 0; with
// Pages, each entry's page dnevnic_<n>_.htm goes along under its new number
// and StyleSheet, when given, is copied in beside them.
void DeleteAndRenumber(const std::string& year, int type, const std::vector<int>& numbers, int k, bool pages,
                       const std::string& styleSheet) {
    const int count = static_cast<int>(numbers.size());
    const std::string typeFolder = TypeFolder(year, type);

    // The type folder is set aside, not deleted, until the rebuilt one is
    // whole and synced: a copy that fails (a full disk) puts it back, and so
    // does the next start after the program was killed, so the entries never
    // live only in Tmp_1, which the next delete empties first.
    sys::TSyncGroup once;
    sys::TJournalledStep step("Работа программы была прервана, когда удалялась запись от " +
                                  FirstLineOf(EntryDatePath(year, type, numbers[static_cast<size_t>(k)])) +
                                  " из папки " + common::ShownPath(typeFolder) + OfWorkingCard() + ".",
                              "Записи этой папки возвращены как были, запись не удалена.",
                              "Запись удалена, остальные записи перенумерованы.");
    // What an earlier delete cut off left in Tmp_1 goes with this step.
    const std::string staging = StagingFolder();
    step.SetAside(staging);
    MakeFolder(staging);
    for (int i = 0; i < count; ++i) {
        if (i == k) continue;
        const int m = i < k ? i : i - 1;
        const std::string target = staging + "\\" + sys::IntToStr(m);
        MakeFolder(target);
        CopyEntryFiles(EntryFolder(year, type, numbers[i]), target);
        const std::string page = typeFolder + "\\" + PageName(numbers[i]);
        if (pages && sys::FileExists(page)) sys::CopyFileWhole(page, staging + "\\" + PageName(m));
    }
    step.SetAside(typeFolder);
    for (int m = 0; m < count - 1; ++m) {
        const std::string entry = EntryFolder(year, type, m);
        MakeFolder(entry);
        CopyEntryFiles(staging + "\\" + sys::IntToStr(m), entry);
        const std::string page = staging + "\\" + PageName(m);
        if (pages && sys::FileExists(page)) sys::CopyFileWhole(page, typeFolder + "\\" + PageName(m));
    }
    if (pages && count > 1 && !styleSheet.empty()) sys::CopyFileWhole(styleSheet, typeFolder + "\\main.css");
    // The staging folder goes with the step's clean-up.
    step.SetAside(staging);
    step.Done();
}

}  // namespace

void DeleteEntry(const std::string& year, int type, int place) {
    const std::vector<int> listed = ListedEntries(year, type);
    if (place < 0 || place >= static_cast<int>(listed.size())) return;
    // Every entry folder is renumbered, those the list leaves out included,
    // so their records stay with the program's entries in order.
    const std::vector<int> numbers = EntryNumbers(year, type);
    const int k = static_cast<int>(std::find(numbers.begin(), numbers.end(), listed[static_cast<size_t>(place)]) -
                                   numbers.begin());
    DeleteAndRenumber(year, type, numbers, k, false, {});
}

void DeleteEntryWithPages(const std::string& year, int type, int entry, const std::string& styleSheet) {
    const std::vector<int> numbers = EntryNumbers(year, type);
    const auto at = std::find(numbers.begin(), numbers.end(), entry);
    if (at == numbers.end()) return;
    DeleteAndRenumber(year, type, numbers, static_cast<int>(at - numbers.begin()), true, styleSheet);
}

int AddYearTexts(sys::TStringList& list) {
    const int current = sys::DecodeDate(sys::Date()).year;
    int selected = -1;
    for (int y = FirstDocumentYear; y <= current; ++y) {
        const int at = list.Add(sys::IntToStr(y));
        if (y == current) selected = at;
    }
    return selected;
}

sys::TStringList ReadRecordPadded(const std::string& path, int minLines) {
    sys::TStringList lines;
    if (sys::FileExists(path)) lines.LoadFromFile(path);
    while (lines.Count() < minLines) lines.Add("");
    return lines;
}

std::string MemoLine(const sys::TStringList& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += ' ';
    }
    return out;
}

std::string FlagLine(bool on) { return on ? "1" : "0"; }

bool FlagOn(const std::string& line) { return line == "1"; }

int ChoiceIndex(const sys::TStringList& items, const std::string& text) {
    for (int i = 0; i < items.Count(); ++i)
        if (sys::AnsiSameText(items[i], text)) return i;
    return -1;
}

}  // namespace wardbook
