/*
 * Three headless commands, info, ls and get, built on QCommandLineParser. Each declares its
 * positional arguments, lets parse check how many were given, loads the image into ctx.session and
 * prints from that session's fields. info names the format from the path's last three letters; ls
 * sorts the session's entry list in the chosen order before printing one Atari list line per
 * entry; get reads a file into the session's file buffer, then writes it to stdout or to a file.
 */
#include "cli/commands.h"

#include "core/directory.h"
#include "core/filereader.h"
#include "core/image.h"
#include "core/strings.h"

#include <ostream>

namespace plinth::cli {

namespace {

// Upper-cases the path's last three characters, ASCII letters only, and takes a shorter path
// whole: "disk.xfd" gives "XFD". cmdInfo calls any result other than "XFD" an ATR.
std::string upperExtension(const std::string& path) {
    std::string ext = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ext;
}

} // namespace

int cmdInfo(Context& ctx) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Geometry, SpartaDOS mark and free sectors of an image.");
    parser.addPositionalArgument("IMAGE", "An ATR or XFD image.");
    // Exactly one positional argument is allowed, at least one and at most one.
    if (const auto done = parse(ctx, parser, 1, 1)) return *done;
    const std::string path = positional(parser, 0);
    if (!copyImage(ctx, path)) return exitFailure;
    const Session& s = ctx.session;
    ctx.out << "format: " << (upperExtension(path) == "XFD" ? "XFD" : "ATR") << '\n'
            << "sectors: " << s.SEK_MAX << '\n'
            << "bytes per sector: " << s.SEK_LN << '\n'
            << "sparta: " << (s.SPARTA ? "yes" : "no") << '\n';
    // A SpartaDOS disk ends the report after its mark; free sectors and entries come only from
    // listRoot on other disks.
    if (s.SPARTA) return exitOk;
    if (!listRoot(ctx)) return exitFailure;
    ctx.out << "free sectors: " << s.FREI << '\n' << "entries: " << s.SRT_MAX + 1 << '\n';
    return exitOk;
}

int cmdLs(Context& ctx) {
    QCommandLineParser parser;
    parser.setApplicationDescription("The Atari list lines of the root or of a sub-directory.");
    parser.addPositionalArgument("IMAGE", "An ATR or XFD image.");
    parser.addPositionalArgument("DIR", "A sub-directory, e.g. GAMES or GAMES>ARCADE.", "[DIR]");
    const QCommandLineOption sort("sort", "Sort order: dir, name or ext.", "order", "dir");
    parser.addOption(sort);
    // IMAGE is required and DIR is optional, so one or two positional arguments.
    if (const auto done = parse(ctx, parser, 1, 2)) return *done;
    const QString order = parser.value(sort);
    const QStringList orders{"dir", "name", "ext"};
    if (!orders.contains(order)) {
        fail(ctx, "--sort takes dir, name or ext");
        return exitUsage;
    }
    Session& s = ctx.session;
    if (!loadImage(ctx, positional(parser, 0))) return exitFailure;
    if (parser.positionalArguments().size() == 2 && !enterPath(ctx, positional(parser, 1)))
        return exitFailure;
    // The word's index in orders becomes the sort code: dir 0, name 1, ext 2.
    s.SRT = static_cast<std::uint8_t>(orders.indexOf(order));
    // SRT_MAX is the index of the last entry, so only two or more entries are sorted.
    if (s.SRT_MAX >= 1) ATSORT(s, s.SRT_MAX);
    std::vector<std::string> lines;
    for (std::int32_t k = 0; k <= s.SRT_MAX; ++k)
        lines.push_back(atariListLine(s.ALISTE[static_cast<std::size_t>(k)]));
    printBytesLines(ctx, lines);
    return exitOk;
}

int cmdGet(Context& ctx) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A file's bytes, unconverted, to stdout or to OUT.");
    parser.addPositionalArgument("IMAGE", "An ATR or XFD image.");
    parser.addPositionalArgument("FILE", "The file as listed, e.g. DOS.SYS or GAMES>PACMAN.COM.");
    const QCommandLineOption output({"o", "output"}, "Write the bytes to OUT.", "OUT");
    parser.addOption(output);
    if (const auto done = parse(ctx, parser, 2, 2)) return *done;
    Session& s = ctx.session;
    if (!loadFileEntry(ctx, positional(parser, 0), positional(parser, 1))) return exitFailure;
    try {
        // LESEFILE returns the index of the file's last byte in the buffer, not a length.
        s.I_MAX = LESEFILE(s, s.SEK_NR);
    } catch (const IoError& e) {
        fail(ctx, e.what());
        return exitFailure;
    }
    // A last index of PUFF_MAX - 1 means the buffer filled up, so the file is refused rather than
    // cut short.
    if (s.I_MAX == s.PUFF_MAX - 1) {
        fail(ctx, TX(H_MSG, 6, s.SPX));
        return exitFailure;
    }
    if (parser.isSet(output)) {
        const int status = SAVEFILE(s, parser.value(output).toStdString(), s.I_MAX);
        if (status != io::Ok) fail(ctx, IO_FEHLER(status));
        return status == io::Ok ? exitOk : exitFailure;
    }
    // I_MAX is an index, so I_MAX + 1 bytes are written.
    ctx.out.write(reinterpret_cast<const char*>(s.APUFFER.data()), s.I_MAX + 1);
    return exitOk;
}

} // namespace plinth::cli
