// Opening a file the user named as input, without blocking and without reading a device.
//
// A FIFO named as an image would block open() until some writer comes; a device or a folder
// read as an image gives nonsense or never ends, and merely opening some devices has effects
// (a tape rewinds, a watchdog starts). openRegularFile looks at the name first and opens
// nothing but a regular file, with O_NONBLOCK, then checks the opened file once more, so a
// name swapped for something else in between is refused as well.
#pragma once

#include <string>

namespace plinth {

enum class FileKind { Missing, Regular, Directory, Fifo, Device, Socket, Other };

struct OpenedFile {
    int fd = -1;   // open for reading (close-on-exec) on success; the caller closes it
    int error = 0; // errno of a failed stat or open; 0 when it worked or kind refused it
    FileKind kind = FileKind::Missing;
    bool opened() const { return fd >= 0; }
};

// The file at path, opened for reading when it is a regular file (a link to one counts).
// Anything else is not opened: kind says what it is.
OpenedFile openRegularFile(const std::string& path);

// What the file at path is, following a link; Missing when stat fails.
FileKind fileKind(const std::string& path);

} // namespace plinth
