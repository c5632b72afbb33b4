// Lists keep their selection and check marks in step with their items, as
// the windowed lists did.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/headless_host.h"
#include "platform/ui/ui.h"

namespace {

class TFormLists : public ui::TForm {
public:
    TFormLists() : TForm("TFormLists") {}
    ui::TListBox ListBox1{this, "ListBox1"};
    ui::TCheckListBox CheckListBox1{this, "CheckListBox1"};
    ui::TComboBox ComboBox1{this, "ComboBox1"};
    ui::TRadioGroup RadioGroup1{this, "RadioGroup1"};
};

void Fill(ui::TStrings& items, std::initializer_list<const char*> texts) {
    for (const char* t : texts) items.Add(t);
}

TEST(UiListSelection, FollowsInsertsDeletesAndRefills) {
    struct Case {
        const char* what;
        std::function<void(ui::TStrings&)> change;
        int index;  // selection after the change; row 2 ("c") was selected
    };
    const std::vector<Case> cases = {
        {"delete before", [](ui::TStrings& s) { s.Delete(0); }, 1},
        {"delete after", [](ui::TStrings& s) { s.Delete(3); }, 2},
        {"delete selected", [](ui::TStrings& s) { s.Delete(2); }, -1},
        {"insert before", [](ui::TStrings& s) { s.Insert(1, "x"); }, 3},
        {"insert after", [](ui::TStrings& s) { s.Insert(3, "x"); }, 2},
        {"add", [](ui::TStrings& s) { s.Add("x"); }, 2},
        {"clear and refill", [](ui::TStrings& s) { s.Clear(); s.Add("a"); s.Add("b"); s.Add("c"); }, -1},
        {"assign", [](ui::TStrings& s) { s.Assign(sys::TStringList{"p", "q", "r"}); }, -1},
        {"text", [](ui::TStrings& s) { s.SetText("p\r\nq\r\nr\r\n"); }, -1},
        {"rename selected", [](ui::TStrings& s) { s.SetString(2, "C"); }, 2},
        {"move selected", [](ui::TStrings& s) { s.Move(2, 0); }, -1},
        {"exchange", [](ui::TStrings& s) { s.Exchange(0, 2); }, 2},
    };
    for (const Case& c : cases) {
        TFormLists f;
        for (ui::TCustomListControl* list :
             std::initializer_list<ui::TCustomListControl*>{&f.ListBox1, &f.CheckListBox1, &f.ComboBox1}) {
            Fill(list->Items(), {"a", "b", "c", "d"});
            list->SetItemIndex(2);
            c.change(list->Items());
            EXPECT_EQ(list->ItemIndex(), c.index) << c.what << " in " << list->Name;
        }
    }
}

TEST(UiListSelection, OutOfRangeIndexMeansNoneButARadioGroupClamps) {
    TFormLists f;
    Fill(f.ListBox1.Items(), {"a", "b"});
    f.ListBox1.SetItemIndex(5);
    EXPECT_EQ(f.ListBox1.ItemIndex(), -1);
    Fill(f.RadioGroup1.Items(), {"a", "b"});
    f.RadioGroup1.SetItemIndex(5);
    EXPECT_EQ(f.RadioGroup1.ItemIndex(), 1);
    f.RadioGroup1.SetItemIndex(-3);
    EXPECT_EQ(f.RadioGroup1.ItemIndex(), -1);
}

std::vector<bool> Marks(const ui::TCheckListBox& list) {
    std::vector<bool> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.Checked(i));
    return out;
}

TEST(UiCheckList, MarksBelongToTheirRows) {
    ui::HeadlessHost host;
    TFormLists f;
    auto& list = f.CheckListBox1;
    Fill(list.Items(), {"a", "b", "c"});
    list.SetChecked(1, true);
    list.Items().Insert(0, "new");
    EXPECT_EQ(Marks(list), (std::vector<bool>{false, false, true, false}));
    list.Items().Delete(1);
    EXPECT_EQ(Marks(list), (std::vector<bool>{false, true, false}));
    list.Items().SetString(1, "B");  // renaming keeps the mark
    EXPECT_TRUE(list.Checked(1));
    list.Items().Exchange(0, 1);     // marks stay with the places
    EXPECT_EQ(Marks(list), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(list.Items()[0], "B");
    list.Items().Assign(sys::TStringList{"x", "y"});
    EXPECT_EQ(Marks(list), (std::vector<bool>{false, false}));
    EXPECT_THROW(list.Checked(2), sys::EListError);
    EXPECT_THROW(list.SetChecked(-1, true), sys::EListError);

    int checks = 0, clicks = 0;
    list.OnClickCheck = [&] { ++checks; };
    list.OnClick = [&] { ++clicks; };
    list.UserToggle(1);
    list.UserToggle(1);
    list.UserToggle(1);
    EXPECT_TRUE(list.Checked(1));
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.ItemIndex(), -1);  // toggling a mark is not choosing the row
}

