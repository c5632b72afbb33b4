// A patient folder of the registry as the walks over every patient read it:
// the search by documents and by planned visits (db_<t>_.txt, bd_<t>_.txt),
// the search by categories (ambcart.txt, ambcart2.txt) and the appointment
// plan of a day (b_d_<t>_.txt and the visits it names). The input's parts,
// in order: ambcart.txt, ambcart2.txt, db_0_.txt, d_b_0_.txt, bd_1_.txt,
// b_d_1_.txt, then d.txt and date.txt of the visit 2024\1\0.
#include "fuzz/fuzz_support.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "wardbook/documents/appointment_plan_form.h"
#include "wardbook/documents/patient_search_form.h"
#include "wardbook/shell/main_window.h"

namespace {

const std::vector<std::string> kFiles = {"ambcart.txt", "ambcart2.txt", "db_0_.txt", "d_b_0_.txt", "bd_1_.txt",
                              "b_d_1_.txt", "2024\\1\\0\\d.txt", "2024\\1\\0\\date.txt"};
void TickAll(ui::TCheckListBox& list) {
    for (int r = 0; r < list.Count(); ++r) list.SetChecked(r, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    const std::string folder = "Client\\Patient\\7";
    s.Clear(folder);
    fuzzing::PutParts(s, input, kFiles, folder);
    // The folder listed in the registry, as the search lists what it finds.
    s.Run([&] {
        sys::CopyFileWhole(s.root.PathOf("Client\\Patient\\0\\database.txt"), s.root.PathOf(folder + "\\database.txt"));
        wardbook::Form1->ActSaveFilePatiennt();
        wardbook::Form1->ToolButton12.Click();
    });
    const uint64_t seed = fuzzing::Hash(input);

    wardbook::TForm63& search = *wardbook::Form63;
    s.Run([&] { search.PageControl1.SetActivePageIndex(0); });
    // Planned visits, then documents: every kind ticked, the first quarter.
    for (int kind = 0; kind < 2; ++kind) {
        s.Run([&] {
            search.ComboBox1.SetItemIndex(kind);
            search.ComboBox1Click();
        });
        TickAll(search.CheckListBox1);
        s.Run([&] {
            search.MonthCalendar1.SetDate(sys::EncodeDate(2024, 1, 1));
            search.ToolButton59.Click();
            search.MonthCalendar1.SetDate(sys::EncodeDate(2024, 3, 31));
            search.ToolButton2.Click();
        });
        s.Run([&] { search.ToolButton1.Click(); });
    }
    // One category chosen by the input, all its sub-categories ticked.
    s.Run([&] { search.PageControl1.SetActivePageIndex(1); });
    s.Run([&] {
        search.MonthCalendar1.SetDate(sys::EncodeDate(2024, 1, 1));
        search.ToolButton8.Click();
        search.MonthCalendar1.SetDate(sys::EncodeDate(2024, 3, 31));
        search.ToolButton9.Click();
    });
    TickAll(search.CheckListBox3);
    const int categories = search.ComboBox2.Count();
    if (categories > 0) {
        s.Run([&] {
            search.ComboBox2.SetItemIndex(static_cast<int>(seed % static_cast<uint64_t>(categories)));
            search.ComboBox2Click();
        });
        TickAll(search.CheckListBox2);
        s.Run([&] { search.ToolButton1.Click(); });
    }
    s.Run([&] { search.PageControl1.SetActivePageIndex(0); });

    // The plan of the day the seed visit plans, and of another.
    wardbook::TForm75& plan = *wardbook::Form75;
    for (const sys::TDateTime day : {sys::EncodeDate(2024, 3, 20), sys::EncodeDate(2024, 3, 15)}) {
        s.Run([&] {
            plan.MonthCalendar1.SetDate(day);
            plan.ToolButton2.Click();
        });
    }
    return 0;
}
