// Lists that are the columns of one table (a registry's names, dates and card
// numbers): their rows stand at one height and they scroll together, so one
// row always shows one record across the columns.
#include "platform/qt/row_groups.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <vector>

namespace qthost {

namespace {

// Every row of a grouped list as high as the group's rows are.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(height_);
        return size;
    }

private:
    int height_;
};

// One height for the rows of every list of a group: the text's, or a check
// box's where that is higher, with the margins a list item has.
int GroupRowHeight(const QListWidget* list) {
    const QStyle* style = list->style();
    const int text = QFontMetrics(list->font()).height();
    const int check = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list);
    return std::max(text, check) + 2 * style->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, list) + 2;
}

// The widgets on screen of the other lists of the list's group on its form.
std::vector<QListWidget*> Partners(QtHost& host, const ui::TListBox& list) {
    std::vector<QListWidget*> partners;
    const ui::TForm* form = list.ParentForm();
    if (form == nullptr) return partners;
    for (ui::TComponent* c : form->Components()) {
        auto* other = dynamic_cast<ui::TListBox*>(c);
        if (other == nullptr || other == &list || other->RowGroup != list.RowGroup) continue;
        auto* widget = qobject_cast<QListWidget*>(host.WidgetOf(*other));
        if (widget != nullptr && widget->isVisible()) partners.push_back(widget);
    }
    return partners;
}

}  // namespace

void JoinRowGroup(Binding& binding, QListWidget* widget) {
    auto* list = dynamic_cast<ui::TListBox*>(&binding.control);
    if (list == nullptr || list->RowGroup == 0) return;
    widget->setItemDelegate(new RowHeightDelegate(widget, GroupRowHeight(widget)));
    // A horizontal bar in one column only would make it shorter than the
    // others: long texts are cut at the column's edge instead.
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QObject::connect(widget->verticalScrollBar(), &QScrollBar::valueChanged, widget, [&binding, list](int value) {
        static bool following = false;  // the partners' own changes come back here
        // A column never shown (the registry's folder names) has a viewport
        // of its own size: where it scrolls says nothing of the rows on screen.
        if (following || binding.detached || !binding.widget->isVisible()) return;
        following = true;
        for (QListWidget* other : Partners(binding.host, *list))
            if (other->verticalScrollBar()->value() != value) other->verticalScrollBar()->setValue(value);
        following = false;
    });
}

}  // namespace qthost
