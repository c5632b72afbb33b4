// Every file and folder of a native folder tree read back, for tests that
// compare a tree before and after a step.
#pragma once

#include <map>
#include <string>

namespace testsupport {

// Keyed by the path relative to Folder ("/"-separated); folders appear with
// a trailing "/" and empty content. A missing folder gives an empty tree.
using Tree = std::map<std::string, std::string>;
Tree ReadTree(const std::string& nativeFolder);

}  // namespace testsupport
