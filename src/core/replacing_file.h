// A file written beside its target and renamed over it only once it is complete.
//
// Users save over the very file they loaded, so writing straight into the target would
// leave a half-written file on a full disk or a lost mount. The data goes into a hidden
// temporary file in the target's folder (so the rename cannot cross file systems); commit()
// flushes it to the disk and renames it over the target. Until then the target stays as it
// was, and a ReplacingFile that is dropped without a successful commit removes its
// temporary file. A symbolic link as target is followed, so the link itself survives.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace plinth {

class ReplacingFile {
  public:
    // Creates the temporary file; status() tells whether that worked. An existing target
    // that the user may not write is refused (AccessDenied), as writing into it would be.
    explicit ReplacingFile(const std::string& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The I/O status so far: 0 while everything worked.
    int status() const { return status_; }

    // Appends bytes; false (and a status) when the write failed or an earlier step had.
    bool write(std::span<const std::uint8_t> bytes);

    // Flushes, closes and renames over the target; returns the final status.
    int commit();

  private:
    void discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    int status_ = 0;
};

} // namespace plinth
