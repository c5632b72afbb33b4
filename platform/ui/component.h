// The roots of the headless control model: components with a Name and a
// Tag, controls with a place on a form, containers, the list of items that a
// control shows, fonts, and the observer through which a real host follows
// every change.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/string_list.h"

namespace ui {

class TComponent;
class TControl;
class TWinControl;
class TForm;

using TNotifyEvent = std::function<void()>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Mouse release over a control: button and client coordinates.
using TMouseEvent = std::function<void(TMouseButton button, int x, int y)>;
// Key events carry the virtual key code (letters and digits: their upper-case
// ASCII code, VK_RETURN 13, VK_ESCAPE 27, VK_BACK 8, VK_DELETE 46 ...).
using TKeyEvent = std::function<void(int key)>;
constexpr int VK_BACK = 8, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_DELETE = 46;

// Colours as the class library kept them: 0x00BBGGRR, system colours with the
// high byte set (so they are negative as int).
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF, clBlue = 0xFF0000,
                 clNavy = 0x800000, clGreen = 0x008000;
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);
constexpr TColor clWindow = static_cast<TColor>(0xFF000005u);
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000Fu);

constexpr int ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, RUSSIAN_CHARSET = 204;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // an or of TFontStyle bits

struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8;  // points
    TColor Color = clWindowText;
    int Charset = DEFAULT_CHARSET;
    TFontStyles Style = 0;
    // Height in pixels at 96 dpi, negative as the class library gives it.
    int Height() const;
    void SetHeight(int height);
    bool operator==(const TFont&) const = default;
};

// What a control is, for the host that shows it.
enum class ControlKind {
    Form, Edit, MaskEdit, Memo, Label, Button, SpeedButton, CheckBox, RadioButton, RadioGroup,
    GroupBox, Panel, CoolBar, Splitter, ComboBox, ListBox, CheckListBox, FileListBox,
    DirectoryListBox, TreeView, PageControl, TabSheet, ToolBar, ToolButton, MonthCalendar,
    ProgressBar, StringGrid, StatusBar, WebBrowser, Custom
};
const char* KindName(ControlKind kind);

// Set by a real host on each control it shows; every property setter calls it
// after the change. Items, nodes and panels report through their control.
struct ControlView {
    virtual ~ControlView() = default;
    virtual void Changed(TControl& control) = 0;
};

// Parent argument of control constructors: a container by pointer (`this`
// in a form) or by reference (a panel or tab sheet member).
struct ParentRef {
    TWinControl* control;
    ParentRef(TWinControl* c) : control(c) {}
    ParentRef(TWinControl& c) : control(&c) {}
};

class TComponent {
public:
    explicit TComponent(TComponent* owner = nullptr, std::string name = {});
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent();

    std::string Name;
    int Tag = 0;

    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    // Case-insensitive, as the class library's FindComponent; nullptr when absent.
    TComponent* FindComponent(const std::string& name) const;

private:
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
};

// A change of a control's item list, so the control keeps its selection,
// check marks and view in step (as the windowed list did).
struct TStringsChange {
    enum Kind { Insert, Delete, Put, Exchange, Reset } kind;
    int index = -1;
    int index2 = -1;
};

class TStringsOwner {
public:
    virtual ~TStringsOwner() = default;
    virtual void StringsChanged(const TStringsChange& change) = 0;
};

// The Items of a list or combo box, the Lines of a memo: the string list's
// operations, each reported to the owning control. Read it anywhere as a
// const sys::TStringList&; fill it through these methods (or fill a
// sys::TStringList and Assign it).
class TStrings {
public:
    explicit TStrings(TStringsOwner* owner = nullptr) : owner_(owner) {}
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const { return list_.Count(); }
    // Raise sys::EListError "List index out of bounds (%d)" outside 0..Count-1.
    const std::string& operator[](int index) const { return list_[index]; }
    const std::string& Strings(int index) const { return list_[index]; }
    void SetString(int index, const std::string& s);

    int Add(const std::string& s);
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear();
    void Exchange(int a, int b);
    void Move(int from, int to);
    void Assign(const sys::TStringList& other);
    void Assign(const TStrings& other) { Assign(other.list_); }
    void AddStrings(const sys::TStringList& other);
    void AddStrings(const TStrings& other) { AddStrings(other.list_); }

    int IndexOf(const std::string& s) const { return list_.IndexOf(s); }
    std::string Text() const { return list_.Text(); }
    void SetText(const std::string& text);
    std::string CommaText() const { return list_.CommaText(); }
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const { list_.SaveToFile(path); }

    bool Sorted() const { return list_.Sorted(); }
    void SetSorted(bool on);

    const sys::TStringList& List() const { return list_; }
    operator const sys::TStringList&() const { return list_; }
    std::vector<std::string>::const_iterator begin() const { return list_.begin(); }
    std::vector<std::string>::const_iterator end() const { return list_.end(); }

private:
    void Notify(TStringsChange::Kind kind, int index = -1, int index2 = -1);
    sys::TStringList list_;
    TStringsOwner* owner_;
};

class TControl : public TComponent {
public:
    TControl(ControlKind kind, ParentRef parent, const char* name, TAlign align = alNone,
             int size = 0);
    ~TControl() override;

    ControlKind Kind() const { return kind_; }
    TWinControl* Parent() const { return parent_; }
    // The form this control sits on (itself for a form).
    TForm* ParentForm() const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool on);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Visible and enabled together with every container up to the form: what
    // the user can reach.
    bool Reachable() const;

    // The caption of labels, buttons, boxes, panels, tabs and forms.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    TFont& Font() { return font_; }
    const TFont& GetFont() const { return font_; }
    void SetFont(const TFont& font);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseUp;

    // Runs OnClick directly (an exception goes to the caller, as in the class
    // library); buttons and tool buttons add their own behaviour.
    virtual void Click();
    void DblClick();

    // The user's actions: each runs the events a real click would, through
    // the dispatcher. They do nothing (and return false) while the control
    // cannot be reached.
    virtual bool UserClick();
    virtual bool UserDblClick();
    bool UserMouseUp(TMouseButton button, int x = 0, int y = 0);

    // Host side.
    ControlView* View = nullptr;
    void Changed();

protected:
    std::string caption_;

private:
    ControlKind kind_;
    TWinControl* parent_ = nullptr;
    TAlign align_ = alNone;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string hint_;
    TFont font_;
    friend class TForm;
    friend class TWinControl;
};

class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;

    // Children in creation order.
    const std::vector<TControl*>& Controls() const { return controls_; }
    int ControlCount() const { return static_cast<int>(controls_.size()); }

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    bool UserKeyUp(int key);

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};

// Runs a user event through the dispatcher: an exception is shown in a message
// box and the program goes on (declared here, defined with the application).
void Dispatch(const std::function<void()>& handler);

}  // namespace ui
