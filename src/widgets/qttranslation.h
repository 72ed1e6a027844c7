// Qt's own words (the standard buttons Yes, No, Cancel, and the file, print and font
// dialogs) in the program's language: German takes Qt's German catalogue, English runs
// without one, as Qt's texts are English already.
#pragma once

#include <QTranslator>

namespace plinth {

class QtTranslation {
  public:
    ~QtTranslation();

    // Installs or removes the German catalogue for the language index SPX (1 German,
    // 2 English). A missing catalogue leaves Qt's English texts.
    void use(int SPX);
    bool installed() const { return installed_; }

  private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace plinth
