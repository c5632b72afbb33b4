// The widgets of every control kind, their two-way link with the model, and
// the layout of a form from its controls' Align, sizes and containers.
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QApplication>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QStylePainter>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "platform/db/data_controls.h"
#include "platform/qt/bindings.h"
#include "platform/qt/convert.h"
#include "platform/qt/row_groups.h"
#include "platform/text/dates.h"

namespace qthost {

using ui::ControlKind;

// ---------------------------------------------------------------- fonts

QFont ToQFont(const ui::TFont& font, const QFont& base) {
    // The result is the base font with the model's settings laid over it, so what the model leaves
    // at its default is inherited from the base, in practice the parent widget's font.
    QFont f = base;
    // A name equal to that of a default TFont counts as not chosen, and the base keeps its family.
    // In the same way a size of zero or less keeps the base's size.
    if (font.Name != ui::TFont().Name) f.setFamily(ToQt(font.Name));
    if (font.Size > 0) f.setPointSize(font.Size);
    // The four style flags are written whether set or not, so a bold base turns regular when the
    // model's Style lacks fsBold. Style is the one part that is not inherited.
    f.setBold(font.Style & ui::fsBold);
    f.setItalic(font.Style & ui::fsItalic);
    f.setUnderline(font.Style & ui::fsUnderline);
    f.setStrikeOut(font.Style & ui::fsStrikeOut);
    return f;
}

ui::TFont FromQFont(const QFont& font, const ui::TFont& base) {
    // Starting from the base keeps the fields that a QFont does not carry, such as the colour.
    ui::TFont f = base;
    f.Name = FromQt(font.family());
    // QFont gives a point size of -1 when its size was set in pixels; the base's size then stands.
    if (font.pointSize() > 0) f.Size = font.pointSize();
    // The style is rebuilt from the four flags, not merged with the base's: a flag that is off in
    // the QFont is off in the result.
    f.Style = (font.bold() ? ui::fsBold : 0u) | (font.italic() ? ui::fsItalic : 0u) |
              (font.underline() ? ui::fsUnderline : 0u) | (font.strikeOut() ? ui::fsStrikeOut : 0u);
    return f;
}

// A picture of an image list by its name: the desktop theme's icon, else
// the style's own; none for names it does not know.
static QIcon IconFor(const std::string& name) {
    // One picture: the key looked up, the icon's name in the desktop theme, and the style's
    // picture used when the theme has no such icon.
    struct Known {
        const char* name;
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    // Keys are written with hyphens, because the lookup turns underscores into hyphens before it
    // compares. An entry spelled with an underscore would never be found.
    static const Known kKnown[] = {
        {"help", "help-contents", QStyle::SP_DialogHelpButton},
        {"info", "dialog-information", QStyle::SP_MessageBoxInformation},
        {"manual", "help-contents", QStyle::SP_DialogHelpButton},
        {"open", "document-open", QStyle::SP_DialogOpenButton},
        {"card", "text-x-generic", QStyle::SP_FileIcon},
        {"card-new", "document-new", QStyle::SP_FileDialogNewFolder},
        {"edit", "document-edit", QStyle::SP_FileDialogDetailedView},
        {"save", "document-save", QStyle::SP_DialogSaveButton},
        {"print", "document-print", QStyle::SP_FileIcon},
        {"close", "window-close", QStyle::SP_DialogCloseButton},
        {"cancel", "dialog-cancel", QStyle::SP_DialogCancelButton},
        {"ok", "dialog-ok", QStyle::SP_DialogOkButton},
        {"refresh", "view-refresh", QStyle::SP_BrowserReload},
        {"delete", "edit-delete", QStyle::SP_TrashIcon},
        {"recycle", "user-trash", QStyle::SP_TrashIcon},
        {"up", "go-up", QStyle::SP_ArrowUp},
        {"down", "go-down", QStyle::SP_ArrowDown},
        {"add", "list-add", QStyle::SP_FileDialogNewFolder},
        {"remove", "list-remove", QStyle::SP_DialogDiscardButton},
        {"find", "edit-find", QStyle::SP_FileDialogContentsView},
        {"archive", "folder", QStyle::SP_DirIcon},
        {"patients", "folder-open", QStyle::SP_DirOpenIcon},
        {"site-build", "go-home", QStyle::SP_DirHomeIcon},
        {"site-open", "internet-web-browser", QStyle::SP_DriveNetIcon},
        {"web", "internet-web-browser", QStyle::SP_DriveNetIcon},
        {"site-export", "document-send", QStyle::SP_DriveFDIcon},
        {"analytics", "utilities-system-monitor", QStyle::SP_ComputerIcon},
        {"step", "media-seek-forward", QStyle::SP_MediaSeekForward},
        {"check-all", "edit-select-all", QStyle::SP_DialogApplyButton},
        {"invert", "edit-select-invert", QStyle::SP_BrowserReload},
        {"selection", "edit-find", QStyle::SP_FileDialogContentsView},
        {"selections", "edit-find", QStyle::SP_FileDialogContentsView},
        {"planning", "x-office-calendar", QStyle::SP_FileDialogDetailedView},
        {"calendar", "x-office-calendar", QStyle::SP_FileDialogDetailedView},
        {"copy", "edit-copy", QStyle::SP_FileLinkIcon},
        {"paste", "edit-paste", QStyle::SP_FileIcon},
        {"clear", "edit-clear", QStyle::SP_DialogResetButton},
        {"hide-list", "view-list-tree", QStyle::SP_FileDialogListView},
        {"web-site", "internet-web-browser", QStyle::SP_DriveNetIcon},
    };
    // "web_site" and "web-site" name one picture.
    std::string key = name;
    std::replace(key.begin(), key.end(), '_', '-');
    for (const Known& k : kKnown)
        if (key == k.name) {
            // fromTheme gives a null icon when the theme lacks the name. The test has to be made
            // here, since callers take a null icon to mean "no picture" and fall back to text
            // alone.
            QIcon icon = QIcon::fromTheme(QString::fromLatin1(k.theme));
            return icon.isNull() ? QApplication::style()->standardIcon(k.fallback) : icon;
        }
    // An unknown name, the empty one included, ends here with a null icon.
    return QIcon();
}

namespace {

// A plain colour of the model (0x00BBGGRR); system colours are left to the style.
bool PlainColor(ui::TColor c, QColor& out) {
    // A negative value is a system colour: the caller gets false and `out` stays untouched, so it
    // must be read only after true.
    if (c < 0) return false;
    // Red is the lowest byte, the reverse of the usual RGB order. 0x000080FF gives red 255, green
    // 128, blue 0.
    out = QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- Binding

Binding::Binding(QtHost& h, ui::TControl& c, QWidget* w) : control(c), widget(w), host(h) {
    // The control points back at its binding from construction on, and the destructor takes the
    // link away again.
    control.View = this;
}

Binding::~Binding() {
    // The host is told first, because Changed may have left this pointer with it through
    // MarkDirty.
    host.Forget(this);
    // A detached binding must not touch its control at all, hence the order of the two tests. The
    // comparison leaves View alone when another binding has taken the control over in the
    // meantime.
    if (!detached && control.View == this) control.View = nullptr;
}

void Binding::Changed(ui::TControl&) {
    // An immediate binding is brought up to date and shown within the call, so progress is seen
    // while the code that reports it is still running. The others are handed to the host as dirty
    // and are not refreshed here.
    if (immediate) {
        Refresh();
        host.Pump(widget);
        return;
    }
    host.MarkDirty(this);
}

void Binding::Refresh() {
    // A detached binding no longer reads its control, so the widget keeps what it last showed.
    if (detached || !widget) return;
    // Writing model values into a widget emits the signals that user input emits, and without the
    // blocker they would return to the model as user actions. It silences this one object, not its
    // children; bindings with inner widgets, such as the combo's line edit or the group's radio
    // buttons, block those themselves.
    QSignalBlocker block(widget);
    // The common part goes first: it may change the font and the docked size, and content such as
    // the tree's width is measured against both.
    RefreshCommon();
    RefreshContent();
}

void Binding::RefreshCommon() {
    const ControlKind kind = control.Kind();
    // A form's own visibility is not handled here, and a tab page is shown and hidden by its tab
    // widget; PagesBinding sets the tab's visibility instead. Calling setVisible on a page would
    // work against the tab widget.
    if (kind != ControlKind::Form && kind != ControlKind::TabSheet) {
        const bool visible = control.Visible();
        // isHidden tells the widget's own state, so equality with `visible` means that the two
        // disagree. isVisible would not do here: it is also false for a shown control on a page
        // that is not in front.
        const bool changed = widget->isHidden() == visible;
        if (changed) widget->setVisible(visible);
        if (caption) caption->setVisible(visible);
        // For a control in a free block this leads to FreeArea::Update, which recounts the rows.
        // It runs on a real change only, so ordinary refreshes do not touch the layout.
        if (changed && visibilityChanged) visibilityChanged();
    }
    widget->setEnabled(control.Enabled());
    if (caption) caption->setEnabled(control.Enabled());
    widget->setToolTip(ToQt(control.Hint()));

    const ui::TFont& font = control.GetFont();
    // Until a font has been applied the comparison is with a default TFont, so a control that
    // never set one keeps the style's font. Afterwards it is with the font last applied, so that
    // going back to the default is carried out too.
    if (fontApplied_ ? !(font == appliedFont_) : !(font == ui::TFont())) {
        // The parent's font is the base, not the widget's own, which may already hold an earlier
        // font of the model; a size or name dropped from the model would otherwise linger.
        widget->setFont(ToQFont(font, widget->parentWidget() ? widget->parentWidget()->font() : widget->font()));
        QColor color;
        QPalette pal = widget->palette();
        // The window text colour and system colours leave the palette's text colours as they are.
        if (font.Color != ui::clWindowText && PlainColor(font.Color, color)) {
            // Widgets draw their text with different roles: labels with WindowText, edits and
            // lists with Text, buttons with ButtonText. Setting the three covers them without
            // asking for the kind.
            pal.setColor(QPalette::WindowText, color);
            pal.setColor(QPalette::Text, color);
            pal.setColor(QPalette::ButtonText, color);
        }
        widget->setPalette(pal);
        appliedFont_ = font;
        fontApplied_ = true;
    }

    // A docked control resized from code.
    if (dock != Dock::None) {
        // The docked size is the one across the edge the control is docked to: width for a left or
        // right control, height for a top or bottom one.
        const int size = dock == Dock::Horizontal ? control.Width() : control.Height();
        // dockedSize is the size last agreed between widget and model. The splitter's handler and
        // the tree's FitWidth store it before they write to the model, so the refresh that follows
        // finds nothing to do here.
        if (size > 0 && size != dockedSize) {
            dockedSize = size;
            if (splitter && splitterIndex >= 0) {
                QList<int> sizes = splitter->sizes();
                if (splitterIndex < sizes.size()) {
                    // What this part gains, the centre loses. With sizes 200 and 600 and a new
                    // size of 250, delta is 50 and the result is 250 and 550; the sum stays unless
                    // the centre would fall below zero.
                    int delta = size - sizes[splitterIndex];
                    sizes[splitterIndex] = size;
                    // The free room comes from the stretching part.
                    for (int i = 0; i < sizes.size(); ++i)
                        if (i != splitterIndex && splitter->widget(i) &&
                            splitter->widget(i)->sizePolicy().horizontalStretch() > 0) {
                            // The centre is recognised by its horizontal stretch in vertical
                            // splitters too, because Strip sets both stretches on it.
                            sizes[i] = std::max(0, sizes[i] - delta);
                            break;
                        }
                    splitter->setSizes(sizes);
                }
            } else if (dock == Dock::Horizontal) {
                widget->setFixedWidth(size);
            } else if (flexibleHeight) {
                // A flexible control, such as a tool bar that wraps, takes the size as a least
                // height only; a fixed height would cut off its further rows.
                widget->setMinimumHeight(size);
            } else {
                // A designed height that is too small for the font in use gives way to the least
                // height the widget needs.
                widget->setFixedHeight(std::max(size, widget->minimumSizeHint().height()));
            }
        }
    }
}

namespace {

// ---------------------------------------------------------------- keys

// Key releases reach OnKeyUp and presses OnKeyDown, as the windowed controls sent them.
void WatchKeys(QtHost& host, Binding* b, QWidget* target) {
    // The key handlers belong to windowed controls. For other kinds no filter is installed.
    auto* win = dynamic_cast<ui::TWinControl*>(&b->control);
    if (!win) return;
    target->installEventFilter(new EventFilter(target, [&host, b, win](QObject*, QEvent* e) {
        // The filter returns false for whatever it sees, so the widget still handles the key
        // itself after the model has been told.
        if (e->type() != QEvent::KeyRelease && e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        // While a key is held, Qt sends pairs of release and press. The repeated releases are
        // dropped, so OnKeyUp comes once, when the key really goes up; repeated presses are passed
        // on.
        if (ke->isAutoRepeat() && e->type() == QEvent::KeyRelease) return false;
        const int key = VirtualKey(ke->key());
        if (e->type() == QEvent::KeyRelease) {
            // A release goes through the control's own UserKeyUp. A press calls OnKeyDown
            // directly, so the test for a reachable control and the Dispatch are done here.
            if (win->OnKeyUp) host.User(b, [win, key] { win->UserKeyUp(key); });
        } else if (win->OnKeyDown && win->Reachable()) {
            host.User(b, [win, key] {
                ui::Dispatch([win, key] {
                    // The handler is tested again right before the call, since the first test was
                    // made before User and Dispatch took over.
                    if (win->OnKeyDown) win->OnKeyDown(key);
                });
            });
        }
        return false;
    }));
}

// The second press of a double click: its first press was the click already.
void DoubleClick(ui::TControl& c) {
    // Callers wrap this in host.User. A control that is not reachable gets no DblClick.
    if (c.Reachable()) ui::Dispatch([&c] { c.DblClick(); });
}

// ---------------------------------------------------------------- edits

class EditBinding : public Binding {
public:
    EditBinding(QtHost& h, ui::TEdit& e, QWidget* parent)
        : Binding(h, e, new QLineEdit(parent)), edit_(e), line_(static_cast<QLineEdit*>(widget)) {
        // textEdited is emitted for typing and pasting but not for setText. The text is read at
        // once and captured by value, so the model gets the text of this very edit even if the
        // line changes again.
        QObject::connect(line_, &QLineEdit::textEdited, [this](const QString&) {
            const std::string text = WidgetText();
            host.User(this, [this, text] { edit_.UserSetText(text); });
        });
        WatchKeys(h, this, line_);
    }

protected:
    void RefreshContent() override {
        if (control.Kind() == ControlKind::MaskEdit) {
            const std::string& mask = static_cast<ui::TMaskEdit&>(edit_).EditMask();
            // The mask is set when it differs from the one applied, as setInputMask rewrites the
            // line's content. A mask edit with an empty mask matches the initial empty string and
            // stays a plain line.
            if (mask != appliedMask_) {
                appliedMask_ = mask;
                // mask_ must be renewed before the text is compared below: WidgetText and
                // MaskInput both convert with it.
                mask_ = ToQtMask(mask);
                line_->setInputMask(mask_.mask);
            }
        }
        line_->setReadOnly(edit_.ReadOnly);
        // A MaxLength of zero or less means no limit, expressed by QLineEdit's own default of
        // 32767. It is set before the text, which setText cuts to this length.
        line_->setMaxLength(edit_.MaxLength > 0 ? edit_.MaxLength : 32767);
        // Text that is equal already is left alone, because setText moves the caret to the end and
        // drops the undo history; a refresh in the middle of typing must not do that.
        if (WidgetText() != edit_.Text()) {
            const int pos = line_->cursorPosition();
            line_->setText(mask_.mask.isEmpty() ? ToQt(edit_.Text()) : MaskInput(mask_, edit_.Text()));
            // With focus, the caret returns to where it was, or to the end if the new text is
            // shorter: caret 8 in a text that is now 5 long goes to 5.
            if (line_->hasFocus()) line_->setCursorPosition(std::min(pos, static_cast<int>(line_->text().size())));
        }
    }

private:
    std::string WidgetText() const {
        // With a mask the displayed text is read, as QLineEdit's text() leaves out the positions
        // not yet filled in. MaskedText gets the blank character, so that it can tell those
        // positions.
        if (!mask_.mask.isEmpty()) return MaskedText(line_->displayText(), mask_.blank);
        return FromQt(line_->text());
    }
    ui::TEdit& edit_;
    QLineEdit* line_;
    std::string appliedMask_;
    QtMask mask_;
};

// Byte offsets of the model's CR LF text against positions of the widget's LF text.
int BytesOf(const QString& text, int pos) {
    // Each line break before `pos` adds one for its CR. In "ab", break, "cd", position 4 (the "d")
    // gives 4 + 1 = 5, its offset in the CR LF text. Other characters count as one byte each, so
    // the offsets fit a text of single-byte characters.
    int n = pos;
    for (int i = 0; i < pos && i < text.size(); ++i)
        if (text[i] == QLatin1Char('\n')) ++n;
    return n;
}
int PositionOf(const QString& text, int bytes) {
    // The reverse walk: for the same text 5 bytes are used up as 1, 1, 2, 1, which gives position
    // 4. An offset between CR and LF lands after the break, and one past the end gives the length
    // of the text.
    int b = 0, i = 0;
    for (; i < text.size() && b < bytes; ++i) b += text[i] == QLatin1Char('\n') ? 2 : 1;
    return i;
}

// The widget holds its text with LF, the model with CR LF. Texts are compared and passed on in the
// model's form, selections as offsets into it; WidgetText, BytesOf and PositionOf are the places
// where the two forms meet.
class MemoBinding : public Binding {
public:
    MemoBinding(QtHost& h, ui::TMemo& m, QWidget* parent)
        : Binding(h, m, new QPlainTextEdit(parent)), memo_(m), edit_(static_cast<QPlainTextEdit*>(widget)) {
        // textChanged also comes for changes made from code, so this relies on the signal blocker
        // in Refresh. The text goes to the model before the selection, whose offsets count in the
        // new text.
        QObject::connect(edit_, &QPlainTextEdit::textChanged, [this] {
            const std::string text = WidgetText();
            host.User(this, [this, text] { memo_.UserSetText(text); });
            SyncSelection();
        });
        QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, [this] { SyncSelection(); });
        QObject::connect(edit_, &QPlainTextEdit::selectionChanged, [this] { SyncSelection(); });
        WatchKeys(h, this, edit_);
    }

protected:
    void RefreshContent() override {
        edit_->setReadOnly(memo_.ReadOnly);
        edit_->setLineWrapMode(memo_.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // setPlainText throws away the caret, the selection and the undo history, so it is called
        // for a real difference only.
        if (WidgetText() != memo_.Text()) {
            QString t = ToQt(memo_.Text());
            t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            edit_->setPlainText(t);
        }
        // The selection is compared after the text, because setPlainText has just reset it and the
        // model's offsets refer to the new text.
        const QString plain = edit_->toPlainText();
        QTextCursor c = edit_->textCursor();
        const int start = BytesOf(plain, c.selectionStart());
        const int len = BytesOf(plain, c.selectionEnd()) - start;
        if (start != memo_.SelStart() || len != memo_.SelLength()) {
            // The first call places the anchor and the second drags the caret with it, so the
            // caret ends up at the end of the selection. With a SelLength of zero both fall on one
            // place and nothing is selected.
            c.setPosition(PositionOf(plain, memo_.SelStart()));
            c.setPosition(PositionOf(plain, memo_.SelStart() + memo_.SelLength()), QTextCursor::KeepAnchor);
            edit_->setTextCursor(c);
        }
    }

private:
    // toPlainText separates lines with LF alone, so replacing each one makes no doubled CR.
    std::string WidgetText() const {
        QString t = edit_->toPlainText();
        t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        return FromQt(t);
    }
    // The caret and selection are state, not events: kept in the model directly.
    void SyncSelection() {
        // These signals can still come after the control has been let go, and then the model must
        // not be written.
        if (detached) return;
        const QString plain = edit_->toPlainText();
        const QTextCursor c = edit_->textCursor();
        const int start = BytesOf(plain, c.selectionStart());
        const int len = BytesOf(plain, c.selectionEnd()) - start;
        // Several signals report one and the same move of the caret. The model is written once;
        // the repeats find the values equal and stop here.
        if (start == memo_.SelStart() && len == memo_.SelLength()) return;
        memo_.SetSelStart(start);
        memo_.SetSelLength(len);
    }
    ui::TMemo& memo_;
    QPlainTextEdit* edit_;
};

// ---------------------------------------------------------------- labels and buttons

class LabelBinding : public Binding {
public:
    LabelBinding(QtHost& h, ui::TLabel& l, QWidget* parent)
        : Binding(h, l, new QLabel(parent)), label_(l), q_(static_cast<QLabel*>(widget)) {
        // Left to itself, QLabel guesses whether a text is rich text, and a caption containing
        // tags would be drawn as markup.
        q_->setTextFormat(Qt::PlainText);
    }

protected:
    void RefreshContent() override {
        q_->setText(ToQt(label_.Caption()));
        q_->setWordWrap(label_.WordWrap);
        const Qt::Alignment across = label_.Alignment == ui::taCenter        ? Qt::AlignHCenter
                                     : label_.Alignment == ui::taRightJustify ? Qt::AlignRight
                                                                              : Qt::AlignLeft;
        q_->setAlignment(across | Qt::AlignVCenter);
    }

private:
    ui::TLabel& label_;
    QLabel* q_;
};

// The click goes to the model and the widget shows what the model then says. Caption and Default
// are read back on refresh and never changed from the widget's side.
class ButtonBinding : public Binding {
public:
    ButtonBinding(QtHost& h, ui::TButton& b, QWidget* parent)
        : Binding(h, b, new QPushButton(parent)), button_(b), q_(static_cast<QPushButton*>(widget)) {
        // In a dialog a push button is auto-default, so the focused one would take over the Enter
        // key. With this off, the model's Default alone names the default button.
        q_->setAutoDefault(false);
        QObject::connect(q_, &QPushButton::clicked, [this] { host.User(this, [this] { button_.UserClick(); }); });
        WatchKeys(h, this, q_);
    }

protected:
    void RefreshContent() override {
        q_->setText(ToQt(button_.Caption()));
        q_->setDefault(button_.Default);
    }

private:
    ui::TButton& button_;
    QPushButton* q_;
};

class SpeedButtonBinding : public Binding {
public:
    SpeedButtonBinding(QtHost& h, ui::TSpeedButton& b, QWidget* parent)
        : Binding(h, b, new QToolButton(parent)), button_(b), q_(static_cast<QToolButton*>(widget)) {
        QObject::connect(q_, &QToolButton::clicked, [this] { host.User(this, [this] { button_.UserClick(); }); });
    }

protected:
    void RefreshContent() override {
        q_->setText(ToQt(button_.Caption()));
        // A glyph whose name IconFor does not know gives a null icon as well, and the button then
        // shows its caption alone, like one without a glyph.
        const QIcon icon = button_.Glyph.Empty() ? QIcon() : IconFor(button_.Glyph.Image);
        q_->setIcon(icon);
        q_->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly
                                             : (button_.Caption().empty() ? Qt::ToolButtonIconOnly
                                                                          : Qt::ToolButtonTextBesideIcon));
        q_->setAutoRaise(button_.Flat);
        // A non-zero GroupIndex makes a button that stays down. This has to precede setChecked,
        // which does nothing on a button that is not checkable.
        q_->setCheckable(button_.GroupIndex != 0);
        q_->setChecked(button_.Down());
    }

private:
    ui::TSpeedButton& button_;
    QToolButton* q_;
};

// The user's click is passed on without the box's new state. The model works out its own, and the
// next refresh shows Checked(), whatever Qt did to the box on the click.
class CheckBinding : public Binding {
public:
    CheckBinding(QtHost& h, ui::TCheckBox& c, QWidget* parent)
        : Binding(h, c, new QCheckBox(parent)), check_(c), q_(static_cast<QCheckBox*>(widget)) {
        // `clicked` is used, not `toggled`, because setChecked emits the latter and a check made
        // from code is not a click.
        QObject::connect(q_, &QCheckBox::clicked, [this] { host.User(this, [this] { check_.UserClick(); }); });
        WatchKeys(h, this, q_);
    }

protected:
    void RefreshContent() override {
        q_->setText(ToQt(check_.Caption()));
        q_->setChecked(check_.Checked());
    }

private:
    ui::TCheckBox& check_;
    QCheckBox* q_;
};

// The click goes to the model, which also settles the other buttons of the container; their own
// bindings then show the result.
class RadioBinding : public Binding {
public:
    RadioBinding(QtHost& h, ui::TRadioButton& r, QWidget* parent)
        : Binding(h, r, new QRadioButton(parent)), radio_(r), q_(static_cast<QRadioButton*>(widget)) {
        // The model unchecks the other buttons of the container itself.
        q_->setAutoExclusive(false);
        QObject::connect(q_, &QRadioButton::clicked, [this] { host.User(this, [this] { radio_.UserClick(); }); });
    }

protected:
    void RefreshContent() override {
        q_->setText(ToQt(radio_.Caption()));
        q_->setChecked(radio_.Checked());
    }

private:
    ui::TRadioButton& radio_;
    QRadioButton* q_;
};

// One model control shown by several radio buttons in a group box. The buttons are created anew
// when the items or the column count change; a change of ItemIndex only moves the mark.
class RadioGroupBinding : public Binding {
public:
    RadioGroupBinding(QtHost& h, ui::TRadioGroup& g, QWidget* parent)
        : Binding(h, g, new QGroupBox(parent)), group_(g), box_(static_cast<QGroupBox*>(widget)) {
        grid_ = new QGridLayout(box_);
        grid_->setContentsMargins(8, 4, 8, 4);
    }

protected:
    void RefreshContent() override {
        box_->setTitle(ToQt(group_.Caption()));
        std::vector<std::string> items(group_.Items().begin(), group_.Items().end());
        // At least one column, since the count is a divisor below.
        const int columns = std::max(1, group_.Columns);
        if (items != shown_ || columns != columns_) {
            // Deleting a button also takes it out of the grid, so the cells are free for the new
            // ones.
            for (QRadioButton* b : buttons_) delete b;
            buttons_.clear();
            shown_ = items;
            columns_ = columns;
            // Division rounded up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows. No items give 0
            // rows.
            const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
            for (int i = 0; i < static_cast<int>(items.size()); ++i) {
                auto* b = new QRadioButton(ToQt(items[i]), box_);
                // In Qt's exclusive mode the checked button cannot be unchecked from code, so an
                // ItemIndex of -1 could not be shown.
                b->setAutoExclusive(false);
                // The index is captured by value and stays right, because a change in the items
                // replaces the buttons along with their connections.
                QObject::connect(b, &QRadioButton::clicked, [this, i] {
                    host.User(this, [this, i] { group_.UserSelect(i); });
                });
                // The items run down the columns. With 5 items in 3 rows, items 0 to 2 fill column
                // 0, and item 3 goes to row 3 % 3 = 0, column 3 / 3 = 1.
                grid_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
                buttons_.push_back(b);
            }
        }
        for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
            // Refresh has blocked the group box only, so each button is blocked on its own here.
            QSignalBlocker block(buttons_[i]);
            buttons_[i]->setChecked(i == group_.ItemIndex());
        }
    }

private:
    ui::TRadioGroup& group_;
    QGroupBox* box_;
    QGridLayout* grid_;
    std::vector<QRadioButton*> buttons_;
    std::vector<std::string> shown_;
    int columns_ = 1;
};

// Group boxes, panels, cool bars and tab sheets: the children are laid out inside.
class ContainerBinding : public Binding {
public:
    ContainerBinding(QtHost& h, ui::TWinControl& c, QWidget* w) : Binding(h, c, w) {}
    // Set by the builder for a panel that has a caption and no children, null for other
    // containers. Its text comes with the first refresh.
    QLabel* captionLabel = nullptr;

protected:
    void RefreshContent() override {
        // Group boxes draw their own title. A tab sheet's caption is not shown here: PagesBinding
        // puts it on the tab.
        if (auto* g = dynamic_cast<QGroupBox*>(widget)) g->setTitle(ToQt(control.Caption()));
        if (captionLabel) captionLabel->setText(ToQt(control.Caption()));
    }
};

// ---------------------------------------------------------------- lists

bool SameItems(const ui::TStrings& items, const std::vector<std::string>& shown) {
    // Equal means the same strings in the same order. The list and combo bindings use this to fill
    // their widgets again only when the items changed, as a refill loses the scroll position and
    // the current row.
    if (items.Count() != static_cast<int>(shown.size())) return false;
    for (int i = 0; i < items.Count(); ++i)
        if (items[i] != shown[i]) return false;
    return true;
}

class ComboBinding : public Binding {
public:
    ComboBinding(QtHost& h, ui::TComboBox& c, QWidget* parent)
        : Binding(h, c, new QComboBox(parent)), combo_(c), q_(static_cast<QComboBox*>(widget)) {
        // By default an editable combo adds a typed text to its list on Enter. The items belong to
        // the model, so the widget must not add to them.
        q_->setInsertPolicy(QComboBox::NoInsert);
        // `activated` comes for a choice made by the user, also when it is the item already
        // current, and not for setCurrentIndex.
        QObject::connect(q_, &QComboBox::activated, [this](int i) {
            host.User(this, [this, i] { combo_.UserSelect(i); });
        });
        WatchKeys(h, this, q_);
    }

protected:
    void RefreshContent() override {
        const bool editable = combo_.Style() != ui::csDropDownList;
        if (q_->isEditable() != editable) {
            // Turning editable creates a new line edit, and turning back deletes it together with
            // its connections. That is why the text and key hooks are set up on each such switch
            // and not in the constructor.
            q_->setEditable(editable);
            if (editable) {
                q_->setInsertPolicy(QComboBox::NoInsert);
                QLineEdit* line = q_->lineEdit();
                QObject::connect(line, &QLineEdit::textEdited, [this](const QString& t) {
                    const std::string text = FromQt(t);
                    host.User(this, [this, text] { combo_.UserSetText(text); });
                });
                // In an editable combo the keys arrive at the inner line edit, not at the combo
                // that the constructor watches.
                WatchKeys(host, this, line);
            }
        }
        if (!SameItems(combo_.Items(), shown_)) {
            shown_.assign(combo_.Items().begin(), combo_.Items().end());
            // Filling an empty combo makes its first item current. The index set below undoes
            // that, so it has to follow the filling.
            q_->clear();
            for (const std::string& s : shown_) q_->addItem(ToQt(s));
        }
        q_->setMaxVisibleItems(std::max(1, combo_.DropDownCount));
        // An index of -1 shows no item. In an editable combo this call also rewrites the line's
        // text, so the model's text is put in after it.
        q_->setCurrentIndex(combo_.ItemIndex());
        if (editable && q_->lineEdit()) {
            QSignalBlocker block(q_->lineEdit());
            const QString text = ToQt(combo_.Text());
            // The text is written for a difference only, so the caret stays where the user is
            // typing.
            if (q_->lineEdit()->text() != text) q_->lineEdit()->setText(text);
        }
    }

private:
    ui::TComboBox& combo_;
    QComboBox* q_;
    std::vector<std::string> shown_;
};

class ListBinding : public Binding {
public:
    ListBinding(QtHost& h, ui::TListBox& l, QWidget* parent)
        : Binding(h, l, new QListWidget(parent)), list_(l), q_(static_cast<QListWidget*>(widget)) {
        // The four list kinds share this binding. Check marks and folder rows are the two
        // variations; they are decided from the kind.
        checks_ = l.Kind() == ControlKind::CheckListBox;
        // The rows are taken to be equally high, so the view measures one item instead of the
        // whole list.
        q_->setUniformItemSizes(true);
        // A click selects the row under the mouse on the press; the release
        // that follows is the same click.
        q_->viewport()->installEventFilter(new EventFilter(q_, [this](QObject*, QEvent* e) {
            // On another row, the press changes the current row, which reports the click and sets
            // pressHandled_, and the release is ignored. On the current row nothing changes at the
            // press, so the release reports it. After a double click the second release is ignored
            // through afterDouble_. The next press clears both marks.
            if (e->type() == QEvent::MouseButtonPress) {
                pressHandled_ = false;
                afterDouble_ = false;
            } else if (e->type() == QEvent::MouseButtonDblClick) {
                afterDouble_ = true;
            }
            return false;
        }));
        QObject::connect(q_, &QListWidget::currentRowChanged, [this](int row) {
            // Clearing the list gives row -1, which is no choice.
            if (row < 0) return;
            // This also runs for the arrow keys, so moving through the list with them counts as a
            // click on the row.
            pressHandled_ = true;
            host.User(this, [this, row] { list_.UserClickItem(row); });
        });
        QObject::connect(q_, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
            const int row = q_->row(item);
            if (pressHandled_ || afterDouble_ || row < 0) return;
            host.User(this, [this, row] { list_.UserClickItem(row); });
        });
        // A release or a drag over a list that scrolled under the mouse may
        // highlight another row than the chosen one: the view is put back.
        QObject::connect(q_, &QListWidget::itemSelectionChanged, [this] {
            // RefreshContent then selects the model's row again. Lists with multiple selection are
            // left out, since there a changed selection need not follow from the chosen row.
            if (!list_.MultiSelect && !detached) host.MarkDirty(this);
        });
        QObject::connect(q_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) {
            const int row = q_->row(item);
            if (row < 0) return;
            // In a folder list a double click opens the folder; in the other kinds it is the
            // control's own DblClick.
            if (list_.Kind() == ControlKind::DirectoryListBox) {
                auto& dirs = static_cast<ui::TDirectoryListBox&>(list_);
                host.User(this, [&dirs, row] { dirs.UserOpenItem(row); });
            } else {
                host.User(this, [this] { DoubleClick(list_); });
            }
        });
        if (checks_) {
            QObject::connect(q_, &QListWidget::itemChanged, [this](QListWidgetItem* item) {
                const int row = q_->row(item);
                auto& cl = static_cast<ui::TCheckListBox&>(list_);
                if (row < 0 || row >= cl.Count()) return;
                // itemChanged also reports new texts and icons. A state that already matches the
                // model's is not a toggle, and passing it on would turn the mark the wrong way.
                if ((item->checkState() == Qt::Checked) == cl.Checked(row)) return;
                host.User(this, [&cl, row] { cl.UserToggle(row); });
            });
        }
        WatchKeys(h, this, q_);
        JoinRowGroup(*this, q_);
    }

protected:
    void RefreshContent() override {
        if (!SameItems(list_.Items(), shown_)) {
            // The plain strings are kept for the comparison. The indent and icon added to folder
            // rows are not part of them and cause no refill.
            shown_.assign(list_.Items().begin(), list_.Items().end());
            q_->clear();
            const bool folders = list_.Kind() == ControlKind::DirectoryListBox;
            int row = 0;
            for (const std::string& s : shown_) {
                auto* item = new QListWidgetItem(ToQt(s), q_);
                // The folder list shows its path as a tree: each folder one
                // step in from the one above it.
                if (folders) {
                    const auto& dirs = static_cast<const ui::TDirectoryListBox&>(list_);
                    // Two blanks for each level: a folder at level 3 is set in by six.
                    item->setText(QString(2 * dirs.ItemLevel(row), QLatin1Char(' ')) + item->text());
                    // The first PathCount() rows are the folders of the path itself and get the
                    // open icon; the rows after them are closed folders.
                    item->setIcon(q_->style()->standardIcon(row < dirs.PathCount() ? QStyle::SP_DirOpenIcon
                                                                                   : QStyle::SP_DirClosedIcon));
                }
                ++row;
                if (checks_) {
                    // The mark is drawn only for items that carry a state.
                    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                    item->setCheckState(Qt::Unchecked);
                }
            }
        }
        q_->setSelectionMode(list_.MultiSelect ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
        if (checks_) {
            auto& cl = static_cast<ui::TCheckListBox&>(list_);
            // Bounded by both counts, so neither side is read past its end if they differ.
            for (int i = 0; i < q_->count() && i < cl.Count(); ++i) {
                const Qt::CheckState s = cl.Checked(i) ? Qt::Checked : Qt::Unchecked;
                if (q_->item(i)->checkState() != s) q_->item(i)->setCheckState(s);
            }
        }
        const int index = list_.ItemIndex();
        // The row is set after the items, because a refill leaves the list without a current row.
        if (q_->currentRow() != index) {
            if (index < 0) {
                // Taking away the current row and taking away the highlight are two steps; both
                // are needed to show that nothing is chosen.
                q_->setCurrentRow(-1);
                q_->clearSelection();
            } else {
                q_->setCurrentRow(index);
            }
        }
        if (list_.MultiSelect) {
            for (int i = 0; i < q_->count() && i < list_.Count(); ++i)
                q_->item(i)->setSelected(list_.Selected(i));
        } else if (index >= 0 && q_->item(index) &&
                   (q_->selectedItems().size() != 1 || q_->selectedItems().front() != q_->item(index))) {
            // The highlight is the chosen row, whatever the mouse did over the list.
            QSignalBlocker block(q_);
            q_->setCurrentItem(q_->item(index), QItemSelectionModel::ClearAndSelect);
        }
        // The chosen row is brought into view only while the list itself is on show.
        if (index >= 0 && q_->item(index) && q_->isVisible()) q_->scrollToItem(q_->item(index));
    }

private:
    ui::TListBox& list_;
    QListWidget* q_;
    // Fixed at construction from the kind: the rows carry check marks.
    bool checks_ = false;
    // The running press has already been reported through a change of the current row.
    bool pressHandled_ = false;
    // The release still to come belongs to a double click.
    bool afterDouble_ = false;
    std::vector<std::string> shown_;
};

// ---------------------------------------------------------------- tree

class TreeBinding : public Binding {
public:
    // The widget's items mirror the model's nodes one to one, each item carrying the address of
    // its node. Refreshes bring the items in line with the nodes; the mouse, the keys and the
    // expand arrows report back through NodeOf.
    TreeBinding(QtHost& h, ui::TTreeView& t, QWidget* parent)
        : Binding(h, t, new QTreeWidget(parent)), tree_(t), q_(static_cast<QTreeWidget*>(widget)) {
        q_->setHeaderHidden(true);
        q_->setColumnCount(1);
        // A text wider than the tree is scrolled to, never cut to "...".
        q_->setTextElideMode(Qt::ElideNone);
        q_->header()->setStretchLastSection(false);
        q_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        // The right button is handled in Mouse and passed to the model as a click on its release,
        // so Qt's own context menu events are not wanted.
        q_->setContextMenuPolicy(Qt::NoContextMenu);
        q_->setExpandsOnDoubleClick(true);
        q_->viewport()->installEventFilter(new EventFilter(q_, [this](QObject*, QEvent* e) { return Mouse(e); }));
        QObject::connect(q_, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
            if (pressing_ || !item) return;  // a mouse press: the release is the click
            ui::TTreeNode* node = NodeOf(item);
            // This is the way of the keyboard: a move of the current item without a mouse press
            // selects the node.
            if (node) host.User(this, [this, node] { tree_.UserSelectNode(node); });
        });
        QObject::connect(q_, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) { Expand(item, true); });
        QObject::connect(q_, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) { Expand(item, false); });
        WatchKeys(h, this, q_);
    }

protected:
    void RefreshContent() override {
        // The map is built anew on each refresh, since syncing may delete items and the model may
        // have dropped nodes.
        items_.clear();
        // Items must exist, children included, before they can be expanded or made current. The
        // steps below depend on this one.
        SyncLevel(nullptr, tree_.Items().Roots());
        // An item without children cannot open, so its state is left alone. The blocker in Refresh
        // keeps setExpanded from coming back as an action of the user.
        for (auto& [node, item] : items_)
            if (item->isExpanded() != node->Expanded() && node->HasChildren()) item->setExpanded(node->Expanded());
        ui::TTreeNode* sel = tree_.Selected();
        auto it = sel ? items_.find(sel) : items_.end();
        if (it != items_.end()) {
            if (q_->currentItem() != it->second) q_->setCurrentItem(it->second);
        } else if (q_->currentItem()) {
            // With no selected node, or one that is not shown, the current item and the highlight
            // are both removed.
            q_->setCurrentItem(nullptr);
            q_->clearSelection();
        }
        // Measured last, when the texts are up to date.
        FitWidth();
    }

private:
    using Nodes = std::vector<std::unique_ptr<ui::TTreeNode>>;

