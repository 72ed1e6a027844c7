// The list box of the main window's two lists, with the events the window reacts to:
// a click (also a move of the selection by keys), a double click, a typed key, and the
// focus coming in and going out.
#pragma once

#include <QListWidget>
#include <QSet>

namespace plinth {

class BrowseList : public QListWidget {
    Q_OBJECT
  public:
    explicit BrowseList(QWidget* parent = nullptr);

    // The selected line, -1 when there is none.
    int selectedRow() const;
    // The line shown at the top, and scrolling a line there.
    int topRow() const;
    void setTopRow(int row);

    // Keys (13 Enter, 27 Escape, or a character) that the window handles itself; the list
    // does not act on them further.
    void setOwnKeys(QSet<int> keys) { ownKeys_ = std::move(keys); }

  signals:
    void lineClicked();
    void lineDoubleClicked();
    void keyTyped(int key);
    void entered();
    void left();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QSet<int> ownKeys_;
};

// The key code of a key press: 13 for Enter, 27 for Escape, the character typed, or 0.
int typedKey(const QKeyEvent* event);

// Whether the focus leaves for another control, not just for a menu or another window
// that gives it back when it closes.
bool isLeavingForGood(const QFocusEvent* event);

} // namespace plinth
