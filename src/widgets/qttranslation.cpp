/*
 * Keeps Qt's German catalogue installed only while the language index is German. The catalogue is
 * loaded from Qt's translations folder on the first German call and kept for later switches.
 */
#include "widgets/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace plinth {

namespace {

constexpr int GERMAN = 1;

} // namespace

QtTranslation::~QtTranslation() {
    use(0);
}

void QtTranslation::use(int SPX) {
    const bool german = SPX == GERMAN;
    if (german == installed_) return;
    if (!german) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
        return;
    }
    // A failed load leaves the translator empty and installed_ false, so each later German call
    // tries the load again.
    if (translator_.isEmpty() &&
        !translator_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    installed_ = QCoreApplication::installTranslator(&translator_);
}

} // namespace plinth
