// Patient folders written by hand for the analytics tests: the card files,
// the date index files of a document type and the visit records they point
// to, in Client\Patient of a test data root.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/card_files.h"
#include "tests/support/data_root.h"

namespace fixture {

using Lines = std::vector<std::string>;

inline std::string PatientPath(const std::string& name, const std::string& file = {}) {
    return "Client\\Patient\\" + name + (file.empty() ? std::string() : "\\" + file);
}

// ambcart.txt of 45 fields, every field followed by "^".
inline void WriteCard(const testsupport::DataRoot& root, const std::string& name, const std::string& sex,
                      const std::string& birth, const std::map<int, std::string>& more = {}) {
    std::vector<std::string> fields(common::medcart::kFieldCount);
    fields[common::medcart::kSurname] = "Пациент" + name;
    fields[common::medcart::kSex] = sex;
    fields[common::medcart::kBirthDate] = birth;
    for (const auto& [k, v] : more) fields[static_cast<size_t>(k)] = v;
    std::string line;
    for (const std::string& f : fields) line += f + "^";
    root.WriteLines(PatientPath(name, "ambcart.txt"), {line});
}

// ambcart2.txt of 31 lines, "0" and "  .  .  " where nothing is set.
inline void WriteStatExtra(const testsupport::DataRoot& root, const std::string& name,
                           const std::map<int, std::string>& lines = {}) {
    Lines all(common::statextra::kLineCount, "0");
    for (int k : {common::statextra::kAttached, common::statextra::kDeath, common::statextra::kDisablement})
        all[static_cast<size_t>(k)] = "  .  .  ";
    all[common::statextra::kRiskGroups] = "";
    for (const auto& [k, v] : lines) all[static_cast<size_t>(k)] = v;
    root.WriteLines(PatientPath(name, "ambcart2.txt"), all);
}

// A pair of parallel index files of Type, "<dates><t>_.txt" and
// "<paths><t>_.txt": one line per (date, entry path).
inline void WriteIndexPair(const testsupport::DataRoot& root, const std::string& name, const std::string& dates,
                           const std::string& paths, int type,
                           const std::vector<std::pair<std::string, std::string>>& entries) {
    Lines dateLines, pathLines;
    for (const auto& [date, path] : entries) {
        dateLines.push_back(date);
        pathLines.push_back(path);
    }
    root.WriteLines(PatientPath(name, dates + std::to_string(type) + "_.txt"), dateLines);
    root.WriteLines(PatientPath(name, paths + std::to_string(type) + "_.txt"), pathLines);
}

// db_<t>_.txt and d_b_<t>_.txt.
inline void WriteIndex(const testsupport::DataRoot& root, const std::string& name, int type,
                       const std::vector<std::pair<std::string, std::string>>& entries) {
    WriteIndexPair(root, name, "db_", "d_b_", type, entries);
}

// The index files of all four visit kinds, empty unless given.
inline void WriteVisitIndexes(const testsupport::DataRoot& root, const std::string& name,
                              const std::map<int, std::vector<std::pair<std::string, std::string>>>& kinds) {
    for (int t = 0; t < 4; ++t) {
        const auto it = kinds.find(t);
        WriteIndex(root, name, t, it == kinds.end() ? std::vector<std::pair<std::string, std::string>>{} : it->second);
    }
}

// A visit record (d.txt) of Count lines, empty but for those given.
inline void WriteVisit(const testsupport::DataRoot& root, const std::string& name, const std::string& path,
                       const std::map<int, std::string>& lines, int count = 41) {
    Lines all(static_cast<size_t>(count));
    for (const auto& [k, v] : lines) all[static_cast<size_t>(k)] = v;
    root.WriteLines(PatientPath(name, path + "\\d.txt"), all);
}

}  // namespace fixture
