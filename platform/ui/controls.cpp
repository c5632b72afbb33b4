// Edits, memos, buttons, boxes, containers, pages, bars and the other
// single-valued controls.
#include <algorithm>
#include <cmath>

#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/forms.h"

namespace ui {

namespace {
// Shared by the grid's cells and the status bar's panels. Because it never returns, callers can
// index straight after the check; index 7 gives "List index out of bounds (7)".
[[noreturn]] void IndexError(int index) {
    throw sys::EListError("List index out of bounds (" + std::to_string(index) + ")");
}
}  // namespace

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(ControlKind kind, ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(kind, parent, name, align, size) {}

// Stores the text and tells the view, but runs no OnChange. SetText adds the event on top of this
// step.
void TEdit::StoreText(const std::string& text) {
    text_ = text;
    Changed();
}

// The new text is stored before OnChange runs, so the handler reads it through Text(). A handler
// that sets the same text again ends at the comparison instead of recursing.
void TEdit::SetText(const std::string& text) {
    // MaxLength limits typing only, as in the class library.
    if (text == text_) return;
    StoreText(text);
    if (OnChange) OnChange();
}

bool TEdit::UserSetText(const std::string& text) {
    if (!Reachable() || ReadOnly) return false;
    std::string t = text;
    // The limit counts bytes: with MaxLength 5, "abcdefg" becomes "abcde". A MaxLength of 0 skips
    // the cut.
    if (MaxLength > 0 && static_cast<int>(t.size()) > MaxLength) t.resize(MaxLength);
    // SetText is virtual, so a derived edit applies its own rules to the user's text as well. The
    // result is true even when the text was already the same and no event ran.
    Dispatch([this, t] { SetText(t); });
    return true;
}

// Reachable and ReadOnly are checked once, before the first character. Each character then passes
// through two separate dispatches, first the text change and then the key event.
bool TEdit::UserType(const std::string& chars) {
    if (!Reachable() || ReadOnly) return false;
    for (char c : chars) {
        // Tested for each character, so typing stops where the limit is met: "abc" typed into "12"
        // with MaxLength 4 gives "12ab", and "c" produces no events.
        if (MaxLength > 0 && static_cast<int>(text_.size()) >= MaxLength) break;
        // Built anew from the current text each time, because an OnChange handler may have altered
        // it after the previous character.
        std::string t = Typed(c);
        Dispatch([this, t] { SetText(t); });
        unsigned char u = static_cast<unsigned char>(sys::AnsiUpperChar(c));
        // Key codes are the upper-case ASCII ones, so 'a' is reported as 65. Bytes from 128 up
        // have no such code and are reported as 0.
        int key = (u < 128) ? u : 0;
        // A dispatch of its own, so that an exception in OnChange, which the first dispatch
        // handles, does not suppress OnKeyUp.
        Dispatch([this, key] {
            if (OnKeyUp) OnKeyUp(key);
        });
    }
    return true;
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::Memo, parent, name, align, size), lines_(this) {}

// Called by lines_ after a change. It serves both direct edits through Lines() and the refill
// inside SetText; quiet_ tells the two apart, so that the refill leaves the event and the trailing
// break to SetText.
void TMemo::StringsChanged(const TStringsChange&) {
    // The flag belongs to the text last given to SetText. Once code edits the lines directly, the
    // text is again just the joined lines. This must come before the clamping below, which
    // measures Text().
    if (!quiet_) endsWithBreak_ = false;
    if (selStart_ + selLength_ > 0) {  // (joining the lines only when it matters)
        // Pulls the selection back inside the shorter text. With start 8 and length 4 over a text
        // now 10 bytes long, the start stays and the length becomes 2; over a text of 5 bytes they
        // become 5 and 0.
        int len = static_cast<int>(Text().size());
        if (selStart_ > len) selStart_ = len;
        if (selStart_ + selLength_ > len) selLength_ = len - selStart_;
    }
    Changed();
    if (!quiet_ && OnChange) OnChange();
}

// Breaks stand between lines, not after the last one, so "a" and "b" give 4 bytes. With
// endsWithBreak_ set there is one more CR LF, making 6.
std::string TMemo::Text() const {
    std::string out;
    for (int i = 0; i < lines_.Count(); ++i) {
        if (i) out += "\r\n";
        out += lines_[i];
    }
    if (endsWithBreak_) out += "\r\n";
    return out;
}

// Parses first and compares with the present lines, so an equal text fires nothing. When the lines
// differ, they are refilled with quiet_ set, and OnChange runs once at the end, after the break
// flag and the selection have been settled.
void TMemo::SetText(const std::string& text) {
    sys::TStringList parsed;
    for (const std::string& line : sys::SplitLines(text)) parsed.Add(line);
    // A Return typed at the end of the text: the lines are the same, the
    // text is not (a window that is given back these lines alone would take
    // the new line away again).
    const bool endsWithBreak = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    if (parsed.Items() == lines_.List().Items()) {
        if (endsWithBreak == endsWithBreak_) return;
        endsWithBreak_ = endsWithBreak;
        Changed();
        if (OnChange) OnChange();
        return;
    }
    quiet_ = true;
    try {
        lines_.Assign(parsed);
    } catch (...) {
        // Without this reset a failed Assign would leave quiet_ set, and later edits of the lines
        // would no longer fire OnChange.
        quiet_ = false;
        throw;
    }
    quiet_ = false;
    endsWithBreak_ = endsWithBreak;
    selStart_ = selLength_ = 0;
    if (OnChange) OnChange();
}

bool TMemo::UserSetText(const std::string& text) {
    if (!Reachable() || ReadOnly) return false;
    Dispatch([this, text] { SetText(text); });
    return true;
}

// Clamps to 0 .. text length and drops the selected range, so a caller that wants a range sets the
// start first and the length after it.
void TMemo::SetSelStart(int pos) {
    int len = static_cast<int>(Text().size());
    selStart_ = pos < 0 ? 0 : (pos > len ? len : pos);
    selLength_ = 0;
    Changed();
}

// The length is cut at the end of the text: with 10 bytes and start 7, asking for 5 gives 3. A
// negative length counts as 0.
void TMemo::SetSelLength(int n) {
    int len = static_cast<int>(Text().size());
    if (n < 0) n = 0;
    if (selStart_ + n > len) n = len - selStart_;
    selLength_ = n;
    Changed();
}

// Offsets count each line break as two bytes. For the lines "ab" and "cd", start 1 and length 4
// select "b", CR, LF and "c".
std::string TMemo::SelText() const {
    return Text().substr(selStart_, selLength_);
}

void TMemo::SelectAll() {
    selStart_ = 0;
    selLength_ = static_cast<int>(Text().size());
    Changed();
}

void TMemo::ClearSelection() {
    std::string t = Text();
    // Remembered because SetText moves the selection to 0 when it replaces the lines; the caret
    // should stay where the removed range began.
    int start = selStart_;
    t.erase(selStart_, selLength_);
    SetText(t);
    selStart_ = start;
}

void TMemo::CopyToClipboard() const {
    // With nothing selected the clipboard keeps what it holds, rather than being emptied.
    if (selLength_ > 0) CurrentHost().SetClipboardText(SelText());
}

void TMemo::PasteFromClipboard() {
    std::string clip = CurrentHost().ClipboardText();
    std::string t = Text();
    t.replace(selStart_, selLength_, clip);
    // Worked out before SetText, which resets the selection when the lines change. With start 2
    // and 3 bytes pasted, the caret goes to 5. An empty selection makes the replace a plain
    // insertion.
    int caret = selStart_ + static_cast<int>(clip.size());
    SetText(t);
    selStart_ = caret;
    selLength_ = 0;
}

// ---------------------------------------------------------------- labels, buttons, boxes

TLabel::TLabel(ParentRef parent, const char* name, const std::string& caption, TAlign align,
               int size)
    : TControl(ControlKind::Label, parent, name, align, size) {
    // The base constructor takes no caption, so it is written to the field directly, without the
    // report that a property setter makes.
    caption_ = caption;
}

TButton::TButton(ParentRef parent, const char* name, const std::string& caption, TAlign align,
                 int size)
    : TWinControl(ControlKind::Button, parent, name, align, size) {
    caption_ = caption;
}

TButton::~TButton() {
    // Takes the button off the action's client list, so that the action does not keep a pointer to
    // a destroyed button.
    if (action_) action_->RemoveClient(this);
}

// Leaves the old action before joining the new one, so the button is a client of one action at a
// time. Passing null only detaches.
void TButton::SetAction(TAction* action) {
    if (action_) action_->RemoveClient(this);
    action_ = action;
    if (action_) action_->AddClient(this);
}

void TButton::Click() {
    // The form's result is set before the handler runs, so OnClick can still change it, for
    // instance back to mrNone. The action is executed only when there is no OnClick.
    if (ModalResult != mrNone) {
        if (TForm* f = ParentForm()) f->ModalResult = ModalResult;
    }
    if (OnClick)
        OnClick();
    else if (action_)
        action_->Execute();
}

TSpeedButton::TSpeedButton(ParentRef parent, const char* name, const std::string& caption,
                           TAlign align, int size)
    : TControl(ControlKind::SpeedButton, parent, name, align, size) {
    caption_ = caption;
}

// An ungrouped button can't go down, since the request is turned into "up". A grouped button that
// is down ignores a release unless AllowAllUp is set, which keeps one of the group down.
void TSpeedButton::SetDown(bool on) {
    if (GroupIndex == 0) on = false;
    if (on == down_) return;
    if (!on && !AllowAllUp) return;
    down_ = on;
    if (on && Parent())
        for (TControl* c : Parent()->Controls())
            if (c != this && c->Kind() == ControlKind::SpeedButton) {
                // The cast relies on the Kind test above. The field is cleared directly because
                // the other button's SetDown(false) would refuse without its AllowAllUp.
                auto* other = static_cast<TSpeedButton*>(c);
                if (other->GroupIndex == GroupIndex && other->down_) {
                    other->down_ = false;
                    other->Changed();
                }
            }
    Changed();
}

bool TSpeedButton::UserClick() {
    if (!Reachable()) return false;
    Dispatch([this] {
        // Clicking a button that is already down asks for its release, which SetDown may refuse.
        // OnClick runs either way.
        if (GroupIndex != 0) SetDown(!down_);
        Click();
    });
    return true;
}

TCheckBox::TCheckBox(ParentRef parent, const char* name, const std::string& caption, TAlign align,
                     int size)
    : TWinControl(ControlKind::CheckBox, parent, name, align, size) {
    caption_ = caption;
}

void TCheckBox::SetChecked(bool on) {
    if (checked_ == on) return;
    checked_ = on;
    Changed();
}

bool TCheckBox::UserClick() {
    if (!Reachable()) return false;
    Dispatch([this] {
        // The mark flips before Click, so OnClick already sees the new state.
        SetChecked(!checked_);
        Click();
    });
    return true;
}

TRadioButton::TRadioButton(ParentRef parent, const char* name, const std::string& caption,
                           TAlign align, int size)
    : TWinControl(ControlKind::RadioButton, parent, name, align, size) {
    caption_ = caption;
}

// Clears the siblings first, then sets this button, so two are not checked at once when a view is
// told. The recursive calls pass false and skip the loop, so they go one level deep.
void TRadioButton::SetChecked(bool on) {
    if (on && Parent()) {
        for (TControl* c : Parent()->Controls())
            if (c != this && c->Kind() == ControlKind::RadioButton)
                static_cast<TRadioButton*>(c)->SetChecked(false);
    }
    if (checked_ == on) return;
    checked_ = on;
    Changed();
}

bool TRadioButton::UserClick() {
    if (!Reachable()) return false;
    Dispatch([this] {
        SetChecked(true);
        Click();
    });
    return true;
}

TGroupBox::TGroupBox(ParentRef parent, const char* name, const std::string& caption, TAlign align,
                     int size)
    : TWinControl(ControlKind::GroupBox, parent, name, align, size) {
    caption_ = caption;
}

TPanel::TPanel(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::Panel, parent, name, align, size) {}

TPanel::TPanel(ParentRef parent, const char* name, const std::string& caption, TAlign align,
               int size)
    : TWinControl(ControlKind::Panel, parent, name, align, size) {
    caption_ = caption;
}

TCoolBar::TCoolBar(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::CoolBar, parent, name, align, size) {}

TSplitter::TSplitter(ParentRef parent, const char* name, TAlign align, int size)
    : TControl(ControlKind::Splitter, parent, name, align, size) {}

// ---------------------------------------------------------------- pages

TPageControl::TPageControl(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::PageControl, parent, name, align, size) {}

// Counts by kind, because a page control is an ordinary container and may hold children that are
// not sheets.
int TPageControl::PageCount() const {
    int n = 0;
    for (TControl* c : Controls())
        if (c->Kind() == ControlKind::TabSheet) ++n;
    return n;
}

TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0) return nullptr;
    int n = 0;
    // n advances only for tab sheets, since the kind test short-circuits. With the children panel,
    // sheet A, sheet B, index 1 gives sheet B.
    for (TControl* c : Controls())
        if (c->Kind() == ControlKind::TabSheet && n++ == index) return static_cast<TTabSheet*>(c);
    return nullptr;
}