    // The room the widest node's text needs, at its depth.
    int NeededWidth() const {
        // The walk follows children whether or not they are expanded, so opening a branch later
        // needs no more width than this.
        const QFontMetrics fm(q_->font());
        int widest = 0;
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            // A node at depth 1 with an indentation of 20 and a text 100 wide needs 20 * 2 + 100 +
            // 8 = 148.
            widest = std::max(widest, q_->indentation() * (depth + 1) + fm.horizontalAdvance(item->text(0)) + 8);
            for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < q_->topLevelItemCount(); ++i) walk(q_->topLevelItem(i), 0);
        // The frame counts on both sides, and the room of a vertical scroll bar is included even
        // when there is none.
        return widest + 2 * q_->frameWidth() + q_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }

    // A tree docked beside a splitter grows from its designed width to show
    // its longest node whole, taking at most half the window.
    void FitWidth() {
        // Without a splitter beside it the tree has no neighbour to take room from, and its width
        // is left alone.
        if (dock != Dock::Horizontal || !splitter || splitterIndex < 0) return;
        QList<int> sizes = splitter->sizes();
        if (splitterIndex >= sizes.size()) return;
        // The larger of the present width and the docked one, so a tree the user has widened is
        // not taken for a narrow one.
        const int now = std::max(sizes[splitterIndex], dockedSize);
        // The limit is never below the present width, so this only ever widens. At 200 wide in a
        // window of 1000, a need of 350 gives 350 and a need of 700 gives 500.
        const int room = std::max(now, q_->window()->width() / 2);
        const int wanted = std::min(NeededWidth(), room);
        if (wanted <= now) return;
        // The difference is taken from the stretching centre, as in RefreshCommon.
        const int delta = wanted - sizes[splitterIndex];
        sizes[splitterIndex] = wanted;
        for (int i = 0; i < sizes.size(); ++i)
            if (i != splitterIndex && splitter->widget(i) && splitter->widget(i)->sizePolicy().horizontalStretch() > 0) {
                sizes[i] = std::max(0, sizes[i] - delta);
                break;
            }
        splitter->setSizes(sizes);
        // Stored before the model is told, so that RefreshCommon sees the new width as already
        // agreed.
        dockedSize = wanted;
        if (!detached) tree_.SetWidth(wanted);
    }

    // The address may be that of a node the model has since deleted. The result is for comparing;
    // it may be followed only after NodeOf has found it in the model.
    static ui::TTreeNode* Stored(QTreeWidgetItem* item) {
        return reinterpret_cast<ui::TTreeNode*>(item->data(0, Qt::UserRole).value<quintptr>());
    }

    // The node an item shows, only while the model still has it.
    ui::TTreeNode* NodeOf(QTreeWidgetItem* item) const {
        if (!item) return nullptr;
        ui::TTreeNode* node = Stored(item);
        // The stored address is compared with the nodes that exist now and never followed. The
        // walk goes through the nodes one after another, so its cost grows with the tree; it is
        // done per event, not per item.
        for (ui::TTreeNode* n = tree_.Items().GetFirstNode(); n; n = n->GetNext())
            if (n == node) return node;
        return nullptr;
    }

    // Brings one level in line with its nodes. The comparison is by node address and order: a
    // matching level keeps its items, and with them their expanded state and the scroll position;
    // otherwise the level is made anew. Texts are updated in either case.
    void SyncLevel(QTreeWidgetItem* parent, const Nodes& nodes) {
        const int count = parent ? parent->childCount() : q_->topLevelItemCount();
        bool same = count == static_cast<int>(nodes.size());
        for (int i = 0; same && i < count; ++i)
            same = Stored(parent ? parent->child(i) : q_->topLevelItem(i)) == nodes[i].get();
        if (!same) {
            // Deleting the items of a level deletes what lies beneath them too; SyncChildren fills
            // it in again below.
            if (parent) qDeleteAll(parent->takeChildren());
            else q_->clear();
            for (const auto& n : nodes) {
                auto* item = new QTreeWidgetItem();
                item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(n.get())));
                if (parent) parent->addChild(item);
                else q_->addTopLevelItem(item);
            }
        }
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            QTreeWidgetItem* item = parent ? parent->child(i) : q_->topLevelItem(i);
            ui::TTreeNode* node = nodes[i].get();
            const QString text = ToQt(node->Text());
            if (item->text(0) != text) item->setText(0, text);
            // Recorded for old and new items alike: RefreshContent finds the selection and the
            // expanded nodes through this map.
            items_[node] = item;
            SyncChildren(item, node);
        }
    }

    // The same work for the children of one node, then for theirs in turn. A change deep in the
    // tree rebuilds that node's children and leaves the other branches as they are.
    void SyncChildren(QTreeWidgetItem* item, ui::TTreeNode* node) {
        // Children are reached through the node's own accessors.
        const int count = node->Count();
        bool same = item->childCount() == count;
        for (int i = 0; same && i < count; ++i) same = Stored(item->child(i)) == node->Item(i);
        if (!same) {
            qDeleteAll(item->takeChildren());
            for (int i = 0; i < count; ++i) {
                auto* child = new QTreeWidgetItem();
                // The address is the item's identity. It must be set before the next comparison,
                // or the level would count as changed each time.
                child->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node->Item(i))));
                item->addChild(child);
            }
        }
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* child = item->child(i);
            ui::TTreeNode* n = node->Item(i);
            const QString text = ToQt(n->Text());
            if (child->text(0) != text) child->setText(0, text);
            items_[n] = child;
            SyncChildren(child, n);
        }
    }

    void Expand(QTreeWidgetItem* item, bool on) {
        ui::TTreeNode* node = NodeOf(item);
        // A state equal to the model's is no news and is not passed on.
        if (node && node->Expanded() != on) host.User(this, [this, node, on] { tree_.UserExpand(node, on); });
    }

    bool OnBranch(QTreeWidgetItem* item, const QPoint& pos) const {
        // To the left of the item's rectangle lie the indent and the expand arrow.
        return pos.x() < q_->visualItemRect(item).left();
    }

    // Left button: the press notes the item; a release over the same item is a click on its node,
    // elsewhere a plain mouse-up. A double click reports DblClick at its second press, and the
    // release after it is only a mouse-up. Meanwhile pressing_ keeps changes of the current item
    // from counting as a selection.
    bool Mouse(QEvent* e) {
        const auto type = e->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint pos = me->position().toPoint();
        QTreeWidgetItem* item = q_->itemAt(pos);
        // A press on the expand arrow counts as one beside the items, so opening a branch does not
        // click its node. Qt still does the expanding, because the event is passed on.
        if (item && OnBranch(item, pos)) item = nullptr;
        const int x = pos.x(), y = pos.y();
        if (me->button() == Qt::LeftButton) {
            if (type == QEvent::MouseButtonPress) {
                pressing_ = true;
                pressed_ = item;
            } else if (type == QEvent::MouseButtonDblClick) {
                // Qt sends this in place of the second press, so it has to mark the button as down
                // just as a press does.
                pressing_ = true;
                if (item) {
                    afterDouble_ = true;
                    host.User(this, [this] { DoubleClick(tree_); });
                }
            } else {
                pressing_ = false;
                if (afterDouble_) {
                    afterDouble_ = false;
                    // The first press and release were the click already; one more would run the
                    // node's action twice.
                    host.User(this, [this, x, y] { tree_.UserMouseUp(ui::mbLeft, x, y); });
                } else if (item && item == pressed_) {
                    ui::TTreeNode* node = NodeOf(item);
                    if (node) host.User(this, [this, node] { tree_.UserClickNode(node, ui::mbLeft); });
                } else {
                    host.User(this, [this, x, y] { tree_.UserMouseUp(ui::mbLeft, x, y); });
                }
                pressed_ = nullptr;
            }
        } else if (me->button() == Qt::RightButton && type == QEvent::MouseButtonRelease) {
            // A right click counts on its release: over an item it goes to the node, elsewhere it
            // is a mouse-up with the position.
            ui::TTreeNode* node = NodeOf(item);
            if (node) host.User(this, [this, node] { tree_.UserClickNode(node, ui::mbRight); });
            else host.User(this, [this, x, y] { tree_.UserMouseUp(ui::mbRight, x, y); });
            // The event ends here and the view never sees it, so the right button does not move
            // the current item.
            return true;
        } else if (me->button() == Qt::RightButton) {
            return true;  // the tree has no right-click selection
        }
        return false;
    }

    ui::TTreeView& tree_;
    QTreeWidget* q_;
    // From node to item, valid from one refresh to the next.
    std::unordered_map<ui::TTreeNode*, QTreeWidgetItem*> items_;
    // The left button is down over the tree.
    bool pressing_ = false;
    bool afterDouble_ = false;
    QTreeWidgetItem* pressed_ = nullptr;
};

