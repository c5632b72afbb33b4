// The ICD-10 codes of the installation's one list (install/icd10/mkb10.txt,
// built into the generator), so that synthetic diagnoses are codes the
// analytics program's tables hold, with their classes and blocks.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct IcdCode {
    std::string code, name, classTitle, blockTitle;
    int classIndex = 0;  // 0..21 in the list's order
};

// Every code of the list, in its order; Windows-1251 like the files written.
const std::vector<IcdCode>& IcdCodes();
// The code's entry, nullptr when the list does not hold it.
const IcdCode* FindIcdCode(const std::string& code);

}  // namespace bench
