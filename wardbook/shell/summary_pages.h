// wardbook/shell/summary_pages.h: the open card's own small site, written by
// the workspace's close: the six summary pages (the documents year by year,
// each entry linked to its view page, and the card's selection reports),
// with the frame page, the left menu and the top bar they sit in.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/files/string_list.h"
#include "wardbook/shell/index_files.h"

namespace wardbook {

// Each writes its page into the card folder together with main.css, menu.htm
// and index_main.htm (the visits page also top.htm, top.gif and topbg.gif),
// all from the folder as it stands. An entry whose files cannot be read is
// left out and its path (<year>\<t>\<entry>) added to skipped. A missing
// installed file (Base\main.css, Image\top.gif, Image\topbg.gif) raises
// sys::EFOpenError before anything of the page is written.
void WriteVisitsSummaryPage(const std::string& cardFolder, sys::TStringList* skipped = nullptr);      // Dnevnic.htm, types 0-7
void WriteCardsSummaryPage(const std::string& cardFolder, sys::TStringList* skipped = nullptr);       // talon.htm, 8-10
void WriteDirectionsSummaryPage(const std::string& cardFolder, sys::TStringList* skipped = nullptr);  // napr_all.htm, 11-13
void WriteEpicrisesSummaryPage(const std::string& cardFolder, sys::TStringList* skipped = nullptr);   // epi_all.htm, 14-15
void WriteDischargesSummaryPage(const std::string& cardFolder, sys::TStringList* skipped = nullptr);  // stacionar.htm, 16-17
// analitic.htm: the five report lists report_<kind>.txt of the card.
void WriteAnalyticsSummaryPage(const std::string& cardFolder);
// The same from the reads of one close: the store read once for all the
// pages and the frame written once.
void WriteVisitsSummaryPage(TCardStoreReads& card, sys::TStringList* skipped = nullptr);
void WriteCardsSummaryPage(TCardStoreReads& card, sys::TStringList* skipped = nullptr);
void WriteDirectionsSummaryPage(TCardStoreReads& card, sys::TStringList* skipped = nullptr);
void WriteEpicrisesSummaryPage(TCardStoreReads& card, sys::TStringList* skipped = nullptr);
void WriteDischargesSummaryPage(TCardStoreReads& card, sys::TStringList* skipped = nullptr);
void WriteAnalyticsSummaryPage(TCardStoreReads& card);

// The top of these pages and of the day list's page: the page head, the
// institution name line at anchor cont0, the rule and the centred title in
// h1, one line per title line.
void AddSummaryPageTop(sys::TStringList& page, std::initializer_list<std::string> title);

}  // namespace wardbook
