// The database grid and navigator: a table view over the grid model whose
// current row and the table's cursor follow each other, cell edits that go
// through the model, and the navigator's buttons.
#include <QAbstractTableModel>
#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

#include "platform/db/data_controls.h"
#include "platform/qt/bindings.h"
#include "platform/qt/convert.h"

namespace qthost {
namespace {

// Shows a database grid and a navigator as Qt widgets and sends what the user does back to their
// controls. A refresh copies the grid's shape into the table model, then sets column widths and
// moves the view's current row to the table's record. In the other direction, a row change, a cell
// edit or a button click runs inside host.User, which marks the binding dirty, so the next flush
// shows what the table really did. The syncing_ flag separates the two directions, so a row moved
// by a refresh is not taken for the user's choice.
class DbGridBinding;

// The grid's columns and records as the view asks for them; cells are read
// from the table only when shown.
class DbTableModel : public QAbstractTableModel {
public:
    // The detached flag is kept by reference because the binding raises it later, once the form is
    // gone; from then on grid_ must not be touched, so the overrides that read the grid test the
    // flag first.
    DbTableModel(db::TDBGridControl& grid, const bool& detached, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid), detached_(detached) {}

    // Takes an edit to the binding and tells whether the table accepted it; while it is empty,
    // setData refuses every edit.
    std::function<bool(int col, int row, const std::string& text)> OnEdit;

    // Both counts are the ones last announced by Sync, not the grid's live ones: Qt requires a
    // model's size to change only between its begin and end calls. A valid parent has no children,
    // since the table is flat.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (detached_ || !index.isValid()) return {};
        const int col = index.column(), row = index.row();
        try {
            switch (role) {
                case Qt::DisplayRole:
                case Qt::EditRole:
                    return ToQt(grid_.Cells(col, row));
                case Qt::TextAlignmentRole: {
                    // A column may have no field behind it; it is then aligned left like text.
                    const db::TField* f = grid_.ColumnField(col);
                    const bool number = f && (f->DataType() == db::ftNumeric || f->DataType() == db::ftFloat);
                    return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                                                    : Qt::AlignLeft | Qt::AlignVCenter));
                }
                case Qt::BackgroundRole:
                    // Only a column in the button-face colour gets a background of its own, taken
                    // from the current palette; other columns keep the view's.
                    if (col < grid_.ColCount() && grid_.Column(col).Color == db::clBtnFace)
                        return QApplication::palette().button();
                    return {};
                default:
                    return {};
            }
        } catch (const std::exception&) {
            // The table may be closed or shorter while a long run repaints.
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (detached_ || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
        try {
            if (orientation == Qt::Horizontal) return section < grid_.ColCount() ? ToQt(grid_.ColumnTitle(section)) : QString();
            // The indicator column: the current record, being edited or new.
            if (section != grid_.Row()) return QString();
            // Without a table the state counts as inactive, so the current row still gets the
            // plain arrow.
            const db::TTable* t = grid_.DataSet();
            const db::TDataSetState state = t ? t->State() : db::dsInactive;
            if (state == db::dsInsert) return QStringLiteral("*");
            if (state == db::dsEdit) return QStringLiteral("I");
            return QString(QChar(0x25B6));
        } catch (const std::exception&) {
            return QString();
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (detached_ || !index.isValid()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Editability is decided per column, so every record of a column answers alike.
        if (grid_.CanEdit(index.column())) f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (detached_ || role != Qt::EditRole || !index.isValid() || !OnEdit) return false;
        const std::string text = FromQt(value.toString());
        try {
            // An editor left without a change keeps the table in browse mode.
            if (text == grid_.Cells(index.column(), index.row())) return false;
        } catch (const std::exception&) {
            // A cell that can't be read for the comparison is not written either.
            return false;
        }
        return OnEdit(index.column(), index.row(), text);
    }

    // Takes the grid's shape and content afresh; true when the columns changed.
    bool Sync() {
        // Each column is remembered as field name, line feed and title, so a new title alone
        // counts as a changed column. A title that can't be read stays empty, which keeps the list
        // as long as the grid's column count.
        std::vector<std::string> columns;
        for (int c = 0; c < grid_.ColCount(); ++c) {
            std::string title;
            try {
                title = grid_.ColumnTitle(c);
            } catch (const std::exception&) {
            }
            columns.push_back(grid_.Columns()[static_cast<size_t>(c)].FieldName + '\n' + title);
        }
        const int rows = grid_.RowCount();
        if (columns != columns_) {
            // A reset makes the view drop its current cell and open editor, so it is kept for a
            // real change of columns; a mere change of row count takes the gentler path below.
            beginResetModel();
            columns_ = columns;
            cols_ = static_cast<int>(columns.size());
            rows_ = rows;
            endResetModel();
            return true;
        }
        // Rows are added or removed at the end wherever the record really went, because the
        // dataChanged below makes the view read every cell again. Going from 3 rows to 5 announces
        // rows 3 to 4, as Qt counts the last row in.
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            // Going from 5 rows to 3 announces the removal of rows 3 to 4.
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
        // An empty grid has no corner cells to name, so nothing is announced for it.
        if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
        // The record marker lives in the vertical header, which dataChanged does not cover;
        // without this the arrow would stay at the old record.
        if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
        return false;
    }

private:
    db::TDBGridControl& grid_;
    const bool& detached_;
    // The column descriptions of the last reset, against which Sync compares the new ones.
    std::vector<std::string> columns_;
    int rows_ = 0, cols_ = 0;
};

// Fills a cell's editor once: the grid is shown afresh after every change of
// the table, and the text being typed must stay as the user left it.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The mark sits on the editor widget itself, so the editor opened for the next edit starts
        // unmarked and is filled again.
        if (editor->property("filled").toBool()) return;
        editor->setProperty("filled", true);
        QStyledItemDelegate::setEditorData(editor, index);
    }
};

// Ties one grid control to a QTableView. The view owns the model and the delegate, while the
// control belongs to the form.
class DbGridBinding : public Binding {
public:
    DbGridBinding(QtHost& h, db::TDBGridControl& g, QWidget* parent)
        : Binding(h, g, new QTableView(parent)), grid_(g), view_(static_cast<QTableView*>(widget)) {
        model_ = new DbTableModel(grid_, detached, view_);
        // host.User runs the action before it returns, so done can be read straight after it. It
        // stays false when the action throws, as User swallows the exception, and the edit then
        // counts as refused.
        model_->OnEdit = [this](int col, int row, const std::string& text) {
            bool done = false;
            host.User(this, [&] { done = grid_.UserSetCellText(col, row, text); });
            return done;
        };
        view_->setModel(model_);
        view_->setItemDelegate(new CellDelegate(view_));
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setSelectionBehavior(QAbstractItemView::SelectItems);
        view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
        view_->setWordWrap(false);
        view_->horizontalHeader()->setHighlightSections(false);
        view_->verticalHeader()->setHighlightSections(false);
        view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 5);
        view_->verticalHeader()->setMinimumWidth(14);
        view_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
        QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged,
                         [this](const QModelIndex& now, const QModelIndex&) {
                             // A move within the same row changes only the column, which the
                             // table's cursor knows nothing of. If the table refuses a new row,
                             // the refresh that follows User puts the view back on the cursor's
                             // record.
                             if (syncing_ || detached || !now.isValid() || now.row() == grid_.Row()) return;
                             const int row = now.row();
                             host.User(this, [this, row] { grid_.UserSelectRow(row); });
                         });
    }

