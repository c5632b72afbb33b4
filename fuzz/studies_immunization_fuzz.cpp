// The card's study dates and vaccination lists: the input's parts, in
// order, are Basehtm\ii_0_.txt and ii_1_.txt, then the vaccination lists
// im_1.txt (dates), im_2.txt (kinds) and im_3.txt (diseases). The windows
// load them from the workspace tree, their rows are chosen and their pages
// written, and the workspace is closed.
#include "fuzz/workstation.h"
#include "wardbook/documents/immunization_form.h"
#include "wardbook/documents/studies_form.h"

namespace {

const std::vector<std::string> kFiles = {"Basehtm\\ii_0_.txt", "Basehtm\\ii_1_.txt", "Basehtm\\im_1.txt",
                              "Basehtm\\im_2.txt", "Basehtm\\im_3.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    fuzzing::PutParts(s, input, kFiles);
    fuzzing::BrowseNode(s, "Исследования");
    wardbook::TForm77& studies = *wardbook::Form77;
    for (int type = 0; type < 2; ++type) {
        s.Run([&] { studies.ListBox1.UserClickItem(type); });
        for (int row = 0; row < studies.CheckListBox1.Count() && row < 3; ++row)
            s.Run([&] { studies.CheckListBox1.UserClickItem(row); });
    }
    s.Run([&] { studies.Act_htm.Execute(); });
    fuzzing::BrowseNode(s, "Иммунизация");
    wardbook::TForm78& vaccinations = *wardbook::Form78;
    for (int row = 0; row < vaccinations.ListBox1000.Count() && row < 3; ++row)
        s.Run([&] { vaccinations.ListBox1000.UserClickItem(row); });
    s.Run([&] { vaccinations.Act_htm.Execute(); });
    if (fuzzing::Hash(input) % 4 == 0) fuzzing::CloseWorkspace(s);
    return 0;
}
