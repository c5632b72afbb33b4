// Database aliases: names that stand for the folders holding the tables,
// kept in a plain settings file of "ALIAS=folder" lines.
#pragma once

#include <string>
#include <vector>

namespace db {

class TAliases {
public:
    // Replaces the list by the file's lines. A folder that is not absolute
    // ("\" or "/" first) is taken relative to the file's own folder. Blank
    // lines, lines starting with ";" or "#" and lines without "=" are skipped;
    // a later line for the same alias wins. Raises sys::EFOpenError when the
    // file cannot be read.
    void LoadFromFile(const std::string& path);
    void Add(const std::string& alias, const std::string& folder);
    void Clear() { items_.clear(); }
    // Alias names ignore letter case.
    bool Find(const std::string& alias, std::string& folder) const;
    bool Contains(const std::string& alias) const;
    int Count() const { return static_cast<int>(items_.size()); }

private:
    struct Item {
        std::string alias, folder;
    };
    std::vector<Item> items_;
};

// The aliases tables are opened through, one per process as the database
// engine's configuration was.
TAliases& Aliases();

}  // namespace db
