// The analytics program's settings files, as its dialogs load them from the
// selection editor. The input's parts, in order: the district data
// Base\vop_part.txt and the list of study types Base\i_i_.txt of the data
// root, then under stat_all\tallyscope\Base the study flags i_i_.txt and
// days i_i_1.txt, the immunization flags im.txt and days im_0.txt and
// im_1.txt, and the nosology selection nz\3.txt.
#include "fuzz/fuzz_support.h"
#include "tallyscope/shell/run_state.h"
#include "tallyscope/shell/selection_editor.h"

namespace {

const char* const kFiles[] = {"Base\\vop_part.txt",
                              "Base\\i_i_.txt",
                              "stat_all\\tallyscope\\Base\\i_i_.txt",
                              "stat_all\\tallyscope\\Base\\i_i_1.txt",
                              "stat_all\\tallyscope\\Base\\im.txt",
                              "stat_all\\tallyscope\\Base\\im_0.txt",
                              "stat_all\\tallyscope\\Base\\im_1.txt",
                              "stat_all\\tallyscope\\Base\\nz\\3.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Analytics();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    const auto parts = fuzzing::Parts(input, 8);
    for (size_t i = 0; i < 8; ++i) s.Put(kFiles[i], parts[i]);
    tallyscope::TForm2& f = *tallyscope::Form2;
    for (ui::TToolButton* dialog : {&f.ToolButton2, &f.ToolButton9, &f.ToolButton14, &f.ToolButton8})
        s.Run([&] { dialog->Click(); });
    return 0;
}
