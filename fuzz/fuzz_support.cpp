#include "fuzz/fuzz_support.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/text/dates.h"
#include "platform/ui/ui.h"
#include "tallyscope/shell/create_forms.h"
#include "wardbook/forms.h"

namespace fuzzing {

std::string Bytes(const uint8_t* data, size_t size) {
    return size ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
}

std::vector<std::optional<std::string>> Parts(const std::string& input, size_t count) {
    std::vector<std::optional<std::string>> parts(count);
    const std::string mark = kPartMark;
    size_t from = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = input.find(mark, from);
        if (at == std::string::npos || i + 1 == count) {
            parts[i] = input.substr(from);
            break;
        }
        parts[i] = input.substr(from, at - from);
        from = at + mark.size();
    }
    return parts;
}

void PutParts(const Session& s, const std::string& input, const std::vector<std::string>& files,
              const std::string& folder) {
    const auto parts = Parts(input, files.size());
    for (size_t i = 0; i < files.size(); ++i) s.Put(folder.empty() ? files[i] : folder + "\\" + files[i], parts[i]);
}

void Fault(const std::string& what) {
    // Control bytes the input put into the text are shown as escapes.
    std::string shown;
    for (unsigned char c : what) {
        if (c < 0x20 && c != '\n') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            shown += escape;
        } else {
            shown += static_cast<char>(c);
        }
    }
    std::fprintf(stderr, "\n==FAULT== %s\n", sys::Cp1251ToUtf8(shown).c_str());
    std::fflush(stderr);
    std::abort();
}

bool IsForTheDoctor(const std::string& text, const std::string& input) {
    bool cyrillic = false;
    for (unsigned char c : text)
        if (c >= 0xC0 || c == 0xA8 || c == 0xB8) cyrillic = true;
    if (!cyrillic) return false;
    // The English of the class library's exceptions and of the C++ library,
    // unless the message only echoes the file's own bytes.
    static const char* const kEnglish[] = {
        "List index", "out of bounds", "is not a valid", "Cannot open", "Cannot create",
        "basic_string", "vector", "out of range", "out_of_range", "Unknown exception",
        "std::", "bad_alloc", "invalid argument", "Invalid argument", "the record has"};
    for (const char* e : kEnglish)
        if (text.find(e) != std::string::npos && input.find(e) == std::string::npos) return false;
    return true;
}