void TPageControl::SetActivePageIndex(int index) {
    // -1 is accepted and means no active page. Other values outside the pages are ignored and
    // leave the current page.
    if (index < -1 || index >= PageCount()) return;
    if (active_ == index) return;
    active_ = index;
    Changed();
}

void TPageControl::SetActivePage(TTabSheet* page) {
    SetActivePageIndex(page ? page->PageIndex() : -1);
}

bool TPageControl::UserSelectPage(int index) {
    if (!Reachable()) return false;
    TTabSheet* page = Pages(index);
    if (!page || !page->TabVisible()) return false;
    // Choosing the tab already shown succeeds without an event. The index counts hidden sheets
    // too, though a hidden one was refused above.
    if (index == active_) return true;
    Dispatch([this, index] {
        SetActivePageIndex(index);
        if (OnChange) OnChange();
    });
    return true;
}

TTabSheet::TTabSheet(TPageControl& pages, const char* name, const std::string& caption)
    : TWinControl(ControlKind::TabSheet, pages, name, alClient, 0), pages_(&pages) {
    caption_ = caption;
    // Later sheets leave the choice alone. If it had been cleared with -1, adding a sheet makes
    // page 0 active, not necessarily the new one.
    if (pages.active_ < 0) pages.active_ = 0;  // the first page shows at start
}

