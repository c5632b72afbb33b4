// The installed catalogues the pickers build their trees from: operations
// (operation\5.txt, 5_0_.txt and the codes and categories 0\5_0_.txt,
// 1\5_0_.txt), institutions (prof_lpu\1.txt, 1_0_.txt, 2_0_.txt), the
// ICD-10 tree by code of letter A (Base\mkb\A\0.txt, 1.txt, 2.txt and the
// symptoms of entry 0, 1\0.txt) and by clinic (Base\mkb_2\0.txt, 0_0_.txt,
// 0_0_0_.txt), in this order in the input. Each tree is built afresh, its
// first nodes of every level chosen and their pages written.
#include "fuzz/fuzz_support.h"
#include "wardbook/editors/icd_picker.h"
#include "wardbook/editors/reference_trees.h"

namespace {

const std::vector<std::string> kFiles = {"operation\\5.txt",      "operation\\5_0_.txt",  "operation\\0\\5_0_.txt",
                              "operation\\1\\5_0_.txt", "prof_lpu\\1.txt",      "prof_lpu\\1_0_.txt",
                              "prof_lpu\\2_0_.txt",    "Base\\mkb\\A\\0.txt",  "Base\\mkb\\A\\1.txt",
                              "Base\\mkb\\A\\2.txt",   "Base\\mkb\\A\\1\\0.txt", "Base\\mkb_2\\0.txt",
                              "Base\\mkb_2\\0_0_.txt", "Base\\mkb_2\\0_0_0_.txt"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    fuzzing::PutParts(s, input, kFiles);

    wardbook::TForm14& books = *wardbook::Form14;
    books.TreeView1.Items().Clear();
    books.TreeView3.Items().Clear();
    s.Run([&] { books.Action1.Execute(); });
    fuzzing::ClickTree(s, books.TreeView1, 3, 2);
    s.Run([&] { books.Action3.Execute(); });
    fuzzing::ClickTree(s, books.TreeView3, 2, 2);

    wardbook::TForm16& icd = *wardbook::Form16;
    s.Run([&] {
        icd.PageControl1.SetActivePageIndex(0);
        icd.ListBox1.SetItemIndex(0);
        icd.ListBox1Click();
    });
    fuzzing::ClickTree(s, icd.TreeView1, 3, 2);
    // The symptoms of the node chosen last, then the code typed.
    s.Run([&] { icd.ToolButton4.Click(); });
    s.Run([&] {
        icd.Edit1.SetText("A0");
        icd.Edit1KeyUp();
    });
    icd.TreeView2.Items().Clear();
    s.Run([&] { icd.PageControl1.UserSelectPage(1); });
    fuzzing::ClickTree(s, icd.TreeView2, 2, 2);
    s.Run([&] { icd.PageControl1.SetActivePageIndex(0); });
    return 0;
}
