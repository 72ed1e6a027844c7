// A disk written to a private temporary directory and loaded into a fresh session as the
// main window loads an image: checked, copied into the work file, root directory listed.
#pragma once

#include "dos/directory.h"
#include "image/image.h"
#include "diskwriter/diskwriter.h"
#include "support/tempdir.h"

namespace testsupport {

class LoadedDisk {
  public:
    explicit LoadedDisk(const diskwriter::Disk& disk) {
        diskwriter::writeFile(dir.file("disk.atr"), disk.atr());
        s.pcDirectory = dir.path();
        plinth::SEKFORMAT(s, "disk.atr");
        plinth::LESEPCFILE(s, "disk.atr");
        plinth::openRootDirectory(s);
    }

    TempDir dir;
    plinth::Session s;
};

} // namespace testsupport