TEST(UiComboBox, TextFollowsTheSelection) {
    ui::HeadlessHost host;
    TFormLists f;
    auto& combo = f.ComboBox1;
    Fill(combo.Items(), {"Паспорт", "Военный билет"});
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.Text(), "Военный билет");
    combo.SetText("паспорт");  // case-insensitive, as the windowed combo searched
    EXPECT_EQ(combo.ItemIndex(), 0);
    combo.SetText("Полис");
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "Полис");
    combo.Items().Clear();
    EXPECT_EQ(combo.Text(), "");

    combo.SetStyle(ui::csDropDownList);
    Fill(combo.Items(), {"да", "нет"});
    combo.SetItemIndex(1);
    combo.SetText("может быть");  // a list without an edit part keeps its choice
    EXPECT_EQ(combo.Text(), "нет");
    EXPECT_FALSE(combo.UserSetText("да"));
    combo.SetItemIndex(-1);
    EXPECT_EQ(combo.Text(), "");
}

TEST(UiListBox, ClicksSelectAndDoubleClicksFollowTheClick) {
    ui::HeadlessHost host;
    TFormLists f;
    std::vector<std::string> log;
    f.ListBox1.OnClick = [&] { log.push_back("click " + std::to_string(f.ListBox1.ItemIndex())); };
    f.ListBox1.OnDblClick = [&] { log.push_back("dbl"); };
    Fill(f.ListBox1.Items(), {"a", "b"});
    EXPECT_FALSE(f.ListBox1.UserClickItem(2));
    f.ListBox1.UserDblClickItem(1);
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "dbl"}));
}

}  // namespace

namespace {

// The folder list shows the path from the root, then the subfolders; the
// drive list puts the folder list on the drive picked; the file list follows.
class TFormFolders : public ui::TForm {
public:
    TFormFolders() : TForm("TFormFolders") {
        Drives.DirList = &Folders;
        Folders.FileList = &Files;
        Files.SetMask("*.htm*");
    }
    ui::TDriveComboBox Drives{this, "Drives"};
    ui::TDirectoryListBox Folders{this, "Folders"};
    ui::TFileListBox Files{this, "Files"};
};

TEST(UiFolderLists, ThePathThenTheSubfoldersAndEachItemOpens) {
    char tmpl[] = "/tmp/wb-folders-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    std::filesystem::create_directories(root + "/a/b");
    std::filesystem::create_directories(root + "/c");
    std::ofstream(root + "/a/page.htm") << "x";
    std::ofstream(root + "/a/notes.txt") << "x";
    ui::HeadlessHost host;
    TFormFolders form;
    int changes = 0, clicks = 0;
    form.Folders.OnChange = [&] { ++changes; };
    form.Folders.OnClick = [&] { ++clicks; };

    form.Folders.SetDirectory(root);
    const int depth = form.Folders.PathCount();
    ASSERT_GE(depth, 3);  // "/", "tmp", the scratch folder
    EXPECT_EQ(form.Folders.Items()[0], "/");
    EXPECT_EQ(form.Folders.Items()[depth - 1], root.substr(root.rfind('/') + 1));
    ASSERT_EQ(form.Folders.Count(), depth + 2);
    EXPECT_EQ(form.Folders.Items()[depth], "a");
    EXPECT_EQ(form.Folders.ItemLevel(depth + 1), depth);
    EXPECT_EQ(changes + clicks, 0) << "setting the folder fires nothing";

    ASSERT_TRUE(form.Folders.UserOpenItem(depth));  // "a"
    EXPECT_EQ(sys::NativePath(form.Folders.Directory()), root + "/a");
    EXPECT_EQ(form.Files.Items().List().Items(), std::vector<std::string>{"page.htm"});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(form.Folders.UserOpen(".."));
    EXPECT_EQ(form.Folders.Directory(), root);
    ASSERT_TRUE(form.Folders.UserOpenItem(0));  // the root of the path
    EXPECT_EQ(form.Folders.Directory(), "/");
    EXPECT_EQ(form.Folders.PathCount(), 1);

    // The first drive is the file system's root; picking it moves the list.
    form.Folders.SetDirectory(root + "/a");
    form.Drives.Update();
    ASSERT_GE(form.Drives.Count(), 1);
    EXPECT_EQ(form.Drives.Items()[0], "Корневая папка (/)");
    ASSERT_TRUE(form.Drives.UserSelect(0));
    EXPECT_EQ(form.Folders.Directory(), "/");
    std::filesystem::remove_all(root);
}

}  // namespace