// ---------------------------------------------------------------- pages and bars

// Every tab stays in sight: when the bar lacks room, long captions are
// shortened rather than the tabs scrolled out of it, and short ones (the
// width of some sixteen letters more than the least) stay whole.
class WholeTabsBar : public QTabBar {
public:
    explicit WholeTabsBar(QWidget* parent) : QTabBar(parent) {
        // Without scroll buttons the bar squeezes tabs down to minimumTabSizeHint when room is
        // short, and that is what the override steers.
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideRight);
    }

protected:
    QSize minimumTabSizeHint(int index) const override {
        // The width is capped at the least plus 16 average letters. With a least of 40 and letters
        // 7 wide the cap is 40 + 112 = 152: a tab of 120 keeps its full width, one of 300 may
        // shrink to 152.
        const QSize whole = tabSizeHint(index), least = QTabBar::minimumTabSizeHint(index);
        return QSize(std::min(whole.width(), least.width() + 16 * fontMetrics().averageCharWidth()), least.height());
    }
};

// A class of its own because setTabBar is protected in QTabWidget. The bar has to be replaced
// before the first tab is added.
class PagesWidget : public QTabWidget {
public:
    explicit PagesWidget(QWidget* parent) : QTabWidget(parent) {
        setTabBar(new WholeTabsBar(this));
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideRight);
    }
};

