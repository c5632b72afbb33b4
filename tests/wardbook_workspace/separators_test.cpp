// Every separator of the records and a line break, typed into every
// free-text field and table cell of every form that writes a record: saved,
// loaded again, the field shows the text with blanks where the separators
// were, every other field is as it was, the record keeps its shape and its
// pages show the text with the blanks.
#include "official_fixture.h"

#include <functional>
#include <map>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/documents/control_card_form.h"
#include "wardbook/documents/direction_form.h"
#include "wardbook/documents/dispensary_diseases_form.h"
#include "wardbook/documents/immunization_form.h"
#include "wardbook/documents/operation_form.h"
#include "wardbook/documents/regional_talon_form.h"
#include "wardbook/documents/talon_form.h"
#include "wardbook/editors/card_section_editors.h"
#include "wardbook/editors/card_statistics_form.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/shell/address_changes_form.h"
#include "wardbook/shell/card_editor.h"

namespace wstest {
namespace {

using namespace wardbook;

// A form that writes a record: the windows whose controls hold it, the files
// it writes, the pages that show it, and its save and load as the program
// runs them.
struct FormCase {
    const char* name;
    std::function<void()> setup;  // the record chosen and loaded
    std::vector<ui::TForm*> forms;
    std::vector<std::string> files;  // relative to the data root
    std::vector<std::string> pages;
    std::function<void()> save;
    std::function<void()> load;
    std::set<std::string> skipped = {};  // "TFormN.Control"s the load fills from elsewhere
    std::set<std::string> derived = {};  // "TFormN.Control"s that show other fields again
};

std::string NameOf(const ui::TComponent* c) {
    const auto* control = dynamic_cast<const ui::TControl*>(c);
    const ui::TForm* form = control ? control->ParentForm() : nullptr;
    return (form ? form->ClassName() : std::string()) + "." + c->Name;
}

// A control's value as the doctor sees it.
std::string ValueOf(ui::TComponent* c) {
    if (auto* m = dynamic_cast<ui::TMemo*>(c)) return m->Text();
    if (auto* e = dynamic_cast<ui::TEdit*>(c)) return e->Text();
    if (auto* b = dynamic_cast<ui::TComboBox*>(c)) return b->Text() + "#" + std::to_string(b->ItemIndex());
    if (auto* k = dynamic_cast<ui::TCheckBox*>(c)) return k->Checked() ? "1" : "0";
    if (auto* l = dynamic_cast<ui::TCheckListBox*>(c)) {
        std::string v;
        for (int i = 0; i < l->Count(); ++i) v += l->Items()[i] + (l->Checked(i) ? "+" : "-") + "\n";
        return v;
    }
    if (auto* l = dynamic_cast<ui::TListBox*>(c)) return l->Items().Text();
    if (auto* r = dynamic_cast<ui::TRadioGroup*>(c)) return std::to_string(r->ItemIndex());
    return {};
}

// The text typed into a control: every separator and a line break between
// words that name the control.
std::string Typed(int k) {
    const std::string w = "w" + std::to_string(k);
    return w + "a^" + w + "b&" + w + "c@" + w + "d|" + w + "e\r\n" + w + "f";
}
std::string Cleaned(int k) {
    const std::string w = "w" + std::to_string(k);
    return w + "a " + w + "b " + w + "c " + w + "d " + w + "e " + w + "f";
}

bool IsTextControl(ui::TComponent* c) {
    if (dynamic_cast<ui::TMaskEdit*>(c)) return false;  // dates and times take no letters
    if (dynamic_cast<ui::TEdit*>(c) || dynamic_cast<ui::TMemo*>(c)) return true;
    auto* combo = dynamic_cast<ui::TComboBox*>(c);
    return combo && combo->Style() == ui::csDropDown;
}

void SetTyped(ui::TComponent* c, const std::string& text) {
    if (auto* m = dynamic_cast<ui::TMemo*>(c)) return m->SetText(text);
    if (auto* e = dynamic_cast<ui::TEdit*>(c)) return e->SetText(text);
    if (auto* b = dynamic_cast<ui::TComboBox*>(c)) return b->SetText(text);
    if (auto* l = dynamic_cast<ui::TListBox*>(c)) l->Items().SetString(0, text);
}

// How often each separator stands in a line: the record's shape.
std::string Shape(const std::string& line) {
    std::string shape;
    for (char sep : std::string("^&@|%")) shape += std::to_string(std::count(line.begin(), line.end(), sep)) + sep;
    return shape;
}

class SeparatorsTest : public OfficialFormTest {
protected:
    std::map<std::string, std::string> Files(const FormCase& f) const {
        std::map<std::string, std::string> bytes;
        for (const std::string& file : f.files)
            bytes[file] = root.FileExists(file) ? root.ReadFile(file) : std::string("<none>");
        return bytes;
    }
    void PutFiles(const std::map<std::string, std::string>& bytes) const {
        for (const auto& [file, b] : bytes)
            if (b != "<none>") root.WriteFile(file, b);
    }
    std::map<ui::TComponent*, std::string> Snapshot(const FormCase& f) const {
        std::map<ui::TComponent*, std::string> values;
        for (ui::TForm* form : f.forms)
            for (ui::TComponent* c : form->Components()) values[c] = ValueOf(c);
        return values;
    }

