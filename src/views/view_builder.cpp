#include "views/view_builder.h"

#include "dos/directory.h"
#include "dos/disk_check.h"
#include "dos/filereader.h"
#include "image/image.h"
#include "core/strings.h"
#include "core/text.h"
#include "views/basic/basic_listing.h"
#include "views/directory_view.h"
#include "views/disassembler.h"
#include "views/hexdump.h"
#include "views/segments.h"
#include "views/text_view.h"

#include <algorithm>

namespace plinth {

namespace {

// A PC file's bytes in place of the sector chain of the entry I_AKT.
using PcFile = std::optional<std::span<const std::uint8_t>>;

void readFile(Session& s, bool asText, const PcFile& pcFile) {
    if (pcFile) {
        s.I_MAX = asText ? textFromBytes(s, *pcFile) : fileFromBytes(s, *pcFile);
        return;
    }
    selectEntry(s, s.I_AKT);
    s.I_MAX = asText ? LESETEXT(s, s.SEK_NR) : LESEFILE(s, s.SEK_NR);
}

void textView(Session& s, ViewResult& view, const PcFile& pcFile) {
    readFile(s, true, pcFile);
    view.lines = TEXT(fileBytes(s));
}

void segmentView(Session& s, bool BINFILE, ViewResult& view, const PcFile& pcFile) {
    readFile(s, false, pcFile);
    const auto file = fileBytes(s);
    ViewStart start = STARTEINGABE(file, BINFILE, s.TYP);
    view.lines =
        s.TYP == TYP_DISASSEMBLY ? ASSEMBL(file, start.position) : HEXDUMP(file, start.position);
    view.navigation = std::move(start.navigation);
}

void segmentListing(Session& s, ViewResult& view, const PcFile& pcFile) {
    readFile(s, false, pcFile);
    if (auto lines = SEGM(fileBytes(s))) {
        view.lines = std::move(*lines);
    } else {
        PIEP();
        view.problem = ViewProblem::NotBinaryLoad;
    }
}

void basicListing(Session& s, ViewResult& view, const PcFile& pcFile) {
    readFile(s, false, pcFile);
    BasicListing listing = BASICLIST(s);
    view.lines = std::move(listing.lines);
    if (listing.dialect == BasicDialect::TurboBasicXl) {
        view.basicDialect = dialectName(listing.dialect);
        view.captionSuffix += " (" + std::string(view.basicDialect) + ")";
    }
    if (listing.end == BasicEnd::UnknownStatement) {
        view.problem = ViewProblem::UnknownStatement;
        view.basicErrorLine = listing.errorLine;
    }
}

void directoryView(Session& s, ViewResult& view) {
    DirectoryListing listing = VERZEICHNIS(s);
    view.lines = std::move(listing.lines);
    view.smallFont = listing.smallFont;
    if (listing.cut) view.problem = ViewProblem::TooLong;
    if (listing.ioStatus != 0) {
        view.problem = ViewProblem::ReadFailed;
        view.ioStatus = listing.ioStatus;
    }
}

void checkView(Session& s, ViewResult& view) {
    view.captionSuffix = std::string(TX(D_CHECK, 2, s.SPX));
    view.lines = checkDisk(loadedImage(s)).lines();
}

void dispatch(Session& s, bool BINFILE, ViewResult& view, const PcFile& pcFile) {
    const bool fileView = !wholeDiskView(s.TYP);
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
    if (s.TYP >= TYP_TEXT && s.TYP <= TYP_DIRECTORY)
        view.captionSuffix = std::string(TX(T_MSG, 7 + s.TYP, s.SPX));
    try {
        dispatch(s, BINFILE, view, pcFile);
    } catch (const IoError& e) {
        view.lines.clear();
        view.navigation.reset();
        view.problem = ViewProblem::ReadFailed;
        view.ioStatus = e.status();
    }
    return view;
}

} // namespace

std::span<const std::uint8_t> fileBytes(const Session& s) {
    const auto count = std::clamp<std::int64_t>(std::int64_t{s.I_MAX} + 1, 0,
                                                static_cast<std::int64_t>(s.APUFFER.size()));
    return {s.APUFFER.data(), static_cast<std::size_t>(count)};
}

ViewResult buildView(Session& s, bool BINFILE) {
    return buildFrom(s, BINFILE, std::nullopt);
}

ViewResult buildViewOfBytes(Session& s, std::span<const std::uint8_t> bytes, bool BINFILE) {
    return buildFrom(s, BINFILE, bytes);
}

} // namespace plinth
