#include "platform/ui/component.h"

#include <algorithm>
#include <cmath>

#include "platform/text/text.h"
#include "platform/ui/forms.h"

namespace ui {

// ---------------------------------------------------------------- TFont

int TFont::Height() const {
    return -static_cast<int>(std::lround(Size * 96.0 / 72.0));
}

void TFont::SetHeight(int height) {
    Size = static_cast<int>(std::lround(std::abs(height) * 72.0 / 96.0));
}

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Form: return "TForm";
        case ControlKind::Edit: return "TEdit";
        case ControlKind::MaskEdit: return "TMaskEdit";
        case ControlKind::Memo: return "TMemo";
        case ControlKind::Label: return "TLabel";
        case ControlKind::Button: return "TButton";
        case ControlKind::SpeedButton: return "TSpeedButton";
        case ControlKind::CheckBox: return "TCheckBox";
        case ControlKind::RadioButton: return "TRadioButton";
        case ControlKind::RadioGroup: return "TRadioGroup";
        case ControlKind::GroupBox: return "TGroupBox";
        case ControlKind::Panel: return "TPanel";
        case ControlKind::CoolBar: return "TCoolBar";
        case ControlKind::Splitter: return "TSplitter";
        case ControlKind::ComboBox: return "TComboBox";
        case ControlKind::ListBox: return "TListBox";
        case ControlKind::CheckListBox: return "TCheckListBox";
        case ControlKind::FileListBox: return "TFileListBox";
        case ControlKind::DirectoryListBox: return "TDirectoryListBox";
        case ControlKind::TreeView: return "TTreeView";
        case ControlKind::PageControl: return "TPageControl";
        case ControlKind::TabSheet: return "TTabSheet";
        case ControlKind::ToolBar: return "TToolBar";
        case ControlKind::ToolButton: return "TToolButton";
        case ControlKind::MonthCalendar: return "TMonthCalendar";
        case ControlKind::ProgressBar: return "TProgressBar";
        case ControlKind::StringGrid: return "TStringGrid";
        case ControlKind::StatusBar: return "TStatusBar";
        case ControlKind::WebBrowser: return "TWebBrowser";
        case ControlKind::Custom: return "TCustomControl";
    }
    return "TControl";
}

// ---------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* owner, std::string name) : Name(std::move(name)), owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    if (owner_) {
        auto& v = owner_->components_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    // Members die before their owner; anything still listed is no longer ours.
    for (TComponent* c : components_) c->owner_ = nullptr;
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    for (TComponent* c : components_)
        if (sys::AnsiSameText(c->Name, name)) return c;
    return nullptr;
}

// ---------------------------------------------------------------- TStrings

void TStrings::Notify(TStringsChange::Kind kind, int index, int index2) {
    if (owner_) owner_->StringsChanged(TStringsChange{kind, index, index2});
}

void TStrings::SetString(int index, const std::string& s) {
    list_.SetString(index, s);
    Notify(TStringsChange::Put, index);
}

int TStrings::Add(const std::string& s) {
    int before = list_.Count();
    int index = list_.Add(s);
    if (list_.Count() != before) Notify(TStringsChange::Insert, index);
    return index;
}

void TStrings::Insert(int index, const std::string& s) {
    int before = list_.Count();
    list_.Insert(index, s);
    if (list_.Count() != before) Notify(TStringsChange::Insert, index);
}

void TStrings::Delete(int index) {
    list_.Delete(index);
    Notify(TStringsChange::Delete, index);
}

void TStrings::Clear() {
    list_.Clear();
    Notify(TStringsChange::Reset);
}

void TStrings::Exchange(int a, int b) {
    list_.Exchange(a, b);
    Notify(TStringsChange::Exchange, a, b);
}

void TStrings::Move(int from, int to) {
    // As the windowed lists did it: a delete and an insert.
    if (from == to) {
        (void)list_[from];
        return;
    }
    std::string s = list_[from];
    (void)list_[to];
    list_.Delete(from);
    Notify(TStringsChange::Delete, from);
    list_.Insert(to, s);
    Notify(TStringsChange::Insert, to);
}

