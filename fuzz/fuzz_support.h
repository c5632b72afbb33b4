// What every fuzz target shares: one data root for the whole run (a copy of
// the installed data folder), the headless host, the split of one input into
// several files, and the checks that make a fault of what the doctor must
// never see, of a write outside the data root and of a record lost. A fault
// is reported on stderr and ends the run with abort(), so that libFuzzer
// keeps the input and the replay of make test fails.
//
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//       fuzzing::Session& s = fuzzing::Workstation();
//       s.Put("Base\\glob.txt", fuzzing::Bytes(data, size));
//       s.Run([] { wardbook::Form1->ActIniForm(); });
//       return 0;
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"
#include "tests/support/data_root.h"

namespace fuzzing {

// The input as bytes.
std::string Bytes(const uint8_t* data, size_t size);

// The parts of an input that stands for several files, cut at kPartMark;
// parts past the input's last mark are missing files (nullopt).
inline constexpr const char* kPartMark = "\n--8<--\n";
std::vector<std::optional<std::string>> Parts(const std::string& input, size_t count);

class Session;
// The parts of Input written as the Files named, in order, relative to the
// data root (under Folder, when given): a part missing removes its file.
void PutParts(const Session& s, const std::string& input, const std::vector<std::string>& files,
              const std::string& folder = {});

// Ends the run as a fault: the text on stderr, then abort().
[[noreturn]] void Fault(const std::string& what);

// A message box text the doctor may be shown: Russian (it holds a Cyrillic
// letter) and none of the class library's or the C++ library's English,
// save what it echoes of the input.
bool IsForTheDoctor(const std::string& text, const std::string& input);

// The folder the data root of a session lies in, made for it alone: beside
// the root it holds only "outside", a few files no run may touch. Whatever
// is written there, or beside the root, was written outside the data root.
class TOutside {
public:
    TOutside();
    ~TOutside();
    TOutside(const TOutside&) = delete;
    TOutside& operator=(const TOutside&) = delete;
    // The folder "outside", native and absolute.
    std::string Folder() const { return folder_ + "/outside"; }

protected:
    // Puts back the temporary folder of the process, once the root is made.
    void RestoreTmpdir() const;
    // A fault unless the folder holds the root and "outside" alone, as laid out.
    void CheckOutside(const std::string& rootNative) const;

private:
    std::string folder_, tmpdir_;
    bool hadTmpdir_ = false;
    std::string laidOut_;  // what "outside" holds, listed
};

class Session : public TOutside {
public:
    // A copy of the installed data folder as the data root; a bare one (an
    // empty folder) for targets that need none of it.
    explicit Session(bool bare = false);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    std::unique_ptr<testsupport::DataRoot> ownRoot_;

public:
    testsupport::DataRoot& root;
    ui::HeadlessHost& Host() { return *host_; }

    // A new input: a fresh host (what the last one recorded would grow
    // without end over a run), on which every modal form of the program
    // closes at once as by its close box.
    void Begin(const std::string& input);
    // The message or note may be shown to the doctor (IsForTheDoctor).
    void Check(const std::string& text) const;

    // A file of the data root (relative, "\" separated): written with the
    // bytes, or removed when there are none (nullopt).
    void Put(const std::string& relative, const std::optional<std::string>& bytes) const;
    // The same for a record of the doctor's (an entry's date or record):
    // after every handler until the next input it must still be there, not
    // emptied (a command may rewrite it, as a save does), or it was lost.
    void PutRecord(const std::string& relative, const std::optional<std::string>& bytes);
    // Removes a folder of the data root with everything in it.
    void Clear(const std::string& relative) const;
    // Puts the folders (relative to the data root) back as they were when
    // first asked for, so that what one input changed cannot steer the next.
    void Restore(const std::vector<std::string>& folders);

    // Runs Handler as the dispatcher runs an event (a fault becomes a
    // message box), then checks every message shown since the last check,
    // that nothing was written outside the data root and that no record put
    // with PutRecord was lost. A question the target did not answer or a
    // modal form it did not script is a fault too: a reader must not stop
    // on one.
    void Run(const std::function<void()>& handler);
    // Runs Handler as Run does, but a question or modal form it did not
    // script only ends the handler (following links opens editors that ask).
    void Try(const std::function<void()>& handler);
    // The message texts shown since the last check, each checked.
    std::vector<std::string> Messages();

private:
    void CheckAfterHandler();
    std::optional<ui::HeadlessHost> host_;
    std::string input_;
    std::map<std::string, std::optional<std::string>> records_;  // put for this input
};

// The first Width roots of a tree and, to Depth levels below each, their
// first Width children clicked as the doctor clicks them, each found afresh
// from the root by its position (a click may rebuild the tree). Each click
// runs through Run of the session.
void ClickTree(Session& s, ui::TTreeView& tree, int depth, int width);
// The first Most items of a list clicked so.
void ClickItems(Session& s, ui::TListBox& list, int most);

// A 64-bit hash of the input (FNV-1a): the choices a target makes from it
// stay the same for the same input.
uint64_t Hash(const std::string& input);

// The session of the workstation: every form created as the program
// creates them, the clock at noon on 15.03.2024, card 0 in work.
Session& Workstation();
// The session of the analytics program: its forms created with its own
// folder stat_all\tallyscope as the program folder, the same clock.
Session& Analytics();
// A session on a bare data root and no form, for the file layer's own
// readers (the journal of a step and its recovery).
Session& Files();

}  // namespace fuzzing
