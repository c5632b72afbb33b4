// The class library's controls as headless models. Setting a property from
// code fires only what the class library fired (an edit's or memo's Text
// fires OnChange; ItemIndex, Checked and the rest fire nothing). The User*
// methods play the user and run the events through the dispatcher.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/text/dates.h"
#include "platform/ui/actions.h"
#include "platform/ui/component.h"

namespace ui {

// ---------------------------------------------------------------- edits

class TEdit : public TWinControl {
public:
    TEdit(ParentRef parent, const char* name, TAlign align = alNone, int size = 0)
        : TEdit(ControlKind::Edit, parent, name, align, size) {}

    const std::string& Text() const { return text_; }
    // Fires OnChange when the text changes; setting the text it has already
    // does nothing, as in the class library.
    virtual void SetText(const std::string& text);
    void Clear() { SetText(std::string()); }
    bool ReadOnly = false;
    int MaxLength = 0;  // 0: no limit

    TNotifyEvent OnChange;

    // Replaces the text as the user would (paste, retype): OnChange.
    bool UserSetText(const std::string& text);
    // Types the characters one by one at the end: per character OnChange
    // then OnKeyUp with the character's key code.
    bool UserType(const std::string& chars);

protected:
    TEdit(ControlKind kind, ParentRef parent, const char* name, TAlign align, int size);
    void StoreText(const std::string& text);  // no event
    // The text after the user typed c.
    virtual std::string Typed(char c) const { return text_ + c; }
    std::string text_;
};

// The class library's mask formatting: the mask "!99/99/00;1;_" (date
// separator "." for "/", time separator ":"), placeholders 0 9 # L l A a C c,
// "\" quoting a literal; a mask ending ";0;x" keeps only the typed characters.
// Text that misses characters gets blanks: "" gives "  .  .  ".
std::string FormatMaskText(const std::string& editMask, const std::string& text);

class TMaskEdit : public TEdit {
public:
    TMaskEdit(ParentRef parent, const char* name, const std::string& editMask = {},
              TAlign align = alNone, int size = 0);

    const std::string& EditMask() const { return mask_; }
    void SetEditMask(const std::string& mask);  // reformats the text, no event
    bool IsMasked() const { return !mask_.empty(); }
    // The text formatted into the mask; fires OnChange when that differs.
    void SetText(const std::string& text) override;

protected:
    // Typing fills the first blank place of the mask.
    std::string Typed(char c) const override;

private:
    std::string mask_;
};

class TMemo : public TWinControl, private TStringsOwner {
public:
    TMemo(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);

    // Every change of the lines fires OnChange, as the windowed memo did.
    TStrings& Lines() { return lines_; }
    const TStrings& Lines() const { return lines_; }
    // The lines joined with CR LF; a text set with a line break at its end
    // keeps it (the caret stands on a new, empty line), as the window's text
    // did, while the lines end with the last one that has text.
    std::string Text() const;
    // Splits at CR LF, LF or CR; fires OnChange once, when the text differs.
    void SetText(const std::string& text);
    void Clear() { SetText(std::string()); }
    bool ReadOnly = false;
    bool WordWrap = true;

    // Selection over Text(), in bytes.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelStart(int pos);
    void SetSelLength(int len);
    std::string SelText() const;
    void SelectAll();
    void ClearSelection();
    // Through the host's clipboard.
    void CopyToClipboard() const;
    void PasteFromClipboard();

