/*
 * Builds and drives the settings dialog. The constructor creates every control, and FormCreate
 * lays them out and wires them. Each show by the program refills the fields and captions from the
 * session. Leaving an extension field turns its text to upper case. OK copies the five edited
 * lists, cut to 40 characters, and the chosen language back into the session.
 */
#include "shell/ui/cfgform.h"

#include "core/strings.h"
#include "widgets/placement.h"
#include "widgets/texts.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <string_view>

namespace plinth {

namespace {

constexpr QSize SIZE(328, 380);
// The same 40-character limit that the configuration file keeps for each list.
constexpr qsizetype EXT_LEN = 40;

QLabel* heading(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLineEdit* extensionField(const char* hint, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setToolTip(QString::fromUtf8(hint));
    return field;
}

// Session strings are held as UTF-8 bytes, so they are decoded as UTF-8 for display.
QString fromSetting(const std::string& value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// left() counts QString characters, so "ÄÖ" stays 2 characters here but becomes 4 bytes in the
// returned UTF-8 string.
std::string toSetting(const QLineEdit* field) {
    return field->text().left(EXT_LEN).toStdString();
}

} // namespace

// Label6 and Label9 are the bold headings. The field tooltips are fixed German texts, while the
// label captions and the Cancel caption come from S_LAB later.
TCfgForm::TCfgForm(Session& session, QWidget* parent)
    : QDialog(parent), Label1(new QLabel(this)), Label2(new QLabel(this)), Label3(new QLabel(this)),
      Label4(new QLabel(this)), Label5(new QLabel(this)), Label6(heading(this)),
      Label7(new QLabel(this)), Label8(new QLabel(this)), Label9(heading(this)),
      TxtEdit(extensionField("Erweiterungen für Textfiles", this)),
      QueEdit(extensionField("Erweiterungen für Quelltexte", this)),
      BinEdit(extensionField("Erweiterungen für Binärfiles", this)),
      PicEdit(extensionField("Erweiterungen für Bildfiles", this)),
      FntEdit(extensionField("Erweiterung für Zeichensätze", this)), ComboBox1(new QComboBox(this)),
      OkButton(new QPushButton(QStringLiteral("OK"), this)), AbbrButton(new QPushButton(this)),
      s(session) {
    FormCreate();
}

void TCfgForm::FormCreate() {
    setFixedSize(SIZE);
    auto* fields = new QGridLayout;
    // Six rows of label and control. The last row pairs Label7 with Label8, which shows EXT_BAS.
    // setBuddy lets a label's mnemonic move the focus to its control.
    const QList<QPair<QLabel*, QWidget*>> rows{{Label1, TxtEdit}, {Label2, QueEdit},
                                               {Label3, BinEdit}, {Label4, PicEdit},
                                               {Label5, FntEdit}, {Label7, Label8}};
    for (int row = 0; row < rows.size(); ++row) {
        fields->addWidget(rows[row].first, row, 0);
        fields->addWidget(rows[row].second, row, 1);
        rows[row].first->setBuddy(rows[row].second);
    }
    // Label8 only displays the BASIC extension; OK never writes it back.
    Label8->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(AbbrButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label6);
    layout->addLayout(fields);
    layout->addSpacing(12);
    layout->addWidget(Label9);
    auto* language = new QHBoxLayout;
    language->addWidget(ComboBox1, 1);
    language->addStretch(1);
    layout->addLayout(language);
    layout->addStretch();
    layout->addLayout(buttons);

    OkButton->setToolTip(QStringLiteral("Einstellungen übernehmen"));
    AbbrButton->setToolTip(QStringLiteral("Einstellungen verwerfen"));
    OkButton->setDefault(true);
    // The filter on the five fields catches their focus-out, which triggers the upper-casing.
    for (QLineEdit* field : {TxtEdit, QueEdit, BinEdit, PicEdit, FntEdit})
        field->installEventFilter(this);
    // ComboBox1Change only records SPR_; the session itself changes only at OK.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TCfgForm::ComboBox1Change);
    connect(OkButton, &QPushButton::clicked, this, &TCfgForm::OkButtonClick);
    connect(AbbrButton, &QPushButton::clicked, this, &TCfgForm::AbbrButtonClick);
}

void TCfgForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example after a minimised window is
    // restored. Only a show by the program refills the fields, so unconfirmed edits survive a
    // minimise.
    if (!event->spontaneous()) FormActivate();
}

// The base result is returned, so the focus event still reaches the field.
bool TCfgForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == TxtEdit) TxtEditExit();
        if (watched == QueEdit) QueEditExit();
        if (watched == BinEdit) BinEditExit();
        if (watched == PicEdit) PicEditExit();
        if (watched == FntEdit) FntEditExit();
    }
    return QDialog::eventFilter(watched, event);
}

