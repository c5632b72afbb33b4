#include "tests/system/system_checks.h"

#include <cstdio>
#include <set>

namespace systemtest {

namespace {

bool IsLatin(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

// Whether a word (a run between blanks) is English the doctor would read:
// Latin letters only, three or more, and not one of the programs' names.
bool IsEnglishWord(const std::string& word) {
    static const std::set<std::string> names = {"Web", "Tallyscope", "Quendra", "dBase"};
    std::string letters;
    for (unsigned char c : word) {
        // A path, an address, a file name, a code: not words.
        if (c == '\\' || c == '/' || c == ':' || c == '.' || c == '_' || (c >= '0' && c <= '9') || IsCyrillic(c))
            return false;
        if (IsLatin(c)) letters += static_cast<char>(c);
    }
    return letters.size() >= 3 && names.count(letters) == 0;
}

}  // namespace

bool IsForTheDoctor(const std::string& text) {
    bool cyrillic = false;
    for (unsigned char c : text) cyrillic = cyrillic || IsCyrillic(c);
    if (!cyrillic) return false;
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (c <= ' ' || c == '"' || c == '(' || c == ')' || c == ',' || c == ';' || c == '!' || c == '?') {
            // A word's own full stop at its end is punctuation.
            while (!word.empty() && (word.back() == '.' || word.back() == ':')) word.pop_back();
            if (IsEnglishWord(word)) return false;
            word.clear();
        } else {
            word += static_cast<char>(c);
        }
    }
    return true;
}

namespace {

// Runs the command line; "" when it ended well, else what it printed.
std::string Run(const std::string& command, const char* what) {
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return std::string(what) + " did not start";
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    const int status = ::pclose(p);
    return status == 0 ? std::string() : (out.empty() ? std::string(what) + " failed" : out);
}

}  // namespace

std::string ReadWithDbfread(const std::vector<std::string>& tables) {
    std::string command = std::string("'") + WB_DBF_PYTHON + "' '" + WB_SOURCE_DIR + "/tests/system/read_tables.py'";
    for (const std::string& t : tables) command += " '" + t + "'";
    return Run(command, "python3");
}

std::string LayOutInstallationInto(const std::string& folder) {
    const std::string source = WB_SOURCE_DIR;
    // No build tree: the data alone, executables left out.
    return Run("'" + source + "/scripts/make-dist' '" + source + "/install' '" + folder + "' '" + folder + "/no-build'",
               "make-dist");
}

}  // namespace systemtest