    TNotifyEvent OnChange;
    bool UserSetText(const std::string& text);

private:
    void StringsChanged(const TStringsChange& change) override;
    TStrings lines_;
    int selStart_ = 0, selLength_ = 0;
    bool quiet_ = false;
    bool endsWithBreak_ = false;  // the text ends with a line break after the lines
};

// ---------------------------------------------------------------- labels and buttons

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl {
public:
    TLabel(ParentRef parent, const char* name, const std::string& caption = {},
           TAlign align = alNone, int size = 0);
    bool WordWrap = false;
    TAlignment Alignment = taLeftJustify;  // of the caption inside the label
};

enum TModalResult {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
    mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

class TButton : public TWinControl {
public:
    TButton(ParentRef parent, const char* name, const std::string& caption = {},
            TAlign align = alNone, int size = 0);
    ~TButton() override;
    // A non-zero value is given to the form's ModalResult on every click.
    int ModalResult = mrNone;
    bool Default = false;
    bool Cancel = false;
    TAction* Action() const { return action_; }
    void SetAction(TAction* action);
    void Click() override;

private:
    friend class TAction;
    TAction* action_ = nullptr;
};

// A picture (by its image name) shown on a speed button or taken from a list.
struct TBitmap {
    std::string Image;
    bool Empty() const { return Image.empty(); }
};

class TSpeedButton : public TControl {
public:
    TSpeedButton(ParentRef parent, const char* name, const std::string& caption = {},
                 TAlign align = alNone, int size = 0);
    TBitmap Glyph;
    bool Flat = false;
    // Buttons of one container with the same non-zero GroupIndex stay down
    // one at a time; AllowAllUp lets the one down be released.
    int GroupIndex = 0;
    bool AllowAllUp = false;
    bool Down() const { return down_; }
    // Only a grouped button goes down; the others of its group come up.
    void SetDown(bool on);
    // A grouped button goes down (or up, with AllowAllUp), then OnClick.
    bool UserClick() override;

private:
    bool down_ = false;
};

class TCheckBox : public TWinControl {
public:
    TCheckBox(ParentRef parent, const char* name, const std::string& caption = {},
              TAlign align = alNone, int size = 0);
    bool Checked() const { return checked_; }
    void SetChecked(bool on);  // fires nothing
    // Toggles the mark, then OnClick.
    bool UserClick() override;

private:
    bool checked_ = false;
};

class TRadioButton : public TWinControl {
public:
    TRadioButton(ParentRef parent, const char* name, const std::string& caption = {},
                 TAlign align = alNone, int size = 0);
    bool Checked() const { return checked_; }
    // Checking one clears the other radio buttons of the same container;
    // fires nothing.
    void SetChecked(bool on);
    bool UserClick() override;

private:
    bool checked_ = false;
};

// ---------------------------------------------------------------- containers

class TGroupBox : public TWinControl {
public:
    TGroupBox(ParentRef parent, const char* name, const std::string& caption = {},
              TAlign align = alNone, int size = 0);
};

class TPanel : public TWinControl {
public:
    TPanel(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);
    TPanel(ParentRef parent, const char* name, const std::string& caption, TAlign align = alNone,
           int size = 0);
};

class TCoolBar : public TWinControl {
public:
    TCoolBar(ParentRef parent, const char* name, TAlign align = alTop, int size = 0);
};

class TSplitter : public TControl {
public:
    TSplitter(ParentRef parent, const char* name, TAlign align = alLeft, int size = 3);
    int MinSize = 30;
};

// ---------------------------------------------------------------- lists

// Items with one selected index, kept in step with the item list the way the
// windowed lists did: inserting or deleting before the selection moves it,
// deleting the selected item or refilling the list clears it.
class TCustomListControl : public TWinControl, protected TStringsOwner {
public:
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Fires nothing; an index outside the items gives -1.
    virtual void SetItemIndex(int index);
    int Count() const { return items_.Count(); }
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool on) { items_.SetSorted(on); }

protected:
    TCustomListControl(ControlKind kind, ParentRef parent, const char* name, TAlign align,
                       int size);
    void StringsChanged(const TStringsChange& change) override;
    // Keeps per-item flags (check marks, selection) in step with the items.
    static void AdjustFlags(std::vector<bool>& flags, const TStringsChange& change, int count);
    TStrings items_;
    int itemIndex_ = -1;
};

class TListBox : public TCustomListControl {
public:
    TListBox(ParentRef parent, const char* name, TAlign align = alNone, int size = 0)
        : TListBox(ControlKind::ListBox, parent, name, align, size) {}

    bool MultiSelect = false;
    // Lists of one form with the same nonzero RowGroup are the columns of
    // one table, row i of each belonging together: the host scrolls them
    // together and gives their rows one height.
    int RowGroup = 0;
    bool Selected(int index) const;  // MultiSelect lists; otherwise index == ItemIndex
    void SetSelected(int index, bool on);
    int SelCount() const;
    int ItemHeight = 13;

    // A click on item i: selects it, then OnClick.
    bool UserClickItem(int index);
    // A double click: the click above, then OnDblClick.
    bool UserDblClickItem(int index);

protected:
    TListBox(ControlKind kind, ParentRef parent, const char* name, TAlign align, int size);
    void StringsChanged(const TStringsChange& change) override;

private:
    std::vector<bool> selected_;
};

class TCheckListBox : public TListBox {
public:
    TCheckListBox(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);

