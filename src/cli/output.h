// A command's standard output, with its failures noticed.
//
// Output that did not arrive (a full disk, a file size limit, a vanished mount) must not
// end with exit code 0 and a cut file. StdoutBuffer writes to descriptor 1 in large pieces
// and keeps the errno of the first write that failed; output after that is dropped, so a
// command that goes on printing costs nothing more. finishOutput flushes and closes the
// descriptor (where NFS reports a late write error) and turns a failure into exit code 1
// with a message. A reader that went away (a closed pipe, `plinth dir X | head`) is no
// error to report: the default SIGPIPE ends the process quietly, and where SIGPIPE is
// ignored the EPIPE ends it quietly with exit code 1.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>

namespace plinth::cli {

class StdoutBuffer : public std::streambuf {
  public:
    explicit StdoutBuffer(int descriptor = 1);
    StdoutBuffer(const StdoutBuffer&) = delete;
    StdoutBuffer& operator=(const StdoutBuffer&) = delete;

    // The errno of the first failed write or close; 0 while none failed.
    int error() const { return error_; }

    // Writes what is buffered and closes the descriptor; returns error().
    int close();

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

  private:
    void drain();
    void writeAll(const char* data, std::size_t size);

    int fd_;
    int error_ = 0;
    std::unique_ptr<char[]> buffer_;
};

// The exit code of a command that returned code, once its output is closed: exitFailure
// with a message on err when the output failed (silently on a closed pipe), else code.
int finishOutput(int code, StdoutBuffer& out, std::ostream& err);

// Reports a failed write to standard output on err, except a closed pipe.
void reportOutputError(int error, std::ostream& err);

} // namespace plinth::cli