void TStrings::Assign(const sys::TStringList& other) {
    if (&other == &list_) return;
    list_.Clear();
    for (const std::string& s : other) list_.Add(s);
    Notify(TStringsChange::Reset);
}

void TStrings::AddStrings(const sys::TStringList& other) {
    std::vector<std::string> items(other.begin(), other.end());
    for (const std::string& s : items) Add(s);
}

void TStrings::SetText(const std::string& text) {
    list_.SetText(text);
    Notify(TStringsChange::Reset);
}

void TStrings::LoadFromFile(const std::string& path) {
    list_.LoadFromFile(path);
    Notify(TStringsChange::Reset);
}

void TStrings::SetSorted(bool on) {
    if (on == list_.Sorted()) return;
    list_.SetSorted(on);
    if (on) Notify(TStringsChange::Reset);
}

// ---------------------------------------------------------------- TControl

namespace {
TForm* FormOf(TWinControl* parent) {
    return parent ? parent->ParentForm() : nullptr;
}
}  // namespace

TControl::TControl(ControlKind kind, ParentRef parent, const char* name, TAlign align, int size)
    : TComponent(FormOf(parent.control), name ? name : ""),
      kind_(kind),
      parent_(parent.control),
      align_(align) {
    if (align == alLeft || align == alRight) width_ = size;
    if (align == alTop || align == alBottom) height_ = size;
    if (parent_) parent_->controls_.push_back(this);
}

TControl::~TControl() {
    if (parent_) {
        auto& v = parent_->controls_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

TForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c) {
        if (c->kind_ == ControlKind::Form)
            return static_cast<TForm*>(const_cast<TControl*>(c));
        c = c->parent_;
    }
    return nullptr;
}

void TControl::Changed() {
    if (View) View->Changed(*this);
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    Changed();
}
void TControl::SetLeft(int v) {
    left_ = v;
    Changed();
}
void TControl::SetTop(int v) {
    top_ = v;
    Changed();
}
void TControl::SetWidth(int v) {
    width_ = v;
    Changed();
}
void TControl::SetHeight(int v) {
    height_ = v;
    Changed();
}
void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed();
}

void TControl::SetVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    Changed();
}

void TControl::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Changed();
}

bool TControl::Reachable() const {
    for (const TControl* c = this; c; c = c->parent_) {
        if (!c->enabled_) return false;
        // A form that is not on screen still lets tests reach its controls:
        // holder forms are never shown, yet their buttons are pressed.
        if (c->kind_ != ControlKind::Form && !c->visible_) return false;
    }
    return true;
}

void TControl::SetCaption(const std::string& caption) {
    caption_ = caption;
    Changed();
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    Changed();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    Changed();
}

void TControl::Click() {
    if (OnClick) OnClick();
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick();
}

bool TControl::UserClick() {
    if (!Reachable()) return false;
    Dispatch([this] { Click(); });
    return true;
}

bool TControl::UserDblClick() {
    if (!Reachable()) return false;
    // The first press clicks; the second one is the double click.
    Dispatch([this] { Click(); });
    Dispatch([this] { DblClick(); });
    return true;
}

bool TControl::UserMouseUp(TMouseButton button, int x, int y) {
    if (!Reachable()) return false;
    Dispatch([this, button, x, y] {
        if (OnMouseUp) OnMouseUp(button, x, y);
    });
    return true;
}

// ---------------------------------------------------------------- TWinControl

TWinControl::~TWinControl() {
    // Children declared after their container die first; any left behind
    // must not point back at us.
    for (TControl* c : controls_) c->parent_ = nullptr;
}

bool TWinControl::UserKeyUp(int key) {
    if (!Reachable()) return false;
    Dispatch([this, key] {
        if (OnKeyUp) OnKeyUp(key);
    });
    return true;
}

}  // namespace ui