// Counts the sheets created before this one, by the same rule as TPageControl::Pages, so the two
// are inverse to each other.
int TTabSheet::PageIndex() const {
    int n = 0;
    for (TControl* c : pages_->Controls()) {
        if (c == this) return n;
        if (c->Kind() == ControlKind::TabSheet) ++n;
    }
    return -1;
}

void TTabSheet::SetTabVisible(bool on) {
    if (tabVisible_ == on) return;
    tabVisible_ = on;
    Changed();
    // The tab itself is drawn by the page control, so its view has to hear of the change as well
    // as the sheet's.
    pages_->Changed();
}

// ---------------------------------------------------------------- tool bars

TToolBar::TToolBar(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::ToolBar, parent, name, align, size) {}

TToolButton::TToolButton(TToolBar& bar, const char* name, const std::string& caption)
    : TControl(ControlKind::ToolButton, bar, name) {
    caption_ = caption;
}

TToolButton::TToolButton(TToolBar& bar, const char* name, TAction& action)
    : TControl(ControlKind::ToolButton, bar, name) {
    SetAction(&action);
}

TToolButton::TToolButton(TToolBar& bar, const char* name, TToolButtonStyle style)
    : TControl(ControlKind::ToolButton, bar, name), style_(style) {}

TToolButton::~TToolButton() {
    if (action_) action_->RemoveClient(this);
}

