// The pictures of the main window's tool bar: the desktop's icon theme where it has a
// fitting picture, otherwise one drawn here.
#pragma once

#include <QIcon>

namespace plinth {

enum class ToolIcon {
    Exit,
    Open,
    DiskEdit,
    Directory,
    Copy,
    Text,
    Segments,
    HexDump,
    Disassembler,
    Basic,
    Charset,
    ColourCharset,
    Picture,
    UpDir,
    MainDir,
};

QIcon toolIcon(ToolIcon which);

// The drawn picture alone, also used as the window's icon (DiskEdit).
QIcon drawnToolIcon(ToolIcon which);

} // namespace plinth
