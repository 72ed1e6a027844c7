/*
 * Provides the two ByteSource kinds and readWhole. One kind holds a vector in memory; the other
 * reads an open file through one reusable window filled by pread. Each bytes call returns a
 * pointer into the vector or the window, so a FileBytes pointer is overwritten by the next call
 * that misses the window.
 */
#include "image/byte_source.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace plinth {

namespace {

class MemoryBytes : public ByteSource {
  public:
    explicit MemoryBytes(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::int64_t size() const override { return static_cast<std::int64_t>(bytes_.size()); }

    const std::uint8_t* bytes(std::int64_t offset, std::size_t count) override {
        // Any range not wholly inside the vector gives nullptr.
        if (offset < 0 || offset + static_cast<std::int64_t>(count) > size()) return nullptr;
        return bytes_.data() + offset;
    }

  private:
    std::vector<std::uint8_t> bytes_;
};

class FileBytes : public ByteSource {
  public:
    FileBytes(int fd, std::int64_t size) : fd_(fd), size_(size) {}
    // The object owns fd and closes it once; copying is deleted so that no second object closes it
    // again.
    ~FileBytes() override { close(fd_); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::int64_t size() const override { return size_; }

    const std::uint8_t* bytes(std::int64_t offset, std::size_t count) override {
        const auto end = offset + static_cast<std::int64_t>(count);
        if (offset < 0 || end > size_) return nullptr;
        // A request wholly inside the last window is served from it; otherwise the window is
        // refilled starting at offset itself. For example, after a 4096-byte fill at 8192, a
        // request for 256 bytes at 10000 needs no read.
        if (offset < windowStart_ || end > windowStart_ + windowFill_) {
            // The window grows to fit a larger request and never shrinks.
            if (window_.size() < count) window_.resize(std::max(windowSize, count));
            const ssize_t got = pread(fd_, window_.data(), window_.size(), offset);
            windowStart_ = offset;
            // A failed read empties the window. Near the end of the file the fill comes up short,
            // and a request reaching past it gives nullptr.
            windowFill_ = got < 0 ? 0 : got;
            if (end > windowStart_ + windowFill_) return nullptr;
        }
        return window_.data() + (offset - windowStart_);
    }

  private:
    // A page: a command reads a few sectors here and there, and each page it touches costs
    // more than another read.
    static constexpr std::size_t windowSize = 4096;

    int fd_;
    std::int64_t size_;
    std::vector<std::uint8_t> window_;
    std::int64_t windowStart_ = 0;
    std::int64_t windowFill_ = 0;
};

} // namespace

bool readWhole(int fd, std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        // A read of 0 bytes means the file ended before bytes was full.
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

std::unique_ptr<ByteSource> memoryBytes(std::vector<std::uint8_t> bytes) {
    return std::make_unique<MemoryBytes>(std::move(bytes));
}

std::unique_ptr<ByteSource> openFileBytes(int fd, std::int64_t size) {
    return std::make_unique<FileBytes>(fd, size);
}

} // namespace plinth
