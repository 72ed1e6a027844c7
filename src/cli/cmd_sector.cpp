// plinth sector: one sector as the sector editor shows it, a file's sector chain as the
// editor walks it, or a sector patched and the image saved as the editor saves it.
#include "cli/commands.h"

#include "cli/output.h"
#include "core/replacing_file.h"
#include "image/image.h"
#include "core/strings.h"
#include "image/image.h"
#include "sector/sector_editor.h"
#include "sector/sector_text.h"
#include "sector/writeback.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <unistd.h>
#include <vector>

namespace plinth::cli {

namespace {

// Bytes to write into the sector, starting at offset.
struct Patch {
    int offset = 0;
    std::vector<std::uint8_t> bytes;
};

// A number as the command line takes it: decimal, or hex after a leading "$".
std::optional<std::int64_t> parseNumber(std::string_view text) {
    const bool hex = !text.empty() && text.front() == '$';
    if (hex) text.remove_prefix(1);
    // An empty text or a lone "$" is refused. More than 8 digits are refused too, which keeps
    // values within int64: "$FFFFFFFF" gives 4294967295, while "123456789" is rejected.
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, hex ? 16 : 10);
    // from_chars accepts a leading '-' for a signed type, so negative values are refused here. The
    // end check rejects trailing text such as "12x".
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "OFFSET=HEXBYTES", two hex digits per byte.
std::optional<Patch> parsePatch(std::string_view text) {
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const auto offset = parseNumber(text.substr(0, eq));
    const std::string_view hex = text.substr(eq + 1);
    // The offset is capped at 0xFFFF so the cast to int below cannot overflow. The hex part must
    // be non-empty and of even length: "0=A9FF" gives offset 0 and bytes A9 FF.
    if (!offset || *offset > 0xFFFF || hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    Patch patch{static_cast<int>(*offset), {}};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        std::uint8_t byte = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
        // Each pair must be two hex digits. "AG" parses only the "A", so end falls short and the
        // patch is refused.
        if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
        patch.bytes.push_back(byte);
    }
    return patch;
}

int usageError(Context& ctx, const std::string& message) {
    // Returns exitUsage so that callers can return the result directly.
    ctx.err << "plinth sector: " << message << "\nRun 'plinth sector --help' for more.\n";
    return exitUsage;
}

// Runs a step that reads or writes the loaded image; an I/O error is printed.
template <typename Step> bool guarded(Context& ctx, Step step) {
    // Only IoError is caught. Other exceptions pass through to the caller.
    try {
        step();
        return true;
    } catch (const IoError& e) {
        fail(ctx, IO_FEHLER(e.status()));
        return false;
    }
}

// A patch must lie inside the sector (else a usage error) and inside the bytes the image
// stores for it: a double-density boot sector kept with 128 bytes cannot save the rest, and
// a patch that would be dropped on saving is refused rather than reported as done.
std::optional<int> checkPatches(Context& ctx, const std::vector<Patch>& patches, std::int32_t n) {
    // Returns nullopt when every patch fits, otherwise the exit code to return. It runs before any
    // byte is set, so a refusal leaves the sector unchanged.
    const Geometry& g = loadedImage(ctx.session).geometry();
    const int stored = g.storedSize(n);
    for (const Patch& patch : patches) {
        const int end = patch.offset + static_cast<int>(patch.bytes.size());
        if (end > g.sectorSize)
            return usageError(ctx, "the bytes do not fit into the " + std::to_string(g.sectorSize) +
                                       "-byte sector");
        // For a 256-byte sector stored with 128 bytes, a patch at offset 120 of 16 bytes ends at
        // 136 and is refused here. A patch ending at 258 was already rejected above as a usage
        // error.
        if (end > stored) {
            fail(ctx, "sector " + std::to_string(n) + " is stored with " + std::to_string(stored) +
                          " bytes in this image: bytes " + std::to_string(stored) + ".." +
                          std::to_string(g.sectorSize - 1) + " cannot be saved; nothing written");
            return exitFailure;
        }
    }
    return std::nullopt;
}

int showChain(Context& ctx, const std::string& image, const std::string& file) {
    Session& s = ctx.session;
    const AFILES* entry = loadFileEntry(ctx, image, file);
    if (entry == nullptr) return exitFailure;
    // The pointer difference gives the entry's index in ALISTE, which works only when
    // loadFileEntry returns a pointer into that vector.
    s.I_AKT = static_cast<std::int32_t>(entry - s.ALISTE.data());
    // The walk starts at the entry's first sector, in the editor's file mode, which follows the
    // links from sector to sector.
    s.SEK_NR = entry->SECT;
    s.MODE = static_cast<std::uint8_t>(EditorMode::File);
    SectorEditor editor(s);
    const std::string_view of = TX(E_STA, 4, s.SPX);
    if (!guarded(ctx, [&] { editor.open(); })) return exitFailure;
    // The start sector gives the first line. Each successful next() adds one more line, until
    // next() reports no further sector.
    std::vector<std::string> lines = {chainLine(editor.status(of))};
    bool stepped = true;
    while (stepped) {
        if (!guarded(ctx, [&] { stepped = editor.next(); })) {
            // On a read error, the lines gathered so far are printed before the failure is
            // returned.
            printBytesLines(ctx, lines);
            return exitFailure;
        }
        if (stepped) lines.push_back(chainLine(editor.status(of)));
    }
    printBytesLines(ctx, lines);
    return exitOk;
}

int saveTo(Context& ctx, const std::string& outPath) {
    // Writes the session's image to outPath and maps the I/O status to an exit code.
    const int status = COPYDISKFILE(ctx.session, outPath);
    if (status == io::Ok) return exitOk;
    fail(ctx, IO_FEHLER(status));
    return exitFailure;
}

// The patched image on stdout, in the layout of IMAGE's extension (OUT "-" has none).
int saveToStdout(Context& ctx, const std::string& image) {
    // Text already buffered in ctx.out must reach stdout before the raw image bytes are written to
    // the file descriptor.
    ctx.out.flush();
    ReplacingFile out(STDOUT_FILENO);
    if (writeDiskImage(ctx.session, out, isAtrName(image)) == io::Ok) return exitOk;
    // An error from the output itself is reported as such; otherwise the image's I/O status is
    // reported.
    if (out.error() != 0)
        reportOutputError(out.error(), ctx.err);
    else
        fail(ctx, IO_FEHLER(out.status()));
    return exitFailure;
}

} // namespace

int cmdSector(Context& ctx) {
    CLI::App app{"One sector as the sector editor shows it, a file's sector chain, or a "
                 "patched sector saved into an image."};
    std::string image, target, outPath;
    std::vector<std::string> sets;
    bool chain = false;
    app.add_option("IMAGE", image, "An ATR, XFD or ATX image.")->required();
    app.add_option("N|FILE", target,
                   "The sector number (decimal, or hex after $), or with --chain the file as "
                   "listed, e.g. DOS.SYS.")
        ->required();
    app.add_flag("--chain", chain, "List the sectors of FILE's chain as the editor walks it.");
    const CLI::Option* set =
        app.add_option("--set", sets, "Change bytes of sector N: OFFSET=HEXBYTES, e.g. 0=A9FF.")
            ->type_name("OFF=HEX");
    const CLI::Option* output = app.add_option("-o,--output", outPath,
                                               "Save the patched image to OUT (ATR or XFD by "
                                               "its extension; OUT may be IMAGE, but never "
                                               "an ATX; - for stdout, in IMAGE's layout).")
                                    ->type_name("OUT");
    if (const auto done = parse(ctx, app)) return *done;
    // --chain only lists sectors, so neither patch options nor an output are allowed with it.
    if (chain && (given(set) || given(output)))
        return usageError(ctx, "--chain takes no --set or -o");
    // --set and -o come as a pair: patches without an output would be lost, and an output without
    // patches is refused.
    if (given(set) != given(output)) return usageError(ctx, "--set and -o go together");
    if (chain) return showChain(ctx, image, target);

    const auto number = parseNumber(target);
    if (!number) return usageError(ctx, "not a sector number: " + target);
    std::vector<Patch> patches;
    for (const std::string& text : sets) {
        const auto patch = parsePatch(text);
        if (!patch) return usageError(ctx, "not OFFSET=HEXBYTES: " + text);
        patches.push_back(*patch);
    }

    Session& s = ctx.session;
    if (!openImage(ctx, image)) return exitFailure;
    // The range check must follow openImage, because SEK_MAX comes from the loaded image.
    if (*number < 1 || *number > s.SEK_MAX)
        return usageError(ctx, "sector " + target + " is not on the disk (1.." +
                                   std::to_string(s.SEK_MAX) + ")");
    s.MODE = static_cast<std::uint8_t>(EditorMode::Disk);
    SectorEditor editor(s);
    // open comes before gotoSector. A read error in either one ends the command before any patch
    // is checked.
    if (!guarded(ctx, [&] {
            editor.open();
            editor.gotoSector(static_cast<std::int32_t>(*number));
        }))
        return exitFailure;
    if (const auto refused = checkPatches(ctx, patches, static_cast<std::int32_t>(*number)))
        return *refused;
    if (patches.empty()) {
        // Without patches the sector is only shown: its byte lines first, then its status lines.
        std::vector<std::string> lines = sectorLines(editor.bytes());
        for (const std::string& line : sectorStatusLines(editor.status(TX(E_STA, 4, s.SPX))))
            lines.push_back(line);
        for (const std::string& line : lines)
            ctx.out << line << '\n';
        return exitOk;
    }
    // Patches are applied in the order given, so a later patch overwrites bytes an earlier one set
    // at the same offsets.
    for (const Patch& patch : patches)
        for (std::size_t i = 0; i < patch.bytes.size(); ++i)
            editor.setByte(patch.offset + static_cast<int>(i), patch.bytes[i]);
    editor.options.LinkBytesRO = false; // a patch may mend the link bytes too
    // The sector is written into the loaded image first; only then is the image saved to OUT or
    // stdout.
    if (!guarded(ctx, [&] { editor.write(); })) return exitFailure;
    return isStdout(outPath) ? saveToStdout(ctx, image) : saveTo(ctx, outPath);
}

} // namespace plinth::cli
