#include "cli/file_digest.h"

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace plinth::cli {

namespace {

constexpr std::size_t pieceSize = 256 * 1024;

struct ContextFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

struct FdClose {
    void operator()(const int* fd) const { close(*fd); }
};

std::string hex(const unsigned char* bytes, unsigned int count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0F];
    }
    return out;
}

} // namespace

std::optional<FileDigest> digestFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    const std::unique_ptr<const int, FdClose> closer(&fd);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    thread_local std::unique_ptr<std::array<unsigned char, pieceSize>> piece;
    if (!piece) piece = std::make_unique<std::array<unsigned char, pieceSize>>();
    FileDigest digest;
    for (;;) {
        const ssize_t got = read(fd, piece->data(), piece->size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        digest.length += got;
        if (EVP_DigestUpdate(context.get(), piece->data(), static_cast<std::size_t>(got)) != 1)
            return std::nullopt;
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> value{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context.get(), value.data(), &size) != 1) return std::nullopt;
    digest.sha256 = hex(value.data(), size);
    return digest;
}

} // namespace plinth::cli
