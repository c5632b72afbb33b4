// The Russian border of exception texts and the English-word test.
#include "platform/ui/russian_texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/text/text.h"

namespace ui {

const char* const kUnforeseenFault = "Непредвиденная ошибка программы.";

namespace {

// The class library's and the file layer's phrases, wherever they stand in
// a text (a program's own message may quote one).
constexpr std::array<std::pair<const char*, const char*>, 13> kPhrases = {{
    {"Cannot open file ", "Не удаётся открыть файл "},
    {"Cannot create file ", "Не удаётся создать файл "},
    {"Cannot create folder ", "Не удаётся создать папку "},
    {"Cannot sync ", "Не удаётся записать на диск "},
    {"Cannot move ", "Не удаётся переместить "},
    {"List index out of bounds", "Индекс списка вне границ"},
    {"Operation not allowed on sorted list", "Операция недопустима в упорядоченном списке"},
    {"String list does not allow duplicates", "Список не допускает повторов"},
    {"Invalid argument to date encode", "Неверная дата"},
    {"Invalid argument to time encode", "Неверное время"},
    {"Invalid stream format", "Неверный формат данных"},
    {"Value must be within ", "Значение должно быть в пределах "},
    {"Unknown exception", "Неизвестная ошибка"},
}};

// "'<value>' is not a valid ..." of the conversions: the value quoted «so».
constexpr std::array<std::pair<const char*, const char*>, 2> kConversions = {{
    {"' is not a valid integer value", "» — не целое число"},
    {"' is not a valid date", "» — неверная дата"},
}};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void ReplaceConversions(std::string& text) {
    for (const auto& [english, russian] : kConversions) {
        const std::string suffix = english;
        for (size_t at = text.find(suffix); at != std::string::npos; at = text.find(suffix, at)) {
            // The opening quote starts the text or follows a blank.
            size_t open = at;
            while (open > 0) {
                open = text.rfind('\'', open - 1);
                if (open == std::string::npos) break;
                if (open == 0 || std::isspace(static_cast<unsigned char>(text[open - 1])) || text[open - 1] == '(' ||
                    text[open - 1] == ':')
                    break;
            }
            if (open == std::string::npos || open >= at) {
                at += suffix.size();
                continue;
            }
            text.replace(at, suffix.size(), russian);
            text.replace(open, 1, "«");
            at = open;
        }
    }
}

bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

bool IsLatin(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsRoman(const std::string& word) {
    for (char c : word)
        if (std::string("IVXLCDM").find(c) == std::string::npos) return false;
    return true;
}

// The program's own Latin names: the programs, the maker, the data folder's
// folders, and the Latin the system's texts carry on purpose.
bool IsOwnName(const std::string& word) {
    static const char* const names[] = {"web",   "tallyscope", "wardbook", "quendra", "base", "basehtm",
                                        "box",   "chart",      "client",   "tmp",     "help", "recicl",
                                        "image", "operation",  "rh",       "in",      "situ"};
    const std::string lower = sys::LowerCase(word);
    for (const char* n : names)
        if (lower == n) return true;
    return false;
}

// The text with its quoted parts blanked: "..." and «...».
std::string WithoutQuoted(const std::string& text) {
    std::string out = text;
    for (const auto& [open, close] : {std::pair<char, char>{'"', '"'}, std::pair<char, char>{'\xAB', '\xBB'}}) {
        size_t from = 0;
        while ((from = out.find(open, from)) != std::string::npos) {
            const size_t to = out.find(close, from + 1);
            if (to == std::string::npos) break;
            for (size_t i = from; i <= to; ++i) out[i] = ' ';
            from = to + 1;
        }
    }
    return out;
}

std::string EnglishWordOfToken(std::string token) {
    if (token.find("::") != std::string::npos) return token;
    if (token.find_first_of("\\/@") != std::string::npos || token.find("www.") != std::string::npos) return "";
    for (char c : token) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isdigit(u) || c == '_' || IsCyrillic(u)) return "";
    }
    // The sentence's punctuation around it.
    while (!token.empty() && !IsLatin(static_cast<unsigned char>(token.back()))) token.pop_back();
    while (!token.empty() && !IsLatin(static_cast<unsigned char>(token.front()))) token.erase(0, 1);
    // A name in capitals is a table's field or a code (ALL, KOD), no word.
    if (std::none_of(token.begin(), token.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
        return "";
    // A control's or action's name: a capital inside the word (ActLoadBox).
    for (size_t i = 1; i < token.size(); ++i)
        if (std::islower(static_cast<unsigned char>(token[i - 1])) && std::isupper(static_cast<unsigned char>(token[i])))
            return "";
    // A file's name: letters after its last dot.
    const size_t dot = token.find_last_of('.');
    if (dot != std::string::npos && dot > 0 && dot + 1 < token.size() && IsLatin(token[dot - 1]) &&
        IsLatin(token[dot + 1]))
        return "";
    std::string word;
    for (size_t i = 0; i <= token.size(); ++i) {
        if (i < token.size() && IsLatin(static_cast<unsigned char>(token[i]))) {
            word += token[i];
            continue;
        }
        if (word.size() >= 2 && !IsRoman(word) && !IsOwnName(word)) return word;
        word.clear();
    }
    return "";
}

}  // namespace

std::string RussianFaultText(const std::string& raised, bool* unforeseen) {
    if (unforeseen) *unforeseen = false;
    std::string text = raised;
    for (const auto& [english, russian] : kPhrases) ReplaceAll(text, english, russian);
    ReplaceConversions(text);
    if (!EnglishWordIn(text).empty()) {
        if (unforeseen) *unforeseen = true;
        return kUnforeseenFault;
    }
    return text;
}

std::string EnglishWordIn(const std::string& text) {
    const std::string plain = WithoutQuoted(text);
    size_t i = 0;
    while (i < plain.size()) {
        while (i < plain.size() && std::isspace(static_cast<unsigned char>(plain[i]))) ++i;
        size_t end = i;
        while (end < plain.size() && !std::isspace(static_cast<unsigned char>(plain[end]))) ++end;
        if (end > i) {
            const std::string word = EnglishWordOfToken(plain.substr(i, end - i));
            if (!word.empty()) return word;
        }
        i = end;
    }
    return "";
}

}  // namespace ui
