// The four operation files of the card in work, in this order in the input:
// Basehtm\operation.txt, epi_operation.txt, oslog_all.txt and
// oslog_epi_all_hy.txt. The tree is rebuilt from them, the three parts of
// the first operations chosen with links of their edit pages followed, and
// one input in four closes the workspace (the list page and every view).
#include "fuzz/workstation.h"
#include "wardbook/shell/workspace_form.h"

namespace {

const std::vector<std::string> kFiles = {"Basehtm\\operation.txt", "Basehtm\\epi_operation.txt", "Basehtm\\oslog_all.txt",
                              "Basehtm\\oslog_epi_all_hy.txt"};
const char* const kParts[] = {"Предоперационный эпикриз", "Описание операции", "Послеоперационные осложнения"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    fuzzing::PutParts(s, input, kFiles);
    const uint64_t seed = fuzzing::Hash(input);
    s.Run([] { wardbook::Form4->ActLoadTW(); });
    const ui::TTreeNode* root = wardbook::Form4->TreeView1.FindPath({"Операции"});
    const int operations = root ? root->Count() : 0;
    for (int k = 1; k <= operations && k <= 3; ++k) {
        const std::string operation = "Операция №" + std::to_string(k);
        fuzzing::Click(s, {"Операции", operation});
        for (const char* part : kParts) {
            fuzzing::Click(s, {"Операции", operation, part});
            fuzzing::FollowLinks(s, seed + static_cast<uint64_t>(k), 2);
        }
    }
    if (seed % 4 == 0) fuzzing::CloseWorkspace(s);
    return 0;
}
