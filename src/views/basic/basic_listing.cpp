/*
 * Lists a whole file in a fixed order: the header sets the offsets that the variable names, the
 * dialect scan and the first line depend on, and the lines are then collected until the lister
 * stops.
 */
#include "views/basic/basic_listing.h"

#include <algorithm>

namespace plinth {

std::string_view dialectName(BasicDialect dialect) {
    return dialect == BasicDialect::TurboBasicXl ? "Turbo-BASIC XL" : "Atari BASIC";
}

BasicListing BASICLIST(std::span<const std::uint8_t> file) {
    BasicLister lister(file);
    lister.LESEHEADER();
    lister.LESEVARLISTE();
    lister.recogniseDialect();
    BasicListing listing;
    listing.dialect = lister.dialect;
    // BASICZEILE moves NX_LINE on by itself; a line that sets BRK is kept before the loop stops.
    while (auto line = lister.BASICZEILE(lister.NX_LINE)) {
        listing.lines.push_back(std::move(*line));
        if (lister.BRK) break;
    }
    listing.end = lister.END;
    listing.errorLine = lister.errorLine;
    return listing;
}

BasicListing BASICLIST(const Session& session) {
    const auto count =
        std::clamp<std::int64_t>(std::int64_t{session.I_MAX} + 1, 0, session.APUFFER.size());
    return BASICLIST(std::span(session.APUFFER).first(static_cast<std::size_t>(count)));
}

} // namespace plinth
