/*
 * Builds paths with "\" separators, lists folders one level deep or as whole trees, copies and
 * deletes trees, and words file errors as short Russian phrases. Listings are appended as full
 * paths to a list the caller owns, and the copy and delete routines walk those lists. Nesting
 * decides the order of work: folders are made parents first and removed children first. Errors
 * thrown by the file layer or by MakeFolder carry their path between quotes, and FaultPath and
 * FaultText read it back from there. No state is kept between calls.
 */
#include "common/folders.h"

#include <set>
#include <vector>

#include "common/integer_list.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"
#include "platform/text/text.h"

namespace common {

namespace {

// An empty path has no last character to test and counts as not ending in a separator, so JoinPath
// of "" and "a" gives "\a".
bool EndsWithSeparator(const std::string& path) {
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

// <folder>\<name>, without doubling a separator the folder already ends with.
std::string JoinPath(const std::string& folder, const std::string& name) {
    return EndsWithSeparator(folder) ? folder + name : folder + "\\" + name;
}

// Any dot counts, wherever it stands: "12" has no extension, while "12.old" and ".tmp" have one.
bool HasExtension(const std::string& name) {
    return name.find('.') != std::string::npos;
}

// Files are copied into Target\<name>; the target folder must exist.
void CopyFilesOf(const std::string& source, const std::string& target) {
    sys::TStringList files;
    ListFilesByExt(source, "*", files);
    for (const std::string& file : files)
        sys::CopyFileWhole(file, JoinPath(target, sys::ExtractFileName(file)));
}

// Relative paths of the tree below Folder, parents before their children.
void CollectTree(const std::string& folder, const std::string& relative,
                 std::vector<std::string>& dirs, std::vector<std::string>& files) {
    for (const sys::DirEntry& entry : sys::ListDir(folder)) {
        const std::string path = JoinPath(folder, entry.name);
        // The relative path grows from an empty start, "A", then "A\B", so the same text can later
        // be joined to the source and to the target.
        const std::string rel = relative.empty() ? entry.name : relative + "\\" + entry.name;
        if (sys::DirectoryExists(path)) {
            // Pushed before the descent: CopyWholeTree makes folders in this order, and "A" has to
            // come before "A\B".
            dirs.push_back(rel);
            CollectTree(path, rel, dirs, files);
        } else if (sys::FileExists(path)) {
            // An entry that passes neither test lands in neither list and is not copied.
            files.push_back(rel);
        }
    }
}

// Turns a false result into an exception. The wording matters: FaultText looks for "Cannot create
// folder" at the start, and FaultPath takes the path from between the quotes.
void MakeFolder(const std::string& path) {
    if (!sys::ForceDirectories(path))
        throw sys::EFCreateError("Cannot create folder \"" + path + "\"");
}

}  // namespace

std::string ProgramFolder() { return sys::ExecutableFolder(); }

std::string ShownPath(const std::string& path) { return sys::ReplaceAll(path, "/", "\\"); }

std::string RootPath(const std::string& path) {
    const std::string shown = ShownPath(path);
    // The closing separator keeps a sibling folder from matching: with the program in "C:\App",
    // the path "C:\App2\x" is shown whole. "c:\app\Client\1.txt" matches, as case is ignored, and
    // gives "Client\1.txt".
    const std::string root = ShownPath(ProgramFolder()) + "\\";
    if (shown.size() > root.size() && sys::AnsiSameText(shown.substr(0, root.size()), root))
        return shown.substr(root.size());
    return shown;
}

std::string FaultPath(const std::exception& e) {
    const std::string what = e.what();
    const size_t open = what.find('"');
    const size_t close = what.rfind('"');
    // Cuts between the first and the last quote, so a quote inside the path survives. A lone quote
    // makes both positions equal and, like no quote at all, gives an empty path.
    if (open == std::string::npos || close <= open) return {};
    return ShownPath(what.substr(open + 1, close - open - 1));
}

std::string FaultText(const std::exception& e) {
    // A damaged file says what is wrong with it, in Russian, as a sentence.
    if (dynamic_cast<const sys::EDamagedFile*>(&e)) {
        std::string what = e.what();
        if (!what.empty()) what[0] = sys::AnsiLowerChar(what[0]);
        return what;
    }
    if (const auto* field = dynamic_cast<const sys::ELongField*>(&e)) return field->reason;
    const std::string path = FaultPath(e);
    const std::string what = e.what();
    // Without a path the phrases below would have nothing to name, so the general one is used.
    if (path.empty()) return "ошибка записи файлов";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A fault with a path that none of these tests claims is reported as a failed write.
    if (what.rfind("Cannot open", 0) == 0) return "нельзя прочитать файл " + path;
    if (what.rfind("Cannot move", 0) == 0) return "нельзя переместить " + path;
    if (what.rfind("Cannot create folder", 0) == 0 || what.find("папку") != std::string::npos)
        return "нельзя создать папку " + path;
    return "нельзя записать файл " + path;
}

// Only appends; what the list already holds stays. A dangling entry is taken along with the real
// folders.
void ListSubfolders(const std::string& folder, sys::TStringList& list) {
    // The listing knows each entry's kind: no entry is looked up again.
    for (const sys::DirEntry& entry : sys::ListDir(folder))
        if (entry.isDir || entry.dangling) list.Add(JoinPath(folder, entry.name));
}

void ListFilesByExt(const std::string& folder, const std::string& ext, sys::TStringList& list) {
    // On Linux a program has no "exe" extension: its execute bit marks it.
    const bool programs = sys::AnsiSameText(ext, "exe");
    for (const sys::DirEntry& entry : sys::ListDir(folder)) {
        const std::string path = JoinPath(folder, entry.name);
        if (!sys::FileExists(path)) continue;
        // Ext comes without its dot, which is added here: "txt" matches "A.TXT".
        const bool match = ext == "*" || sys::AnsiSameText(sys::ExtractFileExt(entry.name), "." + ext) ||
                           (programs && sys::IsExecutableFile(path));
        if (match) list.Add(path);
    }
}

void ListFolderTree(const std::string& folder, sys::TStringList& list) {
    ListSubfolders(folder, list);
    // Everything in the list at this point becomes the first level to walk, so callers pass an
    // empty list.
    std::vector<std::string> work(list.begin(), list.end());
    list.Add(EndsWithSeparator(folder) ? folder : folder + "\\");
    // Goes level by level: the folders found in one pass are the parents of the next, until a pass
    // finds none.
    while (!work.empty()) {
        std::vector<std::string> next;
        for (const std::string& parent : work) {
            for (const sys::DirEntry& entry : sys::ListDir(parent)) {
                // Skipping a name also skips all that lies below it. The test starts at level 2:
                // Folder\A.b is listed, Folder\A\C.d is not.
                if (HasExtension(entry.name)) continue;
                const std::string path = JoinPath(parent, entry.name);
                list.Add(path);
                next.push_back(path);
            }
        }
        work = std::move(next);
    }
    list.SetSorted(true);
    list.SetDuplicates(sys::dupIgnore);
}

void DeleteFolderTree(const std::string& folder) {
    sys::TStringList folders;
    ListFolderTree(folder, folders);
    sys::TStringList files;
    // Files of all folders go first, because a folder must be empty before it can be removed.
    for (const std::string& f : folders) ListFilesByExt(f, "*", files);
    for (const std::string& f : files) sys::DeleteFile(f);

    // lengths[i] belongs to folders[i], so both lists lose the same index in each round. A child's
    // path is longer than its parent's: "C:\D\", "C:\D\A" and "C:\D\A\B" have lengths 5, 6 and 8
    // and are removed as 8, 6, 5.
    TIntegerList lengths;
    for (const std::string& f : folders) lengths.Add(static_cast<std::int32_t>(f.size()));
    // Longest paths first: children go before their parents, Folder\ last.
    while (lengths.Count() > 0) {
        const int at = lengths.IndexOf(lengths.MaxValue());
        sys::RemoveDir(sys::ExcludeTrailingBackslash(folders[at]));
        lengths.Delete(at);
        folders.Delete(at);
    }
}

void CopyFolderTree(const std::string& source, const std::string& target) {
    CopyFilesOf(source, target);
    sys::TStringList level1;
    ListSubfolders(source, level1);
    for (const std::string& a : level1) {
        const std::string targetA = JoinPath(target, sys::ExtractFileName(a));
        sys::CreateDir(targetA);
        // A new list for each parent: ListSubfolders appends, so a shared one would bring in the
        // folders of the parents before.
        sys::TStringList level2;
        ListSubfolders(a, level2);
        for (const std::string& b : level2) {
            const std::string targetB = JoinPath(targetA, sys::ExtractFileName(b));
            sys::CreateDir(targetB);
            CopyFilesOf(b, targetB);
            sys::TStringList level3;
            ListSubfolders(b, level3);
            for (const std::string& c : level3) {
                const std::string targetC = JoinPath(targetB, sys::ExtractFileName(c));
                sys::CreateDir(targetC);
                CopyFilesOf(c, targetC);
            }
        }
    }
}

void CopyWholeTree(const std::string& source, const std::string& target) {
    // The whole source is listed before anything is made, so a target inside
    // the source cannot feed the copy with its own output.
    std::vector<std::string> dirs;
    std::vector<std::string> files;
    // A missing source leaves both lists empty, yet the target folder is still made below.
    if (sys::DirectoryExists(source)) CollectTree(source, "", dirs, files);
    MakeFolder(target);
    for (const std::string& d : dirs) MakeFolder(JoinPath(target, d));
    for (const std::string& f : files) sys::CopyFileWhole(JoinPath(source, f), JoinPath(target, f));
}

// Collects the numbers in a set, then probes upwards from 0: folders 0, 1 and 3 give 2, and an
// empty list gives 0. Duplicates collapse, and negative numbers are never probed.
int FirstFreeNumber(const sys::TStringList& paths) {
    std::set<std::int32_t> numbers;
    for (const std::string& p : paths) numbers.insert(sys::StrToInt(sys::ExtractFileName(p)));
    int free = 0;
    while (numbers.count(free) != 0) ++free;
    return free;
}

void AddCyrillicCapitals(sys::TStringList& list) {
    static const char* const kCapitals[] = {
        "А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "Й", "К", "Л", "М", "Н", "О", "П",
        "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ь", "Ы", "Ъ", "Э", "Ю", "Я"};
    for (const char* c : kCapitals) list.Add(c);
}

}  // namespace common
