// Dialogs for tests: answers come from queues filled by the test, every box is recorded.
// An empty queue answers No, or cancels a file dialog or a question with Cancel.
#pragma once

#include "widgets/dialogs.h"

#include <QList>
#include <QPageSize>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <optional>

namespace plinth {

class ScriptedDialogs : public Dialogs {
  public:
    enum class Kind { Warning, Error, Information, Question };
    struct Shown {
        Kind kind;
        QString text;
        const QWidget* parent = nullptr;
        bool parentShown = false; // the parent window was on the screen when the box came
    };

    QQueue<bool> answers;        // for question()
    QQueue<Answer> choices;      // for questionWithCancel(); an empty queue cancels
    QQueue<QString> directories; // for chooseDirectory(); "" cancels
    QQueue<QString> saveFiles; // for saveFile(), saveImageFile() and savePictureFile(); "" cancels

    QQueue<std::optional<QString>> inputs; // for inputBox(); nullopt cancels
    QQueue<QString> printFiles;            // for print(): a PDF file to print into; "" cancels
    QPageSize printPaper{QPageSize::A4};   // the paper print() chooses
    QQueue<std::optional<QFont>> fonts;    // for chooseFont(); nullopt cancels
    QQueue<std::optional<QColor>> colours; // for chooseColour(); nullopt cancels

    QList<Shown> shown;        // every message box, in order
    QString lastSaveDirectory; // the arguments of the last saveFile()
    QString lastSaveProposal;
    QStringList inputPrompts; // title, prompt and preset text of every input box
    bool lastPrintOfferedSelection = false;
    QFont lastFontOffered;
    QList<QColor> coloursOffered; // the preset of every colour chooser, in order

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

    // The texts shown so far, and forgetting them.
    QStringList texts() const;
    void clear() { shown.clear(); }

  private:
    void record(Kind kind, QWidget* parent, const QString& text);
};

} // namespace plinth