void TToolButton::SetStyle(TToolButtonStyle style) {
    style_ = style;
    Changed();
}

void TToolButton::SetDown(bool on) {
    if (on == down_) return;
    down_ = on;
    // Only a grouped check button going down affects others; other buttons just change their own
    // state.
    if (on && Grouped && style_ == tbsCheck && Parent()) {
        // The group: the run of grouped check buttons around this one.
        const auto& row = Parent()->Controls();
        auto member = [](TControl* c) {
            if (c->Kind() != ControlKind::ToolButton) return static_cast<TToolButton*>(nullptr);
            auto* b = static_cast<TToolButton*>(c);
            return b->Grouped && b->style_ == tbsCheck ? b : nullptr;
        };
        int self = static_cast<int>(std::find(row.begin(), row.end(), this) - row.begin());
        // Walks left and then right from this button, and stops at the first child that is not a
        // grouped check button. With such buttons at 2, 3, 4 and 6 and a separator at 5, pressing
        // 3 releases 2 and 4 but not 6.
        for (int step : {-1, 1})
            for (int i = self + step; i >= 0 && i < static_cast<int>(row.size()); i += step) {
                TToolButton* b = member(row[i]);
                if (!b) break;
                if (b->down_) {
                    b->down_ = false;
                    b->Changed();
                }
            }
    }
    Changed();
}

