#include "bench/icd10_codes.h"

#include <map>
#include <sstream>

namespace bench {

namespace {

const char* const kList =
#include "icd10_list.inc"
    ;

std::vector<IcdCode> Parse() {
    std::vector<IcdCode> codes;
    std::istringstream in(kList);
    std::string line, classTitle, blockTitle;
    int classIndex = -1;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        const std::string head = line.substr(0, bar), rest = line.substr(bar + 1);
        if (head == "class" || head == "block") {
            const std::string title = rest.substr(rest.find('|') + 1);
            if (head == "class") {
                classTitle = title;
                ++classIndex;
            } else {
                blockTitle = title;
            }
            continue;
        }
        codes.push_back({head, rest, classTitle, blockTitle, classIndex});
    }
    return codes;
}

}  // namespace

const std::vector<IcdCode>& IcdCodes() {
    static const std::vector<IcdCode> codes = Parse();
    return codes;
}

const IcdCode* FindIcdCode(const std::string& code) {
    static const std::map<std::string, const IcdCode*> index = [] {
        std::map<std::string, const IcdCode*> m;
        for (const IcdCode& c : IcdCodes()) m.emplace(c.code, &c);
        return m;
    }();
    const auto it = index.find(code);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace bench
