// The card's period reports: a period list (Base\Base\<key>\0.txt and
// 1.txt, the key chosen by the input), two visits of the card in work
// (date.txt and d.txt of Basehtm\2024\0\0 and 2024\2\0) and the report list
// Basehtm\report_an.txt, in this order in the input. The analysis window's
// tree, its nodes and "Все отчеты", the selection window's run over the
// kind and its row moves; one input in four closes the workspace, whose
// analytics page reads the report lists.
#include "fuzz/workstation.h"
#include "wardbook/documents/card_analysis_form.h"
#include "wardbook/documents/card_selection_form.h"
#include "wardbook/pages/card_report_pages.h"

namespace {

const std::vector<std::string> kVisits = {"Basehtm\\2024\\0\\0\\date.txt", "Basehtm\\2024\\0\\0\\d.txt",
                               "Basehtm\\2024\\2\\0\\date.txt", "Basehtm\\2024\\2\\0\\d.txt",
                               "Basehtm\\report_an.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    const uint64_t seed = fuzzing::Hash(input);
    const auto& kinds = wardbook::CardReportKinds();
    const wardbook::TCardReportKind& kind = kinds[seed % kinds.size()];
    const std::string list = "Base\\Base\\" + std::to_string(kind.key);
    s.Clear("Base\\Base");
    s.Clear("Basehtm\\2024");
    std::vector<std::string> files = {list + "\\0.txt", list + "\\1.txt"};
    files.insert(files.end(), kVisits.begin(), kVisits.end());
    fuzzing::PutParts(s, input, files);

    wardbook::TForm53& analysis = *wardbook::Form53;
    s.Run([&] { analysis.ActLoadTW.Execute(); });
    if (ui::TTreeNode* node = analysis.TreeView1.FindPath({kind.title})) {
        s.Run([&] { analysis.TreeView1.UserClickNode(node); });
        for (int i = 0; i < node->Count() && i < 3; ++i)
            s.Run([&] { analysis.TreeView1.UserClickNode(node->Item(i)); });
    }
    s.Run([&] { analysis.ToolButton7.Click(); });

    wardbook::TForm59& selection = *wardbook::Form59;
    s.Run([&] { selection.OpenKind(kind); });
    const int rows = selection.CheckListBox1.Count();
    s.Run([&] { selection.ToolButton5.Click(); });
    if (rows > 0) {
        s.Run([&] { selection.CheckListBox1.UserClickItem(rows - 1); });
        s.Run([&] { selection.ToolButton12.Click(); });
        s.Run([&] { selection.ToolButton13.Click(); });
        for (int r = 0; r < selection.CheckListBox1.Count(); ++r) selection.CheckListBox1.SetChecked(r, r == 0);
        s.Run([&] { selection.ToolButton16.Click(); });
    }
    if (seed % 4 == 0) fuzzing::CloseWorkspace(s);
    return 0;
}
