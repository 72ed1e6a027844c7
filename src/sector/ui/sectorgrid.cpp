/*
 * Builds a QTableWidget of fixed-size cells in a bold fixed-pitch font, with a grey separator
 * column that never takes input. Its delegate makes a CellEditor for each edit and records it,
 * with its column and row, in the grid. It also forwards every user change of the editor's text to
 * textEdited. setEditorText, cellText and discardEditor then work on that recorded editor, which
 * the QPointer clears once it is destroyed. CellEditor asks the grid for its command keys so the
 * window's shortcuts keep working while a cell is open.
 */
#include "sector/ui/sectorgrid.h"

#include "sector/cells.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace plinth {

namespace {

// Columns before separatorColumn are 30 pixels wide; the separator and the columns after it are
// 19.
constexpr int CELL_WIDTH = 30;
constexpr int CHAR_CELL_WIDTH = 19;
constexpr int CELL_HEIGHT = 25;
constexpr int FONT_PIXELS = 19;
const QColor SEPARATOR(0xC0, 0xC0, 0xC0);
const QColor CELL_INK(0x00, 0x00, 0xFF);

// "Courier New" bold, or the closest fixed-pitch font the desktop has.
QFont gridFont() {
    // The first installed family wins. If none is installed, the system fixed font stays, and
    // size, boldness and style hint are set either way.
    static const char* const families[] = {"Courier New", "Liberation Mono", "Nimbus Mono PS",
                                           "Courier", "DejaVu Sans Mono"};
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const char* family : families) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) continue;
        font = QFont(QString::fromLatin1(family));
        break;
    }
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(FONT_PIXELS);
    font.setBold(true);
    return font;
}

const QColor ABSENT(0xE8, 0xE8, 0xE8);

// A line edit that leaves the window's command keys to the commands: it declines them as
// shortcut overrides, and drops them as key presses when their command is disabled, so
// Ctrl+V never pastes into the cell instead.
class CellEditor : public QLineEdit {
  public:
    CellEditor(const SectorGrid& grid, QWidget* parent) : QLineEdit(parent), grid_(grid) {}

  protected:
    bool event(QEvent* event) override {
        // Ignoring a ShortcutOverride lets Qt fire the command's shortcut instead of giving the
        // key to the line edit. Returning true ends the event here.
        if (event->type() == QEvent::ShortcutOverride && isCommand(*event)) {
            event->ignore();
            return true;
        }
        return QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // A command key still arrives here when its shortcut did not fire, as with a disabled
        // command. Accepting it drops the key, so the line edit neither acts on it nor passes it
        // on.
        if (isCommand(*event))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
    }

  private:
    bool isCommand(QEvent& event) const {
        // Both callers pass only ShortcutOverride or key-press events, which are QKeyEvents. The
        // key with its modifiers is compared as a one-key sequence.
        const auto& key = static_cast<QKeyEvent&>(event);
        return grid_.isCommandKey(QKeySequence(key.keyCombination()));
    }

    const SectorGrid& grid_;
};

} // namespace

// The cell editor: a plain line edit that reports every change of its text at once.
class SectorCellDelegate : public QStyledItemDelegate {
  public:
    explicit SectorCellDelegate(SectorGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new CellEditor(*grid_, parent);
        editor->setFrame(false);
        editor->setAlignment(Qt::AlignCenter);
        editor->setFont(grid_->font());
        editor->setStyleSheet(QStringLiteral("color: #0000ff; padding: 0px;"));
        const int column = index.column();
        const int row = index.row();
        // Each new editor replaces the one recorded before.
        grid_->editor_ = editor;
        grid_->editorColumn_ = column;
        grid_->editorRow_ = row;
        // textEdited fires only for user input, not for setText, so setEditorText does not call
        // back into the form. Column and row are captured once per editor.
        connect(editor, &QLineEdit::textEdited, grid_, [this, column, row](const QString& text) {
            if (grid_->textEdited) grid_->textEdited(column, row, text);
        });
        return editor;
    }

  private:
    SectorGrid* grid_;
};

SectorGrid::SectorGrid(QWidget* parent) : QTableWidget(gridRows, gridColumns, parent) {
    setFont(gridFont());
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum section size of 1 keeps the narrow widths and heights set below from being raised
    // to the style's minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    for (int c = 0; c < gridColumns; ++c)
        setColumnWidth(c, c < separatorColumn ? CELL_WIDTH : CHAR_CELL_WIDTH);
    for (int r = 0; r < gridRows; ++r)
        setRowHeight(r, CELL_HEIGHT);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setTabKeyNavigation(true);
    setItemDelegate(new SectorCellDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int r = 0; r < gridRows; ++r) {
        for (int c = 0; c < gridColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(CELL_INK);
            // The separator is only enabled, neither selectable nor editable, and setCell never
            // changes it.
            if (c == separatorColumn) {
                item->setBackground(SEPARATOR);
                item->setFlags(Qt::ItemIsEnabled);
            }
            setItem(r, c, item);
        }
    }
}

void SectorGrid::setCell(int column, int row, const QString& text, bool editable) {
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr || column == separatorColumn) return;
    cell->setText(text);
    cell->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled);
    // An empty brush gives an editable cell the default background.
    cell->setBackground(editable ? QBrush() : QBrush(ABSENT));
}

void SectorGrid::setEditorText(int column, int row, const QString& text) {
    if (editor_ && editorColumn_ == column && editorRow_ == row) editor_->setText(text);
}

QLineEdit* SectorGrid::openEditor() const {
    return editor_;
}

void SectorGrid::discardEditor() {
    // closeEditor with NoHint closes without committing the editor's text to the item or moving to
    // another cell.
    if (editor_) closeEditor(editor_, QAbstractItemDelegate::NoHint);
    editor_ = nullptr;
}

void SectorGrid::clearCells() {
    discardEditor();
    for (int r = 0; r < gridRows; ++r)
        for (int c = 0; c < gridColumns; ++c)
            if (c != separatorColumn) setCell(c, r, QString(), false);
}

QString SectorGrid::cellText(int column, int row) const {
    if (editor_ && editorColumn_ == column && editorRow_ == row) return editor_->text();
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

} // namespace plinth
