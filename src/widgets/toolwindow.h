// The frame the text window, the picture window and the sector editor share: the menu bar,
// the tool bar, the body taking all the height left, and an optional status panel, edge to
// edge without gaps.
#pragma once

class QDialog;
class QMenuBar;
class QToolBar;
class QWidget;

namespace plinth {

void layOutToolWindow(QDialog& window, QMenuBar* menu, QToolBar* tools, QWidget* body,
                      QWidget* status = nullptr);

} // namespace plinth
