/*
 * Computes a file's SHA-256 and length by reading it in 256 KiB pieces through OpenSSL's plain
 * SHA-256 calls, giving the digest as lower-case hex; a failure to open, check, read or hash gives
 * nullopt.
 */
#include "cli/file_digest.h"

// The plain SHA-256 functions (API of OpenSSL 1.1.1) link alone into the static plinth;
// the EVP interface brings the provider loader, and with it dlopen and the resolver.
#define OPENSSL_API_COMPAT 10101
#include <openssl/sha.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace plinth::cli {

namespace {

constexpr std::size_t pieceSize = 256 * 1024;

struct FdClose {
    void operator()(const int* fd) const { close(*fd); }
};

std::string hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        // High nibble first: byte 0xA5 gives "a5".
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0F];
    }
    return out;
}

} // namespace

std::optional<FileDigest> digestFile(const std::string& path) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; fstat then refuses anything
    // but a regular file.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    // The deleter closes fd on every return below.
    const std::unique_ptr<const int, FdClose> closer(&fd);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    SHA256_CTX context;
    if (SHA256_Init(&context) != 1) return std::nullopt;
    // One buffer per thread, allocated on first use and kept for later calls, so the 256 KiB array
    // is neither on the stack nor allocated again on each call.
    thread_local std::unique_ptr<std::array<unsigned char, pieceSize>> piece;
    if (!piece) piece = std::make_unique<std::array<unsigned char, pieceSize>>();
    FileDigest digest;
    for (;;) {
        const ssize_t got = read(fd, piece->data(), piece->size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        // The length counts the bytes actually read, so it matches what was hashed.
        digest.length += got;
        if (SHA256_Update(&context, piece->data(), static_cast<std::size_t>(got)) != 1)
            return std::nullopt;
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> value{};
    if (SHA256_Final(value.data(), &context) != 1) return std::nullopt;
    digest.sha256 = hex(value.data(), value.size());
    return digest;
}

} // namespace plinth::cli
