// A session whose PC directory and work file live in a temporary directory, and a way to
// put a written disk image there and load it as the main window does.
#pragma once

#include "dos/directory.h"
#include "image/image.h"
#include "diskwriter/diskwriter.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

class ImageTest : public ::testing::Test {
protected:
    ImageTest() {
        s.pcDirectory = dir.path();
    }

    void put(const std::string& name, const diskwriter::Bytes& bytes) {
        diskwriter::writeFile(dir.file(name), bytes);
    }

    // Checks and copies the image; returns the check's outcome.
    plinth::FormatCheck load(const std::string& name, const diskwriter::Bytes& bytes) {
        put(name, bytes);
        const plinth::FormatCheck check = plinth::SEKFORMAT(s, name);
        if (check == plinth::FormatCheck::Accepted) plinth::LESEPCFILE(s, name);
        return check;
    }

    // Loads the disk as an ATR and lists its root directory; returns the last index.
    std::int32_t loadAndList(const diskwriter::Disk& disk) {
        EXPECT_EQ(load("disk.atr", disk.atr()), plinth::FormatCheck::Accepted);
        plinth::openRootDirectory(s);
        return s.SRT_MAX;
    }

    testsupport::TempDir dir;
    plinth::Session s;
};
