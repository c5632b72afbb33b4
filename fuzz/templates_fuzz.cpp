// The two template libraries and the colleagues' addresses they import
// from. The input's parts, in order: the personal library's node names
// Base\sh\3\tv.txt, the template list of its node 1 base_name.txt and the
// template a.txt there; the common library's Base\sh_all\0\tv.txt, its node
// 1 base_name.txt and a.txt (a whole visit record, shown as a visit page);
// then Base\spec_3.txt. Each window's group is chosen, its nodes clicked,
// the listed templates shown, its other tabs opened.
#include "fuzz/fuzz_support.h"
#include "wardbook/editors/common_templates.h"
#include "wardbook/editors/network_addresses.h"
#include "wardbook/editors/personal_templates.h"

namespace {

const std::vector<std::string> kFiles = {"Base\\sh\\3\\tv.txt",     "Base\\sh\\3\\1\\base_name.txt",     "Base\\sh\\3\\1\\a.txt",
                              "Base\\sh_all\\0\\tv.txt", "Base\\sh_all\\0\\1\\base_name.txt", "Base\\sh_all\\0\\1\\a.txt",
                              "Base\\spec_3.txt"};
// A library window on Group: node 0 (a group), node 1 (its first
// subgroup, whose templates are shown) and the group after it, its other
// tabs, then the copy tab's first tree on node 1 and its first template.
template <class Library>
void PlayLibrary(fuzzing::Session& s, Library& library, int group) {
    s.Run([&] {
        library.PageControl1.SetActivePageIndex(0);
        library.ComboBox1.SetItemIndex(group);
        library.ComboBox1.Tag = group;
        library.ComboBox1Click();
    });
    ui::TTreeView& tree = library.TreeView1;
    for (int n : {0, 1, 11}) {
        if (n >= tree.Items().Count()) break;
        s.Run([&] { tree.UserClickNode(tree.Items().Item(n)); });
        if (n == 1) fuzzing::ClickItems(s, library.CheckListBox1, 3);
    }
    for (int tab = 1; tab < library.PageControl1.PageCount(); ++tab)
        s.Run([&] { library.PageControl1.UserSelectPage(tab); });
    s.Run([&] { library.PageControl1.UserSelectPage(1); });
    if (library.TreeView2.Items().Count() > 1) {
        s.Run([&] { library.TreeView2.UserClickNode(library.TreeView2.Items().Item(1)); });
        fuzzing::ClickItems(s, library.CheckListBox2, 1);
    }
    s.Run([&] { library.PageControl1.SetActivePageIndex(0); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Session& s = fuzzing::Workstation();
    const std::string input = fuzzing::Bytes(data, size);
    s.Begin(input);
    s.Clear("Base\\sh\\3");
    s.Clear("Base\\sh_all\\0");
    fuzzing::PutParts(s, input, kFiles);

    PlayLibrary(s, *wardbook::Form19, 3);
    PlayLibrary(s, *wardbook::Form72, 0);

    wardbook::TForm73& addresses = *wardbook::Form73;
    s.Run([&] { addresses.ActLoadBox.Execute(); });
    fuzzing::ClickItems(s, addresses.CheckListBox1, 3);
    return 0;
}
