// The nine windows of one run, created in their fixed order and living until its end.
// The main window opens the others through its seam, each modally.
#pragma once

#include "sector/ui/editform.h"
#include "picture/ui/bildform.h"
#include "picture/ui/farbform.h"
#include "picture/ui/grmodusform.h"
#include "shell/ui/aboutbox.h"
#include "shell/ui/cfgform.h"
#include "shell/ui/mainwindow.h"
#include "views/ui/findform.h"
#include "views/ui/textform.h"

#include <memory>

namespace plinth {

class Dialogs;

struct Windows {
    Windows(Session& s, Dialogs& dialogs);
    ~Windows();

    // Shows a child window modally and returns when it closes.
    void open(ChildWindow window);

    std::unique_ptr<THauptForm> HauptForm;
    std::unique_ptr<TTextForm> TextForm;
    std::unique_ptr<TBildForm> BildForm;
    std::unique_ptr<TEditForm> EditForm;
    std::unique_ptr<TGrModusForm> GrModusForm;
    std::unique_ptr<TCfgForm> CfgForm;
    std::unique_ptr<TFarbForm> FarbForm;
    std::unique_ptr<TFindForm> FindForm;
    std::unique_ptr<TInfoForm> InfoForm;
};

} // namespace plinth
