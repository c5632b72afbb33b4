// The registry files as the moves between the registries read them: the
// input's parts, in order, are Client\Patient\bpa.txt, Client\Archives\bpa.txt
// and recicl\bpa.txt, over a second patient card and an archived one beside
// the installed card. The lists are opened, rows ticked as the input
// chooses, and each move made: patients to the archive and the bin, the
// archive back and to the bin, the bin back.
#include "fuzz/fuzz_support.h"
#include "platform/files/files.h"
#include "wardbook/shell/main_window.h"

namespace {

const std::vector<std::string> kFiles = {"Client\\Patient\\bpa.txt", "Client\\Archives\\bpa.txt", "recicl\\bpa.txt"};

// Ticks the rows of List whose bit is set in Bits (the first eight).
void Tick(ui::TCheckListBox& list, uint64_t bits) {
    for (int r = 0; r < list.Count() && r < 8; ++r) list.SetChecked(r, (bits >> r) & 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Restore({"Client", "recicl", "Basehtm", "Tmp"});
    for (const char* card : {"Client\\Patient\\1", "Client\\Archives\\0"}) {
        sys::ForceDirectories(s.root.PathOf(card));
        for (const char* file : {"\\database.txt", "\\ambcart.txt"})
            sys::CopyFileWhole(s.root.PathOf(std::string("Client\\Patient\\0") + file),
                               s.root.PathOf(std::string(card) + file));
    }
    fuzzing::PutParts(s, input, kFiles);
    const uint64_t seed = fuzzing::Hash(input);

    wardbook::TForm1& f = *wardbook::Form1;
    struct Move {
        ui::TCheckListBox& list;
        ui::TToolButton& button;
    };
    const Move moves[] = {{f.CheckListBox1, f.ToolButton16}, {f.CheckListBox2, f.ToolButton31},
                          {f.CheckListBox2, f.ToolButton34}, {f.CheckListBox8, f.ToolButton41},
                          {f.CheckListBox1, f.ToolButton17}};
    for (size_t m = 0; m < sizeof moves / sizeof moves[0]; ++m) {
        s.Run([&] { f.ToolButton12.Click(); });
        s.Run([&] { f.ToolButton30.Click(); });
        s.Run([&] { f.ToolButton40.Click(); });
        Tick(moves[m].list, seed >> (8 * m));
        s.Run([&] { moves[m].button.Click(); });
    }
    return 0;
}
