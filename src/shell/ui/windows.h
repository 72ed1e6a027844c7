// The windows of one run. The main window is made at once; each other window is made the
// first time it is needed, hidden, and then lives until the end of the run, so that the
// main window shows without waiting for windows the user may never open. The main window
// opens the others through its seam, each modally.
#pragma once

#include "picture/ui/bildform.h"
#include "picture/ui/farbform.h"
#include "picture/ui/grmodusform.h"
#include "sector/ui/editform.h"
#include "shell/ui/aboutbox.h"
#include "shell/ui/cfgform.h"
#include "shell/ui/mainwindow.h"
#include "views/ui/findform.h"
#include "views/ui/textform.h"

#include <memory>

namespace plinth {

class Dialogs;

class Windows {
  public:
    Windows(Session& s, Dialogs& dialogs);
    ~Windows();

    // Shows a child window modally and returns when it closes.
    void open(ChildWindow window);

    // Whether the window has been made yet.
    bool made(ChildWindow window) const;

    // The windows, each made at its first call. The find dialog comes with the text window.
    THauptForm& HauptForm() const { return *HauptForm_; }
    TTextForm& TextForm();
    TBildForm& BildForm();
    TEditForm& EditForm();
    TGrModusForm& GrModusForm();
    TCfgForm& CfgForm();
    TFarbForm& FarbForm();
    TFindForm& FindForm();
    TInfoForm& InfoForm();

  private:
    Session& s;
    Dialogs& dialogs;
    std::unique_ptr<THauptForm> HauptForm_;
    std::unique_ptr<TTextForm> TextForm_;
    std::unique_ptr<TBildForm> BildForm_;
    std::unique_ptr<TEditForm> EditForm_;
    std::unique_ptr<TGrModusForm> GrModusForm_;
    std::unique_ptr<TCfgForm> CfgForm_;
    std::unique_ptr<TFarbForm> FarbForm_;
    std::unique_ptr<TFindForm> FindForm_;
    std::unique_ptr<TInfoForm> InfoForm_;
};

} // namespace plinth
