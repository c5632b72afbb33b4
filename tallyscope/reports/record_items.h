// The items of the terminated records of the workstation's files, read in
// place: the list lines of a visit record or a control card.
#pragma once

#include <string_view>

namespace tallyscope {

// Only blanks and control characters, or nothing.
inline bool BlankText(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

// The items of a terminated record as SplitString gives them: the text up
// to each separator; a last item without one loses its last character;
// nothing after a closing separator; an empty text is one empty item.
template <class Fn>
void ForEachItem(std::string_view text, char sep, Fn fn) {
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            const size_t end = text.size() > start ? text.size() - 1 : start;
            fn(text.substr(start, end - start));
            return;
        }
        fn(text.substr(start, at - start));
        start = at + 1;
        if (start >= text.size()) return;
    }
}

}  // namespace tallyscope
