// date.txt of the entries of the document store: the tree's entry nodes,
// the holders' entry lists, the view pages, the navigators and the index
// files of the workspace's close, for entries of every kind of record.
#include "fuzz/workstation.h"
#include "wardbook/shell/workspace_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    static const int kTypes[] = {0, 4, 6, 8, 9, 10, 11, 14, 15};
    for (int type : kTypes) {
        fuzzing::PutEntries(s, type, {std::string()});
        s.PutRecord(fuzzing::EntryFolder(type, 0) + "\\date.txt", input);
    }
    for (int type : kTypes) fuzzing::BrowseEntries(s, type, 0, 0);
    wardbook::TForm4& w = *wardbook::Form4;
    for (ui::TToolButton* navigator : {&w.ToolButton2, &w.ToolButton7, &w.ToolButton6, &w.ToolButton8, &w.ToolButton9})
        s.Try([&] { navigator->Click(); });
    fuzzing::CloseWorkspace(s);
    return 0;
}
