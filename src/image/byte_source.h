// The bytes of a loaded image file: held in memory, or read from the file as they are
// asked for. DiskImage finds its sectors in them; a format that is decoded into sectors
// hands DiskImage its decoded sector data as bytes in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plinth {

class ByteSource {
  public:
    virtual ~ByteSource() = default;

    virtual std::int64_t size() const = 0;

    // count bytes from offset on, valid until the next call; nullptr when the bytes end
    // before offset + count (count is at most 16384).
    virtual const std::uint8_t* bytes(std::int64_t offset, std::size_t count) = 0;
};

// Bytes held in memory.
std::unique_ptr<ByteSource> memoryBytes(std::vector<std::uint8_t> bytes);

// Fills bytes, as sized by the caller, from the start of the open file fd; false when the
// file is shorter or cannot be read.
bool readWhole(int fd, std::vector<std::uint8_t>& bytes);

// The bytes of an open file, read where they lie, a window of neighbouring bytes at a time
// (a file's chain mostly runs through neighbouring sectors). Takes over fd.
std::unique_ptr<ByteSource> openFileBytes(int fd, std::int64_t size);

} // namespace plinth
