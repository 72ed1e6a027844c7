// The pictures of the sector editor's tool bar: the desktop's icon theme where it has a
// fitting picture, otherwise one drawn here.
#pragma once

#include <QIcon>

namespace plinth {

enum class EditIcon {
    Read,      // the sector again from the loaded image
    Write,     // the sector into the loaded image
    Restore,   // the sector as it was read
    Decrement, // physical sector - 1
    Goto,      // a typed sector number
    Increment, // physical sector + 1
    Previous,  // previous sector of the file's chain
    Next,      // next sector of the file's chain
};

QIcon editIcon(EditIcon which);

} // namespace plinth
