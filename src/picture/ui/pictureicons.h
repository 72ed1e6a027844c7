// The pictures of the picture window's tool bar: the desktop's icon theme where it has a
// fitting picture, otherwise one drawn here in the style of the other tool bars.
#pragma once

#include <QIcon>

namespace plinth {

enum class PictureIcon { Print, Save, Invert, Palette, Copy };

QIcon pictureIcon(PictureIcon which);

} // namespace plinth
