/*
 * Builds the content of the text window for the view type s.TYP. buildView reads entry I_AKT from
 * the image, while buildViewOfBytes uses a PC file's bytes instead; both go through buildFrom and
 * dispatch, which pick one routine per view. Each routine reads the file into the session, setting
 * I_MAX, then fills the ViewResult with lines plus notes, a problem, navigation or a caption
 * suffix. An IoError thrown below ends as ReadFailed, carrying its status and no lines.
 */
#include "views/view_builder.h"

#include "core/strings.h"
#include "core/text.h"
#include "dos/directory.h"
#include "dos/disk_check.h"
#include "dos/filereader.h"
#include "image/image.h"
#include "views/basic/basic_listing.h"
#include "views/columns.h"
#include "views/directory_view.h"
#include "views/disassembler.h"
#include "views/hexdump.h"
#include "views/segments.h"
#include "views/text_view.h"
#include "views/view_notes.h"

#include <algorithm>

namespace plinth {

namespace {

// A PC file's bytes in place of the sector chain of the entry I_AKT.
using PcFile = std::optional<std::span<const std::uint8_t>>;

// A file that filled the buffer may go on: the whole chain tells, and the view says so.
void noteCut(const Session& s, ViewResult& view) {
    // I_MAX is the last byte index, so I_MAX + 1 bytes are shown.
    const auto shown = static_cast<std::size_t>(s.I_MAX + 1);
    // The chain is read again only when the shown bytes reached the buffer limit. For example,
    // with a limit of 1000 and I_MAX 999, 1000 is not below 1000, so the whole file is read; if it
    // holds 1500 bytes, a note gives 1000 of 1500.
    if (s.I_MAX + 1 < std::clamp(s.PUFF_MAX, 0, APUFFER_SIZE - 1)) return;
    try {
        const auto whole = fileSystem(s).readWholeFile(s.SEK_NR, s.SEK_ATTR);
        if (whole.bytes.size() > shown)
            view.notes.push_back(fileCutNote(shown, whole.bytes.size(), s.SPX));
        // A chain that loops back gets its own note, giving the number of bytes read.
        if (whole.looped) view.notes.push_back(chainLoopNote(whole.bytes.size(), s.SPX));
    } catch (const IoError&) {
        // A chain that breaks after the bytes shown leaves the view as it is.
    }
}

void readFile(Session& s, bool asText, const PcFile& pcFile, ViewResult& view) {
    if (pcFile) {
        // A PC file is read straight from its bytes; no entry is selected and no cut note is
        // checked.
        s.I_MAX = asText ? textFromBytes(s, *pcFile) : fileFromBytes(s, *pcFile);
        return;
    }
    // The entry must be selected before the read, which starts at s.SEK_NR.
    selectEntry(s, s.I_AKT);
    s.I_MAX = asText ? LESETEXT(s, s.SEK_NR) : LESEFILE(s, s.SEK_NR);
    noteCut(s, view);
}

void textView(Session& s, ViewResult& view, const PcFile& pcFile) {
    readFile(s, true, pcFile, view);
    view.lines = TEXT(loadedFile(s));
}

void addNotes(ViewResult& view, std::vector<std::string> notes) {
    view.notes.insert(view.notes.end(), notes.begin(), notes.end());
}

void segmentView(Session& s, bool BINFILE, ViewResult& view, const PcFile& pcFile) {
    readFile(s, false, pcFile, view);
    const auto file = loadedFile(s);
    // STARTEINGABE picks the first position to show. For a segmented file, it may also return
    // navigation for the window.
    ViewStart start = STARTEINGABE(file, BINFILE, s.TYP);
    view.lines =
        s.TYP == TYP_DISASSEMBLY ? ASSEMBL(file, start.position) : HEXDUMP(file, start.position);
    // Segment notes are added only when there is navigation, which is then moved into the view for
    // the window's selector.
    if (start.navigation) addNotes(view, segmentNotes(file, s.SPX));
    view.navigation = std::move(start.navigation);
}

void segmentListing(Session& s, ViewResult& view, const PcFile& pcFile) {
    readFile(s, false, pcFile, view);
    // SEGM returns nothing when the file is not a binary-load file, and that becomes the view's
    // problem.
    if (auto lines = SEGM(loadedFile(s))) {
        view.lines = std::move(*lines);
        addNotes(view, segmentNotes(loadedFile(s), s.SPX));
    } else {
        view.problem = ViewProblem::NotBinaryLoad;
    }
}

void basicListing(Session& s, ViewResult& view, const PcFile& pcFile) {
    readFile(s, false, pcFile, view);
    BasicListing listing = BASICLIST(s);
    view.lines = std::move(listing.lines);
    // Only Turbo-Basic XL is named, in the view and as a caption suffix in parentheses.
    if (listing.dialect == BasicDialect::TurboBasicXl) {
        view.basicDialect = dialectName(listing.dialect);
        view.captionSuffix += " (" + std::string(view.basicDialect) + ")";
    }
    if (listing.end == BasicEnd::UnknownStatement) {
        view.problem = ViewProblem::UnknownStatement;
        // The listing keeps the lines read so far, and the line of the unknown statement is
        // recorded.
        view.basicErrorLine = listing.errorLine;
    }
    // Not one line could be read: the file is no saved program (a listing saved as text).
    if (listing.end == BasicEnd::Damaged && view.lines.empty())
        view.problem = ViewProblem::NotBasic;
}

void directoryView(Session& s, ViewResult& view) {
    DirectoryListing listing = VERZEICHNIS(s);
    view.lines = std::move(listing.lines);
    view.smallFont = listing.smallFont;
    // A read failure is checked after the cut, so it overrides TooLong when both occur.
    if (listing.cut) view.problem = ViewProblem::TooLong;
    if (listing.ioStatus != 0) {
        view.problem = ViewProblem::ReadFailed;
        view.ioStatus = listing.ioStatus;
    }
}

void checkView(Session& s, ViewResult& view) {
    view.captionSuffix = std::string(TX(D_CHECK, 2, s.SPX));
    // The check speaks UTF-8; a view line holds the bytes the view's font shows.
    for (const std::string& line : checkDisk(loadedImage(s), s.SPX).lines())
        view.lines.push_back(viewBytes(line));
}

void dispatch(Session& s, bool BINFILE, ViewResult& view, const PcFile& pcFile) {
    const bool fileView = !wholeDiskView(s.TYP);
    // File views need an entry index from 0 to ALISTE_SIZE - 1, unless bytes are given.
    if (fileView && !pcFile && (s.I_AKT < 0 || s.I_AKT >= ALISTE_SIZE)) {
        view.problem = ViewProblem::NoEntry;
        return;
    }
    switch (s.TYP) {
    case TYP_TEXT:
        return textView(s, view, pcFile);
    case TYP_HEXDUMP:
    case TYP_DISASSEMBLY:
        return segmentView(s, BINFILE, view, pcFile);
    case TYP_SEGMENTS:
        return segmentListing(s, view, pcFile);
    case TYP_BASIC:
        return basicListing(s, view, pcFile);
    case TYP_DIRECTORY:
        // The directory and the disk check come only from the image; with a PC file they are
        // UnknownView.
        if (!pcFile) return directoryView(s, view);
        view.problem = ViewProblem::UnknownView;
        return;
    case TYP_CHECK:
        if (!pcFile) return checkView(s, view);
        view.problem = ViewProblem::UnknownView;
        return;
    default:
        view.problem = ViewProblem::UnknownView;
    }
}

ViewResult buildFrom(Session& s, bool BINFILE, const PcFile& pcFile) {
    ViewResult view;
    // Types from TYP_TEXT to TYP_DIRECTORY get caption text 7 + TYP; checkView sets its own
    // caption.
    if (s.TYP >= TYP_TEXT && s.TYP <= TYP_DIRECTORY)
        view.captionSuffix = std::string(TX(T_MSG, 7 + s.TYP, s.SPX));
    try {
        dispatch(s, BINFILE, view, pcFile);
    } catch (const IoError& e) {
        // On a read failure, any lines and navigation built so far are dropped, so the window
        // shows only the error.
        view.lines.clear();
        view.navigation.reset();
        view.problem = ViewProblem::ReadFailed;
        view.ioStatus = e.status();
    }
    return view;
}

} // namespace

ViewResult buildView(Session& s, bool BINFILE) {
    return buildFrom(s, BINFILE, std::nullopt);
}

ViewResult buildViewOfBytes(Session& s, std::span<const std::uint8_t> bytes, bool BINFILE) {
    return buildFrom(s, BINFILE, bytes);
}

} // namespace plinth
