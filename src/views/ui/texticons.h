// The pictures of the text window's tool bar: the desktop's icon theme where it has a
// fitting picture, otherwise one drawn here in the style of the main window's buttons.
#pragma once

#include <QIcon>

namespace plinth {

enum class TextIcon {
    Print,
    Save,
    Font,
    Find,
    FindNext,
    Copy,
    Cut,
    Paste,
    Delete,
    StartAddress,
};

QIcon textIcon(TextIcon which);

} // namespace plinth
