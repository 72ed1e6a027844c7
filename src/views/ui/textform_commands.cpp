// The commands of the text window on its content: print, save, find, font, tool bar,
// editing and the clipboard, help and close.
#include "views/ui/textform.h"

#include "core/replacing_file.h"
#include "image/image.h"
#include "core/strings.h"
#include "core/text.h"
#include "views/print_layout.h"
#include "views/save_name.h"
#include "views/ui/findform.h"
#include "widgets/dialogs.h"
#include "widgets/help.h"
#include "widgets/texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>

namespace plinth {

namespace {

// A font of SIZE points as pixels of the layout's 600 dpi page, so that the painter's
// scale to the printer's own resolution gives it its size in points.
QFont pageFont(QFont font, int size) {
    // Points are 1/72 inch, so on the 600 dpi layout 10 points become 10 * 600 / 72 = 83 pixels,
    // with the integer division dropping the remainder.
    font.setPixelSize(size * PRINT_DPI / 72);
    return font;
}

// The heading always uses a fixed-pitch face at HEADLINE_FONT_SIZE, whatever the memo's font. The
// typewriter style hint lets Qt pick another monospace face where Courier New is missing.
QFont headlineFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    return pageFont(font, HEADLINE_FONT_SIZE);
}

// A PrintText's top is the top of its line, but drawText places the baseline, so the current
// font's ascent is added. The caller must set the font before calling.
void drawAt(QPainter& painter, const PrintText& text) {
    painter.drawText(QPointF(text.left, text.top + painter.fontMetrics().ascent()),
                     QString::fromStdString(text.text));
}

} // namespace

bool TTextForm::hasSelection() const {
    return TextFeld->textCursor().hasSelection();
}

// The print dialog is told whether the memo has a selection. If the dialog is cancelled, nothing
// is printed.
void TTextForm::DruckenClick() {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs.print(this, printer, hasSelection())) return;
    printOn(printer);
}

void TTextForm::printOn(QPrinter& printer) {
    std::vector<std::string> lines;
    for (const QString& line : memoLines())
        lines.push_back(line.toStdString());
    // An empty memo still yields one empty line; clearing it hands the plan no lines at all.
    if (lines.size() == 1 && lines.front().empty()) lines.clear();
    const int S = printFontSize(printer, lines);
    // The plan positions every text on pages in 600 dpi units, using the font size S, the window
    // title, and whether the Titel option is checked.
    const auto plan = printPlan(lines, windowTitle().toStdString(), S, Titel->isChecked(), s.SPX);
    QPainter painter;
    // If the printer cannot be opened, the I/O error text for io::DiskFull is shown and nothing is
    // printed.
    if (!painter.begin(&printer)) {
        dialogs.error(this, fromBytes(IO_FEHLER(io::DiskFull)));
        return;
    }
    // The scale maps layout units to printer pixels. For example, a 1200 dpi printer gives a scale
    // of 2, so a plan position of 300 lands at device pixel 600, which is half an inch either way.
    const qreal scale = printer.resolution() / qreal(PRINT_DPI);
    const QFont heading = headlineFont();
    const QFont body = pageFont(TextFeld->font(), S);
    const QColor ink = TextFeld->palette().color(QPalette::Text);
    for (std::size_t page = 0; page < plan.size(); ++page) {
        // A new page goes before every page except the first; otherwise the output would start
        // with a blank page.
        if (page > 0) printer.newPage();
        // The transform is reset before scaling on each page, so the scale does not compound from
        // page to page.
        painter.resetTransform();
        painter.scale(scale, scale);
        for (const PrintText& text : plan[page]) {
            painter.setFont(text.headlineFont ? heading : body);
            // Headings print in black; body text prints in the memo's own text colour.
            painter.setPen(text.headlineFont ? QColor(Qt::black) : ink);
            drawAt(painter, text);
        }
    }
    painter.end();
}

// The memo's font size, or a smaller one at which the widest line fits the paper.
int TTextForm::printFontSize(QPrinter& printer, const std::vector<std::string>& lines) const {
    const QFont memo = TextFeld->font();
    // The starting size is the point size of the memo's resolved font.
    const int S = QFontInfo(memo).pointSize();
    QString widest;
    qreal widestWidth = 0;
    const QFontMetricsF atS(pageFont(memo, S), &printer);
    for (const std::string& line : lines) {
        // Tabs are replaced just as they will be when printed. Only the widest line is kept, so
        // sizes other than S cost a single measurement each.
        const QString printed = QString::fromStdString(REPLACETAB(line));
        const qreal width = atS.horizontalAdvance(printed);
        if (width > widestWidth) {
            widest = printed;
            widestWidth = width;
        }
    }
    // The printer's page width is converted into layout units. For example, 9600 pixels at 1200
    // dpi gives 9600 * 600 / 1200 = 4800.
    const int printableWidth =
        static_cast<int>(printer.width() * qreal(PRINT_DPI) / printer.resolution());
    // For size S, the callback reuses the width already measured; for any other size, it measures
    // only the widest line at that size against the printer.
    return fittingFontSize(S, printableWidth, [&](int size) {
        if (size == S) return double(widestWidth);
        return double(QFontMetricsF(pageFont(memo, size), &printer).horizontalAdvance(widest));
    });
}

