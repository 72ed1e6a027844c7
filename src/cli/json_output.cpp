/*
 * Turns directory entries into JSON objects with stable English keys and type words, nests the
 * listings of entered sub-directories for a tree, and prints with two-space indentation.
 */
#include "cli/json_output.h"

#include "dos/directory.h"
#include "core/encoding.h"
#include "image/image.h"
#include "core/pcdir.h"
#include "core/text.h"

#include <array>
#include <ostream>

namespace plinth::cli {

namespace {

constexpr std::uint8_t lockedBit = 0x20;

// Indexed by FileType (1..9); stable words for scripts, whatever the language.
constexpr std::array<const char*, 10> typeNames = {
    "", "directory", "comment", "data", "binary", "text", "source", "picture", "charset", "basic",
};

// Cuts a span of the name field and drops blanks: 'DISK    .   ' gives name "DISK" from 0 to 7 and
// an empty extension from 9 to 11; a name shorter than from yields "".
std::string field(const std::string& name, std::size_t from, std::size_t count) {
    return bytesToUtf8(ENTFLEER(name.size() > from ? name.substr(from, count) : ""));
}

} // namespace

Json entryJson(const Session& s, const AFILES& entry) {
    const bool subdirectory = entry.ATTR == FLAG_SUBDIR;
    const int type = entryType(s, entry);
    return Json{
        {"number", entry.NR},
        {"name", field(entry.NAME, 0, 8)},
        {"extension", subdirectory ? "" : field(entry.NAME, 9, 3)},
        {"sectors", entry.SIZE},
        {"first_sector", entry.SECT},
        {"flags", entry.ATTR},
        {"type", type > 0 && type < static_cast<int>(typeNames.size()) ? typeNames[type] : ""},
        {"locked", (entry.ATTR & lockedBit) != 0},
        {"subdirectory", subdirectory},
    };
}

Json treeJson(const Session& s, const std::vector<DiskTreeNode>& nodes) {
    Json list = Json::array();
    for (const DiskTreeNode& node : nodes) {
        Json item = entryJson(s, node.entry);
        // A read error is added as text beside whatever was read, and only entered directories get
        // an entries array, filled recursively.
        if (node.ioStatus != 0) item["error"] = IO_FEHLER(node.ioStatus);
        if (node.entered) item["entries"] = treeJson(s, node.children);
        list.push_back(std::move(item));
    }
    return list;
}

void printJson(std::ostream& out, const Json& value) {
    out << value.dump(2) << '\n';
}

} // namespace plinth::cli