protected:
    void RefreshContent() override {
        // Raised before Sync, because removing rows can already move the view's current cell.
        syncing_ = true;
        if (model_->Sync()) {
            // With both lists emptied, the resize below refills them with -1 and 0, so every
            // column is measured and sized anew.
            widths_.clear();
            fitted_.clear();
        }
        QHeaderView* header = view_->horizontalHeader();
        widths_.resize(static_cast<size_t>(grid_.ColCount()), -1);
        fitted_.resize(static_cast<size_t>(grid_.ColCount()), 0);
        for (int c = 0; c < grid_.ColCount(); ++c) {
            const db::TColumn& column = grid_.Columns()[static_cast<size_t>(c)];
            header->setSectionHidden(c, !column.Visible);
            // The designed width, wider where the title or a figure needs it
            // at the font in use; a column only grows while it shows the
            // same table, so that it never jumps under the user's typing.
            int& fitted = fitted_[static_cast<size_t>(c)];
            if (column.Visible) fitted = std::max(fitted, FittingWidth(c));
            // With a designed width of 64 and texts needing 80 the column gets 80, and keeps it
            // when later texts need only 70. No column gets narrower than 8.
            const int width = std::max({8, column.Width, fitted});
            // The comparison is with the width last set here, not with the header's present one,
            // so a column the user dragged keeps its width until the computed one changes.
            if (widths_[static_cast<size_t>(c)] != width) {
                widths_[static_cast<size_t>(c)] = width;
                header->resizeSection(c, width);
            }
        }
        // Set at each refresh, since ReadOnly may change while the grid is on screen.
        view_->setEditTriggers(grid_.ReadOnly ? QAbstractItemView::NoEditTriggers
                                              : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                    QAbstractItemView::AnyKeyPressed |
                                                    QAbstractItemView::SelectedClicked);
        // The view's current row is the cursor's record; the column stays where the user left it.
        const int row = grid_.Row();
        const QModelIndex current = view_->currentIndex();
        if (row >= 0 && row < model_->rowCount() && model_->columnCount() > 0) {
            // The column is limited to the last one, as the grid may have fewer columns than
            // before; with no current cell the first is taken.
            const int col = current.isValid() ? std::min(current.column(), model_->columnCount() - 1) : 0;
            if (!current.isValid() || current.row() != row) {
                const QModelIndex target = model_->index(row, col);
                view_->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
                view_->scrollTo(target);
            }
        } else if (current.isValid()) {
            // The cursor has no row to show, as in an empty grid, so the old mark must not stay on
            // some other record.
            view_->selectionModel()->clearCurrentIndex();
            view_->selectionModel()->clearSelection();
        }
        syncing_ = false;
    }