class PagesBinding : public Binding {
public:
    PagesBinding(QtHost& h, ui::TPageControl& p, QWidget* parent)
        : Binding(h, p, new PagesWidget(parent)), pages_(p), q_(static_cast<QTabWidget*>(widget)) {
        QObject::connect(q_, &QTabWidget::currentChanged, [this](int i) {
            // -1 means that no tab is left, which is not a choice.
            if (i < 0) return;
            host.User(this, [this, i] { pages_.UserSelectPage(i); });
        });
    }
    void AddPage(ui::TTabSheet& sheet, QWidget* page) {
        // The position in sheets_ is the index of the tab, and the model is told that index. So
        // tabs are added in the order of the sheets and never moved.
        sheets_.push_back(&sheet);
        // The first tab added becomes current: that is not the user's choice,
        // and the model's active page is shown by the refresh that follows.
        QSignalBlocker block(q_);
        q_->addTab(page, ToQt(sheet.Caption()));
    }

protected:
    void RefreshContent() override {
        for (int i = 0; i < static_cast<int>(sheets_.size()); ++i) {
            q_->setTabText(i, ToQt(sheets_[i]->Caption()));
            q_->setTabToolTip(i, ToQt(sheets_[i]->Caption()));  // the whole caption of a shortened tab
            // A hidden tab keeps its index, so the sheets and the tabs stay in step.
            q_->setTabVisible(i, sheets_[i]->TabVisible());
            q_->setTabEnabled(i, sheets_[i]->Enabled());
        }
        const int active = pages_.ActivePageIndex();
        // Set last, because hiding or disabling a tab can make Qt move to another one. An index
        // outside the tabs leaves the current page.
        if (active >= 0 && active < q_->count() && q_->currentIndex() != active) q_->setCurrentIndex(active);
    }

private:
    ui::TPageControl& pages_;
    QTabWidget* q_;
    std::vector<ui::TTabSheet*> sheets_;
};

