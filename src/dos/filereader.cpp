/*
 * Reads an Atari file into the session's APUFFER, either as raw bytes or as text, from a disk
 * sector chain or from bytes of a PC file. Text goes through readText. If the first bytes start
 * with KENNUNG, those six bytes are skipped and the rest is unpacked in two passes: unpackCopies
 * first, then expandRuns. Otherwise the bytes are copied as they come. KONVERT then turns each
 * byte into PC text, with EOLC as the line end. BytesReader gives PC bytes the same
 * ended/firstBytes/skip/next calls as FileChain, so one template serves both sources. Every reader
 * stops at bufferLimit and returns the index of its last byte, which is -1 for an empty file.
 */
#include "dos/filereader.h"

#include "core/io_status.h"
#include "core/replacing_file.h"
#include "dos/dos2_filesystem.h"

#include <algorithm>
#include <array>
#include <vector>

namespace plinth {

namespace {

// The marker of a packed text. isPacked compares it with the start of the first sector, and
// readText skips exactly its length.
constexpr std::array<std::uint8_t, 6> KENNUNG = {0xFF, 0xF0, 0xE1, 0xE3, 0xEB, 0xFE};
// Followed by 0 it stands for itself; otherwise it starts a three-byte back reference resolved by
// unpackCopies.
constexpr std::uint8_t copyCode = 0x7E;
// Handled only in the second pass, after all copies are resolved, so a copy may bring run codes
// with it.
constexpr std::uint8_t runCode = 0x7F;

// A file of the PC read like a chain, so that it passes the same unpacking as a disk file.
class BytesReader {
  public:
    explicit BytesReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Tested with >=, so a skip past the end still counts as ended, e.g. skipping six bytes of a
    // four-byte file.
    bool ended() const { return position_ >= bytes_.size(); }
    std::span<const std::uint8_t> firstBytes() const { return bytes_; }
    // Sets an absolute position, as readText expects when it skips the marker from the start.
    void skip(int count) { position_ = static_cast<std::size_t>(count); }
    // Does not check the bounds; every caller tests ended() first.
    std::uint8_t next() { return bytes_[position_++]; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// The size test comes first, so std::equal never reads past a first sector shorter than the
// marker.
bool isPacked(std::span<const std::uint8_t> firstSector) {
    return firstSector.size() >= KENNUNG.size() &&
           std::equal(KENNUNG.begin(), KENNUNG.end(), firstSector.begin());
}

// First pass over a packed text: resolves copies; run codes stay as they stand. A copy
// whose distance is 0 or reaches before the text start adds nothing; a code cut off by
// the end of the file ends the text.
template <class Reader> std::vector<std::uint8_t> unpackCopies(Reader& chain, std::size_t limit) {
    std::vector<std::uint8_t> text;
    while (!chain.ended() && text.size() < limit) {
        const std::uint8_t a = chain.next();
        if (a != copyCode) {
            text.push_back(a);
            continue;
        }
        if (chain.ended()) break;
        const std::uint8_t x = chain.next();
        if (x == 0) {
            text.push_back(copyCode);
            continue;
        }
        if (chain.ended()) break;
        const std::uint8_t y = chain.next();
        // The top two bits of x are the high byte and y the low byte; the low six bits of x are
        // the length. For example, x = 0x45 and y = 0x10 give distance 272 and 5 bytes. The
        // farthest reach is 1023.
        const std::size_t distance = static_cast<std::size_t>((x >> 6) * 256 + y);
        if (distance == 0 || distance > text.size()) continue;
        // Bytes are copied one at a time from the growing text, so a distance shorter than the
        // length repeats itself: distance 1 and length 4 after "a" give "aaaaa".
        for (int n = x & 0x3F; n > 0 && text.size() < limit; --n)
            text.push_back(text[text.size() - distance]);
    }
    return text;
}

// Second pass: 0x7F 0 is one 0x7F, 0x7F n c is n copies of c. A run code cut off by the
// end of the text is kept as it is.
std::vector<std::uint8_t> expandRuns(const std::vector<std::uint8_t>& in, std::size_t limit) {
    std::vector<std::uint8_t> out;
    out.reserve(std::min(in.size(), limit));
    for (std::size_t j = 0; j < in.size() && out.size() < limit; ++j) {
        // A run code as the last byte has no count to follow, so it is kept as it is.
        if (in[j] != runCode || j + 1 >= in.size()) {
            out.push_back(in[j]);
        } else if (in[j + 1] == 0) {
            out.push_back(runCode);
            ++j;
        } else if (j + 2 < in.size()) {
            // The count is cut to the room left under limit. For example, 7F 05 41 gives five 0x41
            // bytes.
            out.insert(out.end(), std::min<std::size_t>(in[j + 1], limit - out.size()), in[j + 2]);
            j += 2;
        } else {
            out.push_back(in[j]);
        }
    }
    return out;
}

std::uint8_t convertByte(std::uint8_t a, std::uint8_t eol) {
    // Bytes 160..250 are treated as byte 0 from here on, so they convert as 0 would: to 13 when
    // EOLC is 0, else to '.'.
    if (a >= 160 && a <= 250) a = 0;
    // The line end is tested before the printable range, so an EOLC inside 32..122 still becomes
    // 13.
    if (a == eol) return 13;
    if (a >= 32 && a <= 122) return a;
    switch (a) {
    case 9:
        return 9;
    case 10:
        return 0x81; // ü
    case 11:
        return 0x84; // ä
    case 12:
        return 0x99; // Ö
    case 15:
        return 0x94; // ö
    case 16:
        return 0x9A; // Ü
    case 123:
        return 0x8E; // Ä
    case 125:
        return 0x0C;
    case 127:
        return 0x09;
    default:
        return '.';
    }
}

std::size_t bufferLimit(const Session& s) {
    // At most APUFFER_SIZE - 1 bytes are kept, and a negative PUFF_MAX gives 0.
    return static_cast<std::size_t>(std::clamp(s.PUFF_MAX, 0, APUFFER_SIZE - 1));
}

template <class Reader> std::int32_t readText(Session& s, Reader& chain) {
    const std::size_t limit = bufferLimit(s);
    std::vector<std::uint8_t> text;
    // Only the first sector's data is looked at, so the marker counts only at the very start of
    // the file.
    if (isPacked(chain.firstBytes())) {
        chain.skip(static_cast<int>(KENNUNG.size()));
        text = expandRuns(unpackCopies(chain, limit), limit);
    } else {
        while (!chain.ended() && text.size() < limit)
            text.push_back(chain.next());
    }
    std::copy(text.begin(), text.end(), s.APUFFER.begin());
    // An empty text gives -1, for which KONVERT converts nothing.
    const auto last = static_cast<std::int32_t>(text.size()) - 1;
    KONVERT(s, last);
    return last;
}

} // namespace

std::int32_t LESEFILE(Session& s, std::int32_t S_NR) {
    Dos2FileSystem::FileChain chain(fileSystem(s), S_NR, s.SEK_ATTR);
    return static_cast<std::int32_t>(chain.take(s.APUFFER.data(), bufferLimit(s))) - 1;
}

std::int32_t LESETEXT(Session& s, std::int32_t S_NR) {
    Dos2FileSystem::FileChain chain(fileSystem(s), S_NR, s.SEK_ATTR);
    return readText(s, chain);
}

std::int32_t fileFromBytes(Session& s, std::span<const std::uint8_t> bytes) {
    const std::size_t count = std::min(bytes.size(), bufferLimit(s));
    std::copy_n(bytes.begin(), count, s.APUFFER.begin());
    return static_cast<std::int32_t>(count) - 1;
}

std::int32_t textFromBytes(Session& s, std::span<const std::uint8_t> bytes) {
    BytesReader reader(bytes);
    return readText(s, reader);
}

void KONVERT(Session& s, std::int32_t MAX_IX) {
    // Never converts past the buffer, whatever index the caller passes.
    const std::int32_t last = std::min(MAX_IX, APUFFER_SIZE - 1);
    for (std::int32_t i = 0; i <= last; ++i)
        s.APUFFER[static_cast<std::size_t>(i)] =
            convertByte(s.APUFFER[static_cast<std::size_t>(i)], s.EOLC);
}

int SAVEFILE(const Session& s, const std::string& ZK, std::int32_t LN) {
    // LN + 1 bytes, clamped to the buffer: LN = -1 writes an empty file.
    const auto count = static_cast<std::size_t>(std::clamp(LN + 1, 0, APUFFER_SIZE));
    ReplacingFile file(ZK);
    file.write({s.APUFFER.data(), count});
    return file.commit();
}

} // namespace plinth