bool TToolButton::UserClick() {
    if (!Reachable()) return false;
    Dispatch([this] {
        // An ungrouped check button toggles freely. A grouped one goes down when up, but comes up
        // again only with AllowAllUp. The click follows even when the state stays.
        if (style_ == tbsCheck && (!down_ || !Grouped || AllowAllUp)) SetDown(!down_);
        Click();
    });
    return true;
}

void TToolButton::SetImageIndex(int index) {
    imageIndex_ = index;
    Changed();
}

void TToolButton::SetAction(TAction* action) {
    if (action_) action_->RemoveClient(this);
    action_ = action;
    if (action_) action_->AddClient(this);
}

void TToolButton::Click() {
    // Separators and dividers only fill space, so they run neither OnClick nor an action.
    if (style_ == tbsSeparator || style_ == tbsDivider) return;
    if (OnClick)
        OnClick();
    else if (action_)
        action_->Execute();
}

// ---------------------------------------------------------------- calendar, progress, grid, status

TMonthCalendar::TMonthCalendar(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::MonthCalendar, parent, name, align, size), date_(sys::Date()) {}

void TMonthCalendar::SetDate(sys::TDateTime date) {
    // Drops the time of day: 45000.75 is stored as 45000.
    date_ = std::floor(date);
    Changed();
}

bool TMonthCalendar::UserSelectDate(sys::TDateTime date) {
    if (!Reachable()) return false;
    Dispatch([this, date] {
        SetDate(date);
        Click();
    });
    return true;
}

TProgressBar::TProgressBar(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::ProgressBar, parent, name, align, size) {}

void TProgressBar::SetMin(int v) {
    min_ = v;
    // Keeps min_ <= max_ by moving the other bound. Setting Min to 150 on a 0..100 bar makes Max
    // 150, and SetPosition then moves the position to 150 and reports the change.
    if (max_ < min_) max_ = min_;
    SetPosition(position_);
}

void TProgressBar::SetMax(int v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    SetPosition(position_);
}

void TProgressBar::SetPosition(int v) {
    position_ = v < min_ ? min_ : (v > max_ ? max_ : v);
    Changed();
}

void TProgressBar::SetStep(int v) {
    step_ = v;
}

