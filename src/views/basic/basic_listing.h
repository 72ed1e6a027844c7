// The whole listing of a saved Atari BASIC or Turbo-BASIC XL program, as the text window and
// the command line show it.
#pragma once

#include "core/session.h"
#include "views/basic/basic_lister.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

struct BasicListing {
    std::vector<std::string> lines; // byte strings: display bytes below $20 and above $7F
    BasicEnd end = BasicEnd::None;
    std::uint16_t errorLine = 0; // for BasicEnd::UnknownStatement
    BasicDialect dialect = BasicDialect::AtariBasic;
};

// "Atari BASIC" or "Turbo-BASIC XL", the same in both languages.
std::string_view dialectName(BasicDialect dialect);

// Lists the program from its first line to the end line 32768, which is not listed, in the
// dialect that recogniseDialect finds. The listing stops after a line with an unknown statement
// token (shown with "???"; the caller shows unknownStatementMessage(errorLine)) and before a
// damaged line, quietly: what could be read is listed.
BasicListing BASICLIST(std::span<const std::uint8_t> file);

// The file in the session's buffer, APUFFER[0..I_MAX], as read by LESEFILE.
BasicListing BASICLIST(const Session& session);

} // namespace plinth
