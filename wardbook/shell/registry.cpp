#include "wardbook/shell/registry.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/card_files.h"
#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"
#include "wardbook/shell/index_files.h"

namespace wardbook {

std::string PatientRegistry() { return common::ProgramFolder() + "\\Client\\Patient"; }
std::string ArchiveRegistry() { return common::ProgramFolder() + "\\Client\\Archives"; }
std::string RecycleRegistry() { return common::ProgramFolder() + "\\recicl"; }
std::string BoxRegistry() { return common::ProgramFolder() + "\\Box"; }
std::string RegistryFile(const std::string& registry) { return registry + "\\bpa.txt"; }

bool IsPlainFolderName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('\\') == std::string::npos && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

sys::TStringList IndexFields(const std::string& line) {
    sys::TStringList fields;
    common::SplitString("|", line, fields);
    return fields;
}

namespace {

// Field N of a line as IndexFields splits it, without splitting the rest;
// false when the line has no such field.
bool IndexField(std::string_view line, int n, std::string_view& field) {
    size_t start = 0;
    for (int i = 0;; ++i) {
        const size_t p = line.find('|', start);
        if (p == std::string_view::npos) {
            // An unterminated last field loses its last character, as a
            // terminated record's split has it.
            if (i != n) return false;
            field = line.substr(start, line.size() > start ? line.size() - start - 1 : 0);
            return true;
        }
        if (i == n) {
            field = line.substr(start, p - start);
            return true;
        }
        start = p + 1;
        if (start >= line.size()) return false;
    }
}

bool IsActiveLine(std::string_view line) {
    std::string_view flag;
    return IndexField(line, pifActive, flag) && flag == "1";
}

}  // namespace

int FindActiveLine(const sys::TStringList& lines) {
    // A damaged (short) line carries no flag; it never hides the lines after it.
    for (int i = 0; i < lines.Count(); ++i)
        if (IsActiveLine(lines[i])) return i;
    return -1;
}

std::string CardFolderOfLine(const sys::TStringList& lines, int index) {
    if (index < 0 || index >= lines.Count()) return {};
    const sys::TStringList fields = IndexFields(lines[index]);
    const std::string folder = fields.Count() > pifFolder ? fields[pifFolder] : std::string();
    return IsPlainFolderName(folder) ? folder : std::string();
}

std::string CardNameOfLine(const sys::TStringList& lines, int index) {
    if (index < 0 || index >= lines.Count()) return {};
    const sys::TStringList fields = IndexFields(lines[index]);
    const std::string name = fields.Count() > pifName ? fields[pifName] : std::string();
    const std::string number = fields.Count() > pifCardNumber ? fields[pifCardNumber] : std::string();
    return name + "(карта № " + number + ")";
}

void DeclareStepAreas() {
    sys::SetStepAreas({{"Basehtm", "Tmp", "Tmp_1"}, {"Client/Patient", "Client/Archives", "recicl", "Box"}});
}

namespace {

// The registry file's text as a rebuild makes it; Old gets the file as it
// was (HadFile whether there was one), Skipped the damaged cards left out.
std::string RebuiltText(const std::string& registry, bool firstOnly, const std::vector<std::string>& leaving,
                        std::vector<std::string>& skipped, std::string& oldText, bool& hadFile) {
    const std::string indexFile = RegistryFile(registry);
    std::string activeName;
    hadFile = sys::TryReadFileBytes(indexFile, oldText);
    if (hadFile) {
        // The flag is looked for line by line, without splitting the file.
        size_t pos = 0;
        for (std::string_view line; NextLineOfText(oldText, pos, line);) {
            std::string_view folder;
            if (IsActiveLine(line) && IndexField(line, pifFolder, folder)) {
                activeName = folder;
                break;
            }
        }
    }

    sys::TStringList listing;
    common::ListSubfolders(registry, listing);
    for (int i = listing.Count() - 1; i >= 0; --i) {
        const std::string name = sys::ExtractFileName(listing[i]);
        bool gone = sys::AnsiSameText(name, "image");
        for (const std::string& f : leaving) gone = gone || name == f;
        if (gone) listing.Delete(i);
    }

    namespace sm = common::summary;
    std::string text;  // the new file, line by line
    std::string bytes;  // one buffer for every card's summary
    std::array<std::string_view, sm::kLineCount> summary;
    const int count = firstOnly ? std::min(1, listing.Count()) : listing.Count();
    sys::TFolderFiles cards(registry);  // each summary opened from the registry's folder
    for (int i = 0; i < count; ++i) {
        const std::string& folder = listing[i];
        const std::string name = sys::ExtractFileName(folder);
        const auto summaryFile = [&folder] { return folder + "\\database.txt"; };
        // One read: a folder without its summary is no card.
        try {
            if (!cards.TryRead(name + "\\database.txt", bytes)) continue;
        } catch (const sys::Exception&) {
            skipped.push_back(common::RootPath(summaryFile()) + ": файл не читается");
            continue;
        }
        // Only the lines the index takes are picked out of the summary.
        int lines = 0;
        for (size_t pos = 0; lines < sm::kLineCount && NextLineOfText(bytes, pos, summary[static_cast<size_t>(lines)]);)
            ++lines;
        // One damaged card must not keep the others out of the list.
        if (lines < sm::kLineCount) {
            const std::string why = lines == 0 ? std::string("файл пуст")
                                               : "файл обрывается (строк " + sys::IntToStr(lines) + " вместо " +
                                                     sys::IntToStr(sm::kLineCount) + ")";
            skipped.push_back(common::RootPath(summaryFile()) + ", строка " + sys::IntToStr(lines + 1) + ": " + why);
            continue;
        }
        // The seven fields, each followed by "|": a line no longer than any
        // the program writes, or the card is left out as damaged.
        size_t size = sys::IntToStr(i).size() + name.size() + 9;
        for (const size_t k : {sm::kCreatedAgain, sm::kCardNumber, sm::kName, sm::kCreated}) size += summary[k].size();
        if (size > sys::kLongestStoredLine) {
            skipped.push_back(common::RootPath(summaryFile()) + ": строки карточки вместе длиннее 1 МБ");
            continue;
        }
        text += sys::IntToStr(i);
        for (const std::string_view field : {std::string_view(name), summary[sm::kCreatedAgain],
                                             summary[sm::kCardNumber], summary[sm::kName], summary[sm::kCreated]})
            (text += '|') += field;
        text += name == activeName ? "|1|\r\n" : "|0|\r\n";
    }
    return text;
}

}  // namespace

std::vector<std::string> RebuildRegistry(const std::string& registry, bool firstOnly,
                                         const std::vector<std::string>& leaving) {
    std::vector<std::string> skipped;
    std::string oldText;
    bool hadFile = false;
    const std::string text = RebuiltText(registry, firstOnly, leaving, skipped, oldText, hadFile);
    // A registry that has not changed is not written again (nor synced).
    if (!hadFile || text != oldText) sys::WriteFileBytes(RegistryFile(registry), text);
    return skipped;
}

std::string RebuildUnreadableRegistry(const std::string& registry, const std::exception& fault, std::string& text) {
    std::vector<std::string> skipped;
    std::string oldText;
    bool hadFile = false;
    const auto* damaged = dynamic_cast<const sys::EDamagedFile*>(&fault);
    std::string told = "Список " + common::RootPath(RegistryFile(registry)) +
                       (damaged ? " повреждён: " + damaged->reason : " не прочитан: " + common::FaultText(fault)) + ".";
    text.clear();
    try {
        text = RebuiltText(registry, false, {}, skipped, oldText, hadFile);
    } catch (const std::exception& e) {
        return told + " Составить его заново по папкам карточек не удалось: " + common::FaultText(e) + ".";
    }
    try {
        sys::WriteFileBytes(RegistryFile(registry), text);
        told += " Он составлен заново по папкам карточек.";
    } catch (const std::exception& e) {
        told += " Карточки показаны по их папкам, но новый список не записан: " + common::FaultText(e) + ".";
    }
    if (!skipped.empty()) told += "\nВ список не вошли карточки с повреждёнными файлами:" + NoteLines(skipped);
    return told;
}

// The notes of a message, one per line; a file damaged throughout gives a
// box that still fits on the screen.
std::string NoteLines(const std::vector<std::string>& notes) {
    constexpr size_t kShown = 20;
    std::string text;
    for (size_t i = 0; i < notes.size() && i < kShown; ++i) text += "\n" + notes[i];
    if (notes.size() > kShown) text += "\n... и ещё " + sys::IntToStr(static_cast<long long>(notes.size() - kShown));
    return text;
}

void TellSkippedCards(const std::string& registry, const std::vector<std::string>& skipped) {
    if (skipped.empty()) return;
    ui::MessageDlg("В список " + common::RootPath(RegistryFile(registry)) +
                       " не вошли карточки с повреждёнными файлами:" + NoteLines(skipped) +
                       "\nОстальные карточки в списке.",
                   ui::mtWarning, ui::mbOK);
}

}  // namespace wardbook