private:
    // What column Col needs to show its title and every cell's text whole,
    // as the view measures them (its rows up to the header's precision, far
    // more than the forms' tables hold).
    int FittingWidth(int col) const {
        // QTableView makes sizeHintForColumn protected while its base class has it public; the
        // cast gives access, and the virtual call still runs the table's own version.
        return std::max(static_cast<QAbstractItemView*>(view_)->sizeHintForColumn(col),
                        view_->horizontalHeader()->sectionSizeHint(col));
    }

    db::TDBGridControl& grid_;
    QTableView* view_;
    DbTableModel* model_;
    // The width last given to each column, or -1 before the first; real widths start at 8, so -1
    // always differs.
    std::vector<int> widths_;
    std::vector<int> fitted_;  // the widest each column's texts needed so far
    bool syncing_ = false;
};

// The navigator's buttons share its width, as the class library drew them.
class NavigatorWidget : public QWidget {
public:
    using QWidget::QWidget;
    QSize designed{240, 25};
    QSize sizeHint() const override { return designed; }
};

struct NavButton {
    db::TNavigateBtn button;
    const char16_t* glyph;
    const char* name;
    const char* hint;
};

// The order here is the order on screen. NavigatorBinding also pairs its buttons with these rows
// by index, so button 4 is Insert in both.
const NavButton kNavButtons[] = {
    {db::nbFirst, u"|\u25C0", "First", "Первая запись"},
    {db::nbPrior, u"\u25C0", "Prior", "Предыдущая запись"},
    {db::nbNext, u"\u25B6", "Next", "Следующая запись"},
    {db::nbLast, u"\u25B6|", "Last", "Последняя запись"},
    {db::nbInsert, u"+", "Insert", "Вставить запись"},
    {db::nbDelete, u"\u2212", "Delete", "Удалить запись"},
    {db::nbEdit, u"\u25B2", "Edit", "Изменить запись"},
    {db::nbPost, u"\u2713", "Post", "Сохранить изменения"},
    {db::nbCancel, u"\u2717", "Cancel", "Отменить изменения"},
    {db::nbRefresh, u"\u21BB", "Refresh", "Обновить данные"},
};

// Turns button clicks into navigator actions and shows which buttons the navigator currently
// offers.
class NavigatorBinding : public Binding {
public:
    NavigatorBinding(QtHost& h, db::TDBNavigatorControl& n, QWidget* parent)
        : Binding(h, n, new NavigatorWidget(parent)), nav_(n) {
        auto* lay = new QHBoxLayout(widget);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        for (const NavButton& b : kNavButtons) {
            auto* q = new QToolButton(widget);
            q->setText(QString::fromUtf16(b.glyph));
            q->setObjectName(QString::fromLatin1(b.name));
            q->setToolTip(ToQt(b.hint));
            // Equal expanding policies let the visible buttons divide the whole width; a hidden
            // one leaves its share to the others.
            q->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            q->setMinimumWidth(16);
            const db::TNavigateBtn which = b.button;
            QObject::connect(q, &QToolButton::clicked, [this, which] {
                host.User(this, [this, which] { nav_.UserClickButton(which); });
            });
            lay->addWidget(q);
            buttons_.push_back(q);
        }
    }

protected:
    void RefreshContent() override {
        int shown = 0;
        for (size_t i = 0; i < buttons_.size(); ++i) {
            const db::TNavigateBtn b = kNavButtons[i].button;
            const bool visible = nav_.ButtonVisible(b);
            // Equal values mean the button is in the wrong state: hidden but wanted, or shown but
            // unwanted. isHidden tells what was set on the button itself, whereas isVisible would
            // also be false while the window is not yet on screen.
            if (buttons_[i]->isHidden() == visible) buttons_[i]->setVisible(visible);
            buttons_[i]->setEnabled(nav_.ButtonEnabled(b));
            shown += visible;
        }
        auto* w = static_cast<NavigatorWidget*>(widget);
        // Without a width of its own the navigator takes 24 per visible button, so four make 96;
        // with none visible it still gets 24.
        const QSize designed(nav_.Width() > 0 ? nav_.Width() : 24 * std::max(1, shown),
                             nav_.Height() > 0 ? nav_.Height() : 25);
        if (designed != w->designed) {
            w->designed = designed;
            // The layout caches size hints, so it has to be told when sizeHint starts giving
            // another answer.
            w->updateGeometry();
        }
    }

private:
    db::TDBNavigatorControl& nav_;
    std::vector<QToolButton*> buttons_;
};

}  // namespace

// Returns null for a control that is neither a grid nor a navigator.
std::unique_ptr<Binding> MakeDataBinding(QtHost& host, ui::TCustomControl& control, QWidget* parent) {
    if (auto* grid = dynamic_cast<db::TDBGridControl*>(&control))
        return std::make_unique<DbGridBinding>(host, *grid, parent);
    if (auto* nav = dynamic_cast<db::TDBNavigatorControl*>(&control))
        return std::make_unique<NavigatorBinding>(host, *nav, parent);
    return nullptr;
}

}  // namespace qthost
