// The class library's string list: items with an optional object, sorting
// with the duplicates rule, case-insensitive search, whole-file load/save.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace sys {

// No line the program writes into a stored file comes near this length: a
// longer one is damage (or a file that is none of the program's), and every
// reader would slow down on it.
inline constexpr size_t kLongestStoredLine = 1024 * 1024;
// The number (from 1) of the first line of Bytes longer than that, 0 when
// there is none; one pass over the bytes.
size_t FirstOverlongLine(const std::string& bytes);
// A stored file with such a line. The message, in Russian, names the file
// (with "\" throughout) and the line.
class EDamagedFile : public EFOpenError {
public:
    EDamagedFile(const std::string& path, size_t line);
    std::string reason;  // what is wrong with it, without the file: "строка N длиннее 1 МБ (...)"
};

// A file that would get a line longer than kLongestStoredLine is not
// written (nor its temporary): no writer makes a file its readers call
// damaged. The longest field of that line (between the records' separators
// "^", "&", "@" and "|") is what made it so: the message, in Russian, names
// that field by its first words and its length and says that the file Path
// stayed as it was. Reason is the same without the file, as a phrase.
class ELongField : public EFCreateError {
public:
    ELongField(const std::string& path, const std::string& line);
    std::string reason;
};
// Raises ELongField when Bytes, to be written as Path, has such a line.
void RefuseOverlongLine(const std::string& path, const std::string& bytes);

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> items);
    TStringList(const TStringList& other);
    TStringList& operator=(const TStringList& other);
    TStringList(TStringList&&) noexcept = default;
    TStringList& operator=(TStringList&&) noexcept = default;
    virtual ~TStringList() = default;

    int Count() const { return static_cast<int>(items_.size()); }
    // Raises EListError "List index out of bounds (%d)" outside 0..Count-1.
    const std::string& operator[](int index) const;
    std::string& operator[](int index);
    const std::string& Strings(int index) const { return (*this)[index]; }
    void SetString(int index, const std::string& s);

    // Add keeps a sorted list sorted; with dupIgnore a duplicate is not added
    // and Add returns the existing position; dupError raises EListError.
    int Add(const std::string& s);
    void Insert(int index, const std::string& s);  // not for sorted lists
    void Delete(int index);
    void Clear();
    void Exchange(int a, int b);
    void Move(int from, int to);
    void Assign(const TStringList& other);
    void AddStrings(const TStringList& other);

    // Case-insensitive (Windows-1251) unless CaseSensitive; a sorted list
    // searches by bisection.
    int IndexOf(const std::string& s) const;
    bool Find(const std::string& s, int& index) const;
    void Sort();

    bool Sorted() const { return sorted_; }
    void SetSorted(bool on);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates d) { duplicates_ = d; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool on);

    // Every item followed by CR LF; setting splits at CR LF, LF or CR.
    std::string Text() const;
    void SetText(const std::string& text);
    // Items joined with "," as the class library's CommaText would for
    // simple items (no quoting).
    std::string CommaText() const;

    // Replaces the items by the file's lines (raises EFOpenError when the
    // file cannot be read, EDamagedFile when a line of it is longer than
    // kLongestStoredLine). Saving writes whole through a temporary file;
    // it raises ELongField, writing nothing, for an item longer than that.
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

    // Objects owned with their item (the analytics cell lists keep inner lists).
    TStringList* Object(int index) const;
    int AddObject(const std::string& s, std::unique_ptr<TStringList> obj);

    const std::vector<std::string>& Items() const { return items_; }
    std::vector<std::string>::const_iterator begin() const { return items_.begin(); }
    std::vector<std::string>::const_iterator end() const { return items_.end(); }

private:
    int Compare(const std::string& a, const std::string& b) const;
    void CheckIndex(int index) const;
    std::vector<std::string> items_;
    std::vector<std::unique_ptr<TStringList>> objects_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = dupIgnore;
};

}  // namespace sys