void TProgressBar::StepIt() {
    // Added in 64 bits so that a large step cannot overflow int. From 90 a step of 10 reaches 100
    // and stays there; the next step gives 110, past Max, and starts again at Min.
    long long next = static_cast<long long>(position_) + step_;
    if (next > max_ || next < min_) next = min_;
    position_ = static_cast<int>(next);
    Changed();
}

void TProgressBar::StepBy(int delta) {
    long long next = static_cast<long long>(position_) + delta;
    // Clamped before narrowing to int, since the 64-bit sum may not fit one.
    SetPosition(static_cast<int>(next > max_ ? max_ : (next < min_ ? min_ : next)));
}

// cells_ is sized from rows_ and cols_, which works because they are declared before it and so
// already hold their defaults of 5.
TStringGrid::TStringGrid(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::StringGrid, parent, name, align, size),
      cells_(rows_, std::vector<std::string>(cols_)) {}

void TStringGrid::SetColCount(int n) {
    if (n < 1) n = 1;
    cols_ = n;
    // Every row must stay cols_ long, as Cells checks only against cols_ and rows_. Going from 5
    // columns to 3 drops the last two cells of each row, and a selected column 4 becomes 2.
    for (auto& row : cells_) row.resize(cols_);
    if (col_ >= cols_) col_ = cols_ - 1;
    Changed();
}

void TStringGrid::SetRowCount(int n) {
    if (n < 1) n = 1;
    rows_ = n;
    // Only added rows take the blank row given here; the ones kept hold their texts.
    cells_.resize(rows_, std::vector<std::string>(cols_));
    if (row_ >= rows_) row_ = rows_ - 1;
    Changed();
}

std::string TStringGrid::Cells(int col, int row) const {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return {};
    return cells_[row][col];
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
    if (col < 0 || col >= cols_) IndexError(col);
    if (row < 0 || row >= rows_) IndexError(row);
    cells_[row][col] = text;
    Changed();
}

void TStringGrid::SetCol(int c) {
    if (c >= 0 && c < cols_) col_ = c;
    Changed();
}

void TStringGrid::SetRow(int r) {
    if (r >= 0 && r < rows_) row_ = r;
    Changed();
}

bool TStringGrid::UserSelectCell(int col, int row) {
    if (!Reachable() || col < 0 || col >= cols_ || row < 0 || row >= rows_) return false;
    Dispatch([this, col, row] {
        // Both fields are set before one report, so the view does not see the new column with the
        // old row, and OnClick reads the final cell.
        col_ = col;
        row_ = row;
        Changed();
        Click();
    });
    return true;
}

void TStatusPanel::SetText(const std::string& text) {
    text_ = text;
    bar_->Changed();
}

void TStatusPanel::SetWidth(int w) {
    width_ = w;
    bar_->Changed();
}

TStatusBar::TStatusBar(ParentRef parent, const char* name, int panels)
    : TWinControl(ControlKind::StatusBar, parent, name, alBottom, 19) {
    for (int i = 0; i < panels; ++i) AddPanel();
}

TStatusPanel& TStatusBar::Panels(int index) {
    if (index < 0 || index >= PanelCount()) IndexError(index);
    return *panels_[index];
}

const TStatusPanel& TStatusBar::Panels(int index) const {
    if (index < 0 || index >= PanelCount()) IndexError(index);
    return *panels_[index];
}

TStatusPanel& TStatusBar::AddPanel(int width) {
    // Each panel is its own heap object, so references returned earlier stay valid when the vector
    // grows. Plain new is used because the panel's constructor is private and open to this class
    // only as a friend.
    panels_.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(this)));
    panels_.back()->width_ = width;
    Changed();
    return *panels_.back();
}

void TStatusBar::SetSimpleText(const std::string& text) {
    simpleText_ = text;
    Changed();
}

TCustomControl::TCustomControl(ParentRef parent, const char* name, std::string typeName,
                               TAlign align, int size)
    : TWinControl(ControlKind::Custom, parent, name, align, size), typeName_(std::move(typeName)) {}

}  // namespace ui
