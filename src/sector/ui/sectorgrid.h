// The sector editor's grid EditFeld: 33 columns by 16 rows of fixed-size cells, the hex
// columns, the silver separator and the character columns. Typing goes through the
// callback textEdited on every change of the text being edited, so a byte is taken the
// moment its two hex digits are there; the form decides, the grid only shows.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QTableWidget>

#include <functional>

class QLineEdit;

namespace plinth {

class SectorGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit SectorGrid(QWidget* parent = nullptr);

    // Called with the column, the row and the text whenever the text being edited changes.
    std::function<void(int, int, const QString&)> textEdited;

    // The shortcuts of the window's commands: a cell's editor leaves them to the commands
    // (Ctrl+Z restores the sector, Ctrl+V goes back along the chain) instead of taking them
    // as its own undo and paste.
    void setCommandKeys(QList<QKeySequence> keys) { commandKeys_ = std::move(keys); }
    bool isCommandKey(const QKeySequence& key) const { return commandKeys_.contains(key); }

    // Sets a cell's text and whether it takes input; a cell that takes none holds no byte
    // of the sector and is shown greyed.
    void setCell(int column, int row, const QString& text, bool editable);
    // Rewrites the text of the editor open on the cell, if one is.
    void setEditorText(int column, int row, const QString& text);
    // Closes the editor open on a cell without taking its text, so a sector shown anew is
    // not overwritten by what was typed into the one before.
    void discardEditor();
    // Empties every cell.
    void clearCells();
    // The cell's text as it stands, the text of an open editor included.
    QString cellText(int column, int row) const;
    // The editor open on a cell, if any.
    QLineEdit* openEditor() const;

  private:
    friend class SectorCellDelegate;
    QList<QKeySequence> commandKeys_;
    QPointer<QLineEdit> editor_;
    int editorColumn_ = -1;
    int editorRow_ = -1;
};

} // namespace plinth