    // Raise sys::EListError outside the items. Setting fires nothing.
    bool Checked(int index) const;
    void SetChecked(int index, bool on);

    // The user's change of a check mark.
    TNotifyEvent OnClickCheck;
    // Flips the mark of item i, then OnClickCheck.
    bool UserToggle(int index);

protected:
    void StringsChanged(const TStringsChange& change) override;

private:
    std::vector<bool> checked_;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TCustomListControl {
public:
    TComboBox(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    // The edit part; in a drop-down list the text of the selected item.
    std::string Text() const;
    // Selects the first item equal to it (case-insensitively) or none; in a
    // drop-down list a text equal to no item changes nothing. Fires nothing.
    void SetText(const std::string& text);
    // Also sets the text to the item's (empty for -1). Fires nothing.
    void SetItemIndex(int index) override;
    int DropDownCount = 8;

    TNotifyEvent OnChange;
    // Picking item i from the list: OnClick, then OnChange.
    bool UserSelect(int index);
    // Typing a text into the edit part (not in a drop-down list): the item
    // equal to it becomes selected, else none; OnChange.
    bool UserSetText(const std::string& text);

protected:
    void StringsChanged(const TStringsChange& change) override;
    // What a kind of combo box does itself when the user picks an item,
    // before OnClick and OnChange.
    virtual void Picked() {}

private:
    TComboBoxStyle style_ = csDropDown;
    std::string text_;
};

class TRadioGroup : public TCustomListControl {
public:
    TRadioGroup(ParentRef parent, const char* name, const std::string& caption = {},
                TAlign align = alNone, int size = 0);
    int Columns = 1;
    // Clamped to -1 .. Count-1 as the class library's radio group did.
    void SetItemIndex(int index) override;
    // The user's pick of button i: OnClick.
    bool UserSelect(int index);
};

// Files of one folder matching a mask such as "*.htm*" (case-insensitive).
class TFileListBox : public TListBox {
public:
    TFileListBox(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);
    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& folder);  // refills the items
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask);
    void Update();  // re-reads the folder
    // The full path of the selected file, "" with none.
    std::string FileName() const;

private:
    std::string directory_;
    std::string mask_ = "*.*";
};

// The folder list: the folders from the root down to the current folder
// (the current one last), then the current folder's subfolders, as the class
// library's folder list showed them. Opening an item makes it current.
class TDirectoryListBox : public TListBox {
public:
    TDirectoryListBox(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);
    const std::string& Directory() const { return directory_; }
    // Refills the items and the linked file list; fires nothing.
    void SetDirectory(const std::string& folder);
    TFileListBox* FileList = nullptr;
    TNotifyEvent OnChange;
    // How many items are the path (the root to the current folder).
    int PathCount() const { return pathCount_; }
    // The folder of item i; "" outside the items.
    std::string ItemPath(int index) const;
    // The depth shown: the path's items count down from the root, the
    // subfolders stand one below the current folder.
    int ItemLevel(int index) const;
    // Opens a subfolder by name (or ".." for the parent): Directory changes,
    // then OnChange and OnClick.
    bool UserOpen(const std::string& subfolder);
    // Opens item i, a folder of the path or a subfolder, the same way.
    bool UserOpenItem(int index);

private:
    bool OpenFolder(const std::string& folder);
    std::string directory_;
    std::vector<std::string> paths_;  // the folder of every item
    int pathCount_ = 0;
};

// The drive list: the file system's root, the home folder and every mounted
// removable medium; picking one makes it the linked folder list's folder.
class TDriveComboBox : public TComboBox {
public:
    TDriveComboBox(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);
    TDirectoryListBox* DirList = nullptr;
    // Reads the drives again; the item of the folder list's folder is chosen.
    void Update();
    // The folder of the chosen drive, "" with none.
    std::string Drive() const;

protected:
    void Picked() override;

private:
    std::vector<std::string> folders_;
};

// ---------------------------------------------------------------- tree

class TTreeView;

class TTreeNode {
public:
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    int Level() const;
    TTreeNode* Parent() const { return parent_; }
    // Position among its siblings.
    int Index() const;
    int Count() const { return static_cast<int>(children_.size()); }
    bool HasChildren() const { return !children_.empty(); }
    // Raise sys::EListError outside 0..Count-1.
    TTreeNode* Item(int index) const;
    TTreeNode* operator[](int index) const { return Item(index); }
    TTreeNode* getFirstChild() const;
    TTreeNode* GetLastChild() const;
    TTreeNode* getNextSibling() const;
    TTreeNode* getPrevSibling() const;
    // The next node in display order (depth first), nullptr after the last.
    TTreeNode* GetNext() const;
    int AbsoluteIndex() const;

