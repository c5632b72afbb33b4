// Fixed parts of every generated HTML page: the head and footer of a content
// page, the frameset of a small site, the left menus and top bars of the
// doctor's site and of a patient's pages, a menu built from two lists and
// the two-line institution header. Each routine appends whole lines to the
// list it is given and never clears it.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/string_list.h"

namespace common {

// The 9 opening lines of a content page.
void AddHtmlHead(sys::TStringList& list);
// The 5 closing lines of a content page (rule, the two footer texts).
void AddPageFooter(sys::TStringList& list);
// A whole 19-line frameset page: top.htm above, Menu on the left, Main.
void AddFramesetPage(const std::string& menu, const std::string& main, sys::TStringList& list);
// The whole left menu page of the doctor's site (Base\menu.htm).
void AddSiteMenuPage(sys::TStringList& list);
// The whole top bar page of the doctor's site (Base\top.htm).
void AddSiteTopPage(sys::TStringList& list);
// The whole left menu page of a patient's pages.
void AddPatientMenuPage(sys::TStringList& list);
// The whole top bar page of a patient's pages.
void AddTopPage(sys::TStringList& list);
// A left menu with one row per caption: target = Targets[i] + ".htm" in the
// main frame. Targets must have at least as many items as Captions (the
// list's index error otherwise).
void AddMenuPage(const sys::TStringList& captions, const sys::TStringList& targets,
                 sys::TStringList& list);
// " charset=windows-1251" for code 0 or 19, " charset=iso-8859-1" otherwise.
std::string GetCharsetText(int code);
// Two lines: the institution name line, then its address line (settings).
void AddInstitutionHeader(sys::TStringList& list);

// A text taken from a record as it must stand in a page: "&", "<", ">" and
// '"' become their character references, so a typed name never turns into
// markup or a script. Every page writer passes record texts through it.
std::string HtmlText(const std::string& text);
// The same escaping, appended to Out (for pages built as one text).
void AppendHtmlText(std::string& out, std::string_view text);

}  // namespace common
