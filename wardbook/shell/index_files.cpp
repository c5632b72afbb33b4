// The card's index files and the day's list of cards worked on.
#include "wardbook/shell/index_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/card_files.h"
#include "common/folders.h"
#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/shell/registry.h"
#include "wardbook/pages/page_frame.h"
#include "wardbook/shell/summary_pages.h"

namespace wardbook {

namespace {

bool IsEntryName(const std::string& name) {
    if (name.empty() || name.size() > 9) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One index list: the values and the entry paths, line for line.
struct IndexPair {
    std::string values, paths;
    void Add(const std::string& value, const std::string& path) {
        values += value;
        values += "\r\n";
        paths += path;
        paths += "\r\n";
    }
};

// Both files of a pair, or neither: a reader takes line i of one with line
// i of the other, so a pair half rewritten would point dates at the wrong
// entries. The pairs that changed are gathered and replaced together.
bool Unchanged(const std::string& path, const std::string& bytes) {
    try {
        std::string old;
        return ReadFileIfPresent(path, old) && old == bytes;
    } catch (const sys::Exception&) {
        return false;  // unreadable: written anew
    }
}

void AddPair(std::vector<std::pair<std::string, std::string>>& changed, const std::string& folder,
             const std::string& valuesName, const std::string& pathsName, const IndexPair& pair) {
    const std::string values = folder + "\\" + valuesName, paths = folder + "\\" + pathsName;
    if (Unchanged(values, pair.values) && Unchanged(paths, pair.paths)) return;
    changed.emplace_back(values, pair.values);
    changed.emplace_back(paths, pair.paths);
}

std::string DayListPath() { return common::ProgramFolder() + "\\Base\\aujour.txt"; }

// Surname, first name and patronymic of a card's ambcart.txt, by single
// blanks; false without a readable card.
bool CardName(const std::string& folderName, std::string& name) {
    const std::string path = PatientRegistry() + "\\" + folderName + "\\ambcart.txt";
    if (!sys::FileExists(path)) return false;
    sys::TStringList lines, fields;
    lines.LoadFromFile(path);
    common::SplitMedcart(lines, fields);
    name = fields[common::medcart::kSurname] + " " + fields[common::medcart::kFirstName] + " " +
           fields[common::medcart::kPatronymic];
    return true;
}

void WriteDayListPage(const std::string& date, const sys::TStringList& folders) {
    sys::TStringList page;
    AddSummaryPageTop(page, {"Сегодня была проведена работа со следующими амбулаторными картами<br>", PageText(date)});
    page.Add("<table width=\"100%\">");
    for (const char* line : {"<tr bgcolor=\"#EEEEEE\">", "<td width=\"10%\">", "<b>№</b>", "</td>",
                             "<td width=\"90%\">", "<b>ФИО</b>", "</td>", "</tr>"})
        page.Add(line);
    int n = 0;
    for (const std::string& folder : folders) {
        // A name that is no plain folder would lead the link out of the registry.
        std::string name;
        if (!IsPlainFolderName(folder) || !CardName(folder, name)) continue;
        page.Add("<tr>");
        page.Add("<td width=\"10%\"  bgcolor=\"#EEEEEE\">");
        page.Add("<b>" + sys::IntToStr(++n) + "</b>");
        page.Add("</td>");
        page.Add("<td width=\"90%\">");
        page.Add("<a href=\"../Client/Patient/" + folder + "/index_main.htm\" target=\"_blank\"><b>" +
                 PageText(name) + "</b>");
        page.Add("</td>");
        page.Add("</tr>");
    }
    page.Add("</table>");
    common::AddPageFooter(page);
    WriteIfChanged(common::ProgramFolder() + "\\Base\\aujour.htm", page.Text());
}

}  // namespace

std::string DateIndexName(int type) { return "db_" + sys::IntToStr(type) + "_.txt"; }
std::string DatePathIndexName(int type) { return "d_b_" + sys::IntToStr(type) + "_.txt"; }
std::string NextVisitIndexName(int type) { return "bd_" + sys::IntToStr(type) + "_.txt"; }
std::string NextVisitPathIndexName(int type) { return "b_d_" + sys::IntToStr(type) + "_.txt"; }

std::vector<std::string> EntryFolderNames(const std::string& typeFolder, bool* anySubfolder) {
    std::vector<std::pair<int, std::string>> entries;
    if (anySubfolder) *anySubfolder = false;
    for (const sys::DirEntry& e : sys::ListDir(typeFolder)) {
        if (!e.isDir) continue;
        if (anySubfolder) *anySubfolder = true;
        if (IsEntryName(e.name)) entries.emplace_back(sys::StrToInt(e.name), e.name);
    }
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (auto& e : entries) names.push_back(std::move(e.second));
    return names;
}

std::vector<TYearFolder> ListYearFolders(const std::string& cardFolder) {
    sys::TStringList paths;
    common::ListSubfolders(cardFolder, paths);
    std::vector<TYearFolder> years;
    years.reserve(static_cast<size_t>(paths.Count()));
    for (const std::string& path : paths) {
        TYearFolder year;
        year.name = sys::ExtractFileName(path);
        year.path = path;
        // One listing of the year tells which type folders there are, so a
        // missing one is never looked for.
        for (const sys::DirEntry& e : sys::ListDir(path)) {
            if (!e.isDir) continue;
            for (int t = 0; t < kIndexedTypes; ++t)
                if (e.name == sys::IntToStr(t)) year.hasType[static_cast<size_t>(t)] = true;
        }
        years.push_back(std::move(year));
    }
    return years;
}

TCardStoreReads::TCardStoreReads(const std::string& cardFolder) : folder_(cardFolder) {}

const std::vector<TYearFolder>& TCardStoreReads::Years() {
    if (!listed_) {
        years_ = ListYearFolders(folder_);
        store_.resize(years_.size());
        listed_ = true;
    }
    return years_;
}

TCardStoreReads::TType& TCardStoreReads::Type(size_t y, int t) {
    TType& type = store_.at(y).types.at(static_cast<size_t>(t));
    if (!type.listed) {
        type.listed = true;
        if (years_[y].hasType[static_cast<size_t>(t)])
            type.entries = EntryFolderNames(years_[y].path + "\\" + sys::IntToStr(t), &type.anySubfolder);
        type.files.resize(type.entries.size());
    }
    return type;
}

const std::vector<std::string>& TCardStoreReads::Entries(size_t y, int t, bool* anySubfolder) {
    Years();
    TType& type = Type(y, t);
    if (anySubfolder) *anySubfolder = type.anySubfolder;
    return type.entries;
}

std::string TCardStoreReads::EntryPath(size_t y, int t, size_t e) {
    return years_.at(y).name + "\\" + sys::IntToStr(t) + "\\" + Type(y, t).entries.at(e);
}

bool TCardStoreReads::EntryFile(size_t y, int t, size_t e, TEntryFile which, const std::string*& bytes) {
    Years();
    TFile& file = Type(y, t).files.at(e)[which];
    if (file.state == TState::unread) {
        const std::string path = folder_ + "\\" + EntryPath(y, t, e) + (which == efDate ? "\\date.txt" : "\\d.txt");
        try {
            file.state = sys::TryReadFileBytes(path, file.bytes) ? TState::present : TState::missing;
        } catch (const sys::EFOpenError&) {
            file.state = TState::unreadable;
        }
    }
    if (file.state == TState::unreadable)
        throw sys::EFOpenError("Cannot open file \"" + folder_ + "\\" + EntryPath(y, t, e) + "\"");
    bytes = &file.bytes;
    return file.state == TState::present;
}

bool ReadFileIfPresent(const std::string& path, std::string& bytes) {
    try {
        bytes = sys::ReadFileBytes(path);
        return true;
    } catch (const sys::EFOpenError&) {
        if (!sys::FileExists(path)) return false;
        throw;
    }
}

bool NextLineOfText(std::string_view text, size_t& pos, std::string_view& line) {
    if (pos >= text.size()) return false;
    size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    line = text.substr(pos, end - pos);
    pos = end + 1;
    if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    return true;
}

bool LineOfText(const std::string& text, int n, std::string& line) {
    size_t pos = 0;
    std::string_view found;
    for (int i = 0; NextLineOfText(text, pos, found); ++i) {
        if (i == n) {
            line.assign(found);
            return true;
        }
    }
    return false;
}

void WriteIfChanged(const std::string& path, const std::string& bytes) {
    if (!Unchanged(path, bytes)) sys::WriteFileBytes(path, bytes);
}

void WriteDocumentIndexFiles(const std::string& cardFolder, sys::TStringList* skipped) {
    TCardStoreReads card(cardFolder);
    WriteDocumentIndexFiles(card, skipped);
}

void WriteDocumentIndexFiles(TCardStoreReads& card, sys::TStringList* skipped) {
    const std::vector<TYearFolder>& years = card.Years();
    if (years.empty()) return;

    std::array<IndexPair, kIndexedTypes> dates;
    std::array<IndexPair, kNextVisitTypes> nextVisits;
    std::string line;
    const std::string* bytes = nullptr;
    for (size_t y = 0; y < years.size(); ++y) {
        for (int t = 0; t < kIndexedTypes; ++t) {
            const std::vector<std::string>& entries = card.Entries(y, t);
            for (size_t e = 0; e < entries.size(); ++e) {
                const std::string path = card.EntryPath(y, t, e);
                // An entry without a line holds no value: it is indexed
                // with an empty one, as an empty line is.
                try {
                    if (card.EntryFile(y, t, e, efDate, bytes)) {
                        if (!LineOfText(*bytes, 0, line)) line.clear();
                        if (line != kNoDateText) dates[t].Add(line, path);
                    }
                    if (t < kNextVisitTypes && card.EntryFile(y, t, e, efRecord, bytes)) {
                        if (!LineOfText(*bytes, kVisitNextVisitLine, line)) line.clear();
                        if (line != kNoDateText) nextVisits[t].Add(line, path);
                    }
                } catch (const sys::Exception&) {
                    if (skipped) skipped->Add(path);
                }
            }
        }
    }
    const std::string& cardFolder = card.Folder();
    std::vector<std::pair<std::string, std::string>> changed;
    for (int t = 0; t < kIndexedTypes; ++t)
        AddPair(changed, cardFolder, DateIndexName(t), DatePathIndexName(t), dates[t]);
    for (int t = 0; t < kNextVisitTypes; ++t)
        AddPair(changed, cardFolder, NextVisitIndexName(t), NextVisitPathIndexName(t), nextVisits[t]);
    sys::ReplaceFilesTogether(changed, "Работа программы была прервана, когда записывались индексы документов в папке " +
                                           common::ShownPath(cardFolder) + ".");
}

std::string ActiveCardFolderName() {
    const std::string indexFile = RegistryFile(PatientRegistry());
    if (!sys::FileExists(indexFile)) return {};
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    const int active = FindActiveLine(lines);
    if (active < 0) return {};
    try {
        return CardFolderOfLine(lines, active);
    } catch (const sys::Exception&) {
        return {};  // a line too short to name its folder
    }
}

void RecordWorkedCard(const std::string& folderName) {
    const std::string path = DayListPath();
    if (!sys::FileExists(path)) return;
    sys::TStringList lines;
    lines.LoadFromFile(path);
    if (!folderName.empty()) {
        lines.Add(folderName);
        lines.SaveToFile(path);
    }
    const std::string date = lines.Count() > 0 ? lines[0] : std::string();
    sys::TStringList folders;
    folders.SetSorted(true);
    folders.SetDuplicates(sys::dupIgnore);
    for (int i = 1; i < lines.Count(); ++i) folders.Add(lines[i]);
    WriteDayListPage(date, folders);
}

}  // namespace wardbook
