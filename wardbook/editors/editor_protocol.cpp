#include "wardbook/editors/editor_protocol.h"

#include <algorithm>

#include "common/folders.h"
#include "wardbook/pages/operation_pages.h"
#include "wardbook/pages/preop_epicrisis_pages.h"
#include "wardbook/pages/visit_pages.h"
#include "wardbook/shell/workspace_form.h"

namespace wardbook {

ui::TForm* ProgramForm(const std::string& className) {
    return ui::Application->FindForm(className);
}

ui::TForm& RequireForm(const std::string& className) {
    ui::TForm* form = ProgramForm(className);
    if (form == nullptr) throw sys::Exception("Окно " + className + " не найдено");
    return *form;
}

bool FormBuilt(const ui::TForm& form) { return form.ComponentCount() > 0; }

ui::TComponent* NamedComponent(const std::string& className, const std::string& name) {
    ui::TForm* form = ProgramForm(className);
    if (form == nullptr || !FormBuilt(*form)) return nullptr;
    ui::TComponent* c = form->FindComponent(name);
    if (c == nullptr) throw sys::Exception("В окне " + className + " нет элемента " + name);
    return c;
}

void ThrowWrongKind(const std::string& className, const std::string& name) {
    throw sys::Exception("Элемент " + className + "." + name + " не того вида, что нужен этому шагу");
}

std::string TextOf(ui::TComponent& c) {
    if (auto* edit = dynamic_cast<ui::TEdit*>(&c)) return edit->Text();
    if (auto* memo = dynamic_cast<ui::TMemo*>(&c)) return memo->Text();
    if (auto* combo = dynamic_cast<ui::TComboBox*>(&c)) return combo->Text();
    if (auto* control = dynamic_cast<ui::TControl*>(&c)) return control->Caption();
    ThrowWrongKind(c.Owner() ? c.Owner()->Name : std::string(), c.Name);
}

void SetTextOf(ui::TComponent& c, const std::string& text) {
    if (auto* edit = dynamic_cast<ui::TEdit*>(&c)) return edit->SetText(text);
    if (auto* memo = dynamic_cast<ui::TMemo*>(&c)) return memo->SetText(text);
    if (auto* combo = dynamic_cast<ui::TComboBox*>(&c)) return combo->SetText(text);
    if (auto* control = dynamic_cast<ui::TControl*>(&c)) return control->SetCaption(text);
    ThrowWrongKind(c.Owner() ? c.Owner()->Name : std::string(), c.Name);
}

void RunClick(const std::string& className, const std::string& name) {
    if (auto* control = Named<ui::TControl>(className, name)) control->Click();
}

void RunAction(const std::string& className, const std::string& name) {
    if (auto* action = Named<ui::TAction>(className, name)) action->Execute();
}

void CopyText(const std::string& editor, const std::string& editorCtl, const std::string& holder,
              const std::string& holderCtl) {
    ui::TComponent* to = NamedComponent(editor, editorCtl);
    ui::TComponent* from = NamedComponent(holder, holderCtl);
    if (to && from) SetTextOf(*to, TextOf(*from));
}

void CopyItemIndex(const std::string& editor, const std::string& editorCtl,
                   const std::string& holder, const std::string& holderCtl) {
    auto* to = Named<ui::TCustomListControl>(editor, editorCtl);
    auto* from = Named<ui::TCustomListControl>(holder, holderCtl);
    if (to && from) to->SetItemIndex(from->ItemIndex());
}

void CopyChoice(const std::string& holder, const std::string& holderCtl, const std::string& editor,
                const std::string& editorCtl) {
    auto* to = Named<ui::TCustomListControl>(holder, holderCtl);
    auto* from = Named<ui::TCustomListControl>(editor, editorCtl);
    if (to && from && from->ItemIndex() >= 0) to->SetItemIndex(from->ItemIndex());
}

void CopyItems(const std::string& editor, const std::string& editorCtl, const std::string& holder,
               const std::string& holderCtl, bool withIndex, bool withChecks) {
    auto* to = Named<ui::TCustomListControl>(editor, editorCtl);
    auto* from = Named<ui::TCustomListControl>(holder, holderCtl);
    if (!to || !from) return;
    to->Items().Assign(from->Items());
    if (withChecks) CopyChecks(editor, editorCtl, holder, holderCtl);
    if (withIndex) to->SetItemIndex(from->ItemIndex());
}

void CopyChecks(const std::string& editor, const std::string& editorCtl, const std::string& holder,
                const std::string& holderCtl) {
    auto* to = Named<ui::TCheckListBox>(editor, editorCtl);
    auto* from = Named<ui::TCheckListBox>(holder, holderCtl);
    if (!to || !from) return;
    const int n = std::min(to->Count(), from->Count());
    for (int i = 0; i < n; ++i) to->SetChecked(i, from->Checked(i));
}

void CopyChecked(const std::string& editor, const std::string& editorCtl,
                 const std::string& holder, const std::string& holderCtl) {
    auto* to = Named<ui::TCheckBox>(editor, editorCtl);
    auto* from = Named<ui::TCheckBox>(holder, holderCtl);
    if (to && from) to->SetChecked(from->Checked());
}

std::string EditPageUrl(int anchor) {
    std::string url = common::ProgramFolder() + "\\Base\\sh_all\\tmp_1.htm";
    if (anchor >= 0) url += "#cont" + sys::IntToStr(anchor);
    return url;
}

void ReturnToEditPage(int anchor) {
    if (Form4 != nullptr) Form4->WebBrowser1.Navigate(EditPageUrl(anchor));
}

bool WorkspaceVisible() { return Form4 != nullptr && Form4->Visible(); }

namespace {

void RunWriter(TEditWriter writer) {
    switch (writer) {
        case TEditWriter::None: break;
        case TEditWriter::Visit: WriteVisitEditPage(); break;
        case TEditWriter::Operation: WriteOperationEditPage(); break;
        case TEditWriter::PreopEpicrisis: WritePreopEpicrisisEditPage(); break;
    }
}

}  // namespace

void FinishInsert(const TInsertTarget& target) {
    if (target.form == nullptr || target.trigger == nullptr) return;
    RunClick(target.form, target.trigger);
    RunWriter(target.writer);
    ReturnToEditPage(target.anchor);
}

}  // namespace wardbook
