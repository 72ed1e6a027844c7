#include "cli/safe_name.h"

#include "core/encoding.h"

namespace plinth::cli {

SafeName safeFileName(std::string_view atariName, int entryNumber) {
    SafeName result;
    std::string bytes(atariName);
    for (char& c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < 0x20 || byte == 0x7F) {
            c = '_';
            result.replaced = true;
        }
    }
    if (bytes.empty() || bytes == "." || bytes == "..") {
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