    // Every text control and every table cell of the case, one at a time.
    void Run(const FormCase& f) {
        SCOPED_TRACE(f.name);
        f.setup();
        // Every text and one row of every table filled, so that each field
        // and cell has a place in the record.
        int k = 0;
        for (ui::TForm* form : f.forms)
            for (ui::TComponent* c : form->Components()) {
                ++k;
                if (IsTextControl(c) && ValueOf(c).empty()) SetTyped(c, "v" + std::to_string(k));
                auto* list = dynamic_cast<ui::TListBox*>(c);
                if (list && list->Count() == 0) list->Items().Add("v" + std::to_string(k));
            }
        // Twice: a memo saved gains its closing blank once.
        for (int round = 0; round < 2; ++round) {
            f.save();
            f.load();
        }
        const auto baseline = Files(f);
        const auto shown = Snapshot(f);
        int stored = 0;
        k = 0;
        for (ui::TForm* form : f.forms)
            for (ui::TComponent* c : form->Components()) {
                ++k;
                const bool cell = dynamic_cast<ui::TListBox*>(c) != nullptr;
                // A holder's year and entry lists choose the record; they are none of its fields.
                const bool choosing = dynamic_cast<TDocumentHolder*>(form) && (c->Name == "ListBox1" || c->Name == "ComboBox1");
                if ((!IsTextControl(c) && !cell) || choosing || f.skipped.count(NameOf(c))) continue;
                SCOPED_TRACE(NameOf(c));
                PutFiles(baseline);
                f.load();
                auto* list = dynamic_cast<ui::TListBox*>(c);
                if (list && list->Count() == 0) continue;  // a list the record does not fill
                // The control as it was, put back at the end: a control the
                // load does not fill must not carry the text into the next round.
                const std::string before = list ? list->Items()[0] : ValueOf(c);
                struct PutBack {
                    ui::TComponent* c;
                    ui::TListBox* list;
                    std::string value;
                    ~PutBack() {
                        if (list) {
                            if (list->Count() > 0) list->Items().SetString(0, value);
                        } else if (auto* combo = dynamic_cast<ui::TComboBox*>(c)) {
                            combo->SetText(value.substr(0, value.rfind('#')));
                        } else {
                            SetTyped(c, value);
                        }
                    }
                } putBack{c, list, before};
                SetTyped(c, Typed(k));
                f.save();
                const auto written = Files(f);
                if (written == baseline) continue;  // no field of the record
                ++stored;
                for (const auto& [file, bytes] : written) {
                    const Lines before = sys::SplitLines(baseline.at(file)), after = sys::SplitLines(bytes);
                    ASSERT_EQ(after.size(), before.size()) << file << ": a line break split the record";
                    for (size_t i = 0; i < after.size(); ++i)
                        EXPECT_EQ(Shape(after[i]), Shape(before[i])) << file << " line " << i << ": " << after[i];
                    EXPECT_EQ(bytes.find("w" + std::to_string(k) + "a^"), std::string::npos) << file;
                }
                f.load();
                const auto now = Snapshot(f);
                const std::string value = list ? list->Items()[0] : ValueOf(c);
                // A list of fixed items (its ticks are the record's) is no table.
                if (list && value == Typed(k)) {
                    --stored;
                    continue;
                }
                EXPECT_NE(value.find(Cleaned(k)), std::string::npos) << value;
                for (const auto& [other, before] : shown)
                    if (other != c && !f.derived.count(NameOf(other)))
                        EXPECT_EQ(now.at(other), before) << "changed: " << NameOf(other);
                for (const std::string& page : f.pages) {
                    if (!root.FileExists(page)) continue;
                    const std::string text = root.ReadFile(page);
                    if (text.find("w" + std::to_string(k) + "a") == std::string::npos) continue;
                    EXPECT_NE(text.find(Cleaned(k)), std::string::npos) << page;
                }
            }
        EXPECT_GT(stored, 0) << "no field reached the record";
        PutFiles(baseline);
    }

