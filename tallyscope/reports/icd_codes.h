// The ICD-10 code tables of the analytics program (its Base folder): КОД.txt
// and the parallel "Наименование КЛАССА.txt" and "Наименование БЛОКА.txt",
// line i giving the class and block title of the code on line i. Loaded once
// per run and looked up through a hash of the codes.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace tallyscope {

class TIcdCodeTable {
public:
    enum TParts { ptClasses = 1, ptBlocks = 2, ptBoth = 3 };

    // Loads КОД.txt and the title files Parts names from Folder; a missing
    // or unreadable file raises the file-open error in Russian, naming it,
    // and the table is left as it was.
    void Load(const std::string& folder, int parts = ptBoth);
    int Count() const { return static_cast<int>(codes_.size()); }

    // The line of the first code equal to Code, letter case ignored; -1.
    int Find(const std::string& code) const;
    // The titles of Code, empty for a code not in the table.
    const std::string& ClassOf(const std::string& code) const;
    const std::string& BlockOf(const std::string& code) const;
    const std::string& Code(int line) const { return codes_.at(static_cast<size_t>(line)); }

private:
    std::vector<std::string> codes_, classes_, blocks_;
    std::unordered_map<std::string, int> index_;  // upper-cased code -> first line
};

// ProgramFolder\Base, where the tables and the class and block lists lie.
std::string IcdTableFolder();
// The class list (Base\0.txt) and the block list of class i (Base\0_<i>_.txt).
std::string IcdClassListPath();
std::string IcdBlockListPath(int classIndex);

// The file names of the code tables.
inline constexpr const char* kIcdCodesFile = "КОД.txt";
inline constexpr const char* kIcdClassesFile = "Наименование КЛАССА.txt";
inline constexpr const char* kIcdBlocksFile = "Наименование БЛОКА.txt";

}  // namespace tallyscope
