// Where the child windows open: the text window, the picture window and the sector editor
// each stand 50 pixels right of and 20 pixels below the main window's top-left corner, so
// that the main window's title bar stays in sight.
#pragma once

class QWidget;

namespace plinth {

// Moves child (a top-level window) to that place, pulled back just far enough to lie
// wholly on the main window's screen where it would stick out of it. Call it before the
// child is shown, at every opening.
void placeBesideMainWindow(QWidget& child, const QWidget& mainWindow);

} // namespace plinth
