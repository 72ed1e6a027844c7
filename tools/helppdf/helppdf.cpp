// Lays out one help document (Markdown, GitHub dialect) with Qt's own text engine and writes
// it as a PDF of A4 pages. Images are looked up relative to the Markdown file.
//
//   helppdf INPUT.md OUTPUT.pdf
//
// The first heading of the document becomes the PDF's title.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTextTableFormat>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int resolution = 300; // dots per inch of the PDF's coordinate space
constexpr qreal marginMm = 5.0;   // QTextDocument::print adds 2 cm of its own
constexpr qreal printMarginPt = 2 / 2.54 * 72;
constexpr qreal screenPixelsPerPoint = 96.0 / 72.0;

QString firstHeading(const QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0) return b.text();
    return {};
}

// Screenshots keep their proportions but never run past the text width.
void fitImages(QTextDocument& doc, const QUrl& base, qreal maxWidth) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) continue;
            QTextImageFormat format = f.charFormat().toImageFormat();
            const QImage image(base.resolved(QUrl(format.name())).toLocalFile());
            if (image.isNull()) continue;
            const qreal width = qMin<qreal>(maxWidth, image.width());
            format.setWidth(width);
            format.setHeight(width * image.height() / image.width());
            QTextCursor c(&doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(format);
        }
    }
}

// Markdown tables come without rules; a thin grid and some padding make them readable.
void frameTables(QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        QTextTable* table = c.currentTable();
        if (!table) continue;
        QTextTableFormat format = table->format();
        if (format.border() > 0) continue;
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(3);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: helppdf INPUT.md OUTPUT.pdf\n", stderr);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);

    QFile source(input);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "helppdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QUrl base = QUrl::fromLocalFile(QFileInfo(input).absoluteFilePath());

    QPdfWriter writer(output);
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Sektorwerk"));

    QTextDocument doc;
    doc.setMetaInformation(QTextDocument::DocumentUrl, base.toString());
    // No ligatures: "fi" stays two letters, so the PDF's text can be searched and copied.
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    font.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(font);
    doc.setMarkdown(QString::fromUtf8(source.readAll()), QTextDocument::MarkdownDialectGitHub);
    const QString title = firstHeading(doc);
    if (title.isEmpty()) {
        std::fprintf(stderr, "helppdf: %s has no heading\n", argv[1]);
        return 1;
    }
    writer.setTitle(title);

    // Without a page size of its own the document is laid out for the writer's pages and
    // printed with page numbers.
    const qreal textWidthPt =
        writer.pageLayout().paintRect(QPageLayout::Point).width() - 2 * printMarginPt;
    fitImages(doc, base, textWidthPt * screenPixelsPerPoint);
    frameTables(doc);
    doc.print(&writer);

    if (!QFileInfo(output).isFile()) {
        std::fprintf(stderr, "helppdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