namespace {

namespace fs = std::filesystem;

// Every entry below a native folder with the bytes of its files, one line
// each, in a fixed order.
std::string Listing(const std::string& folder) {
    std::vector<std::string> lines;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::string line = fs::relative(it->path(), folder).generic_string();
        if (it->is_regular_file(ec)) {
            std::ifstream in(it->path(), std::ios::binary);
            line += "=" + std::string(std::istreambuf_iterator<char>(in), {});
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

TOutside::TOutside() {
    if (const char* tmpdir = std::getenv("TMPDIR")) {
        hadTmpdir_ = true;
        tmpdir_ = tmpdir;
    }
    std::string pattern = (fs::temp_directory_path() / "wb-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fault("no temporary folder for the data root");
    folder_ = pattern;
    fs::create_directories(Folder() + "/Basehtm/2024/0/0");
    std::ofstream(Folder() + "/bpa.txt", std::ios::binary) << "0|0|1.1.24|1|Посторонний|1.1.24|1|\r\n";
    std::ofstream(Folder() + "/Basehtm/2024/0/0/d.txt", std::ios::binary) << "запись вне папки данных\r\n";
    laidOut_ = Listing(Folder());
    // The data root is made next, in this folder.
    ::setenv("TMPDIR", folder_.c_str(), 1);
}

TOutside::~TOutside() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

void TOutside::RestoreTmpdir() const {
    if (hadTmpdir_) ::setenv("TMPDIR", tmpdir_.c_str(), 1);
    else ::unsetenv("TMPDIR");
}

void TOutside::CheckOutside(const std::string& rootNative) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder_, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    const std::vector<std::string> laidOut = {"outside", fs::path(rootNative).filename().string()};
    if (names != laidOut && names != std::vector<std::string>(laidOut.rbegin(), laidOut.rend()))
        Fault("a file was made beside the data root, in " + folder_);
    if (Listing(Folder()) != laidOut_) Fault("a file outside the data root was changed: " + Folder());
}

Session::Session(bool bare)
    : ownRoot_(bare ? std::make_unique<testsupport::DataRoot>(testsupport::kBare)
                    : std::make_unique<testsupport::DataRoot>()),
      root(*ownRoot_) {
    RestoreTmpdir();
    sys::SetTestClock(sys::EncodeDate(2024, 3, 15) + 0.5);
    host_.emplace();
    host_->GuardEnglish = false;
    host_->AllowUnforeseenFaults = true;
}

void Session::Begin(const std::string& input) {
    input_ = input;
    records_.clear();
    host_.reset();
    host_.emplace();
    // The messages are checked here, where a text may echo the input.
    host_->GuardEnglish = false;
    host_->AllowUnforeseenFaults = true;
    for (ui::TForm* form : ui::Application->Forms())
        host_->OnEveryModal(form->ClassName(), [](ui::TForm&) {});
}

void Session::Put(const std::string& relative, const std::optional<std::string>& bytes) const {
    if (bytes) {
        root.WriteFile(relative, *bytes);
    } else {
        sys::DeleteFile(root.PathOf(relative));
    }
}

void Session::PutRecord(const std::string& relative, const std::optional<std::string>& bytes) {
    Put(relative, bytes);
    records_[relative] = bytes;
}

void Session::CheckAfterHandler() {
    CheckOutside(sys::NativePath(root.Path()));
    for (const auto& [relative, bytes] : records_) {
        if (!bytes) continue;
        std::string now;
        bool there = false;
        try {
            there = sys::TryReadFileBytes(root.PathOf(relative), now);
        } catch (const sys::Exception&) {
        }
        if (!there) Fault("a record was lost: " + relative + " is gone");
        // A command of the edit page may rewrite the record (a save does);
        // none leaves it without a word of what it held.
        if (IsBlank(now) && !IsBlank(*bytes)) Fault("a record was lost: " + relative + " was emptied");
    }
}

void Session::Clear(const std::string& relative) const {
    std::error_code ec;
    std::filesystem::remove_all(sys::NativePath(root.PathOf(relative)), ec);
}

void Session::Restore(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    const fs::path pristine = fs::path(sys::NativePath(root.Path())) / ".fuzz-pristine";
    for (const std::string& folder : folders) {
        const fs::path live = sys::NativePath(root.PathOf(folder));
        const fs::path kept = pristine / sys::Cp1251ToUtf8(sys::ReplaceAll(folder, "\\", "/"));
        if (!fs::exists(kept)) {
            fs::create_directories(kept);
            fs::copy(live, kept, fs::copy_options::recursive);
            continue;
        }
        std::error_code ec;
        fs::remove_all(live, ec);
        fs::create_directories(live);
        fs::copy(kept, live, fs::copy_options::recursive);
    }
}

void Session::Run(const std::function<void()>& handler) {
    try {
        ui::Dispatch(handler);
    } catch (const ui::ETestScriptError& e) {
        Fault(std::string("the reader stopped on a window or question: ") + e.what());
    }
    Messages();
    CheckAfterHandler();
}

void Session::Try(const std::function<void()>& handler) {
    try {
        ui::Dispatch(handler);
    } catch (const ui::ETestScriptError&) {
    }
    Messages();
    CheckAfterHandler();
}

void Session::Check(const std::string& text) const {
    if (!IsForTheDoctor(text, input_)) Fault("the doctor was shown: " + text);
}

std::vector<std::string> Session::Messages() {
    std::vector<std::string> texts = host_->MessageTexts();
    // A fault with no Russian form is judged by its text as raised.
    for (const ui::HeadlessHost::Message& m : host_->Messages())
        Check(m.unforeseen ? m.exceptionMessage : m.text);
    host_->ClearMessages();
    return texts;
}

namespace {

// The node at the positions Path from the roots; nullptr when the tree has
// none there (any more).
ui::TTreeNode* NodeAt(const ui::TTreeView& tree, const std::vector<int>& path) {
    ui::TTreeNode* node = tree.Items().GetFirstNode();
    for (int i = 0; node && i < path[0]; ++i) node = node->getNextSibling();
    for (size_t level = 1; node && level < path.size(); ++level)
        node = path[level] < node->Count() ? node->Item(path[level]) : nullptr;
    return node;
}

void ClickFrom(Session& s, ui::TTreeView& tree, std::vector<int>& path, int depth, int width) {
    for (int i = 0; i < width; ++i) {
        path.push_back(i);
        ui::TTreeNode* node = NodeAt(tree, path);
        if (node == nullptr) {
            path.pop_back();
            return;
        }
        s.Run([&] { tree.UserClickNode(node); });
        if (depth > 0) ClickFrom(s, tree, path, depth - 1, width);
        path.pop_back();
    }
}

}  // namespace

void ClickTree(Session& s, ui::TTreeView& tree, int depth, int width) {
    std::vector<int> path;
    ClickFrom(s, tree, path, depth, width);
}

void ClickItems(Session& s, ui::TListBox& list, int most) {
    for (int i = 0; i < list.Count() && i < most; ++i) s.Run([&] { list.UserClickItem(i); });
}

uint64_t Hash(const std::string& input) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : input) h = (h ^ c) * 1099511628211ull;
    return h;
}

namespace {

Session* g_session = nullptr;

// At the end of a run the forms go before the data root they read.
void EndSession() {
    ui::Application->FreeForms();
    delete g_session;
    g_session = nullptr;
}

Session& Start(const std::function<void(Session&)>& create, bool bare = false) {
    if (!g_session) {
        g_session = new Session(bare);
        create(*g_session);
        g_session->Messages();
        std::atexit(EndSession);
    }
    return *g_session;
}

}  // namespace

Session& Workstation() {
    return Start([](Session&) { wardbook::CreateForms(); });
}

Session& Analytics() {
    return Start([](Session& s) {
        sys::SetExecutableFolderForTests(s.root.PathOf("stat_all\\tallyscope"));
        tallyscope::CreateForms();
    });
}

Session& Files() {
    return Start([](Session&) {}, true);
}

}  // namespace fuzzing
