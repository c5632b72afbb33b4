// The journals of two steps a killed program left (Tmp_keep\1\journal.txt,
// after a kPartMark that of Tmp_keep\2), each after the heading the program
// writes, as the next start reads them and puts back or finishes what they
// record, then clears the temporaries of writes cut off. The data root holds
// a card in work, a registry, what the steps set aside and a link to the
// folder outside it; "%OUTSIDE%" in the input stands for that folder's
// absolute path. An input holding "%LINKS%" has links to that folder in
// Tmp_keep as well: at a step folder (Tmp_keep\3) and among what step 1
// set aside (Tmp_keep\1\3). The steps may change what the workstation's
// may. Whatever the journal says, nothing outside the data root may change,
// and the doctor is told in Russian.
#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/text/text.h"
#include "wardbook/shell/registry.h"

namespace {

namespace fs = std::filesystem;

void LayOut(fuzzing::Session& s, bool links) {
    const fs::path root = sys::NativePath(s.root.Path());
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root, ec)) fs::remove_all(e.path(), ec);
    for (const auto& [relative, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"Basehtm\\database.txt", "Иванов Иван \r\n"},
             {"Basehtm\\db_0_.txt", "01.03.24\r\n"},
             {"Basehtm\\.db_0_.txt.0123456789ab.tmp", "02.03.24\r\n"},
             {"Basehtm\\2024\\0\\0\\date.txt", "01.03.24\r\n"},
             {"Basehtm\\2024\\0\\0\\d.txt", "запись\r\n"},
             {"Client\\Patient\\bpa.txt", "0|1|1.1.24|1|Петров Петр |1.1.24|0|\r\n"},
             {"Client\\Patient\\1\\database.txt", "Петров Петр \r\n"},
             {"Tmp_keep\\1\\1\\2024\\0\\0\\d.txt", "отложенная запись\r\n"},
             {"Tmp_keep\\1\\2", "0|1|1.1.24|1|Петров Петр |1.1.24|1|\r\n"},
             {"Tmp_keep\\2\\1\\database.txt", "Сидоров Сидор \r\n"}})
        s.root.WriteFile(relative, bytes);
    fs::create_directory_symlink(s.Folder(), root / "Client" / "link", ec);
    if (links) {
        fs::create_directory_symlink(s.Folder(), root / "Tmp_keep" / "3", ec);
        fs::create_directory_symlink(s.Folder(), root / "Tmp_keep" / "1" / "3", ec);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Files();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    wardbook::DeclareStepAreas();
    LayOut(s, input.find("%LINKS%") != std::string::npos);
    // The heading as the program writes it, of this program or an older one (no kind).
    const std::string heading = fuzzing::Hash(input) % 2 ? "T|Прервано.|Всё как было.|Закончено.|вид|\n"
                                                         : "T|Прервано.|Всё как было.|Закончено.|\n";
    const auto parts =
        fuzzing::Parts(sys::ReplaceAll(sys::ReplaceAll(input, "%LINKS%", ""), "%OUTSIDE%", s.Folder()), 2);
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i]) s.Put("Tmp_keep\\" + std::to_string(i + 1) + "\\journal.txt", heading + *parts[i]);
    s.Run([&] {
        for (const sys::TRecoveredStep& step : sys::RecoverSteps()) s.Check(step.text);
        sys::RemoveStrayTemporaries(s.root.PathOf("Basehtm"), 3);
    });
    return 0;
}
