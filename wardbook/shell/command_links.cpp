// The command-link dispatcher of the edit pages: page code and number to the
// editor of that field, with its slot and the field's current value.
#include "wardbook/shell/command_links.h"

#include <functional>
#include <map>

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"
#include "wardbook/documents/document_store.h"
#include "wardbook/documents/operation_form.h"
#include "wardbook/documents/visit_record_form.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/editor_openers.h"
#include "wardbook/editors/editor_protocol.h"
#include "wardbook/editors/identity_document_popup.h"
#include "wardbook/editors/next_visit_popup.h"
#include "wardbook/editors/one_line_popup.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/pages/complication_pages.h"
#include "wardbook/pages/visit_pages.h"
#include "wardbook/shell/workspace_selection.h"

namespace wardbook {

namespace {

using Row = std::function<void()>;
using Key = std::pair<std::string, int>;

// ---------------------------------------------------------------- steps of the rows

void ShowModal(const char* form) { RequireForm(form).ShowModal(); }

// The rows set the tag before ShowModal, since one editor form serves several fields and the tag
// is what tells the openings apart.
void SetTag(const char* form, int tag) { RequireForm(form).Tag = tag; }

// The slot of some editors sits on their combo box and not on the form. A component that is not
// found is passed over in silence.
void SetComponentTag(const char* form, const char* name, int tag) {
    if (ui::TComponent* c = NamedComponent(form, name)) c->Tag = tag;
}

// A name that is missing, or belongs to a control without an item index, changes nothing. Rows
// that need the control's click handler run it themselves with RunClick afterwards.
void SetIndex(const char* form, const char* name, int index) {
    if (auto* list = Named<ui::TCustomListControl>(form, name)) list->SetItemIndex(index);
}

void SetVisible(const char* form, const char* name, bool on) {
    if (auto* control = Named<ui::TControl>(form, name)) control->SetVisible(on);
}

// List controls lose their items, any other component gets an empty text: CheckListBox3 ends with
// no rows, Edit101 with "". The list test has to come first, because the else branch takes
// whatever is left.
void EmptyControl(const char* form, const char* name) {
    ui::TComponent* c = NamedComponent(form, name);
    if (c == nullptr) return;
    if (auto* list = dynamic_cast<ui::TCustomListControl*>(c))
        list->Items().Clear();
    else
        SetTextOf(*c, "");
}

// An absent control gives an empty caption, which the callers set as it is.
std::string CaptionOf(const char* form, const char* name) {
    auto* control = Named<ui::TControl>(form, name);
    return control ? control->Caption() : std::string();
}

// The text of a holder memo as the free-text editor receives it: one line.
std::string MemoLineOf(const char* holder, const char* memo) {
    // A missing memo and a memo that yields no line both give "", so the editor opens empty; the
    // count is tested before line[0] is read for that reason.
    auto* m = Named<ui::TMemo>(holder, memo);
    if (m == nullptr) return {};
    sys::TStringList line;
    common::MemoToOneLine(m->Lines(), line);
    return line.Count() ? line[0] : std::string();
}

// ---------------------------------------------------------------- the shared families

Row Nothing() {
    // The key is still entered in the table, so IsListedCommand answers true for it and
    // PerformCommand runs an empty function. A key left out of the table differs in the first
    // answer.
    return [] {};
}

// The slot is captured by value because the row runs long after this function has returned; Form29
// itself is looked up at the click, not when the table is built.
Row Date(int slot) {
    return [slot] { Form29->Open(slot); };
}

// The memo is read at the click, so the editor gets the text as it stands then. Holder and memo
// names are kept as pointers and must be string literals, which live as long as the program.
Row Text(int slot, const char* holder, const char* memo) {
    return [=] { Form21->Open(slot, MemoLineOf(holder, memo)); };
}

// Index and tag both carry the slot and are set before RunClick, so the combo box's handler
// already finds the new slot. With showBand false CoolBar4 is left as it was, not hidden.
Row Template(int slot, bool showBand = true) {
    return [=] {
        if (showBand) SetVisible("TForm19", "CoolBar4", true);
        SetIndex("TForm19", "ComboBox1", slot);
        SetComponentTag("TForm19", "ComboBox1", slot);
        RunClick("TForm19", "ComboBox1");
        ShowModal("TForm19");
    };
}

// Slot goes on the tag of the editor's ComboBox1. Without captionOf the window keeps the caption
// it already has; otherwise it takes the caption of the holder's control of that name, so the
// group box title on the coupon becomes the window title.
Row Choice(int slot, const char* holder, const char* combo, const char* captionOf = nullptr) {
    return [=] {
        Form36->ComboBox1.Tag = slot;
        if (captionOf) Form36->SetCaption(CaptionOf(holder, captionOf));
        CopyItems("TForm36", "ComboBox1", holder, combo, true, false);
        Form36->ShowModal();
    };
}

// With caption false only the tag carries the slot: neither ComboBox1 nor ActCaptionForm is
// touched, and the window title stays as it was. The operation description opens it this way.
Row Diagnosis(int slot, bool caption = true) {
    return [=] {
        SetTag("TForm16", slot);
        if (caption) {
            SetIndex("TForm16", "ComboBox1", slot);
            RunAction("TForm16", "ActCaptionForm");
        }
        ShowModal("TForm16");
    };
}

// Here the slot travels as the selected row of ComboBox1 alone, with no tag set, so slot numbers
// must stay within that list.
Row Doctor(int slot) {
    return [slot] {
        SetIndex("TForm12", "ComboBox1", slot);
        ShowModal("TForm12");
    };
}

// Lists copied from the holder, pairs of (editor list, holder list).
Row Copy(const char* editor, const char* holder,
         std::vector<std::pair<const char*, const char*>> lists, bool withChecks = false) {
    // The pairs are copied into the row, so a caller may pass a temporary or local vector. Editor
    // and holder names may differ: {"ListBox4", "ListBox3"} fills the editor's ListBox4 from the
    // holder's ListBox3.
    return [=] {
        for (const auto& [to, from] : lists) CopyItems(editor, to, holder, from, false, withChecks);
        ShowModal(editor);
    };
}

// SelectedEntryIndex is read at the click. Besides being a row of its own, this is called first by
// rows 20 and 23 of the visit record, so that they copy from TForm110 after its list handler has
// run for the selected entry.
Row Reselect() {
    return [] {
        Form110->ListBox1.SetItemIndex(SelectedEntryIndex);
        Form110->ListBox1Click();
    };
}

// The tag has to be set before ActIniForm runs, since the action prepares the form for the kind it
// finds there. Kinds 0 to 4 are each used by one holder below.
Row Earlier(int kind) {
    return [kind] {
        SetTag("TForm48", kind);
        RunAction("TForm48", "ActIniForm");
        ShowModal("TForm48");
    };
}

// Unlike Text, the value comes from a single edit and needs no joining of lines; a missing edit
// opens the editor empty.
Row OneLine(int slot, const char* holder, const char* edit) {
    return [=] {
        auto* e = Named<ui::TEdit>(holder, edit);
        Form33->Open(slot, e ? e->Text() : std::string());
    };
}

// A row that first reloads the coupon from its record.
Row AfterCouponLoad(Row row) {
    // This works because the wrapped row reads the coupon's controls only when it is called, which
    // is after ActLoad has refilled them. A row that took its values while the table was being
    // built would pass stale ones.
    return [row] {
        RunAction("TForm24", "ActLoad");
        row();
    };
}

// Both coupons name these three controls alike, so one row serves them, and the slot (0 or 1) on
// the form's tag tells the two holders apart.
Row IdentityDocument(int slot, const char* holder) {
    return [=] {
        Form34->Tag = slot;
        CopyItems("TForm34", "ComboBox100", holder, "ComboBox100", true, false);
        CopyText("TForm34", "Edit102", holder, "Edit102");
        CopyText("TForm34", "Edit103", holder, "Edit103");
        Form34->ShowModal();
    };
}

// ---------------------------------------------------------------- the tables

std::map<Key, Row> BuildTable() {
    // Building only stores functions and touches no form, so the table may be made before the
    // editors exist. Entries are assigned with operator[], so a second row under the same code and
    // number silently replaces the first. Slots are numbered per editor across all holders: apart
    // from numbers listed together in one add, no two links share a slot of the same editor, and a
    // new row needs a free one.
    std::map<Key, Row> t;
    // Every listed number gets a copy of the same row, slot included, so the links behave
    // identically.
    const auto add = [&t](const char* code, std::initializer_list<int> numbers, const Row& row) {
        for (int n : numbers) t[{code, n}] = row;
    };
    // For runs of links whose slots or controls follow one another. rowOf is called here at once,
    // so it may refer to local arrays; the row it returns is run later and must hold its own
    // copies.
    const auto series = [&t](const char* code, std::initializer_list<int> numbers,
                             const std::function<Row(int)>& rowOf) {
        // The counter is the position in the list, not the link number: in {3, 4, 8} the link 8
        // gets 2. Reordering the numbers therefore moves links to other slots and controls.
        int i = 0;
        for (int n : numbers) t[{code, n}] = rowOf(i++);
    };

    // Visit record, holder TForm110.
    const char* const V = "TForm110";
    // The help page is loaded after the click handler, so it is the last thing sent to the browser
    // before the form opens. If the browser is not found the form is shown all the same.
    add("я", {0}, [] {
        SetIndex("TForm72", "ComboBox1", 0);
        SetComponentTag("TForm72", "ComboBox1", 0);
        RunClick("TForm72", "ComboBox1");
        if (auto* b = Named<ui::TWebBrowser>("TForm72", "WebBrowser1"))
            b->Navigate(common::ProgramFolder() + "\\Base\\sh_all\\help.htm");
        ShowModal("TForm72");
    });
    add("я", {1}, [] { CopyPreviousVisit(); });
    // V is captured by value: the row outlives BuildTable, whose locals are gone by the time of
    // the first click.
    add("я", {2}, [V] {
        for (const char* e : {"Edit103", "Edit104", "Edit105", "Edit106"}) CopyText("TForm61", e, V, e);
        ShowModal("TForm61");
    });
    {
        const char* memos[] = {"Memo8", "Memo9", "Memo10", "Memo11", "Memo12", "Memo80"};
        // Position ties link, memo and slot together: link 9 is third, so i is 2 and Memo10 opens
        // in slot 2. The sixth section breaks the step of three and has link 302 with Memo80 in
        // slot 5.
        series("я", {3, 6, 9, 12, 15, 302}, [&](int i) { return Text(i, V, memos[i]); });
        // The order matches the text links above, so both editors use the same slot for a section:
        // 301 stands last to share slot 5 with 302.
        series("я", {4, 7, 10, 13, 16, 301}, [](int i) { return Template(i); });
    }
    add("я", {5, 8, 11, 14, 17, 18, 21, 22, 24, 26, 28}, Reselect());
    add("я", {19}, Diagnosis(2));
    // The list entry is reselected first, then the editor is filled from the visit record. Most
    // controls have the same name on both sides, but Edit56 and Edit57 take their text from Edit24
    // and Edit25.
    add("я", {20}, [V] {
        Reselect()();
        SetTag("TForm54", 1);
        CopyItemIndex("TForm54", "RadioGroup5", V, "RadioGroup5");
        RunClick("TForm54", "RadioGroup5");
        // Looked at only after the click handler of RadioGroup5 has run, so the count is that of
        // the options for the copied choice. With no options there is no index to copy.
        auto* refinement = Named<ui::TRadioGroup>("TForm54", "RadioGroup6");
        if (refinement && refinement->Count() > 0) CopyItemIndex("TForm54", "RadioGroup6", V, "RadioGroup6");
        for (const char* l : {"CheckListBox4", "CheckListBox6", "CheckListBox5"}) CopyChecks("TForm54", l, V, l);
        CopyText("TForm54", "Edit56", V, "Edit24");
        CopyText("TForm54", "Edit57", V, "Edit25");
        ShowModal("TForm54");
    });
    add("я", {23}, [V] {
        Reselect()();
        SetTag("TForm55", 1);
        CopyItemIndex("TForm55", "RadioGroup8", V, "RadioGroup8");
        RunClick("TForm55", "RadioGroup8");
        // With nothing chosen in the visit record (index -1) the editor's RadioGroup3 keeps what
        // the click handler of RadioGroup8 left in it.
        if (Form110->RadioGroup3.ItemIndex() >= 0) CopyItemIndex("TForm55", "RadioGroup3", V, "RadioGroup3");
        ShowModal("TForm55");
    });
    add("я", {25}, [V] {
        // The form is opened again and again, so the list and the text of the last opening are
        // emptied before the visit's own list is copied in.
        EmptyControl("TForm56", "CheckListBox3");
        EmptyControl("TForm56", "Edit101");
        CopyItems("TForm56", "CheckListBox25", V, "CheckListBox25", false, false);
        SetTag("TForm56", 1);
        ShowModal("TForm56");
    });
    add("я", {27}, [V] {
        EmptyControl("TForm57", "Edit62");
        // The names differ here: the visit's CheckListBox14 fills the editor's CheckListBox8.
        CopyItems("TForm57", "CheckListBox8", V, "CheckListBox14", false, false);
        SetTag("TForm57", 1);
        ShowModal("TForm57");
    });
    add("я", {29}, [V] {
        SetTag("TForm58", 0);
        for (const char* l : {"CheckListBox12", "ListBox19", "ListBox20"})
            CopyItems("TForm58", l, V, l, false, false);
        // Emptied after the three lists are copied, and none of the four is among those lists, so
        // the copied content stays.
        for (const char* c : {"Edit67", "Edit68", "Edit69", "CheckListBox11"}) EmptyControl("TForm58", c);
        ShowModal("TForm58");
    });
    add("я", {30}, Doctor(0));
    add("я", {31}, [V] {
        SetTag("TForm62", 0);
        CopyItems("TForm62", "CheckListBox15", V, "CheckListBox15", false, true);
        ShowModal("TForm62");
    });
    add("я", {200}, [V] {
        // TForm35 is shared by four links: tags 2 and 3 belong to the visit record, 4 and 5 to the
        // operation description. All of them put their value into MaskEdit2, so the tag alone says
        // which field is being edited.
        SetTag("TForm35", 2);
        CopyText("TForm35", "MaskEdit2", V, "MaskEdit30");
        ShowModal("TForm35");
    });
    add("я", {300}, [V] {
        SetTag("TForm35", 3);
        CopyText("TForm35", "MaskEdit2", V, "MaskEdit2");
        ShowModal("TForm35");
    });
    add("я", {201, 203}, Nothing());
    // Makes a row for one of two signatures in the same form. The form's caption is set only when
    // the form is already built, and the check box carries the same words. Tag, caption and check
    // box name must go together: 1 with CheckBox37, 0 with CheckBox34.
    const auto signature = [V](int tag, const char* caption, const char* check) {
        return [=] {
            SetTag("TForm71", tag);
            if (ui::TForm* f = ProgramForm("TForm71"); f && FormBuilt(*f)) f->SetCaption(caption);
            if (auto* box = Named<ui::TCheckBox>("TForm71", "CheckBox1")) box->SetCaption(caption);
            CopyChecked("TForm71", "CheckBox1", V, check);
            ShowModal("TForm71");
        };
    };
    add("я", {202}, signature(1, "План ведения больного", "CheckBox37"));
    add("я", {204}, signature(0, "Подпись заведующего отделением", "CheckBox34"));
    add("я", {390}, Choice(0, V, "ComboBox3"));
    add("я", {391}, Copy("TForm64", V, {{"CheckListBox7", "CheckListBox7"}, {"ListBox3", "ListBox3"}, {"ListBox5", "ListBox5"}}));
    add("я", {400}, [] {
        // The names cross over: MaskEdit3 and CheckBox1 of the visit become MaskEdit6 and
        // CheckBox3 of the editor.
        Form51->MaskEdit6.SetText(Form110->MaskEdit3.Text());
        Form51->CheckBox3.SetChecked(Form110->CheckBox1.Checked());
        Form51->ShowModal();
    });
    add("я", {401}, [V] {
        // The two check boxes and eight lists keep their names in the editor; the lists are copied
        // with their checks, as the last argument asks.
        CopyChecked("TForm70", "CheckBox2", V, "CheckBox2");
        CopyChecked("TForm70", "CheckBox34", V, "CheckBox34");
        for (const char* l : {"CheckListBox8", "CheckListBox9", "CheckListBox13", "CheckListBox10",
                              "CheckListBox16", "CheckListBox17", "CheckListBox18", "CheckListBox19"})
            CopyItems("TForm70", l, V, l, false, true);
        ShowModal("TForm70");
    });
    add("я", {500}, Copy("TForm52", V, {{"CheckListBox1", "CheckListBox1"}, {"ListBox4", "ListBox4"}, {"ListBox6", "ListBox6"}, {"ListBox7", "ListBox7"}, {"ListBox2", "ListBox2"}}));

    // The card of the active patient.
    add("аа", {0}, [] {
        // TForm2 also composes new cards, under tag 1, so the tag is put back to 0 before the open
        // card is loaded.
        SetTag("TForm2", 0);
        RunAction("TForm2", "ActLoadMedcart");
        ShowModal("TForm2");
    });
    // For forms that load their own record through ActLoad, so nothing is copied from a holder.
    // Loading on each click replaces what an earlier opening left in the controls.
    const auto loadAndShow = [](const char* form) {
        return [form] {
            RunAction(form, "ActLoad");
            ShowModal(form);
        };
    };
    add("аа", {1}, loadAndShow("TForm3"));
    add("аа", {2}, loadAndShow("TForm5"));
    add("аа", {3}, loadAndShow("TForm6"));
    add("аа", {4}, loadAndShow("TForm7"));
    add("аа", {55}, loadAndShow("TForm74"));

    // Referral to the expert commission, holder TForm10.
    const char* const E = "TForm10";
    add("аб", {0}, Choice(24, E, "ComboBox44"));
    add("аб", {27}, Choice(25, E, "ComboBox46"));
    add("аб", {1}, OneLine(3, E, "Edit81"));
    add("аб", {2, 3}, Nothing());
    // Day and month go over as text, the year as a list index, so it stays the same year only
    // while both combo boxes list the years in the same order. Tags 2, 1 and 0 tell the three
    // dates of the two documents apart.
    const auto signatureDate = [E](int tag, const char* day, const char* month, const char* year) {
        return [=] {
            SetTag("TForm49", tag);
            CopyText("TForm49", "Edit72", E, day);
            CopyText("TForm49", "Edit73", E, month);
            CopyItemIndex("TForm49", "ComboBox41", E, year);
            ShowModal("TForm49");
        };
    };
    add("аб", {4}, signatureDate(2, "Edit84", "Edit85", "ComboBox45"));
    add("аб", {32}, signatureDate(1, "Edit74", "Edit75", "ComboBox42"));
    {
        const char* memos[] = {"Memo45", "Memo46", "Memo47", "Memo48", "Memo49",
                               "Memo50", "Memo51", "Memo55", "Memo56"};
        // Text slots here run one ahead of the template slots of the next line: link 10 has i = 2
        // and opens Memo47 in text slot 34, while its template link 11 uses template slot 33.
        series("аб", {5, 7, 10, 12, 14, 16, 18, 23, 25}, [&](int i) { return Text(32 + i, E, memos[i]); });
        series("аб", {6, 8, 11, 13, 15, 17, 19, 24, 26}, [](int i) { return Template(31 + i); });
    }
    add("аб", {9}, Copy("TForm50", E, {{"CheckListBox13", "CheckListBox13"}, {"ListBox21", "ListBox21"}, {"ListBox24", "ListBox24"}}));
    series("аб", {20, 21, 22}, [](int i) { return Diagnosis(15 + i); });
    series("аб", {28, 29, 30, 31}, [](int i) { return Doctor(9 + i); });

    // Notice of the expert commission, holder TForm10.
    add("ав", {0}, Date(36));
    add("ав", {1}, OneLine(2, E, "Edit63"));
    add("ав", {4}, Diagnosis(13));
    {
        const char* memos[] = {"Memo40", "Memo41", "Memo42", "Memo43", "Memo44"};
        // The same offset of one as in the referral: link 9 opens Memo42 in text slot 29, and
        // template link 10 uses slot 28.
        series("ав", {5, 7, 9, 11, 13}, [&](int i) { return Text(27 + i, E, memos[i]); });
        series("ав", {6, 8, 10, 12, 14}, [](int i) { return Template(26 + i); });
    }
    add("ав", {15}, Doctor(8));
    add("ав", {16}, signatureDate(0, "Edit72", "Edit73", "ComboBox41"));

    // Dispensary control card, holder TForm15.
    const char* const C = "TForm15";
    add("аг", {0}, Earlier(2));
    // Links 1 and 13 lead to the same doctor field, hence one row and one slot for both.
    add("аг", {1, 13}, Doctor(3));
    add("аг", {2}, Choice(1, C, "ComboBox3"));
    add("аг", {10}, Choice(2, C, "ComboBox10"));
    // Links 3, 4 and 8 get date slots 8, 9 and 10.
    series("аг", {3, 4, 8}, [](int i) { return Date(8 + i); });
    add("аг", {5}, Text(7, C, "Memo2"));
    add("аг", {17}, Text(8, C, "Memo1"));
    add("аг", {6}, Template(7));
    series("аг", {7, 9}, [](int i) { return Diagnosis(4 + i); });
    add("аг", {11}, Copy("TForm18", C, {{"CheckListBox4", "CheckListBox4"}, {"ListBox4", "ListBox4"}, {"ListBox35", "ListBox35"}}));
    add("аг", {12}, Copy("TForm22", C, {{"CheckListBox1", "CheckListBox1"}, {"ListBox5", "ListBox5"}, {"ListBox2", "ListBox2"}, {"ListBox3", "ListBox3"}}));
    add("аг", {14}, [C] {
        CopyChecked("TForm23", "CheckBox3", C, "CheckBox3");
        CopyText("TForm23", "MaskEdit6", C, "MaskEdit6");
        ShowModal("TForm23");
    });
    add("аг", {15, 16, 18, 19}, Nothing());

    // Epicrises and directions: the holder itself is the editor.
    add("ад", {0}, loadAndShow("TForm27"));
    add("ад", {1}, Earlier(3));
    add("ае", {0}, loadAndShow("TForm30"));
    add("ае", {1}, Earlier(4));
    add("ва", {0}, loadAndShow("TForm13"));

    // Outpatient coupon, holder TForm24.
    const char* const T = "TForm24";
    // Links 1 to 4 below reload the coupon before opening their editor; this one needs none of its
    // controls.
    add("аж", {0}, Earlier(1));
    add("аж", {1}, AfterCouponLoad(Date(25)));
    add("аж", {2}, AfterCouponLoad(OneLine(0, T, "Edit100")));
    add("аж", {3}, AfterCouponLoad(IdentityDocument(0, T)));
    add("аж", {4}, AfterCouponLoad(Choice(3, T, "ComboBox16", "GroupBox22")));
    // Caption has two meanings. With fixedCaption it is the title itself, as in "Пол и возраст";
    // without it, it names a control of the coupon whose caption becomes the title, as "GroupBox2"
    // does. Slots 0 and 1 are those of TForm37 and do not clash with the same numbers in Choice.
    const auto choiceWithText = [T](int slot, const char* caption, bool fixedCaption,
                                    const char* combo, const char* edit) {
        return [=] {
            SetComponentTag("TForm37", "ComboBox1", slot);
            if (ui::TForm* f = ProgramForm("TForm37"); f && FormBuilt(*f))
                f->SetCaption(fixedCaption ? std::string(caption) : CaptionOf(T, caption));
            CopyItems("TForm37", "ComboBox1", T, combo, true, false);
            CopyText("TForm37", "Edit1", T, edit);
            ShowModal("TForm37");
        };
    };
    add("аж", {5}, choiceWithText(0, "GroupBox2", false, "ComboBox2", "Edit1"));
    add("аж", {6}, Choice(5, T, "ComboBox3", "GroupBox3"));
    add("аж", {7}, [T] {
        SetTag("TForm38", 0);
        // Both uses of TForm38 set this visibility themselves, because the form keeps the state of
        // its last opening.
        SetVisible("TForm38", "CheckBox1", false);
        for (const char* e : {"Edit59", "Edit60", "Edit61", "Edit3"}) CopyText("TForm38", e, T, e);
        ShowModal("TForm38");
    });
    add("аж", {8}, [T] {
        SetTag("TForm38", 1);
        SetVisible("TForm38", "CheckBox1", true);
        CopyChecked("TForm38", "CheckBox1", T, "CheckBox1");
        // The second set of fields is mapped onto the controls the first set fills by equal names,
        // so the editor reads the same four edits in both cases and tells them apart by the tag.
        CopyText("TForm38", "Edit59", T, "Edit2");
        CopyText("TForm38", "Edit60", T, "Edit4");
        CopyText("TForm38", "Edit61", T, "Edit5");
        CopyText("TForm38", "Edit3", T, "Edit6");
        ShowModal("TForm38");
    });
    {
        const char* boxes[] = {"GroupBox5", "GroupBox6", "GroupBox7", "GroupBox8"};
        const char* combos[] = {"ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"};
        // Combo and box arrays run in step: link 11 has i = 2 and opens ComboBox6 under the
        // caption of GroupBox7 in slot 8.
        series("аж", {9, 10, 11, 12}, [&](int i) { return Choice(6 + i, T, combos[i], boxes[i]); });
    }
    add("аж", {13}, [T] {
        // Tag 0 hides CheckBox4 and shows GroupBox13, tag 1 does the reverse. Each row must set
        // both, or the form would open with the layout of the other one.
        SetTag("TForm39", 0);
        SetVisible("TForm39", "CheckBox4", false);
        for (const char* e : {"Edit118", "Edit119", "Edit7"}) CopyText("TForm39", e, T, e);
        for (const char* c : {"ComboBox8", "ComboBox9"}) CopyItems("TForm39", c, T, c, true, false);
        SetVisible("TForm39", "GroupBox13", true);
        CopyChecked("TForm39", "CheckBox5", T, "CheckBox5");
        CopyItems("TForm39", "ComboBox10", T, "ComboBox10", true, false);
        ShowModal("TForm39");
    });
    add("аж", {14}, [T] {
        SetTag("TForm39", 1);
        SetVisible("TForm39", "CheckBox4", true);
        CopyChecked("TForm39", "CheckBox4", T, "CheckBox4");
        CopyText("TForm39", "Edit118", T, "Edit8");
        CopyText("TForm39", "Edit119", T, "Edit9");
        CopyText("TForm39", "Edit7", T, "Edit10");
        CopyItems("TForm39", "ComboBox8", T, "ComboBox11", true, false);
        CopyItems("TForm39", "ComboBox9", T, "ComboBox12", true, false);
        SetVisible("TForm39", "GroupBox13", false);
        CopyChecked("TForm39", "CheckBox5", T, "CheckBox5");
        CopyItems("TForm39", "ComboBox10", T, "ComboBox10", true, false);
        ShowModal("TForm39");
    });
    add("аж", {15}, Copy("TForm40", T, {{"CheckListBox2", "CheckListBox2"}, {"ListBox4", "ListBox4"}, {"ListBox6", "ListBox6"}, {"ListBox7", "ListBox7"}}));
    add("аж", {16}, Choice(10, T, "ComboBox13", "GroupBox19"));
    add("аж", {17}, Choice(11, T, "ComboBox14", "Label7"));
    add("аж", {18}, choiceWithText(1, "Пол и возраст", true, "ComboBox15", "Edit13"));
    // Same list names in the editor as TForm40 has, but other sources on the coupon: ListBox4,
    // ListBox6 and ListBox7 take ListBox3, ListBox2 and ListBox5.
    add("аж", {19}, Copy("TForm41", T, {{"CheckListBox2", "CheckListBox1"}, {"ListBox4", "ListBox3"}, {"ListBox6", "ListBox2"}, {"ListBox7", "ListBox5"}}));

    // Regional outpatient coupon, holder TForm25.
    const char* const R = "TForm25";
    add("аз", {0}, Earlier(0));
    add("аз", {1}, OneLine(1, R, "Edit100"));
    {
        // The date slots are not consecutive, so they are looked up by position: link 22 is second
        // and gets slot 33.
        const int slots[] = {28, 33, 34, 35};
        series("аз", {2, 22, 23, 27}, [&](int i) { return Date(slots[i]); });
    }
    {
        const char* boxes[] = {"GroupBox22", "GroupBox3", "GroupBox1", "GroupBox2"};
        const char* combos[] = {"ComboBox16", "ComboBox3", "ComboBox1000", "ComboBox2"};
        // Slots go on from 12, after those of the first coupon: link 5 has i = 2, so slot 14 with
        // ComboBox1000 and the caption of GroupBox1.
        series("аз", {3, 4, 5, 6}, [&](int i) { return Choice(12 + i, R, combos[i], boxes[i]); });
    }
    add("аз", {7}, [R] {
        for (const char* c : {"Edit1", "MaskEdit1", "MaskEdit3"}) CopyText("TForm42", c, R, c);
        ShowModal("TForm42");
    });
    add("аз", {8}, IdentityDocument(1, R));
    {
        const char* boxes[] = {"GroupBox8", "GroupBox9", "GroupBox26"};
        const char* combos[] = {"ComboBox4", "ComboBox5", "ComboBox18"};
        series("аз", {9, 10, 11}, [&](int i) { return Choice(16 + i, R, combos[i], boxes[i]); });
    }
    {
        std::vector<std::pair<const char*, const char*>> lists = {{"CheckListBox3", "CheckListBox3"}};
        static const char* const kBoxes[] = {"ListBox8", "ListBox9", "ListBox10", "ListBox11", "ListBox12",
                                             "ListBox13", "ListBox14", "ListBox15", "ListBox16", "ListBox17"};
        // Adds ListBox8 to ListBox17 under equal names, which with the check list makes eleven
        // pairs. The vector is local, but Copy keeps its own.
        for (const char* l : kBoxes) lists.emplace_back(l, l);
        add("аз", {12}, Copy("TForm43", R, lists));
    }
    {
        const char* combos[] = {"ComboBox10", "ComboBox7", "ComboBox8", "ComboBox9"};
        const char* checks[] = {"CheckBox5", "CheckBox1", "CheckBox2", "CheckBox3"};
        series("аз", {13, 14, 15, 16}, [&](int i) {
            // Combo and check names are taken out of the arrays before the row is made, so that it
            // holds the pointers themselves; the arrays end with this block. Link 15, for example,
            // has i = 2 and holds ComboBox8 and CheckBox2 under tag 2.
            const char* combo = combos[i];
            const char* check = checks[i];
            return Row([=] {
                SetTag("TForm44", i);
                CopyItems("TForm44", "ComboBox1", R, combo, true, false);
                CopyChecked("TForm44", "CheckBox1", R, check);
                ShowModal("TForm44");
            });
        });
    }
    add("аз", {17}, Choice(19, R, "ComboBox11", "GroupBox15"));
    // Only the editor's names repeat those of other list editors; each source is shifted, so the
    // pairs cannot be replaced by a loop over equal names.
    add("аз", {18}, Copy("TForm45", R, {{"CheckListBox2", "CheckListBox1"}, {"ListBox4", "ListBox3"}, {"ListBox6", "ListBox5"}, {"ListBox7", "ListBox6"}, {"ListBox1", "ListBox7"}}));
    add("аз", {19}, Choice(20, R, "ComboBox6", "GroupBox10"));
    add("аз", {20}, [R] {
        for (const char* e : {"Edit2", "Edit3", "Edit4"}) CopyText("TForm46", e, R, e);
        ShowModal("TForm46");
    });
    add("аз", {21}, Copy("TForm47", R, {{"CheckListBox2", "CheckListBox2"}, {"ListBox4", "ListBox4"}, {"ListBox1000", "ListBox1000"}, {"ListBox2", "ListBox2"}}));
    {
        const char* boxes[] = {"GroupBox18", "GroupBox19", "GroupBox20"};
        const char* combos[] = {"ComboBox14", "ComboBox15", "ComboBox17"};
        series("аз", {24, 25, 26}, [&](int i) { return Choice(21 + i, R, combos[i], boxes[i]); });
    }
    add("аз", {28}, Doctor(7));

    // Operation description, holder TForm65.
    const char* const O = "TForm65";
    add("y", {0}, Nothing());
    add("y", {1}, Date(42));
    add("y", {2}, OneLine(4, O, "Edit89"));
    // Joins two edits with one space into the single line the editor takes: "A10" and "text" open
    // as "A10 text". A missing edit counts as empty, and the space stays even when both are empty.
    const auto diagnosisLine = [O](int slot, const char* code, const char* name) {
        return [=] {
            auto* c = Named<ui::TEdit>(O, code);
            auto* n = Named<ui::TEdit>(O, name);
            Form33->Open(slot, (c ? c->Text() : std::string()) + " " + (n ? n->Text() : std::string()));
        };
    };
    add("y", {6}, diagnosisLine(5, "Edit133", "Edit90"));
    add("y", {8}, diagnosisLine(6, "Edit134", "Edit91"));
    add("y", {3}, [] { OpenOperationsBook(2); });
    {
        const char* memos[] = {"Memo73", "Memo74", "Memo75", "Memo76", "Memo77", "Memo78"};
        // Link 12 has i = 2, so it opens Memo75 in text slot 43; its template link 13 uses slot 42
        // and leaves CoolBar4 as it is.
        series("y", {4, 10, 12, 14, 16, 18}, [&](int i) { return Text(41 + i, O, memos[i]); });
        series("y", {5, 11, 13, 15, 17, 19}, [](int i) { return Template(40 + i, false); });
    }
    series("y", {7, 9}, [](int i) { return Diagnosis(19 + i, false); });
    add("y", {20}, [O] {
        SetTag("TForm68", 1);
        // The editor borrows its label and title from the operation form, so these follow the
        // wording shown there.
        if (auto* label = Named<ui::TLabel>("TForm68", "Label14")) label->SetCaption(CaptionOf(O, "Label90"));
        if (ui::TForm* f = ProgramForm("TForm68"); f && FormBuilt(*f)) f->SetCaption(CaptionOf(O, "GroupBox203"));
        CopyItems("TForm68", "ComboBox22", O, "ComboBox70", true, false);
        CopyText("TForm68", "Edit13", O, "Edit92");
        CopyItems("TForm68", "ComboBox23", O, "ComboBox69", true, false);
        ShowModal("TForm68");
    });
    {
        // Each team editor gets its own team's list: with the surgeons in
        // every slot an unchanged insert would overwrite the other teams.
        const char* captions[] = {"Хирурги", "Ассистенты", "Анестезиологи", "Медсестры"};
        const char* teams[] = {"ListBox25", "ListBox26", "ListBox27", "ListBox28"};
        series("y", {21, 22, 23, 24}, [&](int i) {
            const char* caption = captions[i];
            const char* team = teams[i];
            return Row([=] {
                // The tag, 0 to 3, is the team. The editor has the one list ListBox25 for all
                // four, so the tag is what separates them once the names are copied.
                SetTag("TForm69", i);
                if (ui::TForm* f = ProgramForm("TForm69"); f && FormBuilt(*f)) f->SetCaption(caption);
                CopyItems("TForm69", "ListBox25", O, team, false, false);
                ShowModal("TForm69");
            });
        });
    }
    {
        const char* times[] = {"MaskEdit62", "MaskEdit63"};
        series("y", {25, 26}, [&](int i) {
            const char* time = times[i];
            return Row([=] {
                // Tags 4 and 5 continue the numbering the visit record begins with 2 and 3 in the
                // same form.
                SetTag("TForm35", 4 + i);
                CopyText("TForm35", "MaskEdit2", O, time);
                ShowModal("TForm35");
            });
        });
    }
    add("y", {27}, [O] {
        CopyText("TForm67", "Edit86", O, "Edit86");
        // Only the chosen index is copied, so both forms must keep these lists in the same order.
        CopyItemIndex("TForm67", "ComboBox101", O, "ComboBox101");
        CopyItemIndex("TForm67", "ComboBox104", O, "ComboBox104");
        CopyChecked("TForm67", "CheckBox77", O, "CheckBox77");
        ShowModal("TForm67");
    });

    // Preoperative epicrisis, holder TForm65: only its date is edited here.
    add("z", {1}, Date(43));
    // Numbers 0 to 35 are entered as known links that do nothing, except three: 1 keeps the date
    // row just added, which the loop would otherwise overwrite, while 12 and 14 stay out of the
    // table and count as unlisted.
    for (int n = 0; n <= 35; ++n)
        if (n != 1 && n != 12 && n != 14) t[{"z", n}] = Nothing();

    // Postoperative complications, holder TForm65: every link shows the form
    // itself on its complications page, back at the link's section after.
    for (int n = 1; n <= 11; ++n)
        t[{"п", n}] = [n] {
            // The form is tested at the click, since the table may be built before it exists. The
            // anchor is worked out then too, from the row's own copy of n.
            if (Form65) Form65->ShowComplicationsEditor(ComplicationLinkAnchor(n));
        };

    return t;
}

const std::map<Key, Row>& Table() {
    // Built on the first call and kept until the program ends, so the rows and iterators handed
    // out stay valid. Being const, it cannot be changed through this function.
    static const std::map<Key, Row> table = BuildTable();
    return table;
}

// Nine digits at most keep the number within 999999999, which fits a 32-bit int, so the later
// StrToInt cannot overflow. Signs, spaces and an empty string are refused; leading zeros pass.
bool IsDecimal(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// Reads the command from the last part of a link: "about:я^3^" is cut after the colon to "я^3^"
// and gives code "я" and number 3. Valid speaks of the form only; whether the table has such a row
// is for IsListedCommand to say.
TCommandLink ParseCommandLink(const std::string& url) {
    // The command is whatever follows the last slash, backslash or colon, so a path or scheme in
    // front of it does not matter. Without any of these the whole string is taken.
    const std::size_t cut = url.find_last_of("\\/:");
    const std::string file = cut == std::string::npos ? url : url.substr(cut + 1);
    TCommandLink link;
    if (file.empty()) return link;
    sys::TStringList fields;
    common::SplitString("^", file, fields);
    // Both fields must be closed by "^": "я^3" is no command.
    if (fields.Count() != 2 || file.back() != '^' || !IsDecimal(fields[1])) return link;
    link.valid = true;
    link.code = fields[0];
    // Cannot meet a non-number: IsDecimal has already passed this field.
    link.number = sys::StrToInt(fields[1]);
    return link;
}

// True also for rows that do nothing, so it tells a known link from an unknown one, not whether an
// editor will open.
bool IsListedCommand(const std::string& code, int number) {
    return Table().count({code, number}) > 0;
}

// Comes in the map's order: by the code's bytes, then by number.
std::vector<std::pair<std::string, int>> ListedCommands() {
    std::vector<std::pair<std::string, int>> all;
    for (const auto& [key, row] : Table()) all.push_back(key);
    return all;
}

// An unlisted command is ignored without a message. What a row throws goes on to the caller.
void PerformCommand(const std::string& code, int number) {
    const auto it = Table().find({code, number});
    if (it != Table().end()) it->second();
}

// Replaces the record of the selected entry with that of the entry before it, then brings the
// visit form and the edit page up to date.
void CopyPreviousVisit() {
    const int e = SelectedEntryIndex;
    // The first entry of its year and kind has none before it.
    if (e <= 0 || Form110 == nullptr) return;
    // Year, kind and index together name a record file; kind and index are taken once here, before
    // the click handlers below run.
    const int t = Form110->ComboBox2.ItemIndex();
    sys::TStringList record;
    // With e = 3 the record of entry 2 is read and written over that of entry 3. The whole record
    // is replaced, nothing of the old one is merged in.
    record.LoadFromFile(EntryRecordPath(SelectedYearText, t, EntryAt(SelectedYearText, t, e - 1)));
    record.SaveToFile(EntryRecordPath(SelectedYearText, t, EntryAt(SelectedYearText, t, e)));
    // Follows the save, so that whatever the handler reads of this entry is already the copied
    // record.
    Form110->ListBox1.SetItemIndex(e);
    Form110->ListBox1Click();
    Form110->ToolButton159Click();
    // The page is written after the form's handlers have run and before the return to it, so the
    // doctor comes back to the copied values.
    WriteVisitEditPage();
    ReturnToEditPage(-1);
}

}  // namespace wardbook
