// The desktop's own style with one change: the arrows that a menu bar or tool bar shows when
// its items do not fit are drawn here. Qt's style reads them from image files, and finding
// a reader for those loads every image-format plugin while the main window is being built.
#pragma once

#include <QProxyStyle>

namespace plinth {

class AppStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace plinth
