// The sector editor's commands: editing a cell, writing, reading again, restoring, the
// physical and the logical steps, the sector input, the tool-bar toggle and help.
#include "sector/ui/editform.h"

#include "image/image.h"
#include "core/strings.h"
#include "sector/cells.h"
#include "sector/ui/sectorgrid.h"
#include "widgets/dialogs.h"
#include "widgets/help.h"
#include "widgets/texts.h"

#include <QAction>
#include <QFrame>
#include <QToolBar>

namespace plinth {

namespace {

// Converts by the string's byte count, so a std::string holding a NUL byte is passed over in full.
QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The tables write line breaks as "\r\n"; the input box wants plain "\n".
QString plainLines(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Catches only IoError. Its status is shown through IO_FEHLER and false is returned, so callers
// skip redrawing. Any other exception passes on to the caller.
bool TEditForm::guarded(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const IoError& error) {
        dialogs.error(this, fromBytes(IO_FEHLER(error.status())));
        return false;
    }
}

void TEditForm::EditFeldSetEditText(int ACOL, int AROW, const QString& VALUE) {
    // The editor decides whether the typed text is taken. When it refuses, the cell keeps what was
    // typed and nothing is redrawn.
    if (!editor_.EditFeldSetEditText(ACOL, AROW, VALUE.toStdString())) return;
    // The open editor gets the editor's own text for the cell, then both cells of the byte and the
    // status follow the buffer.
    EditFeld->setEditorText(ACOL, AROW, utf8(editor_.cellText(ACOL, AROW)));
    showByte(ACOL, AROW);
    ZEIGESTATUS();
}

// Both cells of the byte behind (ACOL, AROW) as the buffer holds it now.
void TEditForm::showByte(int ACOL, int AROW) {
    // A character column maps back to its hex column by subtracting firstCharColumn, and a hex
    // column stays as it is, so both cells of the byte are redrawn whichever one was edited.
    const int hex = ACOL < hexColumns ? ACOL : ACOL - firstCharColumn;
    for (int c : {hex, hex + firstCharColumn})
        EditFeld->setCell(c, AROW, utf8(editor_.cellText(c, AROW)), true);
}

void TEditForm::SchliessenClick() {
    close();
}

void TEditForm::SymbolleisteClick() {
    const bool show = Symbolleiste->isChecked();
    // Does nothing when the bar's visibility already matches the action; otherwise the window
    // grows or shrinks by the bar's height.
    if (Iconleiste->isHidden() != show) return;
    Iconleiste->setVisible(show);
    const int change = Iconleiste->height();
    resize(width(), height() + (show ? change : -change));
}

void TEditForm::SektorschreibenClick() {
    // With Rueckfrage checked, a declined question writes nothing. No redraw follows a write.
    if (Rueckfrage->isChecked() && !dialogs.question(this, text(E_MSG, 1, s))) return;
    guarded([this] { editor_.write(); });
}

void TEditForm::SektorneulesenClick() {
    if (!guarded([this] { editor_.readAgain(); })) return;
    ZEIGESEKT();
    ZEIGESTATUS();
}

void TEditForm::WiederherstellenClick() {
    editor_.restore();
    ZEIGESEKT();
    ZEIGESTATUS();
}

void TEditForm::InkrementSektorClick() {
    if (!guarded([this] { editor_.increment(); })) return;
    ZEIGESEKT();
    ZEIGESTATUS();
}

void TEditForm::DekrementSektorClick() {
    if (!guarded([this] { editor_.decrement(); })) return;
    ZEIGESEKT();
    ZEIGESTATUS();
}

void TEditForm::GotoSektorClick() {
    const std::optional<std::int32_t> number = EINGSEKTOR();
    // Nothing is redrawn when the input is cancelled or the jump ends in an I/O error.
    if (!number || !guarded([this, number] { editor_.gotoSector(*number); })) return;
    ZEIGESEKT();
    ZEIGESTATUS();
}

std::optional<std::int32_t> TEditForm::EINGSEKTOR() {
    const std::optional<QString> typed = dialogs.inputBox(
        this, text(E_MSG, 2, s), plainLines(text(E_MSG, 3, s)), QStringLiteral("1"));
    if (!typed) return std::nullopt;
    // The namespace-qualified call reaches the free function that parses the text against SEK_MAX,
    // not this member.
    return plinth::EINGSEKTOR(typed->toStdString(), s.SEK_MAX);
}

void TEditForm::naechsterSektorClick() {
    bool stepped = false;
    // stepped is set inside the step through the reference; false leaves the sector shown as it
    // is.
    if (!guarded([this, &stepped] { stepped = editor_.next(); }) || !stepped) return;
    ZEIGESEKT();
    ZEIGESTATUS();
}

void TEditForm::vorherigerSektorClick() {
    bool stepped = false;
    if (!guarded([this, &stepped] { stepped = editor_.previous(); }) || !stepped) return;
    ZEIGESEKT();
    ZEIGESTATUS();
}

void TEditForm::InhaltClick() {
    ZEIGEHILFE(s, dialogs, this);
}

} // namespace plinth
