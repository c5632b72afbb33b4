// Changes of several files and folders made as one step, finished or undone
// as a whole even when the program is killed or the power fails halfway.
// Before each change the step records in its journal what it is about to set
// aside or make; at the next start RecoverUnfinishedSteps puts back
// everything of a step that did not record itself done, and finishes the
// clean-up of one that did.
//
// A step lives in its own folder <ExecutableFolder>\Tmp_keep\<n>, which holds
// its journal and what it set aside (on the data root's file system, so
// setting aside is a rename):
//
//   sys::TJournalledStep step(what, undone, done);
//   step.SetAside(cardFolder);                        // the old card kept aside
//   sys::CopyTreeToNewFolder(source, cardFolder);     // the new one written
//   step.Done();                                      // synced, recorded, old one removed
//
// A step that ends (by an exception) before Done is undone by its destructor,
// as the next start would undo it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sys {

class TJournalledStep {
public:
    // What: the sentence the doctor is told first if the program stops in
    // the step ("Работа программы была прервана, когда ..."); Undone: what
    // follows it when the next start has put everything back; Finished: when
    // the step had recorded itself done and only its clean-up was left.
    // Kind names the step for the program's own use after a recovery (see
    // RecoverSteps). Raises EFCreateError when the journal cannot be written.
    TJournalledStep(const std::string& what, const std::string& undone, const std::string& finished,
                    const std::string& kind = std::string());
    ~TJournalledStep();
    TJournalledStep(const TJournalledStep&) = delete;
    TJournalledStep& operator=(const TJournalledStep&) = delete;

    // Path (a file or folder) is moved into the step's folder: an undo puts
    // it back, removing whatever the step made there meanwhile; Done removes
    // it. When Path does not exist, an undo removes what the step makes
    // there. Returns where Path now lies ("" when it did not exist). Raises
    // EInOutError when it cannot be moved.
    std::string SetAside(const std::string& path);
    // Path is about to be made where nothing is: an undo removes it.
    void WillMake(const std::string& path);
    // From (a file or folder, often one SetAside returned) is moved to To,
    // where nothing is: an undo moves it back. Raises EInOutError when it
    // cannot be moved.
    void Move(const std::string& from, const std::string& to);
    // A copy of File as it is now, before the step rewrites it in place: an
    // undo puts the copy back. A missing file is removed by an undo.
    void KeepCopy(const std::string& file);
    // Path (a file or folder) goes once the step is done: Done moves it
    // into the step's folder, to be removed with it, and the next start
    // removes it when the program stopped after Done recorded the step.
    // An undo leaves it where it is.
    void RemoveWhenDone(const std::string& path);
    // Every file the step wrote is synced (its file system, once), the step
    // is recorded done, and what it set aside is removed (on a thread of its
    // own, see WaitForRemovals). Raises
    // EFCreateError or EInOutError when that cannot be made sure of; the step
    // is then still undone by the destructor.
    void Done();
    // Puts everything back as it was before the step, the newest change
    // first; false when something could not be, and the journal then stays
    // for the next start. Done or undone, it does nothing.
    bool Undo();

    // The step's folder, as a program path.
    const std::string& Folder() const { return folderShown_; }

    // One change recorded: 'A' set aside (Path to Other), 'M' to be made,
    // 'V' moved (Path to Other), 'C' a copy kept (of Path at Other), 'R' a
    // temporary (Path) to take the place of Other once the step is done,
    // 'X' to be removed once it is done, 'D' done. Native paths here; the
    // journal names them relative to the data root (the executable's
    // folder), so every path a step records lies inside it (EInOutError
    // otherwise, before anything is changed).
    struct Record {
        char kind;
        std::string path, other;
    };

private:
    friend void ReplaceFilesTogether(const std::vector<std::pair<std::string, std::string>>&,
                                     const std::string&);
    void Append(const std::vector<Record>& records);

    std::string folder_;       // native
    std::string folderShown_;  // program path
    int journal_ = -1;         // open for appending
    std::vector<Record> records_;
    int kept_ = 0;             // names used in the step's folder
    bool closed_ = false;      // done or undone
    bool cutOff_ = false;      // a record could not be written whole
};

// The parts of the data root a program's steps change, relative to it and
// "/"-separated: a working folder itself and everything in it, a registry
// only what it holds (its entries and the files in them, never the folder
// itself). A step records, and the next start acts on, nothing else besides
// its own folder in Tmp_keep (EInOutError at the record), so that a forged
// journal cannot reach the program's other folders. Until the program names
// them, any path inside the data root will do (outside Tmp_keep).
struct TStepAreas {
    std::vector<std::string> workingFolders, registries;
};
void SetStepAreas(const TStepAreas& areas);

// Finishes or undoes every step a killed program left in Tmp_keep, oldest
// first, in the data root where it now lies (moved or copied since). A
// journal with a whole line it does not write (or one longer than 1 MB), or
// a path that is not a plain relative path inside what the step may change
// (through no link, its last part included), is not acted on: its folder
// stays for a person to look at. Nothing is followed through a link: a link
// at Tmp_keep, at a step folder or among what a step set aside is left
// alone. One text for the doctor per step or link (its What and what became
// of it, or why it was left), with the step's Kind and whether it was
// finished (false: undone, or left as it was when it could not be).
struct TRecoveredStep {
    std::string text, kind;
    bool finished = false;
};
std::vector<TRecoveredStep> RecoverSteps();
// The texts of RecoverSteps alone.
std::vector<std::string> RecoverUnfinishedSteps();

// What a done step set aside is removed on a thread of its own; this waits
// until every such removal has ended (before a fork, a check of Tmp_keep).
void WaitForRemovals();

// Removes what writes that were cut off left beside their targets: the
// temporaries in Folder and, for Depth > 0, in its subfolders that deep.
void RemoveStrayTemporaries(const std::string& folder, int depth);

}  // namespace sys
