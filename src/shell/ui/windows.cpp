#include "shell/ui/windows.h"

#include "shell/ui/browselist.h"

namespace plinth {

Windows::Windows(Session& s, Dialogs& dialogs)
    : HauptForm(std::make_unique<THauptForm>(s, dialogs)),
      TextForm(std::make_unique<TTextForm>(s, dialogs, HauptForm.get())),
      BildForm(std::make_unique<TBildForm>(s, dialogs, HauptForm.get())),
      EditForm(std::make_unique<TEditForm>(s, dialogs, HauptForm.get())),
      GrModusForm(std::make_unique<TGrModusForm>(s, HauptForm.get())),
      CfgForm(std::make_unique<TCfgForm>(s, HauptForm.get())),
      FarbForm(std::make_unique<TFarbForm>(s, dialogs, HauptForm.get())),
      FindForm(std::make_unique<TFindForm>(TextForm.get())),
      InfoForm(std::make_unique<TInfoForm>(HauptForm.get())) {
    HauptForm->setChildOpener([this](ChildWindow window) { open(window); });
    TextForm->setFindForm(FindForm.get(), [this](ChildWindow window) { open(window); });
    BildForm->setChildOpener([this](ChildWindow window) { open(window); });
    TextForm->setSelectedImage([this] { return HauptForm->PcList->selectedRow(); });
    EditForm->setSelectedImage([this] { return HauptForm->PcList->selectedRow(); });
}

// The children are owned here, not by their Qt parents: they go before the main window.
Windows::~Windows() {
    InfoForm.reset();
    FindForm.reset();
    FarbForm.reset();
    CfgForm.reset();
    GrModusForm.reset();
    EditForm.reset();
    BildForm.reset();
    TextForm.reset();
}

void Windows::open(ChildWindow window) {
    switch (window) {
    case ChildWindow::Text:
        TextForm->exec();
        break;
    case ChildWindow::Picture:
        BildForm->exec();
        break;
    case ChildWindow::SectorEditor:
        EditForm->exec();
        break;
    case ChildWindow::GraphicsMode:
        GrModusForm->exec();
        break;
    case ChildWindow::Settings:
        CfgForm->exec();
        break;
    case ChildWindow::Colours:
        FarbForm->exec();
        break;
    case ChildWindow::Find:
        FindForm->exec();
        break;
    case ChildWindow::About:
        InfoForm->exec();
        break;
    }
}

} // namespace plinth
