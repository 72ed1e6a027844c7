#include "cli/output.h"

#include "cli/command.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace plinth::cli {

namespace {

// Small, and left as the kernel gives it: a short command's whole run costs less than the
// page faults of zeroing a large buffer, and a long output goes out in writes of this size.
constexpr std::size_t bufferSize = 16 * 1024;

} // namespace

StdoutBuffer::StdoutBuffer(int descriptor)
    : fd_(descriptor), buffer_(std::make_unique_for_overwrite<char[]>(bufferSize)) {
    setp(buffer_.get(), buffer_.get() + bufferSize);
}

StdoutBuffer::int_type StdoutBuffer::overflow(int_type c) {
    drain();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

// A piece larger than the buffer goes out in one write instead of being copied through it.
std::streamsize StdoutBuffer::xsputn(const char* data, std::streamsize count) {
    // A view written in large pieces goes straight out, not through the buffer.
    const bool large = static_cast<std::size_t>(count) >= bufferSize / 4;
    if (count <= epptr() - pptr() && !(large && pptr() == pbase())) {
        std::memcpy(pptr(), data, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    drain();
    writeAll(data, static_cast<std::size_t>(count));
    return count;
}

int StdoutBuffer::sync() {
    drain();
    return 0;
}

int StdoutBuffer::close() {
    drain();
    // Nothing to close (a command run with stdout closed) is no error when nothing was written.
    if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0 && errno != EBADF) error_ = errno;
    fd_ = -1;
    return error_;
}

void StdoutBuffer::drain() {
    writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.get(), buffer_.get() + bufferSize);
}

void StdoutBuffer::writeAll(const char* data, std::size_t size) {
    while (error_ == 0 && size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : ENOSPC;
            return;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void reportOutputError(int error, std::ostream& err) {
    if (error != EPIPE) err << "plinth: cannot write the output: " << std::strerror(error) << '\n';
}

int finishOutput(int code, StdoutBuffer& out, std::ostream& err) {
    const int error = out.close();
    if (error == 0) return code;
    reportOutputError(error, err);
    return exitFailure;
}

} // namespace plinth::cli