// ---------------------------------------------------------------- tool bars

// Room around a tool button's caption and picture: the class library's
// buttons sat tight, so a bar of captions fits the width the form gives it.
constexpr int kToolPadX = 3;
// Used for the button's own size, and by ToolButtonBinding to find the height left for a picture.
constexpr int kToolPadY = 3;

// A tool bar button sized to its caption and picture; the style draws its
// panel (under the mouse, pressed) and the label over the whole button.
class CompactToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    QSize sizeHint() const override {
        // The style may set its font only when it polishes the widget; measuring before that would
        // use the wrong one.
        ensurePolished();
        const QFontMetrics fm = fontMetrics();
        const int tw = text().isEmpty() ? 0 : fm.horizontalAdvance(text());
        const int th = fm.height();
        // Both are needed: a picture, and a style that shows it. Otherwise the size is that of the
        // text.
        const bool pictured = !icon().isNull() && toolButtonStyle() != Qt::ToolButtonTextOnly;
        const QSize is = pictured ? iconSize() : QSize(0, 0);
        // A caption 40 wide and 16 high gives 46 by 22.
        if (!pictured) return {tw + 2 * kToolPadX, th + 2 * kToolPadY};
        switch (toolButtonStyle()) {
            case Qt::ToolButtonIconOnly: return {is.width() + 2 * kToolPadX, is.height() + 2 * kToolPadY};
            case Qt::ToolButtonTextUnderIcon:
                // The style puts the picture in its height + 4 and the caption below.
                return {std::max(is.width(), tw) + 2 * kToolPadX, is.height() + 4 + th + 2};
            default:
                // Picture, a gap of 4, then the caption. A picture 16 wide beside that caption
                // gives 16 + 4 + 40 + 6 = 66, and the taller of the two sets the height.
                return {is.width() + 4 + tw + 2 * kToolPadX, std::max(is.height(), th) + 2 * kToolPadY};
        }
    }
    // The least size is the full one, so a layout cannot squeeze the caption; FlowLayout wraps
    // instead.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        QStyleOptionToolButton panel = opt;
        // The panel is drawn from a copy without text and picture, or the style would draw the
        // label too, within its own margins, and it would appear twice.
        panel.text.clear();
        panel.icon = QIcon();
        p.drawComplexControl(QStyle::CC_ToolButton, panel);
        QStyleOptionToolButton label = opt;
        // The label gets the whole button less one pixel at each edge, which is what lets the
        // tight size hint suffice.
        label.rect = rect().adjusted(1, 1, -1, -1);
        p.drawControl(QStyle::CE_ToolButtonLabel, label);
    }
};

bool IsToolSeparator(const QWidget* w) {
    // Also false for a layout item that has no widget, as the cast of a null pointer is null. The
    // frame shape is the mark: the builder makes tool bar separators as vertical lines.
    auto* f = qobject_cast<const QFrame*>(w);
    return f && f->frameShape() == QFrame::VLine;
}

// Tool bar items left to right in rows of one height; an item that does not
// fit starts the next row, so a narrow bar wraps instead of hiding commands.
// A separator where a row breaks is dropped.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent) : QLayout(parent) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(0);
    }
    ~FlowLayout() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }
    // The layout owns its items from here on, and the destructor deletes those left. The widgets
    // belong to their parent.
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return i >= 0 && i < items_.size() ? items_[i] : nullptr; }
    // Null past the end is what QLayout expects of takeAt, and it is what ends the destructor's
    // loop.
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // The same routine that places the items works out the height, without moving anything, so the
    // height asked for and the rows drawn agree.
    int heightForWidth(int width) const override { return Arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override {
        int w = 0, h = 0;
        for (QLayoutItem* item : items_) {
            // A hidden widget's item is empty and takes no room.
            if (item->isEmpty()) continue;
            // The preferred width is that of one single row with the items side by side.
            w += item->sizeHint().width();
            h = std::max(h, item->sizeHint().height());
        }
        const QMargins m = contentsMargins();
        return {w + m.left() + m.right(), h + m.top() + m.bottom()};
    }
    QSize minimumSize() const override {
        int w = 0, h = 0;
        for (QLayoutItem* item : items_) {
            if (item->isEmpty()) continue;
            // The least width is that of the widest item, so the bar can shrink until the items
            // stand one below another.
            w = std::max(w, item->minimumSize().width());
            h = std::max(h, item->sizeHint().height());
        }
        const QMargins m = contentsMargins();
        return {w + m.left() + m.right(), h + m.top() + m.bottom()};
    }
    void setGeometry(const QRect& rect) override {
        // The base class stores the rectangle that geometry() returns.
        QLayout::setGeometry(rect);
        Arrange(rect, true);
    }

private:
    // The rows for the width of `rect`; places the items when `apply`.
    // Returns the height the rows need.
    int Arrange(const QRect& rect, bool apply) const {
        const QRect area = rect.marginsRemoved(contentsMargins());
        std::vector<std::vector<QLayoutItem*>> rows(1);
        int x = 0, itemHeight = 0;
        for (QLayoutItem* item : items_) {
            if (item->isEmpty()) continue;
            const QSize hint = item->sizeHint();
            itemHeight = std::max(itemHeight, hint.height());
            const bool separator = IsToolSeparator(item->widget());
            // In a width of 100, items of 40, 40 and 6 fill 86, and a fourth of 40 starts a new
            // row. The test x > 0 lets an item wider than the bar have a row to itself rather than
            // leaving an empty one before it.
            if (x > 0 && x + hint.width() > area.width()) {
                rows.emplace_back();
                x = 0;
                if (separator) {
                    // An empty rectangle makes a dropped separator vanish. Without it the
                    // separator would stay where the last layout put it.
                    if (apply) item->setGeometry(QRect());
                    continue;
                }
            }
            // Catches a further separator right after a dropped one. In the first row a leading
            // separator is kept.
            if (x == 0 && separator && rows.size() > 1) {
                if (apply) item->setGeometry(QRect());
                continue;
            }
            rows.back().push_back(item);
            x += hint.width();
        }
        while (rows.size() > 1 && rows.back().empty()) rows.pop_back();
        // Counted after an empty last row is gone; one arises when the final item was a separator
        // that broke the row.
        const int count = static_cast<int>(rows.size());
        const QMargins m = contentsMargins();
        // Two rows of items 22 high need 44. Placed in an area 60 high, they get max(22, 60 / 2) =
        // 30 each.
        const int needed = count * itemHeight + m.top() + m.bottom();
        if (!apply) return needed;
        // One row fills the bar's designed height; wrapped rows share it.
        const int rowHeight = std::max(itemHeight, area.height() / std::max(1, count));
        int y = area.top();
        for (const auto& row : rows) {
            int left = area.left();
            for (QLayoutItem* item : row) {
                const int w = item->sizeHint().width();
                // Items keep their own width but take the full height of the row.
                item->setGeometry(QRect(left, y, w, rowHeight));
                left += w;
            }
            y += rowHeight;
        }
        return needed;
    }

    QList<QLayoutItem*> items_;
};

class ToolButtonBinding : public Binding {
public:
    ToolButtonBinding(QtHost& h, ui::TToolButton& b, QWidget* w) : Binding(h, b, w), button_(b) {
        // Separators get a binding too, so their visibility follows the model, but their widget is
        // a plain frame with nothing to click.
        if (auto* q = dynamic_cast<QToolButton*>(w))
            QObject::connect(q, &QToolButton::clicked, [this] { host.User(this, [this] { button_.UserClick(); }); });
    }

protected:
    void RefreshContent() override {
        auto* q = dynamic_cast<QToolButton*>(widget);
        // A separator has no text, picture or state to refresh.
        if (!q) return;
        q->setText(ToQt(button_.Caption()));
        auto* bar = dynamic_cast<ui::TToolBar*>(button_.Parent());
        // The button's own image wins. The action's is used when the button has none and there is
        // an action; a result below zero means no picture.
        const int index = button_.ImageIndex() >= 0 || !button_.Action() ? button_.ImageIndex()
                                                                          : button_.Action()->ImageIndex();
        QIcon icon;
        if (bar && bar->Images && index >= 0) icon = IconFor(bar->Images->Image(index));
        QSize iconSize = bar && bar->Images ? QSize(bar->Images->Width, bar->Images->Height) : QSize(16, 16);
        Qt::ToolButtonStyle style = Qt::ToolButtonTextOnly;
        if (!icon.isNull()) {
            // `bar` cannot be null here, because an icon was looked up only where a bar with
            // images exists.
            if (!bar->ShowCaptions || button_.Caption().empty()) {
                style = Qt::ToolButtonIconOnly;
            } else {
                // The caption goes under the picture where the bar is tall
                // enough, else beside a picture that fits the bar's height.
                const int inner = bar->Height() > 0 ? bar->Height() : 36;
                const int text = q->fontMetrics().height();
                // A picture of 32 and text of 15 need 32 + 4 + 15 + 2 = 53. In a bar of 60 the
                // caption goes below; in a bar of 30 it goes beside, and the picture shrinks to 30
                // - 6 = 24. The sum matches CompactToolButton's height for a caption below.
                if (inner >= iconSize.height() + 4 + text + 2) {
                    style = Qt::ToolButtonTextUnderIcon;
                } else {
                    style = Qt::ToolButtonTextBesideIcon;
                    const int side = std::clamp(inner - 2 * kToolPadY, 8, iconSize.height());
                    iconSize.scale(side, side, Qt::KeepAspectRatio);
                }
            }
        }
        q->setIcon(icon);
        q->setIconSize(iconSize);
        q->setToolButtonStyle(style);
        // Before setChecked, which a button that is not checkable ignores.
        q->setCheckable(button_.Style() == ui::tbsCheck);
        q->setChecked(button_.Down());
        // The size hint depends on the text, picture and style just set, so the bar has to arrange
        // its items again.
        q->updateGeometry();
    }

private:
    ui::TToolButton& button_;
};

class ToolBarBinding : public Binding {
public:
    ToolBarBinding(QtHost& h, ui::TToolBar& t, QWidget* parent) : Binding(h, t, new QWidget(parent)) {
        flow = new FlowLayout(widget);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // This makes the surrounding layout ask how high the bar is for its width, so a second row
        // finds room.
        policy.setHeightForWidth(true);
        widget->setSizePolicy(policy);
        // Strip and RefreshCommon then treat the designed height as a minimum and do not fix it.
        flexibleHeight = true;
    }
    // Owned by the widget. The builder adds the buttons to it.
    FlowLayout* flow;
};

