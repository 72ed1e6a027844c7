// Qt's own message and input boxes as the desktop program shows them: titles whole, and
// Qt's words in the chosen language.
#include "widgets/dialogs.h"
#include "widgets/qttranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace plinth;

namespace {

// Records what a modal box showed, filled in while the box is up.
struct SeenBox {
    QString title;
    int width = 0;
    QStringList buttons;
};

// Runs a modal box and closes it as soon as it is up, noting what it showed.
SeenBox whileUp(const std::function<void()>& open) {
    SeenBox seen;
    // A zero-delay single shot fires only once the event loop runs, which is inside the modal loop
    // that open() enters, so the box already exists when the lambda reads it.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // If no modal dialog is up at that moment, nothing is recorded and the fields keep their
        // defaults.
        if (box == nullptr) return;
        seen.title = box->windowTitle();
        seen.width = box->width();
        for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
            seen.buttons << button->text();
        // Rejecting the box ends its modal loop, so open() returns and the test goes on.
        box->reject();
    });
    open();
    // seen is filled by the time open() returns, because the lambda ran inside open()'s modal
    // loop.
    return seen;
}

// Width of the text in the application font made bold, which stands for the width of the title.
int boldWidth(const QString& text) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    // horizontalAdvance gives the width the text takes up, in pixels.
    return QFontMetrics(bold).horizontalAdvance(text);
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void titlesAreShownWhole_data();
    void titlesAreShownWhole();
    void germanButtonsWithTheGermanLanguage();
    void fontDialogOkWithoutAChangeKeepsTheFont_data();
    void fontDialogOkWithoutAChangeKeepsTheFont();
};

// The box column picks the branch of the switch in titlesAreShownWhole; rows 0 to 4 expect the
// title that the dialogs set on their own, and row 5 passes its title to the input box.
void DialogsTest::titlesAreShownWhole_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("title");

    QTest::newRow("warning") << 0 << "Sektorwerk";
    QTest::newRow("error") << 1 << "Sektorwerk";
    QTest::newRow("information") << 2 << "Sektorwerk";
    QTest::newRow("question") << 3 << "Sektorwerk";
    QTest::newRow("question with cancel") << 4 << "Sektorwerk";
    QTest::newRow("input box") << 5 << "Startadresse eingeben";
}

// A short text makes a narrow box, too narrow for the title beside the title bar's
// buttons unless the box makes room for it.
void DialogsTest::titlesAreShownWhole() {
    QFETCH(int, box);
    QFETCH(QString, title);
    // Each message call gets the text "x" and no parent, so the title seen for rows 0 to 4 comes
    // from QtDialogs itself.
    QtDialogs dialogs;
    const SeenBox seen = whileUp([&] {
        switch (box) {
        case 0:
            dialogs.warning(nullptr, QStringLiteral("x"));
            break;
        case 1:
            dialogs.error(nullptr, QStringLiteral("x"));
            break;
        case 2:
            dialogs.information(nullptr, QStringLiteral("x"));
            break;
        case 3:
            dialogs.question(nullptr, QStringLiteral("x"));
            break;
        case 4:
            // The box is closed by reject(), which questionWithCancel must report as Cancel rather
            // than Yes or No.
            QCOMPARE(dialogs.questionWithCancel(nullptr, QStringLiteral("x")),
                     Dialogs::Answer::Cancel); // closing the box
            break;
        default:
            dialogs.inputBox(nullptr, title, QStringLiteral("$"), QString());
        }
    });
    QCOMPARE(seen.title, title);
    // The box must be at least 120 pixels wider than the bold title, leaving room for the title
    // bar's buttons; on failure the actual width is printed.
    QVERIFY2(seen.width >= boldWidth(title) + 120,
             qPrintable(QStringLiteral("%1 wide").arg(seen.width)));
}

void DialogsTest::germanButtonsWithTheGermanLanguage() {
    QtDialogs dialogs;
    QtTranslation translation;
    // Language 1 installs Qt's German translation, which changes the texts of Qt's standard
    // buttons.
    translation.use(1);
    QVERIFY(translation.installed());
    const SeenBox german = whileUp([&] { dialogs.question(nullptr, QStringLiteral("?")); });
    // Qt writes the mnemonic marker into button texts, so the expected strings keep their
    // ampersands.
    QVERIFY2(german.buttons.contains(QStringLiteral("&Ja")), qPrintable(german.buttons.join(',')));
    QVERIFY(german.buttons.contains(QStringLiteral("&Nein")));
    const SeenBox input =
        whileUp([&] { dialogs.inputBox(nullptr, QStringLiteral("t"), QStringLiteral("p"), {}); });
    QVERIFY2(input.buttons.contains(QStringLiteral("Abbrechen")),
             qPrintable(input.buttons.join(',')));
    // Switching to language 2 removes the translation, and Qt's own English texts return.
    translation.use(2);
    QVERIFY(!translation.installed());
    const SeenBox english = whileUp([&] { dialogs.question(nullptr, QStringLiteral("?")); });
    QVERIFY(english.buttons.contains(QStringLiteral("&Yes")));
}

void DialogsTest::fontDialogOkWithoutAChangeKeepsTheFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    // Each row is a family, point size and weight; the last two rows use families whose matching
    // or style naming differs from the first.
    QTest::newRow("bold, as the text window's") << "DejaVu Sans Mono" << 12 << true;
    QTest::newRow("small bold") << "DejaVu Sans Mono" << 8 << true;
    QTest::newRow("regular") << "DejaVu Sans Mono" << 12 << false;
    QTest::newRow("a family the desktop substitutes") << "Courier New" << 12 << true;
    QTest::newRow("a family of its own style names") << "Nimbus Mono PS" << 12 << true;
}

// The dialog comes up showing the font as it is drawn, and OK at once gives that font back.
void DialogsTest::fontDialogOkWithoutAChangeKeepsTheFont() {
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, bold);
    // The hints ask for a monospaced face, so that font matching picks a fixed-pitch substitute if
    // the family is missing.
    QFont font(family, size, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // QFontInfo reads the font actually resolved on this machine, which may differ from the family
    // asked for; every comparison below is made against it.
    const QFontInfo before(font);
    QFont shown;
    // Queued before chooseFont runs, this fires inside the dialog's modal loop, records the font
    // it shows and presses OK without any change.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shown = dialog->currentFont();
        dialog->accept();
    });
    QtDialogs dialogs;
    const std::optional<QFont> chosen = dialogs.chooseFont(nullptr, font);
    QVERIFY(chosen.has_value());
    // Both the font the dialog showed and the one it returned must resolve to the same family,
    // weight, slant and size as the font given to it.
    for (const QFont& seen : {shown, *chosen}) {
        const QFontInfo after(seen);
        QCOMPARE(after.family(), before.family());
        QCOMPARE(after.bold(), bold);
        QVERIFY(!after.italic());
        QCOMPARE(after.pointSize(), size);
    }
}

// QTEST_MAIN creates the QApplication that the dialogs and the modal loops need, then runs the
// private slots.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
