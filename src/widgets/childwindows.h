// The windows that the main window opens, and the one seam through which it opens them.
//
// The desktop program shows each child modally and returns when it closes; a test puts
// its own opener in place to look inside a window or to record that it was opened.
#pragma once

#include <functional>

namespace plinth {

enum class ChildWindow {
    Text,         // TextForm: the views of TYP 0..5
    Picture,      // BildForm: pictures (MODE 1) and character sets (MODE 0)
    SectorEditor, // EditForm
    GraphicsMode, // GrModusForm
    Settings,     // CfgForm
    Colours,      // FarbForm
    Find,         // FindForm, opened by the text window
    About,        // InfoForm
};

using ChildOpener = std::function<void(ChildWindow)>;

} // namespace plinth
