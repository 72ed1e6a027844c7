// Stand-ins for the windows that are not built yet: each is an empty modal dialog with the
// class name of the real window, so the main window can open it through its seam. Each
// class leaves this file when its real window arrives.
#pragma once

#include "core/session.h"

#include <QDialog>

namespace plinth {

class PlaceholderForm : public QDialog {
    Q_OBJECT
  public:
    PlaceholderForm(Session& s, const QString& title, QWidget* parent);

  protected:
    Session& s;
};

class TBildForm : public PlaceholderForm {
    Q_OBJECT
  public:
    TBildForm(Session& s, QWidget* parent) : PlaceholderForm(s, QStringLiteral("Bild"), parent) {}
};

class TGrModusForm : public PlaceholderForm {
    Q_OBJECT
  public:
    TGrModusForm(Session& s, QWidget* parent)
        : PlaceholderForm(s, QStringLiteral("Grafik-Modus"), parent) {}
};

class TFarbForm : public PlaceholderForm {
    Q_OBJECT
  public:
    TFarbForm(Session& s, QWidget* parent)
        : PlaceholderForm(s, QStringLiteral("Farbeinstellungen"), parent) {}
};

} // namespace plinth
