/*
 * Builds the empty dialog behind each placeholder window, with its title, a fixed 400 by 200 size
 * and the session kept for subclasses.
 */
#include "shell/ui/placeholders.h"

namespace plinth {

PlaceholderForm::PlaceholderForm(Session& session, const QString& title, QWidget* parent)
    : QDialog(parent), s(session) {
    setWindowTitle(title);
    resize(400, 200);
}

} // namespace plinth