// The fields are filled first, then the captions in the session's language, then the language box;
// the focus goes to the first field.
void TCfgForm::FormActivate() {
    if (const QWidget* main = parentWidget()) centreOnMainWindow(*this, *main);
    fillFields();
    SPRACHEEINSTELLEN();
    fillLanguages();
    TxtEdit->setFocus();
}

void TCfgForm::fillFields() {
    TxtEdit->setText(fromSetting(s.EXT_TXT));
    QueEdit->setText(fromSetting(s.EXT_QUE));
    BinEdit->setText(fromSetting(s.EXT_BIN));
    PicEdit->setText(fromSetting(s.EXT_PIC));
    FntEdit->setText(fromSetting(s.EXT_FNT));
    Label8->setText(fromSetting(s.EXT_BAS));
}

void TCfgForm::SPRACHEEINSTELLEN() {
    // S_LAB keys follow this list, not the label numbers. Label7 gets key 6, the headings Label6
    // and Label9 get 7 and 8, key 9 is the Cancel caption and key 10 the title.
    const QList<QLabel*> captions{Label1, Label2, Label3, Label4, Label5, Label7, Label6, Label9};
    for (int k = 0; k < captions.size(); ++k)
        captions[k]->setText(text(S_LAB, k + 1, s));
    AbbrButton->setText(text(S_LAB, 9, s));
    setWindowTitle(text(S_LAB, 10, s));
}

// Item 0 for "de", item 1 for "en"; any other stored code shows no item.
void TCfgForm::fillLanguages() {
    // The blocker keeps the clearing and refilling from calling ComboBox1Change.
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    for (std::string_view language : SPRACHLISTE)
        ComboBox1->addItem(QString::fromUtf8(language.data(), language.size()));
    ComboBox1->setCurrentIndex(s.SPRACHE == "de" ? 0 : s.SPRACHE == "en" ? 1 : -1);
    // SPR_ starts as the stored code, so OK without touching the box keeps the language as it is,
    // even an unknown code.
    SPR_ = s.SPRACHE;
}

// The match is on the display text; a text matching neither name leaves SPR_ unchanged.
void TCfgForm::ComboBox1Change() {
    const QString chosen = ComboBox1->currentText();
    if (chosen == QStringLiteral("Deutsch")) SPR_ = "de";
    if (chosen == QStringLiteral("English")) SPR_ = "en";
}

// The whole text is upper-cased, so "txt,doc" becomes "TXT,DOC".
void TCfgForm::upperCase(QLineEdit* field) {
    field->setText(field->text().toUpper());
}

// Only the five editable lists and SPR_ are stored back; accept then closes the dialog as
// Accepted.
void TCfgForm::OkButtonClick() {
    s.EXT_TXT = toSetting(TxtEdit);
    s.EXT_QUE = toSetting(QueEdit);
    s.EXT_BIN = toSetting(BinEdit);
    s.EXT_PIC = toSetting(PicEdit);
    s.EXT_FNT = toSetting(FntEdit);
    s.SPRACHE = SPR_;
    accept();
}

void TCfgForm::AbbrButtonClick() {
    reject();
}

} // namespace plinth
