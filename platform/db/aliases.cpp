/*
 * Keeps a list of alias and folder pairs, filled from a settings file or by Add and searched from
 * the front without regard to letter case.
 */
#include "platform/db/aliases.h"

#include "platform/files/files.h"
#include "platform/text/text.h"

namespace db {

void TAliases::LoadFromFile(const std::string& path) {
    // The file is read before the list is cleared, so a failed read leaves the old aliases in
    // place.
    const std::vector<std::string> lines = sys::SplitLines(sys::ReadFileBytes(path));
    const std::string base = sys::ExtractFilePath(path);
    items_.clear();
    for (const std::string& raw : lines) {
        const std::string line = sys::Trim(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        // The first equals sign splits the line: A=b=c gives alias A and folder b=c.
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string alias = sys::Trim(line.substr(0, eq));
        std::string folder = sys::Trim(line.substr(eq + 1));
        if (alias.empty() || folder.empty()) continue;
        if (folder[0] != '\\' && folder[0] != '/') folder = base + folder;
        Add(alias, folder);
    }
}

void TAliases::Add(const std::string& alias, const std::string& folder) {
    // Replacing the folder in place keeps one item per alias, which is why Find can stop at its
    // first match.
    for (Item& it : items_) {
        if (sys::AnsiSameText(it.alias, alias)) {
            it.folder = folder;
            return;
        }
    }
    items_.push_back({alias, folder});
}

bool TAliases::Find(const std::string& alias, std::string& folder) const {
    for (const Item& it : items_) {
        if (sys::AnsiSameText(it.alias, alias)) {
            folder = it.folder;
            return true;
        }
    }
    return false;
}

bool TAliases::Contains(const std::string& alias) const {
    std::string unused;
    return Find(alias, unused);
}

TAliases& Aliases() {
    static TAliases instance;
    return instance;
}

}  // namespace db
