#include "cli/safe_name.h"

#include "core/encoding.h"

namespace plinth::cli {

namespace {

// Where the list puts the dot between a file's name and extension: "NAME    .EXT". A name
// that starts with a blank, and a sub-directory, are shown without one.
constexpr std::size_t extensionDot = 8;

bool hasExtensionDot(std::string_view NAME, bool directory) {
    return !directory && NAME.size() > extensionDot && NAME[0] != ' ' && NAME[extensionDot] == '.';
}

bool unusable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '.' || byte < 0x20 || byte == 0x7F;
}

} // namespace

SafeName safeFileName(std::string_view NAME, bool directory, int entryNumber) {
    SafeName result;
    if (directory && !NAME.empty() && NAME.back() == '>') NAME.remove_suffix(1);
    const bool dot = hasExtensionDot(NAME, directory);
    std::string bytes;
    for (std::size_t i = 0; i < NAME.size(); ++i) {
        const char c = NAME[i];
        if (c == ' ') continue;
        const bool keep = !unusable(c) || (dot && i == extensionDot);
        bytes += keep ? c : '_';
        result.replaced = result.replaced || !keep;
    }
    if (dot && !bytes.empty() && bytes.back() == '.') bytes.pop_back(); // "DISK." is DISK
    if (bytes.empty()) {
        result.name = "entry-" + std::to_string(entryNumber);
        result.replaced = true;
        return result;
    }
    result.name = bytesToUtf8(bytes);
    return result;
}

std::string FolderNames::claim(const std::string& name) {
    std::string candidate = name;
    for (int n = 2; !taken_.insert(candidate).second; ++n)
        candidate = name + '~' + std::to_string(n);
    return candidate;
}

} // namespace plinth::cli
