// The per-year document store of the open card: entry folders
// Basehtm\<year>\<t>\<n>\ with date.txt and d.txt, their listing in entry
// order, add, delete with renumbering, and the line forms the holder forms
// store their fields in.
#pragma once

#include <string>
#include <vector>

#include "platform/files/string_list.h"
#include "platform/text/text.h"

namespace sys {
class TJournalledStep;
}

namespace wardbook {

// Document types: the folder number under Basehtm\<year>\.
enum TDocumentType {
    dtAmbulatoryVisit = 0, dtHomeVisit = 1, dtDispensaryVisit = 2, dtPreventiveVisit = 3,
    dtKekCertificate = 4, dtCentralKek = 5, dtMseReferral = 6, dtMseNotice = 7,
    dtControlCard = 8, dtTalon = 9, dtRegionalTalon = 10, dtHospitalDirection = 11,
    dtExaminationDirection = 12, dtConsultationDirection = 13, dtDispensaryEpicrisis = 14,
    dtYearEpicrisis = 15, dtDischargeExtract = 16, dtDischargeEpicrisis = 17
};

// A record that its reader cannot take (damaged, or of a layout no version
// wrote): the message names the entry's file from the data root and the line.
class EDamagedRecord : public sys::Exception {
    using sys::Exception::Exception;
};

// The date an entry shows when it has none.
inline constexpr const char* kNoDateText = "  .  .  ";

// <ProgramFolder>\Basehtm, the working folder of the open card.
std::string WorkingFolder();
// Basehtm\<year>\<t>, Basehtm\<year>\<t>\<n> and the two files of an entry.
std::string TypeFolder(const std::string& year, int type);
std::string EntryFolder(const std::string& year, int type, int entry);
std::string EntryDatePath(const std::string& year, int type, int entry);
std::string EntryRecordPath(const std::string& year, int type, int entry);

// The entry numbers of a type folder: its subfolders named by a decimal
// number, ascending by value ("10" after "9"); other folders are not entries.
std::vector<int> EntryNumbers(const std::string& year, int type);
int EntryCount(const std::string& year, int type);
// The entries the lists show, in entry order: those with a date.txt. A
// folder without one is never written by the program and has no date to
// show; it stays on disk and keeps its number.
std::vector<int> ListedEntries(const std::string& year, int type);
// The entry number at a place of the entry list (and of the tree's entry
// nodes): the same number unless a folder was removed by hand or lacks its
// date.txt, when the entries after it keep their own records. A place
// outside the list gives itself.
int EntryAt(const std::string& year, int type, int position);
// The place of an entry number in the entry list; -1 when it is not listed.
int PositionOf(const std::string& year, int type, int entry);

// Appends line 0 of the date.txt of every listed entry, in entry order.
void ListEntryDates(const std::string& year, int type, sys::TStringList& list);

// Makes the year and type folders when missing and the next entry with a
// date.txt holding dateText as given; returns the new entry number. With a
// Step, each folder it makes is journalled first, so that an add cut off
// before its record is written is undone.
int AddEntry(const std::string& year, int type, const std::string& dateText,
             sys::TJournalledStep* step = nullptr);
// What the doctor is told of a journalled step cut off halfway (see
// platform/files/journal.h), and of an add's.
struct TStepTexts {
    std::string what, undone, finished;
};
TStepTexts AddStepTexts(const std::string& year, int type, const std::string& dateText);

// Deletes the entry at place k of the entry list and renumbers every entry
// folder through the staging folder <ProgramFolder>\Tmp_1. The type folder is
// rebuilt (its view pages go with it) and not made again when the entry was
// the only one. Nothing happens for a position outside the entries. The
// delete is one journalled step: a copy that fails raises the error with
// the type folder put back as it was, and a program killed on the way has
// it put back at its next start.
void DeleteEntry(const std::string& year, int type, int k);
// The same for entry number Entry of a type whose pages are its records (the
// discharge papers): each entry's page dnevnic_<n>_.htm goes along under its
// new number, and StyleSheet is copied in beside them as main.css while any
// entry is left. Nothing happens for a number that is not an entry folder.
void DeleteEntryWithPages(const std::string& year, int type, int entry, const std::string& styleSheet);

// " карточки <name>(карта № <number>)" of the working copy, "" when its
// summary cannot be read: the card a journalled change of the open card is
// told by.
std::string OfWorkingCard();

// The year texts FirstDocumentYear .. the current year, ascending; the
// current year's position (-1 when the clock is before the first year).
int AddYearTexts(sys::TStringList& list);

// A record file read whole, with empty texts added past its end so that it
// has at least minLines lines (a missing file reads as no lines).
sys::TStringList ReadRecordPadded(const std::string& path, int minLines);

// A memo stored as one line: every memo line followed by one blank; no
// lines give "".
std::string MemoLine(const sys::TStringList& lines);
// Flag lines: "1" for a tick, else "0"; only "1" ticks on load.
std::string FlagLine(bool on);
bool FlagOn(const std::string& line);
// Choice lines: the position of the first item equal to the text, letter
// case ignored; -1 when none is.
int ChoiceIndex(const sys::TStringList& items, const std::string& text);

}  // namespace wardbook
