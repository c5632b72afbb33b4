// The visits whose diagnosis lies in one of the nosologies the doctor chose
// (ICD-10 block titles, Base\nz\3.txt), counted by age band and listed: the
// nosology report and the nosology sections of the visit-kind report count
// into a TNosologyBandLists and print its two tables.
//
//   TNosologyBandLists all(selection);
//   const int j = all.NosologyOf(icd, code);   // icd loaded with its block titles
//   if (j >= 0) all.Add(j, age, sex, entry);
//   NosologyCountTable(page, all);
//   NosologyPatientTable(page, all);
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files/string_list.h"
#include "tallyscope/reports/icd_codes.h"

namespace tallyscope {

// One counted visit, its fields as the tables print them. A privileged copy
// carries the benefit level and category as well.
struct TNosologyEntry {
    std::string name;       // surname, first name, patronymic, each followed by a blank
    std::string birthDate;  // as the card holds it
    std::string diagnosis;  // as the report joins code and text
    std::string date;       // visit line 28
    std::string visitType;  // "Амбулаторный осмотр", ...
    std::string folder;     // the card folder's own name
    bool privileged = false;                    // a privileged copy, with:
    std::string benefitLevel, benefitCategory;
    // Six fields each followed by "^"; the privileged copy nine, field 6 empty.
    std::string Line() const;
    TNosologyEntry PrivilegedCopy(const std::string& level, const std::string& category) const;
};

// The six bands of the count tables: 1 age 0, 2 ages 1 to 6, 3 ages 7 to 14,
// 4 ages 15 to 17, 5 working age (men 18 to 59, women 18 to 54), 6 older.
inline constexpr int kNosologyBands = 6;
// The band of Age and Sex (kMan, kWoman), 1 to 6; 0 for a negative age.
int NosologyBand(int age, int sex);

// The entries of one set (all patients, or the privileged copies), one cell
// per line of the selection in its order.
class TNosologyBandLists {
public:
    TNosologyBandLists() = default;
    explicit TNosologyBandLists(const sys::TStringList& selection);

    int Count() const { return static_cast<int>(titles_.size()); }
    const std::string& Title(int nosology) const { return titles_.at(static_cast<size_t>(nosology)); }
    // The first selection line equal to Title, letter case ignored; -1.
    int Find(const std::string& blockTitle) const;
    // The nosology of a visit's code: its block title in Icd, then in the
    // selection; -1 when either is not found.
    int NosologyOf(const TIcdCodeTable& icd, const std::string& code) const;

    // Entry into the nosology's cell and its band's (a band 0 age counts in
    // no band, only in the nosology).
    void Add(int nosology, int age, int sex, TNosologyEntry entry);

    // Entries of a nosology, in the order they were added.
    const std::vector<TNosologyEntry>& Entries(int nosology) const { return entries_.at(static_cast<size_t>(nosology)); }
    // Count of a nosology in a band (1 to 6; 0 all its entries), and over
    // all nosologies.
    int Value(int nosology, int band) const;
    int BandTotal(int band) const;
    int Total() const;  // every entry of the set

private:
    std::vector<std::string> titles_;
    std::unordered_map<std::string, int> index_;  // upper-cased title -> first line
    std::vector<std::vector<TNosologyEntry>> entries_;
    std::vector<std::array<int, kNosologyBands + 1>> bands_;
};

// The count table: the header, the row "Итого" of the band sums and the
// number of entries, one row per nosology with its six bands and their sum.
void NosologyCountTable(sys::TStringList& page, const TNosologyBandLists& lists);
// One row per entry, nosology by nosology in selection order, numbered from
// 1; Privileged adds the columns of the benefit level and category. Record
// texts are escaped.
void NosologyPatientTable(sys::TStringList& page, const TNosologyBandLists& lists, bool privileged = false);

}  // namespace tallyscope
