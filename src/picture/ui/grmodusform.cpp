/*
 * Offers the four picture formats as radio buttons, each writing its number into TYP the moment it
 * is clicked. FormActivate checks and focuses the button for the incoming TYP. OK only closes,
 * while Cancel also sets F_ABBR for the caller to read once the dialog has closed. Cancel does not
 * put back the TYP chosen before.
 */
#include "picture/ui/grmodusform.h"

#include "core/strings.h"
#include "widgets/placement.h"
#include "widgets/texts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace plinth {

TGrModusForm::TGrModusForm(Session& session, QWidget* parent)
    : QDialog(parent), Gr8Button(new QRadioButton(this)), Gr15Button(new QRadioButton(this)),
      GtiaButton(new QRadioButton(this)), KoalaButton(new QRadioButton(this)),
      Button1(new QPushButton(QStringLiteral("&OK"), this)), Button2(new QPushButton(this)),
      s(session) {
    resize(360, 260);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    // The buttons are added in TYP order 0 to 3, the order FormActivate and SPRACHEEINSTELLEN
    // index them by.
    for (QRadioButton* button : {Gr8Button, Gr15Button, GtiaButton, KoalaButton})
        layout->addWidget(button);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    Button1->setDefault(true);
    Button1->setToolTip(QStringLiteral("Auswahl bestätigen"));
    Button2->setToolTip(QStringLiteral("Aktion Abbrechen"));

    connect(Gr8Button, &QRadioButton::clicked, this, &TGrModusForm::Gr8ButtonClick);
    connect(Gr15Button, &QRadioButton::clicked, this, &TGrModusForm::Gr15ButtonClick);
    connect(GtiaButton, &QRadioButton::clicked, this, &TGrModusForm::GtiaButtonClick);
    connect(KoalaButton, &QRadioButton::clicked, this, &TGrModusForm::KoalaButtonClick);
    connect(Button1, &QPushButton::clicked, this, &TGrModusForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TGrModusForm::Button2Click);
}

void TGrModusForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

void TGrModusForm::FormActivate() {
    // The dialog is centred on the parent widget itself.
    if (parentWidget() != nullptr) centreOnMainWindow(*this, *parentWidget());
    QRadioButton* const buttons[] = {Gr8Button, Gr15Button, GtiaButton, KoalaButton};
    // A TYP outside 0 to 3 leaves the buttons' check state as it was.
    if (s.TYP >= 0 && s.TYP < 4) {
        QRadioButton* current = buttons[s.TYP];
        current->setChecked(true);
        current->setFocus();
    }
    SPRACHEEINSTELLEN();
}

void TGrModusForm::SPRACHEEINSTELLEN() {
    QRadioButton* const buttons[] = {Gr8Button, Gr15Button, GtiaButton, KoalaButton};
    // M_LAB 1 to 4 label the buttons in TYP order, 5 is Cancel and 6 is the title. OK keeps its
    // fixed "&OK".
    for (int i = 0; i < 4; ++i)
        buttons[i]->setText(text(M_LAB, i + 1, s));
    Button2->setText(text(M_LAB, 5, s));
    setWindowTitle(text(M_LAB, 6, s));
}

void TGrModusForm::Button1Click() {
    close();
}

void TGrModusForm::Button2Click() {
    // Set before closing, so the flag is already there when the caller resumes.
    s.F_ABBR = true;
    close();
}

// Escape is the Cancel button; the close box stays an OK.
void TGrModusForm::keyPressEvent(QKeyEvent* event) {
    // Escape with any modifiers is treated as Cancel.
    if (event->key() == Qt::Key_Escape) {
        Button2Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace plinth
