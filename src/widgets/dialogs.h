// Every modal interaction that is not one of our own windows goes through Dialogs: the
// message boxes and the standard file dialogs. The desktop program uses QtDialogs; tests
// use ScriptedDialogs, which answers from a script and records what was shown.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QPrinter;
class QWidget;

namespace plinth {

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Message boxes with one OK button; text uses "\r\n" for line breaks.
    virtual void warning(QWidget* parent, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& text) = 0;
    // A warning with the buttons Yes and No; true for Yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;
    // A warning with the buttons Yes, No and Cancel; closing the box is Cancel.
    enum class Answer { Yes, No, Cancel };
    virtual Answer questionWithCancel(QWidget* parent, const QString& text) = 0;

    // The chosen directory without a trailing '/'; empty when cancelled.
    virtual QString chooseDirectory(QWidget* parent, const QString& startDirectory) = 0;
    // The chosen file path; empty when cancelled.
    virtual QString saveFile(QWidget* parent, const QString& startDirectory,
                             const QString& proposedName) = 0;
    // The save dialog for a text file: filter "Text (*.txt)", default suffix "txt", asks
    // before overwriting. The chosen path; empty when cancelled.
    virtual QString saveTextFile(QWidget* parent, const QString& startDirectory,
                                 const QString& proposedName) = 0;

    // The save dialog for a disk image: caption "Disk-File speichern", default suffix "atr",
    // asks before overwriting. The chosen path; empty when cancelled.
    virtual QString saveImageFile(QWidget* parent, const QString& startDirectory,
                                  const QString& proposedName) = 0;

    // The save dialog for a picture, titled "Bild speichern": PNG, Bitmaps, JPEG and any
    // name, default suffix "bmp", asks before overwriting. The chosen path; empty when
    // cancelled.
    virtual QString savePictureFile(QWidget* parent, const QString& startDirectory,
                                    const QString& proposedName) = 0;

    // The input box: the typed text, nothing when cancelled. prompt uses "\n" for breaks.
    virtual std::optional<QString> inputBox(QWidget* parent, const QString& title,
                                            const QString& prompt, const QString& text) = 0;
    // The print dialog setting up printer; with hasSelection it offers the selection as the
    // range. False when cancelled.
    virtual bool print(QWidget* parent, QPrinter& printer, bool hasSelection) = 0;
    // The font dialog preset with initial as it is drawn; nothing when cancelled.
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    // The colour chooser preset with initial; nothing when cancelled.
    virtual std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) = 0;
};

// The font that is drawn for font: the family the desktop put in its place, with that
// family's own name for the style. Qt's font dialog finds only names it lists: preset with
// a family it does not list ("Courier New" where the desktop substitutes another) or a style
// it cannot match, it selects its first entry, an italic or another family, and OK without
// a change would give that.
QFont fontAsDrawn(const QFont& font);

// The width a dialog needs for the window manager to show its title whole.
int titleRoom(const QWidget& window);

// Qt's own message boxes and dialogs, their titles shown whole.
class QtDialogs : public Dialogs {
  public:
    void warning(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    void information(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;
    Answer questionWithCancel(QWidget* parent, const QString& text) override;
    QString chooseDirectory(QWidget* parent, const QString& startDirectory) override;
    QString saveFile(QWidget* parent, const QString& startDirectory,
                     const QString& proposedName) override;
    QString saveTextFile(QWidget* parent, const QString& startDirectory,
                         const QString& proposedName) override;
    QString saveImageFile(QWidget* parent, const QString& startDirectory,
                          const QString& proposedName) override;
    std::optional<QString> inputBox(QWidget* parent, const QString& title, const QString& prompt,
                                    const QString& text) override;
    bool print(QWidget* parent, QPrinter& printer, bool hasSelection) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    QString savePictureFile(QWidget* parent, const QString& startDirectory,
                            const QString& proposedName) override;
    std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) override;
};

} // namespace plinth
