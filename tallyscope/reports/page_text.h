// A report page built as one text, its lines each followed by CR LF as a
// line list writes them: the large pages of the visit-kind reports are
// built piece by piece, without a string per line or per cell.
//
//   page.Add("<tr >");                                       // a whole line
//   page.Put("<b>").PutText(name).Put("</b>").End();         // a line of pieces
#pragma once

#include <string>
#include <string_view>

#include "common/page_fragments.h"
#include "platform/files/files.h"
#include "platform/files/string_list.h"

namespace tallyscope {

class TPageText {
public:
    void Add(std::string_view line) { Put(line).End(); }
    // Every line of Lines, in order.
    void Add(const sys::TStringList& lines) {
        for (const std::string& line : lines) Add(line);
    }
    // Pieces of the line being written: as they stand, a text from a
    // record (escaped), a number; End closes the line.
    TPageText& Put(std::string_view text) {
        text_.append(text);
        return *this;
    }
    TPageText& PutText(std::string_view text) {
        common::AppendHtmlText(text_, text);
        return *this;
    }
    TPageText& PutNumber(long long n) { return Put(std::to_string(n)); }
    void End() { text_.append("\r\n"); }

    const std::string& Text() const { return text_; }
    // Written whole, as a line list's SaveToFile writes its lines.
    void SaveToFile(const std::string& path) const { sys::WriteFileBytes(path, text_); }

private:
    std::string text_;
};

}  // namespace tallyscope