// A status panel of its designed width; the bar's last panel also takes
// the rest of the width up to the right edge, as the class library drew it.
class PanelLabel : public QLabel {
public:
    explicit PanelLabel(QWidget* parent) : QLabel(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setTextFormat(Qt::PlainText);
        setIndent(2);
    }
    // The model's width for the panel, set by StatusBinding, which must call updateGeometry after
    // a change.
    int designed = 50;
    // The last panel stretches and never cuts its text (the active card's
    // name): the panels before it give up their room first.
    bool last = false;
    // A last panel designed at 50 whose text needs 120 asks for 120; any other panel asks for its
    // designed width whatever its text.
    QSize sizeHint() const override { return {last ? std::max(designed, TextWidth()) : designed, Height()}; }
    // The panels before the last may shrink to a single pixel, which is how they give way to the
    // last one's text.
    QSize minimumSizeHint() const override { return {last ? TextWidth() : 1, Height()}; }

private:
    int Height() const { return std::max(QLabel::sizeHint().height(), fontMetrics().height() + 2 * frameWidth() + 2); }
    // The frame and the indent count on both sides of the text, and 4 more keep the last letter
    // clear of the edge.
    int TextWidth() const { return fontMetrics().horizontalAdvance(text()) + 2 * frameWidth() + 2 * indent() + 4; }
};

class StatusBinding : public Binding {
public:
    StatusBinding(QtHost& h, ui::TStatusBar& s, QWidget* parent)
        : Binding(h, s, new QStatusBar(parent)), status_(s), q_(static_cast<QStatusBar*>(widget)) {
        q_->setSizeGripEnabled(false);
    }

protected:
    void RefreshContent() override {
        const int count = status_.PanelCount();
        if (static_cast<int>(labels_.size()) != count) {
            // When the number of panels changes they are all taken out and put back, since which
            // one is last, and so which one stretches, depends on the position. removeWidget does
            // not delete, so labels that remain are used again.
            for (PanelLabel* l : labels_) q_->removeWidget(l);
            while (static_cast<int>(labels_.size()) > count) {
                delete labels_.back();
                labels_.pop_back();
            }
            while (static_cast<int>(labels_.size()) < count) labels_.push_back(new PanelLabel(q_));
            for (int i = 0; i < count; ++i) {
                const bool last = i == count - 1;
                labels_[i]->last = last;
                labels_[i]->setSizePolicy(last ? QSizePolicy::Preferred : QSizePolicy::Maximum, QSizePolicy::Preferred);
                // removeWidget has hidden the labels; the setVisible in the loop below brings them
                // back.
                q_->addWidget(labels_[i], last ? 1 : 0);
            }
        }
        for (int i = 0; i < count; ++i) {
            const ui::TStatusPanel& p = status_.Panels(i);
            // A panel without a width still gets 1.
            if (labels_[i]->designed != std::max(1, p.Width())) {
                labels_[i]->designed = std::max(1, p.Width());
                labels_[i]->updateGeometry();
            }
            const QString text = ToQt(p.Text());
            if (labels_[i]->text() != text) {
                labels_[i]->setText(text);
                // The tip holds the whole text of a panel too narrow to show it.
                labels_[i]->setToolTip(text);
                labels_[i]->updateGeometry();
            }
            labels_[i]->setVisible(!status_.SimplePanel);
        }
        // In simple mode one message takes the place of the panels. Leaving that mode must clear
        // it, or it would go on covering them.
        if (status_.SimplePanel) q_->showMessage(ToQt(status_.SimpleText()));
        else q_->clearMessage();
    }

private:
    ui::TStatusBar& status_;
    QStatusBar* q_;
    std::vector<PanelLabel*> labels_;
};

// ---------------------------------------------------------------- other controls

class CalendarBinding : public Binding {
public:
    CalendarBinding(QtHost& h, ui::TMonthCalendar& c, QWidget* parent)
        : Binding(h, c, new QCalendarWidget(parent)), calendar_(c), q_(static_cast<QCalendarWidget*>(widget)) {
        // The names of the days and months are Russian whatever the system's language.
        q_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        q_->setFirstDayOfWeek(Qt::Monday);
        q_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // The day under the keyboard is the calendar's date, as the model
        // reads it (an "Insert" button takes it); only a click is OnClick.
        QObject::connect(q_, &QCalendarWidget::selectionChanged, [this] {
            if (detached) return;
            const sys::TDateTime date = DateOf(q_->selectedDate());
            // Written straight to the model, with no user event, and only for a new date, so that
            // the model's own date shown here does not return to it.
            if (date != calendar_.Date()) calendar_.SetDate(date);
        });
        QObject::connect(q_, &QCalendarWidget::clicked, [this](QDate d) {
            const sys::TDateTime date = DateOf(d);
            // A click reports the date also when it was selected already, which selectionChanged
            // would not do.
            host.User(this, [this, date] { calendar_.UserSelectDate(date); });
        });
    }

protected:
    void RefreshContent() override {
        if (calendar_.Date() <= 0) return;  // no date set: the calendar shows today
        const sys::DateParts p = sys::DecodeDate(calendar_.Date());
        const QDate d(p.year, p.month, p.day);
        if (q_->selectedDate() != d) q_->setSelectedDate(d);
    }

private:
    // A whole day, so comparing it with the model's Date() finds them equal only if that has no
    // time of day.
    static sys::TDateTime DateOf(QDate d) { return sys::EncodeDate(d.year(), d.month(), d.day()); }
    ui::TMonthCalendar& calendar_;
    QCalendarWidget* q_;
};

class ProgressBinding : public Binding {
public:
    ProgressBinding(QtHost& h, ui::TProgressBar& p, QWidget* parent)
        : Binding(h, p, new QProgressBar(parent)), bar_(p), q_(static_cast<QProgressBar*>(widget)) {
        q_->setTextVisible(false);
        // Makes Changed refresh and pump at once rather than leave the bar to a later refresh.
        immediate = true;
    }

protected:
    void RefreshContent() override {
        // The range comes before the value, because QProgressBar ignores a value outside its
        // range.
        if (q_->minimum() != bar_.Min() || q_->maximum() != bar_.Max()) q_->setRange(bar_.Min(), bar_.Max());
        q_->setValue(bar_.Position());
    }

private:
    ui::TProgressBar& bar_;
    QProgressBar* q_;
};

class GridBinding : public Binding {
public:
    GridBinding(QtHost& h, ui::TStringGrid& g, QWidget* parent)
        : Binding(h, g, new QTableWidget(parent)), grid_(g), q_(static_cast<QTableWidget*>(widget)) {
        q_->horizontalHeader()->hide();
        q_->verticalHeader()->hide();
        // Cells are not edited in the widget; their texts come from the model.
        q_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        q_->setSelectionMode(QAbstractItemView::SingleSelection);
        q_->verticalHeader()->setDefaultSectionSize(22);
        // A mouse press moves the cursor first; its click is the release.
        q_->viewport()->installEventFilter(new EventFilter(q_, [this](QObject*, QEvent* e) {
            // While the button is down, currentCellChanged is ignored, so a click on another cell
            // is reported once, by cellClicked.
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) pressing_ = true;
            else if (e->type() == QEvent::MouseButtonRelease) pressing_ = false;
            return false;
        }));
        QObject::connect(q_, &QTableWidget::cellClicked, [this](int row, int col) {
            // Qt names the row first, the model the column first. The same swap is needed wherever
            // cells pass between the two.
            host.User(this, [this, col, row] { grid_.UserSelectCell(col, row); });
        });
        // The arrow keys move the grid's cell as a click does.
        QObject::connect(q_, &QTableWidget::currentCellChanged, [this](int row, int col, int, int) {
            // A cell the model already has is not reported again, and -1 means that there is no
            // current cell.
            if (pressing_ || detached || row < 0 || col < 0 || (row == grid_.Row() && col == grid_.Col())) return;
            host.User(this, [this, col, row] { grid_.UserSelectCell(col, row); });
        });
        WatchKeys(h, this, q_);
    }

protected:
    void RefreshContent() override {
        // Shrinking deletes the widget's items beyond the new size; growing leaves empty places,
        // which the loop below fills.
        if (q_->rowCount() != grid_.RowCount()) q_->setRowCount(grid_.RowCount());
        if (q_->columnCount() != grid_.ColCount()) q_->setColumnCount(grid_.ColCount());
        const QBrush fixed = q_->palette().button();
        for (int r = 0; r < grid_.RowCount(); ++r)
            for (int c = 0; c < grid_.ColCount(); ++c) {
                QTableWidgetItem* item = q_->item(r, c);
                if (!item) {
                    item = new QTableWidgetItem();
                    // Fixed cells get the button colour and can be neither selected nor edited.
                    // This is settled when the item is made.
                    if (r < grid_.FixedRows || c < grid_.FixedCols) {
                        item->setBackground(fixed);
                        item->setFlags(Qt::ItemIsEnabled);
                    }
                    q_->setItem(r, c, item);
                }
                const QString text = ToQt(grid_.Cells(c, r));
                if (item->text() != text) item->setText(text);
            }
        // A model cell outside the table leaves the cursor where it is.
        if (grid_.Row() < q_->rowCount() && grid_.Col() < q_->columnCount())
            q_->setCurrentCell(grid_.Row(), grid_.Col());
    }

private:
    ui::TStringGrid& grid_;
    QTableWidget* q_;
    bool pressing_ = false;
};

// Controls shown by means the host does not have (a table grid): their name in a frame.
class PlaceholderBinding : public Binding {
public:
    PlaceholderBinding(QtHost& h, ui::TControl& c, QWidget* parent) : Binding(h, c, new QFrame(parent)) {
        auto* f = static_cast<QFrame*>(widget);
        f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        auto* l = new QLabel(f);
        auto* lay = new QVBoxLayout(f);
        lay->addWidget(l, 0, Qt::AlignCenter);
        // The name is written once here, since no content is refreshed later. A control that is
        // not a custom one shows an empty frame.
        if (auto* custom = dynamic_cast<ui::TCustomControl*>(&c)) l->setText(ToQt(custom->TypeName()));
    }
};

class FormBinding : public Binding {
public:
    FormBinding(QtHost& h, ui::TForm& f, FormWindow* w) : Binding(h, f, w), form_(f) {}

protected:
    void RefreshContent() override {
        widget->setWindowTitle(ToQt(form_.Caption()));
        // The model's size is compared with the size last applied, not with the window's present
        // one. A window the user has resized therefore keeps its size until code changes the
        // model's.
        if (form_.Width() != width_ || form_.Height() != height_) {
            width_ = form_.Width();
            height_ = form_.Height();
            // Without a full designed size the window keeps the size Qt gives it.
            if (width_ > 0 && height_ > 0) widget->resize(width_, height_);
        }
    }

private:
    ui::TForm& form_;
    // -1 differs from a designed size, so the first refresh applies it.
    int width_ = -1, height_ = -1;
};

// ---------------------------------------------------------------- layout

bool IsNavigator(const ui::TControl& c) {
    // Navigators are custom controls, but unlike the others they keep their own size: they neither
    // stretch nor fill the row.
    return dynamic_cast<const db::TDBNavigatorControl*>(&c) != nullptr;
}

// Fields take the second column of the grid, with their label or caption in the first.
bool IsField(ControlKind k) {
    return k == ControlKind::Edit || k == ControlKind::MaskEdit || k == ControlKind::ComboBox;
}

bool IsBoxed(ControlKind k) {  // takes a row of its own, caption above
    switch (k) {
        case ControlKind::Memo: case ControlKind::ListBox: case ControlKind::CheckListBox:
        case ControlKind::FileListBox: case ControlKind::DirectoryListBox: case ControlKind::TreeView:
        case ControlKind::StringGrid: case ControlKind::MonthCalendar: case ControlKind::WebBrowser:
        case ControlKind::Custom: case ControlKind::PageControl:
            return true;
        // Group boxes and radio groups come here too: they draw their own title and need no
        // caption row.
        default:
            return false;
    }
}

// Tells which free controls share the spare height. Nearly the boxed kinds, but a month calendar
// keeps its size although it has a row of its own.
bool Expands(const ui::TControl& c) {
    switch (c.Kind()) {
        case ControlKind::Memo: case ControlKind::ListBox: case ControlKind::CheckListBox:
        case ControlKind::FileListBox: case ControlKind::DirectoryListBox: case ControlKind::TreeView:
        case ControlKind::StringGrid: case ControlKind::WebBrowser: case ControlKind::PageControl:
            return true;
        case ControlKind::Custom:
            return !IsNavigator(c);
        default:
            break;
    }
    // Another container expands if a client control or an expanding free control lies in it, at
    // any depth of free nesting. A group box around a memo stretches; one with labels and edits,
    // or with a memo docked to its top, does not.
    if (auto* w = dynamic_cast<const ui::TWinControl*>(&c))
        for (const ui::TControl* child : w->Controls())
            if (child->Align() == ui::alClient || (child->Align() == ui::alNone && Expands(*child))) return true;
    return false;
}

