// Where the child windows open: the text window, the picture window and the sector editor
// each stand 50 pixels right of and 20 pixels below the main window's top-left corner, so
// that the main window's title bar stays in sight; the small dialogs stand in its centre.
//
// A window's frame is not known before it is first shown: a window moved then would open a
// title bar higher than at every later opening. The place is therefore given to the inside
// of the window, with the main window's frame standing in for the child's own.
#pragma once

class QWidget;

namespace plinth {

// Moves child (a top-level window) to that place, pulled back just far enough to lie
// wholly on the main window's screen where it would stick out of it. Call it before the
// child is shown, at every opening.
void placeBesideMainWindow(QWidget& child, const QWidget& mainWindow);

// Moves a dialog so that its frame is centred on the main window's frame.
void centreOnMainWindow(QWidget& dialog, const QWidget& mainWindow);

} // namespace plinth
