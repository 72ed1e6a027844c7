#include "sector/writeback.h"

#include "core/image.h"
#include "core/replacing_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace plinth {

namespace {

constexpr std::int32_t bootSectors = 3;
constexpr std::int32_t bootSectorSize = 128;
constexpr std::size_t chunkRecords = 4096;

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The sectors to write: those of the geometry, as far as the work file holds them.
std::int64_t sectorsHeld(const Session& s, std::int64_t workBytes, std::int32_t record) {
    return std::clamp<std::int64_t>(workBytes / record, 0, std::max(s.SEK_MAX, 0));
}

std::int64_t dataBytes(std::int64_t sectors, std::int32_t record, bool shortBoot) {
    if (!shortBoot) return sectors * record;
    const std::int64_t boot = std::min<std::int64_t>(sectors, bootSectors);
    return boot * bootSectorSize + (sectors - boot) * record;
}

// Copies the sectors, cutting each boot sector to 128 bytes when the layout wants it.
int copySectors(std::ifstream& in, ReplacingFile& out, std::int64_t sectors, std::int32_t record,
                bool shortBoot) {
    std::vector<std::uint8_t> chunk(chunkRecords * static_cast<std::size_t>(record));
    for (std::int64_t n = 0; n < sectors;) {
        if (shortBoot && n < bootSectors) {
            in.read(reinterpret_cast<char*>(chunk.data()), record);
            if (!in) return io::NotReadable;
            if (!out.write({chunk.data(), static_cast<std::size_t>(bootSectorSize)}))
                return out.status();
            ++n;
            continue;
        }
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>(sectors - n, static_cast<std::int64_t>(chunkRecords)));
        const std::size_t bytes = count * static_cast<std::size_t>(record);
        in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(bytes));
        if (!in) return io::NotReadable;
        if (!out.write({chunk.data(), bytes})) return out.status();
        n += static_cast<std::int64_t>(count);
    }
    return io::Ok;
}

} // namespace

int writeDiskImage(const Session& s, ReplacingFile& out, bool atr) {
    std::ifstream in(s.workFile, std::ios::binary | std::ios::ate);
    if (!in) return io::statusFromErrno(io::NotReadable);
    const std::int32_t record = s.DD ? 256 : 128;
    const std::int64_t sectors = sectorsHeld(s, static_cast<std::int64_t>(in.tellg()), record);
    in.seekg(0);
    const bool shortBoot = atr && s.shortBootSectors;

    if (atr) out.write(atrHeader(dataBytes(sectors, record, shortBoot), s.SEK_LN));
    if (out.status() != io::Ok) return out.status();
    const int copied = copySectors(in, out, sectors, record, shortBoot);
    if (copied != io::Ok) return copied;
    return out.commit();
}

AtrHeader atrHeader(std::int64_t dataBytes, std::int32_t SEK_LN) {
    const auto N = static_cast<std::uint32_t>(dataBytes / 16);
    AtrHeader HEAD{};
    HEAD[0] = 0x96;
    HEAD[1] = 0x02;
    HEAD[2] = static_cast<std::uint8_t>(N & 0xFF);
    HEAD[3] = static_cast<std::uint8_t>((N >> 8) & 0xFF);
    HEAD[4] = static_cast<std::uint8_t>(SEK_LN % 256);
    HEAD[5] = static_cast<std::uint8_t>(SEK_LN / 256);
    HEAD[6] = static_cast<std::uint8_t>((N >> 16) & 0xFF);
    return HEAD;
}

bool isAtrName(const std::string& NAME) {
    return upper(std::filesystem::path(NAME).extension().string()) == ".ATR";
}

int COPYDISKFILE(Session& s, const std::string& NAME) {
    ReplacingFile out(NAME);
    s.IOSTA = writeDiskImage(s, out, isAtrName(NAME));
    return s.IOSTA;
}

} // namespace plinth
