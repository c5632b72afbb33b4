// The doctor picker and the editor of the doctor list: the whole line or its
// three words into the fields of every slot (holders stood in for), the list
// editor's add, update and delete (the confirmation stood in for) and when
// the picker sees each.
#include "workspace_fixture.h"

#include "platform/files/files.h"
#include "wardbook/editors/doctor_picker.h"
#include "wardbook/editors/editor_protocol.h"

namespace wstest {
namespace {

using namespace wardbook;

// Both forms under test work on one file, Base\doc.txt, while the holders that receive a name are
// StandIn forms made on demand. Presses of the holders' buttons go into the shared StandIn::Log(),
// so a test can check at once what was written, what was saved and which page the browser ended
// on.
class DoctorPickerTest : public WorkspaceTest {
protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // The file has to exist before the forms are created, because they read it at creation.
        // One line has three words and the other two, so the tests also cover a doctor without a
        // third name.
        root.WriteLines("Base\\doc.txt", {"Иванов Иван Иванович", "Петров Петр"});
        ui::Application->CreateForm(Form4);
        ui::Application->CreateForm(Form12);
        ui::Application->CreateForm(Form200);
    }
    // The delete confirmation, still to come, stood in for: confirming runs
    // the list editor's delete for its slot.
    ui::TAction& StandInConfirmation(bool confirm) {
        // The editor's delete button leaves its slot number in this action's Tag before the
        // confirmation is shown. The handler reads the Tag when it runs, not when it is installed,
        // and passes only 4 on to the editor's own delete.
        ui::TAction& del = StandIn::Of("TForm20").Action("Actdel");
        del.OnExecute = [&del] {
            StandIn::Log().push_back("Actdel " + std::to_string(del.Tag));
            if (del.Tag == 4) RunAction("TForm200", "Actdelete");
        };
        // The answer is prepared ahead of the click that opens the confirmation. With confirm
        // false the form just closes, so neither the log nor the file may change.
        host.OnModal("TForm20", [&del, confirm](ui::TForm& f) {
            if (confirm) del.Execute();
            f.Close();
        });
        return del;
    }
    // Reads the file from disk, so a check through it proves what was stored and not just what a
    // list box shows.
    Lines Doctors() { return root.ReadLines("Base\\doc.txt"); }
    static Lines ItemsOf(const ui::TCustomListControl& list) { return list.Items().List().Items(); }
    // The double click has to happen while the picker is modal, so it is queued first and
    // ShowModal then runs it. The slot is taken from ComboBox1, which the caller sets beforehand.
    void Pick(int doctor) {
        host.OnModal("TForm12", [doctor](ui::TForm&) { Form12->ListBox1.UserDblClickItem(doctor); });
        Form12->ShowModal();
    }
};

TEST_F(DoctorPickerTest, TheListAndTheRolesAreReadAtCreation) {
    EXPECT_EQ(Form12->Caption(), "Список врачей");
    EXPECT_EQ(ItemsOf(Form12->ListBox1), (Lines{"Иванов Иван Иванович", "Петров Петр"}));
    EXPECT_EQ(ItemsOf(Form200->CheckListBox1), ItemsOf(Form12->ListBox1));
    // The fifteen roles are the slots 0 to 14: the table of the next test covers 1 to 14, and slot
    // 0, the visit's doctor, has a test of its own.
    ASSERT_EQ(Form12->ComboBox1.Count(), 15);
    EXPECT_EQ(Form12->ComboBox1.ItemIndex(), 0);
    EXPECT_EQ(Form12->ComboBox1.Items()[0], "Приемное отделение");
    EXPECT_EQ(Form12->ComboBox1.Items()[6], "Врач хирург");
    EXPECT_FALSE(Form12->CoolBar1.Visible());
}

// The length of fields decides the expectation: one name takes the whole line, three take a word
// each, and an empty list means that nothing is written. A null trigger means no logged save by
// that button and no return to the edit page; anchor matters only with a trigger.
struct DoctorSlot {
    int slot;
    const char* form;
    std::vector<const char*> fields;  // one: the whole line
    const char* trigger;
    int anchor;
};

// Each slot is run with both doctors from the same starting state: old text in the fields, an
// empty log and the browser on a page that is not the edit page.
TEST_F(DoctorPickerTest, EverySlotTakesTheWholeLineOrItsThreeWords) {
    const char* none = nullptr;
    const std::vector<DoctorSlot> slots = {
        {1, "TForm13", {"Edit59", "Edit60", "Edit61"}, none, -1},
        {2, "TForm13", {"Edit1", "Edit2", "Edit3"}, none, -1},
        {3, "TForm15", {"Edit59", "Edit60", "Edit61"}, "ToolButton2", -1},
        {4, "TForm27", {"Edit59", "Edit60", "Edit61"}, none, -1},
        {5, "TForm30", {"Edit59", "Edit60", "Edit61"}, none, -1},
        {6, "TForm38", {"Edit59", "Edit60", "Edit61"}, none, -1},
        {7, "TForm25", {"Edit59", "Edit60", "Edit61"}, "ToolButton2", 16},
        {8, "TForm10", {"Edit65", "Edit70", "Edit71"}, "ToolButton159", 5},
        {9, "TForm10", {"Edit90"}, "ToolButton159", 10},
        {10, "TForm10", {"Edit91"}, "ToolButton159", 10},
        {11, "TForm10", {"Edit92"}, "ToolButton159", 10},
        {12, "TForm10", {"Edit93"}, "ToolButton159", 10},
        {13, "TForm69", {"Edit93", "Edit94", "Edit95"}, none, -1},
        {14, none, {}, none, -1},
    };
    // Slot 13 is expected to press this button but not to go back to the edit page. Its row
    // therefore has no trigger, the loop would not create the button, and it is made here.
    StandIn::Of("TForm69").Button("ToolButton320");
    const std::string away = root.PathOf("help\\help_2.htm");
    for (const DoctorSlot& s : slots) {
        for (int doctor : {0, 1}) {
            SCOPED_TRACE("slot " + std::to_string(s.slot) + " doctor " + std::to_string(doctor));
            std::vector<ui::TEdit*> fields;
            if (s.form) {
                StandIn& holder = StandIn::Of(s.form);
                for (const char* f : s.fields) fields.push_back(&holder.Control<ui::TEdit>(f));
                // The old text shows that a field is really overwritten: for "Петров Петр" the
                // third field must end up empty, not keep "прежнее".
                for (ui::TEdit* e : fields) e->SetText("прежнее");
                // The holder's save is logged by name: one button serves several slots.
                if (s.trigger) holder.Button(s.trigger);
            }
            // The pass before may have left the browser on the edit page, which would hide a
            // return that did not happen in this one.
            W().WebBrowser1.Navigate(away);
            StandIn::Log().clear();
            Form12->ComboBox1.SetItemIndex(s.slot);
            Pick(doctor);
            const Lines words = doctor == 0 ? Lines{"Иванов", "Иван", "Иванович"} : Lines{"Петров", "Петр", ""};
            if (fields.size() == 1) EXPECT_EQ(fields[0]->Text(), Form12->ListBox1.Items()[doctor]);
            if (fields.size() == 3)
                for (int w = 0; w < 3; ++w) EXPECT_EQ(fields[w]->Text(), words[w]) << w;
            Lines log;
            if (s.trigger) log.push_back(std::string(s.form) + "." + s.trigger);
            if (s.slot == 13) log.push_back("TForm69.ToolButton320");
            EXPECT_EQ(StandIn::Log(), log);
            // A slot with a trigger returns to its section, for example slot 8 to anchor 5, while
            // slot 14 leaves the browser where it was.
            EXPECT_EQ(Location(), s.trigger ? EditUrl(s.anchor) : away);
        }
    }
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(DoctorPickerTest, TheVisitsDoctorIsSavedOnlyWhileTheWorkspaceIsShown) {
    StandIn& visit = StandIn::Of("TForm110");
    ui::TEdit& doctor = visit.Control<ui::TEdit>("Edit113");
    // The text returned here is added to the log entry, so the entry shows that the name was
    // already in the edit when the save ran.
    visit.Button("ToolButton159", [&doctor] { return doctor.Text(); });
    Form12->ComboBox1.SetItemIndex(0);
    const std::string away = root.PathOf("help\\help_2.htm");
    W().WebBrowser1.Navigate(away);
    // The workspace has not been shown yet, so the pick fills the edit but causes neither a save
    // nor a navigation. The same kind of pick after Show does all three.
    Pick(1);
    EXPECT_EQ(doctor.Text(), "Петров Петр");
    EXPECT_TRUE(StandIn::Log().empty());
    EXPECT_EQ(Location(), away);

    W().Show();
    Pick(0);
    EXPECT_EQ(StandIn::Log(), Lines{"TForm110.ToolButton159 Иванов Иван Иванович"});
    EXPECT_EQ(Location(), EditUrl(17));

    // No doctor chosen: nothing is written, the picker still closes.
    StandIn::Log().clear();
    Form12->ListBox1.SetItemIndex(-1);
    host.OnModal("TForm12", [](ui::TForm& f) {
        Form12->ToolButton2.UserClick();
        EXPECT_FALSE(f.InModal());
    });
    Form12->ShowModal();
    EXPECT_EQ(doctor.Text(), "Иванов Иван Иванович");
    EXPECT_TRUE(StandIn::Log().empty());
}

// The editor and the picker keep separate lists over one file. The test follows when the picker's
// copy is refreshed: at once after an addition, but after an update not before the editor is
// closed.
TEST_F(DoctorPickerTest, TheListEditorAddsAtOnceAndUpdatesReachThePickerAtItsClose) {
    TForm200& e = *Form200;
    // Adding needs all three names.
    e.Edit1.UserSetText("Сидорова");
    e.Edit2.UserSetText("Анна");
    // The third name is still empty, so the click must leave the file at two lines; the same click
    // after Edit3 is filled adds the third.
    e.ToolButton2.UserClick();
    EXPECT_EQ(Doctors().size(), 2u);
    e.Edit3.UserSetText("Павловна");
    e.ToolButton2.UserClick();
    const Lines three = {"Иванов Иван Иванович", "Петров Петр", "Сидорова Анна Павловна"};
    EXPECT_EQ(Doctors(), three);
    EXPECT_EQ(ItemsOf(e.CheckListBox1), three);
    EXPECT_EQ(ItemsOf(Form12->ListBox1), three) << "an addition reaches the picker at once";
    EXPECT_EQ(e.Edit1.Text() + e.Edit2.Text() + e.Edit3.Text(), "");

    // A click shows the words; a line of two words leaves the third edit as it was.
    e.CheckListBox1.UserClickItem(0);
    EXPECT_EQ(e.Edit1.Text() + "|" + e.Edit2.Text() + "|" + e.Edit3.Text(), "Иванов|Иван|Иванович");
    e.CheckListBox1.UserClickItem(1);
    EXPECT_EQ(e.Edit1.Text() + "|" + e.Edit2.Text() + "|" + e.Edit3.Text(), "Петров|Петр|Иванович");
    e.Edit3.UserSetText("Петрович");
    e.ToolButton4.UserClick();
    const Lines updated = {"Иванов Иван Иванович", "Петров Петр Петрович", "Сидорова Анна Павловна"};
    EXPECT_EQ(Doctors(), updated);
    EXPECT_EQ(e.CheckListBox1.ItemIndex(), 1);
    EXPECT_EQ(ItemsOf(Form12->ListBox1), three) << "an update waits for the editor's close";

    // The picker's handler opens the editor from inside its own modal run, so the answer for the
    // inner form has to be queued before the outer one is shown.
    host.OnModal("TForm200", [](ui::TForm&) { Form200->ToolButton1.UserClick(); });
    host.OnModal("TForm12", [](ui::TForm&) {
        Form12->ToolButton4.UserClick();  // "Редактор"
        Form12->ToolButton1.UserClick();
    });
    Form12->ShowModal();
    EXPECT_EQ(ItemsOf(Form12->ListBox1), updated);

    // A separator or a line break typed into a name would split the list.
    e.CheckListBox1.UserClickItem(2);
    // The line break becomes one blank, and so do "^" and "|", which gives "Павловна Зав отд "
    // with a blank at the end. The file keeps its three lines.
    e.Edit3.UserSetText("Павловна\r\nЗав^отд|");
    e.ToolButton4.UserClick();
    EXPECT_EQ(Doctors(), (Lines{"Иванов Иван Иванович", "Петров Петр Петрович", "Сидорова Анна Павловна Зав отд "}));
}

TEST_F(DoctorPickerTest, DeletingGoesThroughTheConfirmation) {
    TForm200& e = *Form200;
    // Without the confirmation's unit nothing is deleted.
    e.CheckListBox1.UserToggle(0);
    e.ToolButton3.UserClick();
    EXPECT_EQ(Doctors().size(), 2u);
    EXPECT_TRUE(host.ModalForms().empty());

    // Cancelled: nothing runs.
    ui::TAction& del = StandInConfirmation(false);
    e.ToolButton3.UserClick();
    // The slot number is there although the user cancelled, so it is set before the confirmation
    // opens.
    EXPECT_EQ(del.Tag, 4);
    EXPECT_TRUE(StandIn::Log().empty());
    EXPECT_EQ(Doctors().size(), 2u);

    // Nothing ticked: the file is written unchanged.
    e.CheckListBox1.UserToggle(0);
    StandInConfirmation(true);
    e.ToolButton3.UserClick();
    EXPECT_EQ(StandIn::Log(), Lines{"Actdel 4"});
    EXPECT_EQ(Doctors(), (Lines{"Иванов Иван Иванович", "Петров Петр"}));

    // The ticked lines go; the last one left is shown.
    e.CheckListBox1.UserToggle(0);
    StandInConfirmation(true);
    e.ToolButton3.UserClick();
    EXPECT_EQ(Doctors(), Lines{"Петров Петр"});
    EXPECT_EQ(ItemsOf(e.CheckListBox1), Lines{"Петров Петр"});
    EXPECT_EQ(e.CheckListBox1.ItemIndex(), 0);
    EXPECT_EQ(e.Edit1.Text(), "Петров");

    // Without a list, update and delete do nothing; an addition makes it.
    sys::DeleteFile(root.PathOf("Base\\doc.txt"));
    e.ToolButton4.UserClick();
    e.CheckListBox1.UserToggle(0);
    StandInConfirmation(true);
    e.ToolButton3.UserClick();
    EXPECT_FALSE(root.FileExists("Base\\doc.txt"));
    e.Edit1.UserSetText("Кузнецов");
    e.Edit2.UserSetText("Олег");
    e.Edit3.UserSetText("Ильич");
    e.ToolButton2.UserClick();
    EXPECT_EQ(Doctors(), Lines{"Кузнецов Олег Ильич"});
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
