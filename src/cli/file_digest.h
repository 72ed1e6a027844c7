// The SHA-256 of a whole file of any size, read in pieces (OpenSSL's libcrypto).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plinth::cli {

struct FileDigest {
    std::int64_t length = 0;
    std::string sha256; // 64 lower-case hex digits
};

// nullopt when the file is no regular file or cannot be read to its end.
std::optional<FileDigest> digestFile(const std::string& path);

} // namespace plinth::cli