    static std::string Dir(int type) { return EntryDir(type, 0); }
    // An entry of the type, chosen in the tree.
    std::function<void()> Entry(int type, const Path& node) {
        return [this, type, node] {
            if (!root.FileExists(Dir(type) + "\\date.txt")) {
                PutEntry(type, 0, "05.03.24");
                root.WriteLines(Dir(type) + "\\d.txt", {""});
            }
            ShowEntry(node, 0);
        };
    }
    static std::vector<std::string> EntryFiles(int type) { return {Dir(type) + "\\d.txt"}; }
    static std::vector<std::string> EntryPages(int type) {
        return {"Basehtm\\2024\\" + std::to_string(type) + "\\dnevnic_0_.htm", "Base\\sh_all\\tmp_1.htm"};
    }
};

TEST_F(SeparatorsTest, TheDocumentsOfTheYearStore) {
    const std::vector<FormCase> cases = {
        {"visit", Entry(0, {"Дневниковые записи", "Амбулаторные осмотры"}), {Form110},
         {Dir(0) + "\\d.txt"}, EntryPages(0), [] { Form110->ToolButton159Click(); }, [] { Form110->ListBox1Click(); },
         // the control header comes from Base\control.txt and Base\controld.txt
         // (line 6, Memo5, is one no editor fills and no load reads)
         {"TForm110.Edit1", "TForm110.Edit2", "TForm110.Edit3", "TForm110.Edit9", "TForm110.Memo5"},
         // the prescription lines, shown again as the record keeps them, and
         // the last analysis shown in its edit
         {"TForm110.Memo13", "TForm110.Memo14", "TForm110.Memo15", "TForm110.Memo16", "TForm110.Memo17",
          "TForm110.Edit101"}},
        {"control card", Entry(8, {"Карты и талоны", "Диспансерного наблюдения"}), {Form15}, EntryFiles(8),
         EntryPages(8), [] { Form15->ToolButton2Click(); }, [] { Form15->ListBox1Click(); }},
        {"coupon", Entry(9, {"Карты и талоны", "Талон амбулаторного больного"}), {Form24}, EntryFiles(9),
         EntryPages(9), [] { Form24->ToolButton2Click(); }, [] { Form24->ListBox1Click(); }},
        {"regional coupon", Entry(10, {"Карты и талоны", "Талон амбулаторного больного Лен. обл"}), {Form25},
         EntryFiles(10), EntryPages(10), [] { Form25->ToolButton2Click(); }, [] { Form25->ListBox1Click(); }},
        {"direction", Entry(11, {"Направления", "Направление на госпитализацию"}), {Form13}, EntryFiles(11),
         EntryPages(11), [] { Form13->SaveTriggerClick(); }, [] { Form13->ListBox1Click(); }},
        {"referral", Entry(6, kReferralNode), {Form10}, EntryFiles(6), EntryPages(6),
         [] { Form10->ToolButton159Click(); }, [] { Form10->ListBox1Click(); }},
        {"notice", Entry(7, kNoticeNode), {Form10}, EntryFiles(7), EntryPages(7), [] { Form10->ToolButton159Click(); },
         [] { Form10->ListBox1Click(); }},
        {"dispensary epicrisis", Entry(14, kDispensaryNode), {Form27}, EntryFiles(14), EntryPages(14),
         [] { Form27->SaveTriggerClick(); }, [] { Form27->ListBox1Click(); }},
        {"year epicrisis", Entry(15, kYearNode), {Form30}, EntryFiles(15), EntryPages(15),
         [] { Form30->SaveTriggerClick(); }, [] { Form30->ListBox1Click(); }},
    };
    for (const FormCase& f : cases) Run(f);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

TEST_F(SeparatorsTest, TheCardItsListsAndTheOperations) {
    root.WriteLines("Basehtm\\ambcart1.txt", {"01.02.07&Астма&J45&Врач&Петров П П &  .  .  &&   &"});
    const std::vector<FormCase> cases = {
        {"card editor", [] { Form2->Tag = 0; Form2->ActLoadMedcart.Execute(); }, {Form2, Form3, Form5, Form6},
         {"Basehtm\\ambcart.txt", "Basehtm\\ambcart1.txt"}, {"Basehtm\\main.htm", "Basehtm\\main_1.htm"},
         [] {
             Form2->ActSaveMedcart.Execute();
             WriteCardView();
         },
         [] { Form2->ActLoadMedcart.Execute(); }, {},
         // the disease and its code shown again beside the taking off
         {"TForm5.ListBox5", "TForm5.ListBox7"}},
        {"address changes", [] { Form3->ActLoad.Execute(); }, {Form3}, {"Basehtm\\ambcart.txt"}, {"Basehtm\\main.htm"},
         [] {
             Form3->ActSave.Execute();
             WriteCardView();
         },
         [] { Form3->ActLoad.Execute(); }},
        {"dispensary diseases", [] { Form5->ActLoad.Execute(); }, {Form5}, {"Basehtm\\ambcart1.txt"},
         {"Basehtm\\main_1.htm"},
         [] {
             Form5->ActSave.Execute();
             WriteCardView();
         },
         [] { Form5->ActLoad.Execute(); }, {}, {"TForm5.ListBox5", "TForm5.ListBox7"}},
        {"card statistics", [] { Form74->ActLoad.Execute(); }, {Form74}, {"Basehtm\\ambcart2.txt"}, {},
         [] { Form74->ActSave.Execute(); }, [] { Form74->ActLoad.Execute(); }},
        {"operations",
         [this] {
             if (!root.FileExists("Basehtm\\operation.txt")) PutOperationFiles(1);
             W().ActLoadTW();
             Click({"Операции", "Операция №1", "Описание операции"});
         },
         {Form65}, {"Basehtm\\operation.txt", "Basehtm\\epi_operation.txt", "Basehtm\\oslog_all.txt",
                    "Basehtm\\oslog_epi_all_hy.txt"},
         {"Basehtm\\operation_0.htm", "Basehtm\\epi_oper_0.htm", "Basehtm\\oslog_all_0.htm"},
         [] { Form65->ToolButton1Click(); }, [] { Form65->ListBox36Click(); },
         // the operations' dates and numbers choose the operation
         {"TForm65.ListBox36", "TForm65.CheckListBox14"}},
        {"vaccinations", [] { Form78->ActLoad.Execute(); }, {Form78},
         {"Basehtm\\im_1.txt", "Basehtm\\im_2.txt", "Basehtm\\im_3.txt"}, {"Basehtm\\im.htm"},
         [] {
             Form78->ActSave.Execute();
             Form78->Act_htm.Execute();
         },
         [] { Form78->ActLoad.Execute(); }, {},
         // the entry fields show the selected row
         {"TForm78.Edit2", "TForm78.Edit3", "TForm78.MaskEdit4"}},
    };
    for (const FormCase& f : cases) Run(f);
    EXPECT_TRUE(host.Errors().empty()) << host.LastMessage();
}

}  // namespace
}  // namespace wstest