// The block of a container's free controls. A hidden control takes no room:
// rows of hidden controls collapse, a hidden expanding control stops
// stretching, and a block with nothing visible gives up its room altogether.
struct FreeArea {
    // A control that would like the spare height, and the grid row it stands in.
    struct Stretch {
        int row;
        ui::TControl* control;
    };
    // The guarded pointers turn null when Qt deletes the widgets, and Update then does nothing.
    QPointer<QWidget> outer;       // the block, or the scroll area around it
    QPointer<QScrollArea> scroll;  // set when the block sits beside client controls
    QPointer<QGridLayout> grid;
    // The placed controls, those that do not expand included: one visible control is enough to
    // keep the block.
    std::vector<ui::TControl*> controls;
    std::vector<Stretch> rows;  // rows of expanding controls
    // The empty row below the last control.
    int fillerRow = 0;

    void Update() {
        if (!grid || !outer) return;
        bool any = false, stretching = false;
        // The model is asked, not the widgets, so the answer does not depend on whether the form
        // is on screen yet.
        for (ui::TControl* c : controls) any = any || c->Visible();
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            // A row may hold several controls; it stretches while one of them is shown.
            bool shown = false;
            for (const Stretch& r : rows)
                if (r.row == rows[i].row) shown = shown || r.control->Visible();
            // A grid row with stretch 0 keeps to what its content needs, which is nothing when its
            // controls are hidden.
            grid->setRowStretch(rows[i].row, shown ? 1 : 0);
            stretching = stretching || shown;
        }
        // With nothing to stretch, the empty row takes the spare height and the controls stay
        // together at the top. Without it the grid would spread them over the whole block.
        grid->setRowStretch(fillerRow, stretching ? 0 : 1);
        if (scroll)
            scroll->setSizePolicy(QSizePolicy::Preferred, stretching ? QSizePolicy::Preferred : QSizePolicy::Maximum);
        // As in RefreshCommon, equality means the present state is the wrong one.
        if (outer->isHidden() == any) outer->setVisible(any);
    }
};

class Builder {
public:
    Builder(QtHost& host, FormWindow& window) : host_(host), window_(window) {}

    void BuildForm() {
        // The form's own binding is registered before those of the controls in it, so it also
        // comes first when the bindings are refreshed.
        auto form = std::make_unique<FormBinding>(host_, window_.form, &window_);
        Register(std::move(form));
        Layout(window_.form, &window_, Level::Window);
    }

private:
    // The window owns the binding, and the index leads from a control to it. Layout code looks a
    // binding up right after its widget is made, so each one has to pass through here.
    Binding* Register(std::unique_ptr<Binding> b) {
        Binding* raw = b.get();
        window_.index[&raw->control] = raw;
        window_.bindings.push_back(std::move(b));
        return raw;
    }

    // The widget of one control (and of its children), parented to `parent`.
    QWidget* Make(ui::TControl& c, QWidget* parent) {
        // Leaf kinds set `b` and are registered at the end. Containers register themselves first,
        // then lay out their children, and return on their own. A null result means the control
        // gets no widget here, and callers must allow for that.
        std::unique_ptr<Binding> b;
        switch (c.Kind()) {
            case ControlKind::Edit:
            case ControlKind::MaskEdit:
                b = std::make_unique<EditBinding>(host_, static_cast<ui::TEdit&>(c), parent);
                break;
            case ControlKind::Memo: b = std::make_unique<MemoBinding>(host_, static_cast<ui::TMemo&>(c), parent); break;
            case ControlKind::Label: b = std::make_unique<LabelBinding>(host_, static_cast<ui::TLabel&>(c), parent); break;
            case ControlKind::Button: b = std::make_unique<ButtonBinding>(host_, static_cast<ui::TButton&>(c), parent); break;
            case ControlKind::SpeedButton:
                b = std::make_unique<SpeedButtonBinding>(host_, static_cast<ui::TSpeedButton&>(c), parent);
                break;
            case ControlKind::CheckBox: b = std::make_unique<CheckBinding>(host_, static_cast<ui::TCheckBox&>(c), parent); break;
            case ControlKind::RadioButton:
                b = std::make_unique<RadioBinding>(host_, static_cast<ui::TRadioButton&>(c), parent);
                break;
            case ControlKind::RadioGroup:
                b = std::make_unique<RadioGroupBinding>(host_, static_cast<ui::TRadioGroup&>(c), parent);
                break;
            case ControlKind::ComboBox: b = std::make_unique<ComboBinding>(host_, static_cast<ui::TComboBox&>(c), parent); break;
            case ControlKind::ListBox:
            case ControlKind::CheckListBox:
            case ControlKind::FileListBox:
            case ControlKind::DirectoryListBox:
                b = std::make_unique<ListBinding>(host_, static_cast<ui::TListBox&>(c), parent);
                break;
            case ControlKind::TreeView: b = std::make_unique<TreeBinding>(host_, static_cast<ui::TTreeView&>(c), parent); break;
            case ControlKind::MonthCalendar:
                b = std::make_unique<CalendarBinding>(host_, static_cast<ui::TMonthCalendar&>(c), parent);
                break;
            case ControlKind::ProgressBar:
                b = std::make_unique<ProgressBinding>(host_, static_cast<ui::TProgressBar&>(c), parent);
                break;
            case ControlKind::StringGrid: b = std::make_unique<GridBinding>(host_, static_cast<ui::TStringGrid&>(c), parent); break;
            case ControlKind::StatusBar: b = std::make_unique<StatusBinding>(host_, static_cast<ui::TStatusBar&>(c), parent); break;
            case ControlKind::WebBrowser: b = MakeBrowserBinding(host_, static_cast<ui::TWebBrowser&>(c), parent); break;
            case ControlKind::GroupBox: {
                auto* box = new QGroupBox(parent);
                Binding* raw = Register(std::make_unique<ContainerBinding>(host_, static_cast<ui::TWinControl&>(c), box));
                Layout(static_cast<ui::TWinControl&>(c), box, Level::Box);
                return raw->widget;
            }
            case ControlKind::Panel:
            case ControlKind::CoolBar: {
                auto* frame = new QFrame(parent);
                auto& win = static_cast<ui::TWinControl&>(c);
                auto cb = std::make_unique<ContainerBinding>(host_, win, frame);
                ContainerBinding* raw = cb.get();
                Register(std::move(cb));
                // With children present, the caption of a panel is not shown and the children fill
                // it.
                if (win.Controls().empty() && !win.Caption().empty()) {
                    // A panel without children shows its caption in the middle.
                    auto* lay = new QVBoxLayout(frame);
                    raw->captionLabel = new QLabel(frame);
                    lay->addWidget(raw->captionLabel, 0, Qt::AlignCenter);
                } else {
                    Layout(win, frame, Level::Box);
                }
                return frame;
            }
            case ControlKind::PageControl: {
                auto& pc = static_cast<ui::TPageControl&>(c);
                auto pb = std::make_unique<PagesBinding>(host_, pc, parent);
                PagesBinding* raw = pb.get();
                Register(std::move(pb));
                for (ui::TControl* child : pc.Controls()) {
                    // Other children of a page control are skipped, so the tabs count the sheets
                    // alone.
                    if (child->Kind() != ControlKind::TabSheet) continue;
                    auto& sheet = static_cast<ui::TTabSheet&>(*child);
                    // Made without a parent; addTab gives it to the tab widget.
                    auto* page = new QWidget();
                    Register(std::make_unique<ContainerBinding>(host_, sheet, page));
                    // A page counts as a window, so its free controls scroll when they do not fit.
                    Layout(sheet, page, Level::Window);
                    raw->AddPage(sheet, page);
                }
                return raw->widget;
            }
            case ControlKind::ToolBar: {
                auto& tb = static_cast<ui::TToolBar&>(c);
                auto bb = std::make_unique<ToolBarBinding>(host_, tb, parent);
                // The widget and its layout are fetched before the binding is moved to the window,
                // as `bb` is empty afterwards.
                QWidget* bar = bb->widget;
                FlowLayout* flow = bb->flow;
                Register(std::move(bb));
                for (ui::TControl* child : tb.Controls()) {
                    // Tool buttons are made here because they need the bar's look. Other children,
                    // such as a combo or a label, are made as anywhere else and flow among them.
                    if (child->Kind() == ControlKind::ToolButton) {
                        auto& button = static_cast<ui::TToolButton&>(*child);
                        QWidget* w;
                        if (button.Style() == ui::tbsSeparator || button.Style() == ui::tbsDivider) {
                            auto* line = new QFrame(bar);
                            line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
                            line->setFixedWidth(6);
                            w = line;
                        } else {
                            auto* q = new CompactToolButton(bar);
                            q->setAutoRaise(true);
                            // As high as its row: the bar's designed height.
                            q->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
                            q->setToolButtonStyle(Qt::ToolButtonTextOnly);
                            w = q;
                        }
                        Register(std::make_unique<ToolButtonBinding>(host_, button, w));
                        flow->addWidget(w);
                    } else if (QWidget* w = Make(*child, bar)) {
                        flow->addWidget(w);
                    }
                }
                return bar;
            }
            case ControlKind::ToolButton:
            case ControlKind::TabSheet:
            case ControlKind::Splitter:
            case ControlKind::Form:
                return nullptr;  // placed by their containers
            case ControlKind::Custom:
                b = MakeDataBinding(host_, static_cast<ui::TCustomControl&>(c), parent);
                // A custom control for which MakeDataBinding gives nothing is shown as a frame
                // with its type name.
                if (!b) b = std::make_unique<PlaceholderBinding>(host_, c, parent);
                break;
            default:
                b = std::make_unique<PlaceholderBinding>(host_, c, parent);
        }
        return Register(std::move(b))->widget;
    }

    // One part of a strip, with its size along the strip.
    struct Entry {
        QWidget* widget = nullptr;
        // Null for the centre, which has no docked size to follow.
        Binding* binding = nullptr;
        bool splitterBefore = false;
        // The designed width or height; zero or less means none was set.
        int size = 0;
        bool center = false;
    };

