// Caption tables of the generated document pages. Page writers take their
// section captions from these lists by position: part of each table comes
// from caption set n, the folder <ProgramFolder>\Base\status\<n> with the
// line files Text_Insert_1.txt, Text_Insert_2.txt and Text_Insert_3.txt,
// the rest is fixed text. Every routine appends to the list it is given;
// positions count from 0 in a list that was empty before the call.
//
// The files are read without an existence test: a missing one raises
// sys::EFOpenError, so the page that asked for the table is not written.
// Text_Insert_1.txt and Text_Insert_3.txt hold five lines in every set; other
// counts shift the later positions.
#pragma once

#include <string>

#include "platform/files/string_list.h"

namespace common {

// <ProgramFolder>\Base\status\<n>\<fileName>
std::string CaptionFilePath(int n, const std::string& fileName);

void AddTextInsert1(int n, sys::TStringList& list);
void AddTextInsert2(int n, sys::TStringList& list);
// Every line of Text_Insert_3.txt but the last / the last line alone; both
// raise sys::EListError on an empty file.
void AddTextInsert3Head(int n, sys::TStringList& list);
void AddTextInsert3Last(int n, sys::TStringList& list);

// Visit pages: 27 items with a five-line Text_Insert_3.txt.
void AddDiaryCaptions(int n, sys::TStringList& list);
// Inpatient vocabulary: 249 items with a five-line Text_Insert_1.txt.
void AddInpatientCaptions(int n, sys::TStringList& list);
// Doctor picker and consent forms: 31 fixed items, Text_Insert_2.txt, 6 fixed
// items and one empty item.
void AddConsentCaptions(int n, sys::TStringList& list);
void AddAdmissionActCaptions(sys::TStringList& list);  // 34 items
void AddTemplateWindows(sys::TStringList& list);       // 5 items
void AddInpatientPages(sys::TStringList& list);        // 5 items

}  // namespace common