// A whole-disk view proposes a name derived from the image file. A file view proposes one from its
// entry's NAME. An I_AKT outside the entry list gives an empty proposal.
QString TTextForm::proposedSaveName() const {
    if (wholeDiskView(s.TYP)) return fromPath(proposedTextName(toPath(imageName())));
    if (s.I_AKT < 0 || s.I_AKT >= ALISTE_SIZE) return {};
    return fromBytes(proposedTextName(s.ALISTE[static_cast<std::size_t>(s.I_AKT)].NAME));
}

void TTextForm::SpeichernClick() {
    // The save dialog opens at STAMMPFAD. An empty target means the dialog was cancelled.
    const QString target = dialogs.saveTextFile(this, fromPath(s.STAMMPFAD), proposedSaveName());
    if (target.isEmpty()) return;
    QByteArray content;
    for (const QString& line : memoLines())
        content += line.toUtf8() + '\n';
    ReplacingFile file(toPath(target));
    file.write({reinterpret_cast<const std::uint8_t*>(content.constData()),
                static_cast<std::size_t>(content.size())});
    // The file is kept only if commit reports io::Ok; any other status is shown as its I/O error
    // text.
    if (const int status = file.commit(); status != io::Ok)
        dialogs.error(this, fromBytes(IO_FEHLER(status)));
}

void TTextForm::SchliessenClick() {
    // The start-address extras and the segment selector are hidden before the window closes.
    ZUSATZAUS();
    close();
}

void TTextForm::SymbolleisteClick() {
    const bool shown = Symbolleiste->isChecked();
    IconLeiste->setVisible(shown);
    // The window grows by the bar's height when the bar is shown and shrinks by it when hidden.
    // For example, with a 30 pixel bar a 600 pixel window becomes 630 and then 600 again.
    resize(width(), height() + (shown ? IconLeiste->height() : -IconLeiste->height()));
}

// Cancel ends the command: the search dialog's last confirmed text is not searched again.
void TTextForm::SuchenClick() {
    // Without a search dialog or an opener, the command does nothing.
    if (findForm_ == nullptr || !openChild_) return;
    openChild_(ChildWindow::Find);
    if (!findForm_->confirmed()) return;
    // A confirmed text always replaces SUCHTEXT, but an empty text starts no search.
    SUCHTEXT = findForm_->SUCHTXT();
    if (!SUCHTEXT.isEmpty()) Suchen2();
}

void TTextForm::Suchen2() {
    // The search sees the memo as it stands, with lines joined by '\n' and encoded as UTF-8 bytes.
    const QByteArray memo = memoLines().join(QLatin1Char('\n')).toUtf8();
    const QByteArray wanted = SUCHTEXT.toUtf8();
    const MemoMatch match =
        search_.Suchen2({memo.constData(), static_cast<std::size_t>(memo.size())},
                        {wanted.constData(), static_cast<std::size_t>(wanted.size())});
    // A position of 0 means no match was found; message 13 is shown and the cursor stays where it
    // was.
    if (match.position == 0) {
        dialogs.information(this, text(T_MSG, 13, s));
        return;
    }
    // The match is selected from match.start over match.length, and focus returns to the memo so
    // the selection is visible.
    QTextCursor cursor(TextFeld->document());
    cursor.setPosition(match.start);
    cursor.setPosition(match.start + match.length, QTextCursor::KeepAnchor);
    TextFeld->setTextCursor(cursor);
    TextFeld->setFocus();
}

void TTextForm::SchriftartClick() {
    if (const std::optional<QFont> font = dialogs.chooseFont(this, TextFeld->font()))
        setMemoFont(*font);
}

void TTextForm::COPYFREIGABE() {
    // Copy, cut and delete are enabled only while Edit is checked. Paste also needs non-empty text
    // on the clipboard.
    const bool E = Edit->isChecked();
    for (QAction* action : {Kopieren, Ausschneiden, Loeschen})
        action->setEnabled(E);
    Einfuegen->setEnabled(E && !QApplication::clipboard()->text().isEmpty());
}

void TTextForm::KopierenClick() {
    // After copying, availability is checked again, so paste becomes enabled once the clipboard
    // holds the copied text.
    if (hasSelection()) TextFeld->copy();
    COPYFREIGABE();
}

void TTextForm::AusschneidenClick() {
    // Cut works only on a selection; availability is then refreshed from the clipboard.
    if (hasSelection()) TextFeld->cut();
    COPYFREIGABE();
}

void TTextForm::EinfuegenClick() {
    TextFeld->paste();
}

void TTextForm::LoeschenClick() {
    TextFeld->textCursor().removeSelectedText();
}

void TTextForm::EditClick() {
    // While Edit is unchecked, the memo is read-only.
    TextFeld->setReadOnly(!Edit->isChecked());
    COPYFREIGABE();
}

void TTextForm::InhaltClick() {
    ZEIGEHILFE(s, dialogs, this);
}

} // namespace plinth
