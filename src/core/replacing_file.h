// A file written beside its target and put in its place only once it is complete.
//
// Users save over the very file they loaded, so writing straight into the target would
// leave a half-written file on a full disk or a lost mount. The data goes into a temporary
// file in the target's folder (so the rename cannot cross file systems); commit() flushes it
// to the disk and renames it over the target. Until then the target stays as it was, and a
// ReplacingFile dropped without a successful commit removes its temporary file.
//
// Where the file system allows it the temporary file has no name while it is written
// (O_TMPFILE): a process killed by any means leaves nothing behind. It gets a hidden unique
// name only for the moment before the rename. Elsewhere it is a hidden file with a unique
// name from the start; Ctrl+C and SIGTERM remove it (see temporaries), a SIGKILL cannot.
//
// The new file keeps the mode, and where allowed the owner and group, of the file it
// replaces. What the target is decides how it is written (see Target): a symbolic link is
// followed, so the link itself survives; a device, a FIFO or a socket is never replaced by a
// regular file but written into directly.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace plinth {

class ReplacingFile {
  public:
    enum class Target {
        Any,         // whatever the user named: a link is followed, a device written into
        RegularFile, // only a regular file of that name may be replaced; no link is followed
        NewFile,     // the name must be free; nothing that exists is touched
    };
    enum class Refusal {
        None,
        Exists,     // NewFile: the name is taken
        NotRegular, // RegularFile or NewFile: a link, a folder, a device or a FIFO is there
    };

    // Prepares the temporary file; status() tells whether that worked. An existing target
    // that the user may not write is refused (AccessDenied), as writing into it would be.
    explicit ReplacingFile(const std::string& target, Target kind = Target::Any);
    // Writes straight into an open descriptor that stays open (standard output); nothing is
    // renamed or synced.
    explicit ReplacingFile(int descriptor);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The I/O status so far: 0 while everything worked.
    int status() const { return status_; }
    // The errno of the first failure, 0 when there was none or the target was refused.
    int error() const { return error_; }
    Refusal refusal() const { return refusal_; }

    // Appends bytes; false (and a status) when the write failed or an earlier step had.
    bool write(std::span<const std::uint8_t> bytes);

    // Flushes, closes and puts the file in place; returns the final status.
    int commit();

  private:
    void open(Target kind);
    void createTemporary();
    void fail(int fallbackStatus);
    void refuse(Refusal why);
    void putInPlace();
    void linkUnnamed();
    void discard();

    std::string target_;
    std::string named_; // the temporary file's name while it has one
    int slot_ = -1;     // named_ in the table of files removed on a signal
    int fd_ = -1;
    bool ownsFd_ = true;
    bool direct_ = false;  // writing into the target itself: a device, a FIFO, a descriptor
    bool unnamed_ = false; // an O_TMPFILE file, linked into the folder at commit
    Target kind_ = Target::Any;
    int status_ = 0;
    int error_ = 0;
    Refusal refusal_ = Refusal::None;
};

} // namespace plinth
