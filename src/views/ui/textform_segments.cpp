// Segment navigation in the hex dump and the disassembly of a binary-load file: the
// start-address extras, a new start address and the segment selector.
#include "views/ui/textform.h"

#include "core/strings.h"
#include "views/ui/updown.h"
#include "widgets/dialogs.h"
#include "widgets/texts.h"

#include <QAction>
#include <QFrame>
#include <QLabel>

#include <initializer_list>

namespace plinth {

void TTextForm::ZUSATZEIN() {
    showExtras(true);
}

void TTextForm::ZUSATZAUS() {
    showExtras(false);
    // The selector stays hidden when the extras come back through ZUSATZEIN; only showNavigation
    // shows it, according to selectorShown.
    SegmentUpDown->setVisible(false);
    SegmentUpDown->setEnabled(false);
}

void TTextForm::showExtras(bool on) {
    // Both visibility and enabled state are switched, for the Startadr action, its separator and
    // the three panel widgets.
    Startadr->setVisible(on);
    Startadr->setEnabled(on);
    extrasSeparator_->setVisible(on);
    for (QWidget* extra : std::initializer_list<QWidget*>{StaticText1, Bevel1, SegmentLabel}) {
        extra->setVisible(on);
        extra->setEnabled(on);
    }
}

void TTextForm::showNavigation(SegmentNavigation navigation) {
    navigation_ = std::move(navigation);
    ZUSATZEIN();
    // The range must be set before the position, because setPosition clamps to the current range.
    // For example, segment 3 under an old range of 1..1 would become 1.
    SegmentUpDown->setRange(1, navigation_->table.SEG_MAX());
    SegmentUpDown->setPosition(navigation_->segment);
    // The selector is shown only when the navigation asks for it, even though the extras are
    // always shown here.
    SegmentUpDown->setVisible(navigation_->selectorShown);
    SegmentUpDown->setEnabled(navigation_->selectorShown);
    SegmentLabel->setText(QString::fromStdString(navigation_->segmentLabel()));
}

void TTextForm::StartadrClick() {
    if (!navigation_) return;
    // The input box is pre-filled with "0". Cancel returns no value and leaves the view unchanged.
    const std::optional<QString> input =
        dialogs.inputBox(this, text(T_MSG, 4, s), promptText(5), QStringLiteral("0"));
    if (!input) return;
    showSegmentPage(newStartAddress(loadedFile(s), navigation_->table, s.TYP, input->toStdString()));
}

void TTextForm::SegmentUpDownClick() {
    if (!navigation_) return;
    const int NEW = SegmentUpDown->position();
    // Selecting the segment already shown rebuilds nothing.
    if (NEW == navigation_->segment) return;
    showSegmentPage(selectSegment(loadedFile(s), navigation_->table, NEW));
}

// A page shows its segment's number without the " (RUN)" / " (INIT)" of the opening.
void TTextForm::showSegmentPage(const SegmentPage& page) {
    // The page's segment becomes the current one. The selector and label follow it, and ZX is
    // emptied.
    navigation_->segment = page.segment;
    navigation_->ZX.clear();
    SegmentUpDown->setPosition(page.segment);
    SegmentLabel->setText(QString::number(page.segment));
    showLines(page.lines);
    TEXTPOS0();
}

} // namespace plinth
