/*
 * Reads a folder tree into a sorted map from path to whole content, so two snapshots compare equal
 * whatever order the disk lists entries in.
 */
#include "tests/support/tree_snapshot.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

Tree ReadTree(const std::string& nativeFolder) {
    namespace fs = std::filesystem;
    Tree tree;
    std::error_code ec;
    if (!fs::is_directory(nativeFolder, ec)) return tree;
    for (const auto& e : fs::recursive_directory_iterator(nativeFolder)) {
        const std::string rel = fs::relative(e.path(), nativeFolder).generic_string();
        if (e.is_directory()) {
            // The slash tells a folder from an empty file of the same name.
            tree[rel + "/"] = "";
        } else {
            std::ifstream in(e.path(), std::ios::binary);
            tree[rel] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

}  // namespace testsupport
