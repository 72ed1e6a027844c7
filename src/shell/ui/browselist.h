// The list box of the main window's two lists, with the events the window reacts to:
// a click (also a move of the selection by keys), a double click, a typed key, and the
// focus coming in and going out.
#pragma once

#include <QFontMetrics>
#include <QListWidget>
#include <QSet>

namespace plinth {

class BrowseList : public QListWidget {
    Q_OBJECT
  public:
    // The number of characters at the end of a line that stay in sight when the line is too
    // wide for the list (an int; 0 for none): the rest loses its middle.
    static constexpr int TailRole = Qt::UserRole;

    explicit BrowseList(QWidget* parent = nullptr);

    // Adds a line whose last tailLength characters stay in sight, with a tooltip.
    void addLine(const QString& line, int tailLength, const QString& toolTip);
    // The line as it is drawn at the list's width.
    QString shownLine(int row) const;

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

// A line fitted into width pixels: whole when it fits, else its last tailLength characters
// whole after the rest shortened in the middle.
QString fittedLine(const QString& line, int tailLength, const QFontMetrics& metrics, int width);

// The key code of a key press: 13 for Enter, 27 for Escape, the character typed, or 0.
int typedKey(const QKeyEvent* event);

// Whether the focus leaves for another control, not just for a menu or another window
// that gives it back when it closes.
bool isLeavingForGood(const QFocusEvent* event);

} // namespace plinth
