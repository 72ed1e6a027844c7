/*
 * Edits the session's 16-colour PALETTE in place through a 4 x 4 grid of clickable panels, two
 * preset buttons and a check box that becomes F_RD on OK. FormActivate takes a snapshot of PALETTE
 * and F_RD so Cancel can restore them. Every edit writes straight into the session, sets F_CHG and
 * repaints the panels through FARBENNEU. ColourPanel only shows a colour with a readable number on
 * it and reports left clicks, while TFarbForm maps each click to its panel's index.
 */
#include "picture/ui/farbform.h"

#include "core/strings.h"
#include "picture/colors.h"
#include "widgets/dialogs.h"
#include "widgets/placement.h"
#include "widgets/texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace plinth {

namespace {

// Panel n goes to row n / 4 and column n % 4. Example: panel 6 goes to row 1, column 2.
constexpr int GRID_COLUMNS = 4;

// Rgb is taken as 0xRRGGBB. QColor::fromRgb ignores the alpha byte and makes the colour opaque.
QColor toQColor(Rgb colour) {
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

Rgb toRgb(const QColor& colour) {
    // Masking drops the alpha byte, so PALETTE holds only 24-bit colours, which toImage makes
    // opaque again.
    return static_cast<Rgb>(colour.rgb() & 0xFFFFFF);
}

} // namespace

ColourPanel::ColourPanel(int number, QWidget* parent) : QLabel(QString::number(number), parent) {
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setMinimumSize(48, 28);
    setToolTip(QStringLiteral("zur Farbänderung anklicken"));
}

void ColourPanel::setColour(Rgb colour) {
    const QColor background = toQColor(colour);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    // The number is drawn white on dark colours and black on light ones, with the split at
    // lightness 128 of 255.
    colours.setColor(QPalette::WindowText, background.lightness() < 128 ? Qt::white : Qt::black);
    setPalette(colours);
}

void ColourPanel::mousePressEvent(QMouseEvent* event) {
    // A left press alone counts as a click, with no release needed. The event still reaches QLabel
    // afterwards.
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

TFarbForm::TFarbForm(Session& session, Dialogs& colourDialogs, QWidget* parent)
    : QDialog(parent), CheckBox1(new QCheckBox(this)), Ausw1Button(new QPushButton(this)),
      Ausw2Button(new QPushButton(this)), OkButton(new QPushButton(QStringLiteral("&OK"), this)),
      AbbrButton(new QPushButton(this)), s(session), dialogs(colourDialogs) {
    resize(330, 270);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int n = 0; n < static_cast<int>(Panels.size()); ++n) {
        Panels[std::size_t(n)] = new ColourPanel(n, this);
        grid->addWidget(Panels[std::size_t(n)], n / GRID_COLUMNS, n % GRID_COLUMNS);
        // n is captured by value, so each panel reports its own index.
        connect(Panels[std::size_t(n)], &ColourPanel::clicked, this, [this, n] { PanelClick(n); });
    }
    layout->addLayout(grid);
    layout->addWidget(CheckBox1);
    auto* presets = new QHBoxLayout;
    presets->addWidget(Ausw1Button);
    presets->addWidget(Ausw2Button);
    layout->addLayout(presets);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(AbbrButton);
    layout->addLayout(buttons);
    OkButton->setDefault(true);

    CheckBox1->setToolTip(QStringLiteral("Farbwerte aus Bilddatei werden benutzt"));
    Ausw1Button->setToolTip(QStringLiteral("Schnellauswahl 4 Standardfarben"));
    Ausw2Button->setToolTip(QStringLiteral("Schnellauswahl 14 Farben"));
    OkButton->setToolTip(QStringLiteral("Einstellungen übernehmen"));
    AbbrButton->setToolTip(QStringLiteral("Einstellungen verwerfen"));

    connect(CheckBox1, &QCheckBox::clicked, this, &TFarbForm::CheckBox1Click);
    connect(Ausw1Button, &QPushButton::clicked, this, &TFarbForm::Ausw1ButtonClick);
    connect(Ausw2Button, &QPushButton::clicked, this, &TFarbForm::Ausw2ButtonClick);
    connect(OkButton, &QPushButton::clicked, this, &TFarbForm::OkButtonClick);
    connect(AbbrButton, &QPushButton::clicked, this, &TFarbForm::AbbrButtonClick);
}

void TFarbForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

void TFarbForm::FormActivate() {
    if (parentWidget() != nullptr) centreOnMainWindow(*this, *parentWidget()->window());
    SPRACHEEINSTELLEN();
    // The snapshot is taken before anything below changes the session.
    CHECK_ALT = s.F_RD;
    FARBE_ALT = s.PALETTE;
    FARBENNEU();
    // This must follow FARBENNEU, which unchecks the box. In the reverse order the box would
    // always open unchecked.
    CheckBox1->setChecked(s.F_RD);
    // Cleared so that callers see only the changes of this opening.
    s.F_CHG = false;
}

void TFarbForm::SPRACHEEINSTELLEN() {
    CheckBox1->setText(text(F_LAB, 1, s));
    Ausw1Button->setText(text(F_LAB, 2, s));
    Ausw2Button->setText(text(F_LAB, 3, s));
    AbbrButton->setText(text(F_LAB, 4, s));
    setWindowTitle(text(F_LAB, 5, s));
}

void TFarbForm::FARBENNEU() {
    for (std::size_t n = 0; n < Panels.size(); ++n)
        Panels[n]->setColour(s.PALETTE[n]);
    CheckBox1->setChecked(false);
}

void TFarbForm::PanelClick(int n) {
    // A declined chooser leaves PALETTE[n] and lastChosen_ unchanged.
    if (const auto chosen = dialogs.chooseColour(this, lastChosen_)) {
        lastChosen_ = *chosen;
        s.PALETTE[std::size_t(n)] = toRgb(*chosen);
    }
    FARBENNEU();
    s.F_CHG = true;
}

void TFarbForm::Ausw1ButtonClick() {
    s.F_CHG = true;
    // The preset overwrites PALETTE in the session, and FARBENNEU then shows it on the panels.
    INITPALETTE(s);
    FARBENNEU();
}

void TFarbForm::Ausw2ButtonClick() {
    s.F_CHG = true;
    FARBWAHL2(s);
    FARBENNEU();
}

void TFarbForm::CheckBox1Click() {
    // A toggle counts as a change even though F_RD itself is written only on OK.
    s.F_CHG = true;
}

void TFarbForm::OkButtonClick() {
    // The only write OK makes, because palette edits are already in the session.
    s.F_RD = CheckBox1->isChecked();
    close();
}

void TFarbForm::AbbrButtonClick() {
    // Restores the opening's snapshot and clears F_CHG, so the picture window does not repaint.
    s.F_CHG = false;
    s.F_RD = CHECK_ALT;
    s.PALETTE = FARBE_ALT;
    close();
}

// Escape is the Cancel button; the close box keeps what was changed.
void TFarbForm::keyPressEvent(QKeyEvent* event) {
    // Escape with any modifiers counts as Cancel.
    if (event->key() == Qt::Key_Escape) {
        AbbrButtonClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace plinth
