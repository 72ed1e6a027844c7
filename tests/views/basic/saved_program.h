// Saved Atari BASIC programs put together from hand-written line bytes, so that the lister
// is tested against the format itself and not against our own tokenizer.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace basic_test {

using Bytes = std::vector<std::uint8_t>;

// A line with one statement: number, length, the statement's end offset (= length), the
// statement token, its operands and the end-of-line token $16.
inline Bytes line(std::uint16_t number, std::initializer_list<std::uint8_t> statement) {
    const auto length = static_cast<std::uint8_t>(statement.size() + 5);
    Bytes bytes = {static_cast<std::uint8_t>(number & 0xFF), static_cast<std::uint8_t>(number >> 8),
                   length, length};
    for (std::uint8_t b : statement)
        bytes.push_back(b);
    bytes.push_back(0x16);
    return bytes;
}

// The immediate-mode line BASIC saves last: 32768 END.
inline Bytes endLine() {
    return {0x00, 0x80, 0x06, 0x06, 0x15, 0x16};
}

struct SavedProgram {
    std::vector<std::string> names; // as typed: "A", "N$", "B(" (bit 7 is set here)
    std::vector<Bytes> lines;       // whole lines, in order; endLine() is not added
    Bytes types = {};               // value-table type of each name, 0 for those not given

    // Header (addresses relative to LOMEM, name table at $0100), name table with its zero
    // byte, eight bytes of value table per name (its type, its number, six zeros), then the
    // lines.
    Bytes bytes() const {
        Bytes table;
        for (const std::string& name : names) {
            table.insert(table.end(), name.begin(), name.end());
            table.back() |= 0x80;
        }
        table.push_back(0);
        const std::size_t VNT = 0x100;
        const std::size_t VNTE = VNT + table.size() - 1;
        const std::size_t STMTAB = VNTE + 1 + 8 * names.size();
        Bytes file = {0, 0};
        for (std::size_t address : {VNT, VNTE, VNTE + 1, STMTAB, STMTAB, STMTAB}) {
            file.push_back(static_cast<std::uint8_t>(address & 0xFF));
            file.push_back(static_cast<std::uint8_t>(address >> 8));
        }
        file.insert(file.end(), table.begin(), table.end());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Bytes entry = {i < types.size() ? types[i] : std::uint8_t{0},
                                 static_cast<std::uint8_t>(i),
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0};
            file.insert(file.end(), entry.begin(), entry.end());
        }
        for (const Bytes& l : lines)
            file.insert(file.end(), l.begin(), l.end());
        return file;
    }
};

} // namespace basic_test