    bool Expanded() const { return expanded_; }
    void SetExpanded(bool on);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    TTreeView* TreeView() const { return tree_; }

    int ImageIndex = -1;
    int SelectedIndex = -1;
    void* Data = nullptr;

    // Removes this node (and its children) from the tree; the pointer dies.
    void Delete();
    void DeleteChildren();

private:
    friend class TTreeNodes;
    friend class TTreeView;
    TTreeNode(TTreeView* tree, TTreeNode* parent, std::string text);
    TTreeView* tree_;
    TTreeNode* parent_;
    std::string text_;
    int index_ = 0;  // position among the siblings, kept by TTreeNodes
    bool expanded_ = false;
    std::vector<std::unique_ptr<TTreeNode>> children_;
};

class TTreeNodes {
public:
    // All nodes in display order.
    int Count() const;
    TTreeNode* Item(int absoluteIndex) const;  // nullptr outside
    TTreeNode* operator[](int absoluteIndex) const { return Item(absoluteIndex); }
    TTreeNode* GetFirstNode() const;
    const std::vector<std::unique_ptr<TTreeNode>>& Roots() const { return roots_; }

    // Adds as the last sibling of `sibling` (a root when sibling is null).
    TTreeNode* Add(TTreeNode* sibling, const std::string& text);
    TTreeNode* AddFirst(TTreeNode* sibling, const std::string& text);
    // Adds as the last (first) child of `parent` (a root when parent is null).
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& text);
    // Inserts before `sibling` (a last root when null).
    TTreeNode* Insert(TTreeNode* sibling, const std::string& text);
    void Delete(TTreeNode* node);
    void Clear();
    void BeginUpdate() {}
    void EndUpdate() {}

private:
    friend class TTreeView;
    friend class TTreeNode;
    explicit TTreeNodes(TTreeView* tree) : tree_(tree) {}
    std::vector<std::unique_ptr<TTreeNode>>& SiblingsOf(TTreeNode* parent);
    static void Renumber(std::vector<std::unique_ptr<TTreeNode>>& siblings, size_t from);
    TTreeNode* InsertAt(TTreeNode* parent, int position, const std::string& text);
    TTreeView* tree_;
    std::vector<std::unique_ptr<TTreeNode>> roots_;
};

class TImageList;

class TTreeView : public TWinControl {
public:
    TTreeView(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);
    ~TTreeView() override;

    TTreeNodes& Items() { return items_; }
    const TTreeNodes& Items() const { return items_; }
    TTreeNode* Selected() const { return selected_; }
    void SetSelected(TTreeNode* node);  // fires nothing
    void FullCollapse();
    void FullExpand();
    bool ReadOnly = false;
    bool ShowHint = false;
    TImageList* Images = nullptr;

    // A left click on a node: selects it, OnClick, OnMouseUp(mbLeft). A right
    // click: OnMouseUp(mbRight) only (the selection stays, as the tree did
    // without right-click selection).
    bool UserClickNode(TTreeNode* node, TMouseButton button = mbLeft);
    // The click above, then OnDblClick and OnMouseUp again.
    bool UserDblClickNode(TTreeNode* node);
    // Selection by the keyboard: no click events.
    bool UserSelectNode(TTreeNode* node);
    // The user opens or closes a node; OnExpanded after it was opened.
    bool UserExpand(TTreeNode* node, bool expanded);
    std::function<void(TTreeNode* node)> OnExpanded;

    // Finds a node by its text and the texts of its ancestors, from the root
    // down (for tests and the host); nullptr when absent.
    TTreeNode* FindPath(const std::vector<std::string>& texts) const;

private:
    friend class TTreeNode;
    friend class TTreeNodes;
    void NodeRemoved(TTreeNode* node);
    TTreeNodes items_;
    TTreeNode* selected_ = nullptr;
};

// ---------------------------------------------------------------- pages and bars

class TTabSheet;

