// What every field editor shares: reaching the holder forms' controls by
// name, copying a holder value into an editor before it is shown, and the
// end of an insert (the holder's save button, the edit page written again,
// the workspace browser back at the field's anchor).
//
// Holders and editors are reached by their class and control names because
// the slot tables name them so and many of those forms are still empty
// shells: a form with no controls at all is one whose unit has not been
// written yet, and every step that names one of its controls is skipped. A
// form that has controls but lacks the one named is a fault in the table and
// raises.
#pragma once

#include <string>

#include "platform/text/text.h"
#include "platform/ui/ui.h"

namespace wardbook {

// ---------------------------------------------------------------- forms and controls by name

// The program's form of that class; nullptr when none was created.
ui::TForm* ProgramForm(const std::string& className);
// The form, raising sys::Exception when it was not created.
ui::TForm& RequireForm(const std::string& className);
// False for a form that is still an empty shell.
bool FormBuilt(const ui::TForm& form);

// The component Name of form ClassName (controls, actions, dialogs); nullptr
// when the form is missing or not built yet. Raises sys::Exception when a
// built form has no such component.
ui::TComponent* NamedComponent(const std::string& className, const std::string& name);

[[noreturn]] void ThrowWrongKind(const std::string& className, const std::string& name);

// The same, as the class the caller works with; raises sys::Exception when
// the component is of another class.
template <class T>
T* Named(const std::string& className, const std::string& name) {
    ui::TComponent* c = NamedComponent(className, name);
    if (c == nullptr) return nullptr;
    T* typed = dynamic_cast<T*>(c);
    if (typed == nullptr) ThrowWrongKind(className, name);
    return typed;
}

// Values of controls of any of the kinds the tables name: edits and mask
// edits, memos (lines joined with CR LF), combo boxes (their text), labels
// and boxes (their caption).
std::string TextOf(ui::TComponent& c);
void SetTextOf(ui::TComponent& c, const std::string& text);

// Runs a control's click handler or an action (what a holder's "runs its
// ComboBox1 click handler" means); nothing for a form not built yet.
void RunClick(const std::string& className, const std::string& name);
void RunAction(const std::string& className, const std::string& name);

// ---------------------------------------------------------------- copy-in (opening)

// Editor control := holder control. Each does nothing when either form is
// not built yet.
void CopyText(const std::string& editor, const std::string& editorCtl, const std::string& holder,
              const std::string& holderCtl);
void CopyItemIndex(const std::string& editor, const std::string& editorCtl,
                   const std::string& holder, const std::string& holderCtl);
// The editor's choice back into the holder's list, by index, only when the
// editor has one: a holder value that is no item (a stored "A(II)") shows
// as no choice in the editor and must stay as it is.
void CopyChoice(const std::string& holder, const std::string& holderCtl, const std::string& editor,
                const std::string& editorCtl);
// The items; with withIndex also the item index, with withChecks every
// item's check mark (check-list boxes).
void CopyItems(const std::string& editor, const std::string& editorCtl, const std::string& holder,
               const std::string& holderCtl, bool withIndex, bool withChecks);
// Check marks only, item by item for the items both lists have.
void CopyChecks(const std::string& editor, const std::string& editorCtl, const std::string& holder,
                const std::string& holderCtl);
// Check box := check box.
void CopyChecked(const std::string& editor, const std::string& editorCtl,
                 const std::string& holder, const std::string& holderCtl);

// ---------------------------------------------------------------- the end of an insert

// The edit writer an insert runs after the holder's save button.
enum class TEditWriter { None, Visit, Operation, PreopEpicrisis };

// One row of an editor's slot table: the holder control the value goes to,
// and what follows the write. Without a trigger the form is on screen (a
// holder shown by itself or another editor) and only its control is filled.
struct TInsertTarget {
    const char* form = nullptr;  // nullptr: a slot the editor does not list
    const char* control = nullptr;
    const char* trigger = nullptr;  // the holder's SaveTrigger button
    TEditWriter writer = TEditWriter::None;
    int anchor = -1;  // cont<K> of the edit page, -1 for its top
};

// <ProgramFolder>\Base\sh_all\tmp_1.htm, with "#cont<K>" for anchor K >= 0.
std::string EditPageUrl(int anchor);
// Fires the holder's SaveTrigger (its click handler, not a user click), runs
// the writer and sends the workspace browser back to the edit page; nothing
// for a row without a trigger. Faults of the save go to the caller, so the
// editor stays open.
void FinishInsert(const TInsertTarget& target);
// The workspace browser to the edit page at the anchor.
void ReturnToEditPage(int anchor);
// Whether the document workspace is on screen.
bool WorkspaceVisible();

}  // namespace wardbook
