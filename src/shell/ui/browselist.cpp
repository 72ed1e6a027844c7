/*
 * Provides the list box for the main window's lists. Each item stores how many trailing characters
 * must stay in sight, and a private delegate shortens the middle of lines too wide for the list.
 * Key presses are reduced to simple codes and announced before the list acts on them. Focus
 * changes are announced as entered and left.
 */
#include "shell/ui/browselist.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace plinth {

namespace {

// Draws each line fitted into the list's width; lines ask for no width of their own, so
// the list never scrolls sideways.
class TailKeepingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Works out the text rectangle the way the style paints it, minus the focus-frame margin plus
    // one pixel on each side. This makes shownLine return exactly the text that paint draws.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        const int margin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
        return fittedLine(item.text, index.data(BrowseList::TailRole).toInt(), item.fontMetrics,
                          area.width() - 2 * margin);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        item.text = shownText(option, index);
        const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    }

    // A width of 1 keeps the list from ever scrolling sideways. Because of uniformItemSizes, the
    // height of one line serves for all of them.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {1, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

} // namespace

// Example with a 30-character line and tailLength 8 that is too wide: the first 22 characters are
// shortened in the middle to the width left after the tail's pixel width, and then the last 8 are
// appended whole. A tailLength of 0 shortens the whole line; one beyond the line's length leaves
// an empty head.
QString fittedLine(const QString& line, int tailLength, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(line) <= width) return line;
    const QString tail = line.right(tailLength);
    const QString head = line.left(line.size() - tail.size());
    return metrics.elidedText(head, Qt::ElideMiddle, width - metrics.horizontalAdvance(tail)) +
           tail;
}

// Return and keypad Enter both give 13. Only a single printable character counts, so arrows,
// function keys and lone modifiers give 0 and the list handles them as usual.
int typedKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const QString text = event->text();
    return text.size() == 1 && text.at(0).isPrint() ? text.at(0).unicode() : 0;
}

// Focus lost to a change of the active window or to a popup menu comes back later, so those two
// reasons do not count as leaving.
bool isLeavingForGood(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

// Single selection matches selectedRow, which reports one row. The horizontal bar is off because
// the delegate never asks for width.
BrowseList::BrowseList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TailKeepingDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this, &BrowseList::lineClicked);
    connect(this, &QListWidget::itemDoubleClicked, this, &BrowseList::lineDoubleClicked);
}

void BrowseList::addLine(const QString& line, int tailLength, const QString& toolTip) {
    auto* item = new QListWidgetItem(line, this);
    item->setData(TailRole, tailLength);
    item->setToolTip(toolTip);
}

QString BrowseList::shownLine(int row) const {
    const QModelIndex index = model()->index(row, 0);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return static_cast<const TailKeepingDelegate*>(itemDelegate())->shownText(option, index);
}

// A current item can exist without being selected, so both conditions are checked before a row is
// reported.
int BrowseList::selectedRow() const {
    const QListWidgetItem* item = currentItem();
    return item != nullptr && item->isSelected() ? currentRow() : -1;
}

int BrowseList::topRow() const {
    // The item under viewport pixel (1, 1) is the first visible line; an empty list reports 0.
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void BrowseList::setTopRow(int row) {
    if (QListWidgetItem* line = item(row)) scrollToItem(line, QAbstractItemView::PositionAtTop);
}

// keyTyped goes out for every nonzero key, own keys included. Own keys then stop here, so the list
// does not jump to a line starting with that letter. For other keys the selection is compared
// before and after, so a move by arrow keys is reported like a click.
void BrowseList::keyPressEvent(QKeyEvent* event) {
    const int key = typedKey(event);
    if (key != 0) emit keyTyped(key);
    if (key != 0 && ownKeys_.contains(key)) {
        event->accept();
        return;
    }
    const int before = selectedRow();
    QListWidget::keyPressEvent(event);
    if (selectedRow() != before) emit lineClicked();
}

void BrowseList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    emit entered();
}

void BrowseList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    if (isLeavingForGood(event)) emit left();
}

} // namespace plinth
