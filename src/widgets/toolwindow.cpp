/*
 * Stacks the menu bar, tool bar, body and optional status panel in one vertical layout with no
 * margins or gaps. The body's stretch of 1 gives it all the spare height.
 */
#include "widgets/toolwindow.h"

#include <QDialog>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace plinth {

void layOutToolWindow(QDialog& window, QMenuBar* menu, QToolBar* tools, QWidget* body,
                      QWidget* status) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu);
    layout->addWidget(tools);
    layout->addWidget(body, 1);
    if (status != nullptr) layout->addWidget(status);
}

} // namespace plinth
