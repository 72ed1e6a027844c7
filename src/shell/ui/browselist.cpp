#include "shell/ui/browselist.h"

#include <QKeyEvent>

namespace plinth {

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

bool isLeavingForGood(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

BrowseList::BrowseList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, &BrowseList::lineClicked);
    connect(this, &QListWidget::itemDoubleClicked, this, &BrowseList::lineDoubleClicked);
}

int BrowseList::selectedRow() const {
    const QListWidgetItem* item = currentItem();
    return item != nullptr && item->isSelected() ? currentRow() : -1;
}

int BrowseList::topRow() const {
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void BrowseList::setTopRow(int row) {
    if (QListWidgetItem* line = item(row)) scrollToItem(line, QAbstractItemView::PositionAtTop);
}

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
