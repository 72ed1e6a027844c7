/*
 * Holds the windows of one run. The main window is made in the constructor, and each child window
 * is made by its accessor on the first call, with the main window as its Qt parent and ownership
 * kept in a unique_ptr. open maps a ChildWindow to its accessor and runs the dialog modally, so
 * the first open of a window also makes it. The main, text and picture windows are given callbacks
 * back into open, so any of them can open another child through the same path. The text window
 * also makes and owns the find dialog.
 */
#include "shell/ui/windows.h"

#include "shell/ui/browselist.h"

namespace plinth {

Windows::Windows(Session& session, Dialogs& messageDialogs)
    : s(session), dialogs(messageDialogs),
      HauptForm_(std::make_unique<THauptForm>(session, messageDialogs)) {
    // The callback captures this, so it must not run after this Windows object is destroyed.
    HauptForm_->setChildOpener([this](ChildWindow window) { open(window); });
}

// The children are owned here, not by their Qt parents: they go before the main window.
Windows::~Windows() {
    // FindForm_ must go before TextForm_, its Qt parent, because a Qt parent deletes the children
    // it still has and unique_ptr would then delete the find dialog a second time.
    InfoForm_.reset();
    FindForm_.reset();
    FarbForm_.reset();
    CfgForm_.reset();
    GrModusForm_.reset();
    EditForm_.reset();
    BildForm_.reset();
    TextForm_.reset();
}

TTextForm& Windows::TextForm() {
    if (!TextForm_) {
        TextForm_ = std::make_unique<TTextForm>(s, dialogs, HauptForm_.get());
        // The find dialog is parented to the text window rather than the main window, which is why
        // it is made together with it.
        FindForm_ = std::make_unique<TFindForm>(TextForm_.get());
        TextForm_->setFindForm(FindForm_.get(), [this](ChildWindow window) { open(window); });
        // The callback reads the main list's selected row each time it is called, so the text
        // window sees the current selection and not the row from when it was made.
        TextForm_->setSelectedImage([this] { return HauptForm_->PcList->selectedRow(); });
    }
    return *TextForm_;
}

TFindForm& Windows::FindForm() {
    // Called only to make sure the text window exists, because making it is the only place that
    // also makes FindForm_.
    TextForm();
    return *FindForm_;
}

TBildForm& Windows::BildForm() {
    if (!BildForm_) {
        BildForm_ = std::make_unique<TBildForm>(s, dialogs, HauptForm_.get());
        BildForm_->setChildOpener([this](ChildWindow window) { open(window); });
    }
    return *BildForm_;
}

TEditForm& Windows::EditForm() {
    if (!EditForm_) {
        EditForm_ = std::make_unique<TEditForm>(s, dialogs, HauptForm_.get());
        EditForm_->setSelectedImage([this] { return HauptForm_->PcList->selectedRow(); });
    }
    return *EditForm_;
}

TGrModusForm& Windows::GrModusForm() {
    if (!GrModusForm_) GrModusForm_ = std::make_unique<TGrModusForm>(s, HauptForm_.get());
    return *GrModusForm_;
}

TCfgForm& Windows::CfgForm() {
    if (!CfgForm_) CfgForm_ = std::make_unique<TCfgForm>(s, HauptForm_.get());
    return *CfgForm_;
}

TFarbForm& Windows::FarbForm() {
    if (!FarbForm_) FarbForm_ = std::make_unique<TFarbForm>(s, dialogs, HauptForm_.get());
    return *FarbForm_;
}

TInfoForm& Windows::InfoForm() {
    if (!InfoForm_) InfoForm_ = std::make_unique<TInfoForm>(HauptForm_.get());
    return *InfoForm_;
}

// Unlike the accessors, this only reads the pointers and never makes a window.
bool Windows::made(ChildWindow window) const {
    switch (window) {
    case ChildWindow::Text:
        return TextForm_ != nullptr;
    case ChildWindow::Picture:
        return BildForm_ != nullptr;
    case ChildWindow::SectorEditor:
        return EditForm_ != nullptr;
    case ChildWindow::GraphicsMode:
        return GrModusForm_ != nullptr;
    case ChildWindow::Settings:
        return CfgForm_ != nullptr;
    case ChildWindow::Colours:
        return FarbForm_ != nullptr;
    case ChildWindow::Find:
        return FindForm_ != nullptr;
    case ChildWindow::About:
        return InfoForm_ != nullptr;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

void Windows::open(ChildWindow window) {
    switch (window) {
    case ChildWindow::Text:
        // exec runs a nested event loop until the dialog closes, so a child that opens another
        // child through its callback nests a second modal dialog; the window object is kept for
        // the next open.
        TextForm().exec();
        break;
    case ChildWindow::Picture:
        BildForm().exec();
        break;
    case ChildWindow::SectorEditor:
        EditForm().exec();
        break;
    case ChildWindow::GraphicsMode:
        GrModusForm().exec();
        break;
    case ChildWindow::Settings:
        CfgForm().exec();
        break;
    case ChildWindow::Colours:
        FarbForm().exec();
        break;
    case ChildWindow::Find:
        FindForm().exec();
        break;
    case ChildWindow::About:
        InfoForm().exec();
        break;
    }
}

} // namespace plinth