    // A row or column of docked controls around a stretching centre; a
    // splitter among them makes it a QSplitter with handles where they are.
    QWidget* Strip(Qt::Orientation o, std::vector<Entry> entries, QWidget* parent) {
        const bool horizontal = o == Qt::Horizontal;
        // One splitter is enough to make the whole strip a QSplitter. The borders without one of
        // their own get a handle that cannot be moved.
        const bool split = std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.splitterBefore; });
        if (split) {
            auto* s = new QSplitter(o, parent);
            s->setChildrenCollapsible(false);
            s->setHandleWidth(4);
            QList<int> sizes;
            for (size_t i = 0; i < entries.size(); ++i) {
                Entry& e = entries[i];
                s->addWidget(e.widget);
                s->setStretchFactor(static_cast<int>(i), e.center ? 1 : 0);
                if (e.center) {
                    // The stretch also marks the centre: RefreshCommon and FitWidth look for it to
                    // find the part that gives up room.
                    QSizePolicy p = e.widget->sizePolicy();
                    p.setHorizontalStretch(1);
                    p.setVerticalStretch(1);
                    e.widget->setSizePolicy(p);
                }
                int size = e.size;
                // A part without a designed size starts with what its content asks for.
                if (size <= 0) size = horizontal ? e.widget->sizeHint().width() : e.widget->sizeHint().height();
                // The centre's figure is no measured size, just far more than docked parts ask
                // for. QSplitter fits the list to its real extent.
                sizes << (e.center ? 10000 : size);
                if (e.binding) {
                    e.binding->splitter = s;
                    e.binding->splitterIndex = static_cast<int>(i);
                    e.binding->dock = horizontal ? Binding::Dock::Horizontal : Binding::Dock::Vertical;
                    // With these four fields RefreshCommon can resize the part when code changes
                    // the control's width or height.
                    e.binding->dockedSize = e.size;
                }
            }
            // QSplitter puts a handle before each widget, the first one's being hidden. Those with
            // no splitter control at their place are switched off.
            for (size_t i = 1; i < entries.size(); ++i)
                if (!entries[i].splitterBefore) s->handle(static_cast<int>(i))->setEnabled(false);
            s->setSizes(sizes);
            // Dragging a handle resizes the controls in the model too.
            std::vector<Binding*> parts;
            // The centre stays in the list as null, so that positions agree with the splitter's
            // sizes.
            for (const Entry& e : entries) parts.push_back(e.center ? nullptr : e.binding);
            // The splitter is the context of the connection, so the handler ends with it. The
            // bindings are plain pointers, and `detached` is asked before their control is
            // touched.
            QObject::connect(s, &QSplitter::splitterMoved, s, [s, parts, horizontal](int, int) {
                const QList<int> now = s->sizes();
                for (int i = 0; i < static_cast<int>(parts.size()) && i < now.size(); ++i) {
                    Binding* b = parts[i];
                    // A hidden part reports size 0, which must not reach the model as a width. An
                    // unchanged part is skipped.
                    if (!b || b->detached || now[i] <= 0 || now[i] == b->dockedSize) continue;
                    // Stored before the model is set, so the refresh this causes does not move the
                    // splitter again.
                    b->dockedSize = now[i];
                    if (horizontal) b->control.SetWidth(now[i]);
                    else b->control.SetHeight(now[i]);
                }
            });
            return s;
        }
        auto* w = new QWidget(parent);
        auto* lay = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, w);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        for (Entry& e : entries) {
            // The parts were made as children of the outer area; they move into the strip here.
            e.widget->setParent(w);
            lay->addWidget(e.widget, e.center ? 1 : 0);
            // Docked parts hold their designed size and the centre takes the rest. A part without
            // a size keeps to its own hint.
            if (!e.center && e.size > 0) {
                if (horizontal) e.widget->setFixedWidth(e.size);
                else if (e.binding && e.binding->flexibleHeight) e.widget->setMinimumHeight(e.size);
                else e.widget->setFixedHeight(std::max(e.size, e.widget->minimumSizeHint().height()));
            }
            if (e.binding && !e.center) {
                e.binding->dock = horizontal ? Binding::Dock::Horizontal : Binding::Dock::Vertical;
                // Kept here as well, so that a later resize from code fixes the new size.
                e.binding->dockedSize = e.size;
            }
        }
        return w;
    }

    // The visual order of one strip: the controls before the centre in
    // creation order, those after it reversed (the first right or bottom
    // control lies outermost). A splitter marks a handle before the next entry.
    std::vector<Entry> Sequence(const std::vector<ui::TControl*>& before, QWidget* center,
                                const std::vector<ui::TControl*>& after, bool horizontal, QWidget* parent) {
        // Lefts "tree, splitter" give the tree, then the centre with a handle before it. Rights
        // "panel, splitter" are reversed: the centre, then the panel with a handle before it.
        // Either way the handle lies between the docked part and the centre.
        std::vector<ui::TControl*> visual(before);
        visual.push_back(nullptr);  // the centre
        visual.insert(visual.end(), after.rbegin(), after.rend());
        std::vector<Entry> out;
        bool pending = false;
        for (ui::TControl* c : visual) {
            Entry e;
            if (!c) {
                e.widget = center;
                e.center = true;
            } else if (c->Kind() == ControlKind::Splitter) {
                pending = true;
                continue;
            } else {
                e.widget = Make(*c, parent);
                // A control without a widget is passed over, and a splitter waiting before it goes
                // to the next entry.
                if (!e.widget) continue;
                e.binding = window_.BindingOf(*c);
                e.size = horizontal ? c->Width() : c->Height();
            }
            // A handle needs a part on each side, so a splitter ahead of the first part is
            // dropped.
            e.splitterBefore = pending && !out.empty();
            pending = false;
            out.push_back(e);
        }
        return out;
    }

    // The free controls: one per row in creation order, a label beside the
    // field that follows it, runs of buttons and of radio buttons side by side.
    QWidget* FreeBlock(const std::vector<ui::TControl*>& controls, QWidget* parent, int margin,
                       std::shared_ptr<FreeArea>& area) {
        auto* block = new QWidget(parent);
        auto* grid = new QGridLayout(block);
        grid->setContentsMargins(margin, margin, margin, margin);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(6);
        // Column 0 is as wide as the longest label; column 1 takes the rest.
        grid->setColumnStretch(1, 1);
        area = std::make_shared<FreeArea>();
        area->grid = grid;
        int row = 0;
        // Notes a control and its row for FreeArea::Update. It must be called for each control
        // that gets a widget, or the block could be hidden while that control is visible.
        auto placed = [&](ui::TControl* c, int r) {
            area->controls.push_back(c);
            if (Expands(*c)) area->rows.push_back({r, c});
        };
        for (size_t i = 0; i < controls.size(); ++i) {
            ui::TControl* c = controls[i];
            const ControlKind k = c->Kind();
            if (k == ControlKind::Splitter) continue;
            // Push and speed buttons may share a run; radio buttons form one of their own. The run
            // goes on until a control of another kind comes.
            if (k == ControlKind::Button || k == ControlKind::SpeedButton || k == ControlKind::RadioButton) {
                const bool radios = k == ControlKind::RadioButton;
                auto* line = new QHBoxLayout();
                line->setSpacing(8);
                size_t j = i;
                for (; j < controls.size(); ++j) {
                    const ControlKind kj = controls[j]->Kind();
                    const bool same = radios ? kj == ControlKind::RadioButton
                                             : (kj == ControlKind::Button || kj == ControlKind::SpeedButton);
                    // `j` is then the first control after the run. If it equals the count, the run
                    // ended the block.
                    if (!same) break;
                    if (QWidget* w = Make(*controls[j], block)) {
                        line->addWidget(w);
                        placed(controls[j], row);
                    }
                }
                // Buttons that end the block sit at the right, as dialog buttons do.
                if (!radios && j == controls.size()) line->insertStretch(0, 1);
                else line->addStretch(1);
                grid->addLayout(line, row++, 0, 1, 2);
                // The loop adds one, so it goes on with control `j`. For a run at 2, 3 and 4, `j`
                // is 5 and `i` becomes 4.
                i = j - 1;
                continue;
            }
            if (k == ControlKind::Label && i + 1 < controls.size() && IsField(controls[i + 1]->Kind()) &&
                controls[i + 1]->Align() == ui::alNone) {
                QWidget* l = Make(*c, block);
                QWidget* f = Make(*controls[i + 1], block);
                grid->addWidget(l, row, 0);
                PlaceField(grid, f, *controls[i + 1], row);
                // Both get the same row, so the row closes up when the label and the field are
                // hidden.
                placed(c, row);
                placed(controls[i + 1], row);
                ++row;
                // The field has been placed with its label and must not come round again.
                ++i;
                continue;
            }
            QWidget* w = Make(*c, block);
            if (!w) continue;
            QLabel* cap = nullptr;
            // Only fields and boxed kinds need a caption drawn for them; buttons, check boxes and
            // groups show their own.
            if (!c->Caption().empty() && (IsField(k) || IsBoxed(k))) {
                cap = new QLabel(ToQt(c->Caption()), block);
                // The caption is not a control of the model. The binding shows, hides and disables
                // it along with its control.
                if (Binding* b = window_.BindingOf(*c)) b->caption = cap;
            }
            if (IsField(k)) {
                if (cap) grid->addWidget(cap, row, 0);
                PlaceField(grid, w, *c, row);
                placed(c, row);
                ++row;
            } else {
                // The caption takes a row above, so the control's row is one further, and that is
                // the row noted for stretching.
                if (cap) grid->addWidget(cap, row++, 0, 1, 2);
                if (IsNavigator(*c)) grid->addWidget(w, row, 0, 1, 2, Qt::AlignLeft);
                else grid->addWidget(w, row, 0, 1, 2);
                placed(c, row);
                ++row;
            }
        }
        // The first row below the controls; nothing is ever put in it.
        area->fillerRow = row;
        return block;
    }

    // Hooks the block's controls to it and sets its room for what is visible now.
    void Watch(const std::shared_ptr<FreeArea>& area) {
        // The callbacks share ownership of the area, so it lives as long as one of these bindings
        // refers to it, well after the builder is gone.
        for (ui::TControl* c : area->controls)
            if (Binding* b = window_.BindingOf(*c)) b->visibilityChanged = [area] { area->Update(); };
        // Sets the first state, since a control that starts out hidden may cause no change later.
        area->Update();
    }

    void PlaceField(QGridLayout* grid, QWidget* w, const ui::TControl& c, int row) {
        // A field keeps its designed width where it has one, else the width
        // its mask needs; it does not stretch over the whole window.
        int width = c.Width();
        // Measured from the mask edit's present text with two more digits and 16 for the frame and
        // margins. For an empty text that is the two digits and the 16.
        if (width <= 0 && c.Kind() == ControlKind::MaskEdit) {
            const QString sample = ToQt(static_cast<const ui::TMaskEdit&>(c).Text());
            width = w->fontMetrics().horizontalAdvance(sample + QStringLiteral("00")) + 16;
        }
        if (width > 0) {
            // The width is an upper limit, but never below what the widget needs, should the
            // designed width be too small for the font.
            w->setMaximumWidth(std::max(width, w->minimumSizeHint().width()));
            // A bound edit shows a whole figure beside a long caption, which wraps instead.
            if (dynamic_cast<const db::TDBEdit*>(&c)) w->setMinimumWidth(width);
            // With an alignment given, the cell does not stretch the field across the whole
            // column.
            grid->addWidget(w, row, 1, Qt::AlignLeft);
        } else {
            grid->addWidget(w, row, 1);
        }
    }

    // Lays out a container's children: top and bottom first across the whole
    // width, then left and right, the client and free controls in the middle.
    // A window or tab page scrolls free controls that do not fit; boxes and
    // bands inside it do not.
    enum class Level { Window, Box };

    void Layout(ui::TWinControl& container, QWidget* area, Level level) {
        // Each list keeps the order of creation, on which Sequence and FreeBlock both depend.
        std::vector<ui::TControl*> tops, bottoms, lefts, rights, clients, free;
        for (ui::TControl* c : container.Controls()) {
            switch (c->Align()) {
                case ui::alTop: tops.push_back(c); break;
                case ui::alBottom: bottoms.push_back(c); break;
                case ui::alLeft: lefts.push_back(c); break;
                case ui::alRight: rights.push_back(c); break;
                case ui::alClient: clients.push_back(c); break;
                // Status bars and tool bars are docked even when no Align was set. Other controls
                // without one are free.
                default:
                    if (c->Kind() == ControlKind::StatusBar) bottoms.push_back(c);
                    else if (c->Kind() == ControlKind::ToolBar) tops.push_back(c);
                    else free.push_back(c);
            }
        }
        auto* root = new QVBoxLayout(area);
        // A group box keeps its children 4 clear of its frame; other containers leave no gap.
        const int m = dynamic_cast<QGroupBox*>(area) ? 4 : 0;
        root->setContentsMargins(m, m, m, m);
        root->setSpacing(0);

        // The centre: client controls and the free block.
        QWidget* center = nullptr;
        std::shared_ptr<FreeArea> freeArea;
        QWidget* freeBlock = free.empty() ? nullptr : FreeBlock(free, area, level == Level::Window ? 8 : 4, freeArea);
        // A single client without free controls is the centre itself and needs no widget around
        // it.
        if (clients.size() == 1 && !freeBlock) {
            center = Make(*clients[0], area);
        } else {
            center = new QWidget(area);
            auto* lay = new QVBoxLayout(center);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(0);
            if (freeBlock && level == Level::Box) {
                freeBlock->setParent(center);
                // Beside a client the free block takes what it needs and the client the rest. With
                // no client the block gets it all.
                lay->addWidget(freeBlock, clients.empty() ? 1 : 0);
                freeArea->outer = freeBlock;
            } else if (freeBlock) {
                // Free controls that need more room than the designed size
                // scroll, so the window keeps the size the form gives it.
                auto* scroll = new QScrollArea(center);
                scroll->setFrameShape(QFrame::NoFrame);
                scroll->setWidgetResizable(true);
                // Not the scroll bars' room either: a small window (the busy
                // window's one bar) keeps its designed height.
                scroll->setMinimumSize(1, 1);
                scroll->setWidget(freeBlock);
                scroll->viewport()->setAutoFillBackground(false);
                freeBlock->setAutoFillBackground(false);
                lay->addWidget(scroll, clients.empty() ? 1 : 0);
                freeArea->outer = scroll;
                // Beside a client the block keeps to the height it needs
                // unless something in it stretches.
                if (!clients.empty()) freeArea->scroll = scroll;
            }
            // After `outer` and `scroll` are set: Update does nothing without the one and would
            // miss the size policy of the other.
            if (freeArea) Watch(freeArea);
            for (ui::TControl* c : clients)
                if (QWidget* w = Make(*c, center)) lay->addWidget(w, 1);
            // An empty centre still has to claim the middle, so that docked controls keep to their
            // edges.
            if (!freeBlock && clients.empty()) lay->addStretch(1);
        }
        // The left and right parts go round the centre first, and the top and bottom parts round
        // that whole row; this is why top and bottom span the full width.
        if (!lefts.empty() || !rights.empty())
            center = Strip(Qt::Horizontal, Sequence(lefts, center, rights, true, area), area);
        if (!tops.empty() || !bottoms.empty())
            center = Strip(Qt::Vertical, Sequence(tops, center, bottoms, false, area), area);
        root->addWidget(center, 1);
    }

    QtHost& host_;
    FormWindow& window_;
};

}  // namespace

void BuildFormContents(QtHost& host, FormWindow& window) {
    // The builder is needed only for this one call. What must outlive it is held by the window,
    // the Qt parents and the callbacks.
    Builder(host, window).BuildForm();
    // Values are filled in only when the whole tree stands: the bindings then have their captions,
    // splitters and visibility hooks, which the first refresh already uses.
    for (auto& b : window.bindings) b->Refresh();
}

}  // namespace qthost