class TPageControl : public TWinControl {
public:
    TPageControl(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);
    int PageCount() const;
    TTabSheet* Pages(int index) const;  // nullptr outside
    int ActivePageIndex() const { return active_; }
    void SetActivePageIndex(int index);  // fires nothing
    TTabSheet* ActivePage() const { return Pages(active_); }
    void SetActivePage(TTabSheet* page);
    // The user's choice of another tab: OnChange (the tab shown already
    // fires nothing).
    TNotifyEvent OnChange;
    bool UserSelectPage(int index);

private:
    friend class TTabSheet;
    int active_ = -1;
};

class TTabSheet : public TWinControl {
public:
    TTabSheet(TPageControl& pages, const char* name, const std::string& caption = {});
    TPageControl& PageControl() const { return *pages_; }
    int PageIndex() const;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool on);

private:
    TPageControl* pages_;
    bool tabVisible_ = true;
};

class TToolBar : public TWinControl {
public:
    TToolBar(ParentRef parent, const char* name, TAlign align = alTop, int size = 0);
    bool ShowCaptions = true;
    TImageList* Images = nullptr;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TControl {
public:
    TToolButton(TToolBar& bar, const char* name, const std::string& caption = {});
    TToolButton(TToolBar& bar, const char* name, TAction& action);
    TToolButton(TToolBar& bar, const char* name, TToolButtonStyle style);
    ~TToolButton() override;

    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle style);
    // Neighbouring check buttons that are Grouped stay down one at a time;
    // AllowAllUp lets the one down be released.
    bool Grouped = false;
    bool AllowAllUp = false;
    bool Down() const { return down_; }
    // Putting a grouped check button down brings the rest of its group up.
    void SetDown(bool on);
    // A check button changes its state first (as the tool bar did), then
    // the click runs.
    bool UserClick() override;
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    TAction* Action() const { return action_; }
    // Takes the action's caption, enablement, visibility and image.
    void SetAction(TAction* action);
    // OnClick when set, else the action's Execute.
    void Click() override;

private:
    friend class TAction;
    TToolButtonStyle style_ = tbsButton;
    bool down_ = false;
    int imageIndex_ = -1;
    TAction* action_ = nullptr;
};

// ---------------------------------------------------------------- other controls

class TMonthCalendar : public TWinControl {
public:
    TMonthCalendar(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);
    sys::TDateTime Date() const { return date_; }
    void SetDate(sys::TDateTime date);  // whole days; fires nothing
    // The user's click on a day: OnClick.
    bool UserSelectDate(sys::TDateTime date);

private:
    sys::TDateTime date_ = 0;
};

class TProgressBar : public TWinControl {
public:
    TProgressBar(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int Step() const { return step_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetPosition(int v);  // kept inside Min..Max
    void SetStep(int v);
    // Advances by Step; a step past Max starts again from Min.
    void StepIt();
    // Moves by delta, kept inside Min..Max (no wrap).
    void StepBy(int delta);

private:
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
};

class TStringGrid : public TWinControl {
public:
    TStringGrid(ParentRef parent, const char* name, TAlign align = alNone, int size = 0);
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols = 1;
    int FixedRows = 1;
    // Empty outside the grid; setting outside raises sys::EListError.
    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int c);
    void SetRow(int r);
    bool UserSelectCell(int col, int row);  // OnClick

private:
    int cols_ = 5, rows_ = 5, col_ = 1, row_ = 1;
    std::vector<std::vector<std::string>> cells_;  // [row][col]
};

class TStatusBar;

class TStatusPanel {
public:
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    int Width() const { return width_; }
    void SetWidth(int w);

private:
    friend class TStatusBar;
    explicit TStatusPanel(TStatusBar* bar) : bar_(bar) {}
    TStatusBar* bar_;
    std::string text_;
    int width_ = 50;
};

class TStatusBar : public TWinControl {
public:
    TStatusBar(ParentRef parent, const char* name, int panels = 0);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Raise sys::EListError outside 0..PanelCount-1.
    TStatusPanel& Panels(int index);
    const TStatusPanel& Panels(int index) const;
    TStatusPanel& AddPanel(int width = 50);
    bool SimplePanel = false;
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text);

private:
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
    std::string simpleText_;
};

// A control the host shows by its own means (grids of tables and the like);
// the host recognises it by TypeName.
class TCustomControl : public TWinControl {
public:
    TCustomControl(ParentRef parent, const char* name, std::string typeName, TAlign align = alNone,
                   int size = 0);
    const std::string& TypeName() const { return typeName_; }

private:
    std::string typeName_;
};

}  // namespace ui
