/*
 * Builds the search dialog: a bold prompt, the edit field, and a right-aligned row with Suche and
 * Abbruch. Each show raised by the program resets the geometry, empties the field and clears
 * confirmed_. FindButton is enabled only while the field holds text. Clicking it stores that text
 * in SUCHTEXT before accepting, so SUCHTXT keeps it after the dialog closes.
 */
#include "views/ui/findform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace plinth {

namespace {

// The dialog's placement and size, applied again at every opening.
const QRect GEOMETRY(200, 50, 360, 130);

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TFindForm::TFindForm(QWidget* parent)
    : QDialog(parent), EditFind(new QLineEdit(this)),
      FindButton(new QPushButton(QStringLiteral("&Suche"), this)),
      CancelButton(new QPushButton(QStringLiteral("&Abbruch"), this)) {
    setWindowTitle(QStringLiteral("Textsuche"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FindButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boldLabel(QStringLiteral("Suchtext eingeben"), this));
    layout->addWidget(EditFind);
    layout->addLayout(buttons);
    // As the default button, FindButton answers Enter, but only while it is enabled.
    FindButton->setDefault(true);
    connect(EditFind, &QLineEdit::textChanged, this, &TFindForm::EditFindChange);
    connect(FindButton, &QPushButton::clicked, this, &TFindForm::FindButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TFindForm::CancelButtonClick);
    // Run once so that FindButton starts disabled for the empty field.
    EditFindChange();
}

void TFindForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring the window.
    // Only a show raised by the program resets the dialog.
    if (!event->spontaneous()) FormActivate();
}

void TFindForm::FormActivate() {
    setGeometry(GEOMETRY);
    // Reset at each opening, so a close by the window manager leaves it false.
    confirmed_ = false;
    // Clearing a non-empty field emits textChanged, which disables FindButton through
    // EditFindChange.
    EditFind->clear();
    EditFind->setFocus();
}

void TFindForm::EditFindChange() {
    FindButton->setEnabled(!EditFind->text().isEmpty());
}

void TFindForm::FindButtonClick() {
    SUCHTEXT = EditFind->text();
    confirmed_ = true;
    accept();
}

void TFindForm::CancelButtonClick() {
    reject();
}

} // namespace plinth
