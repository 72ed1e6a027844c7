// plinth show: a file's view on stdout, line for line as the text window shows it.
#include "cli/commands.h"

#include "cli/view_problem.h"
#include "core/io_status.h"
#include "core/pcdir.h"
#include "core/strings.h"
#include "core/text.h"
#include "dos/directory.h"
#include "dos/dos2_filesystem.h"
#include "dos/filereader.h"
#include "image/image.h"
#include "views/basic/basic_lister.h"
#include "views/hexdump.h"
#include "views/segments.h"
#include "views/start_position.h"

#include <array>
#include <optional>
#include <string_view>

namespace plinth::cli {

namespace {

struct ViewChoice {
    std::string_view name;
    std::int32_t TYP;
};

constexpr std::array<ViewChoice, 5> viewChoices = {{
    {"text", TYP_TEXT},
    {"hex", TYP_HEXDUMP},
    {"segments", TYP_SEGMENTS},
    {"asm", TYP_DISASSEMBLY},
    {"basic", TYP_BASIC},
}};

std::optional<std::int32_t> viewType(std::string_view name) {
    for (const ViewChoice& choice : viewChoices)
        if (name == choice.name) return choice.TYP;
    return std::nullopt;
}

std::string viewNames() {
    std::string names;
    for (const ViewChoice& choice : viewChoices)
        names += (names.empty() ? "" : "|") + std::string(choice.name);
    return names;
}

struct ShowArguments {
    std::string image, file, view, start, segment, eol;
    const CLI::Option* as = nullptr;
    const CLI::Option* startOption = nullptr;
    const CLI::Option* segmentOption = nullptr;
    const CLI::Option* eolOption = nullptr;
};

struct ShowOptions {
    std::int32_t TYP = TYP_TEXT;
    std::optional<std::string> start;
    std::optional<int> segment;
};

std::optional<int> segmentNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const int n = std::stoi(text, &used);
        if (used == text.size()) return n;
    } catch (const std::logic_error&) {
    }
    return std::nullopt;
}

// Checks the option values and their combination; prints why and returns nullopt when
// they are wrong.
std::optional<ShowOptions> showOptions(Context& ctx, const ShowArguments& args) {
    ShowOptions options;
    const auto typ = viewType(args.view);
    if (!given(args.as) || !typ) {
        fail(ctx, "--as takes " + viewNames());
        return std::nullopt;
    }
    options.TYP = *typ;
    if (given(args.startOption)) options.start = args.start;
    if (given(args.segmentOption)) {
        options.segment = segmentNumber(args.segment);
        if (!options.segment) {
            fail(ctx, "--segment takes a segment number, counted from 1");
            return std::nullopt;
        }
    }
    if (options.start && options.segment) {
        fail(ctx, "--start and --segment exclude each other");
        return std::nullopt;
    }
    if (options.start && options.TYP != TYP_HEXDUMP && options.TYP != TYP_DISASSEMBLY) {
        fail(ctx, "--start needs --as hex or --as asm");
        return std::nullopt;
    }
    if (options.segment && options.TYP != TYP_HEXDUMP) {
        fail(ctx, "--segment needs --as hex");
        return std::nullopt;
    }
    if (given(args.eolOption)) {
        const auto eol = parseEolCode(args.eol);
        if (!eol) {
            fail(ctx, "--eol takes the end-of-line byte in decimal");
            return std::nullopt;
        }
        ctx.session.EOLC = *eol;
    }
    return options;
}

// The user asks for a view of a binary-load file: its segments, its code, or a segment or
// start address of its hex dump.
bool wantsBinaryLoad(const ShowOptions& options) {
    return options.TYP == TYP_SEGMENTS || options.TYP == TYP_DISASSEMBLY || options.start ||
           options.segment;
}

// The first bytes of an entry's file; empty when its first sector cannot be read (the view
// reports that).
std::vector<std::uint8_t> firstBytes(const Session& s, const AFILES& entry) {
    try {
        const auto bytes =
            Dos2FileSystem::FileChain(fileSystem(s), entry.SECT, entry.ATTR).firstBytes();
        return {bytes.begin(), bytes.end()};
    } catch (const IoError&) {
        return {};
    }
}

// The view of FILE on IMAGE. Asked for a binary view, a file that starts as a binary-load
// file is taken as one whatever its extension (a .XEX, AUTORUN.AR1).
std::optional<ViewResult> diskFileView(Context& ctx, const ShowArguments& args,
                                       const ShowOptions& options) {
    Session& s = ctx.session;
    const AFILES* entry = loadFileEntry(ctx, args.image, args.file);
    if (!entry) return std::nullopt;
    const bool binary = entryType(s, *entry) == static_cast<int>(FileType::Binary) ||
                        (wantsBinaryLoad(options) && isBinaryLoad(firstBytes(s, *entry)));
    return buildView(s, binary);
}

// The view of a file of the PC, of the type its extension gives it, as for an Atari file;
// asked for a binary view, by its first bytes as well.
std::optional<ViewResult> pcFileView(Context& ctx, const std::string& path,
                                     const ShowOptions& options) {
    Session& s = ctx.session;
    const auto bytes = readPcFile(ctx, path);
    if (!bytes) return std::nullopt;
    const bool binary = pcFileType(s, path) == FileType::Binary ||
                        (wantsBinaryLoad(options) && isBinaryLoad(*bytes));
    return buildViewOfBytes(s, *bytes, binary);
}

std::optional<std::vector<std::string>> movedView(Context& ctx, const ShowOptions& options,
                                                  const ViewResult& view) {
    const Session& s = ctx.session;
    if (!view.navigation) {
        fail(ctx, "--start and --segment need a binary-load file of the binary type");
        return std::nullopt;
    }
    const SegmentTable& table = view.navigation->table;
    if (options.start)
        return newStartAddress(loadedFile(s), table, options.TYP, *options.start).lines;
    if (*options.segment < 1 || *options.segment > table.SEG_MAX()) {
        fail(ctx, "The file has segments 1 to " + std::to_string(table.SEG_MAX()));
        return std::nullopt;
    }
    return selectSegment(loadedFile(s), table, *options.segment).lines;
}

int print(Context& ctx, const ShowOptions& options, const ViewResult& view) {
    // As the window's caption names the dialect, so does stderr; and its status line's notes.
    if (!view.basicDialect.empty()) ctx.err << view.basicDialect << '\n';
    for (const std::string& note : view.notes)
        ctx.err << note << '\n';
    if (view.problem == ViewProblem::UnknownStatement) {
        // Like the window: the error box, then the lines up to the unknown statement.
        fail(ctx, unknownStatementMessage(view.basicErrorLine));
        printBytesLines(ctx, view.lines);
        return exitFailure;
    }
    if (!reportProblem(ctx, view)) return exitFailure;
    if (!options.start && !options.segment) {
        printBytesLines(ctx, view.lines);
        return exitOk;
    }
    const auto moved = movedView(ctx, options, view);
    if (!moved) return exitFailure;
    printBytesLines(ctx, *moved);
    return exitOk;
}

// The hex dump of a whole file goes out as it is built, without a view of lines: the
// same bytes as the view's lines, in a fraction of the memory. Reading fails as the view
// would. A binary file (whose segments the view may comment on) or a file that fills the
// file buffer gets the view built from the bytes read, with its notes.
int printHexDump(Context& ctx, const ShowArguments& args, const ShowOptions& options,
                 bool onDisk) {
    Session& s = ctx.session;
    bool BINFILE = false;
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        if (onDisk) {
            const AFILES* entry = loadFileEntry(ctx, args.image, args.file);
            if (!entry) return exitFailure;
            s.I_AKT = static_cast<std::int32_t>(entry - s.ALISTE.data());
            BINFILE = entryType(s, *entry) == static_cast<int>(FileType::Binary);
            selectEntry(s, s.I_AKT);
            s.I_MAX = LESEFILE(s, s.SEK_NR);
        } else {
            bytes = readPcFile(ctx, args.image);
            if (!bytes) return exitFailure;
            BINFILE = pcFileType(s, args.image) == FileType::Binary;
            s.I_MAX = fileFromBytes(s, *bytes);
        }
    } catch (const IoError& failure) {
        ViewResult view;
        view.problem = ViewProblem::ReadFailed;
        view.ioStatus = failure.status();
        reportProblem(ctx, view);
        return exitFailure;
    }
    if (BINFILE || s.I_MAX + 1 >= s.PUFF_MAX)
        return print(ctx, options,
                     bytes ? buildViewOfBytes(s, *bytes, BINFILE) : buildView(s, BINFILE));
    const auto file = loadedFile(s);
    writeHexDump(file, STARTEINGABE(file, BINFILE, TYP_HEXDUMP).position,
                 [&ctx](std::string_view text) {
                     ctx.out.write(text.data(), static_cast<std::streamsize>(text.size()));
                 });
    return exitOk;
}


} // namespace

int cmdShow(Context& ctx) {
    CLI::App app{"A file as the text window shows it."};
    ShowArguments args;
    args.as =
        app.add_option("--as", args.view, "The view: " + viewNames() + ".")->type_name("view");
    args.startOption = app.add_option("--start", args.start,
                                      "Start address in hex, as typed into the window (hex, asm).")
                           ->type_name("HEX");
    args.segmentOption =
        app.add_option("--segment", args.segment, "Show segment N of a binary-load file (hex).")
            ->type_name("N");
    args.eolOption = app.add_option("--eol", args.eol,
                                    "The Atari end-of-line byte in decimal (text; default 155).")
                         ->type_name("N");
    app.add_option("IMAGE", args.image, "An ATR or XFD image; alone, a file of the PC.")
        ->required();
    const CLI::Option* file =
        app.add_option("FILE", args.file, "The file as listed, e.g. DOS.SYS or GAMES>PACMAN.COM.");
    if (const auto done = parse(ctx, app)) return *done;
    const auto options = showOptions(ctx, args);
    if (!options) return exitUsage;
    ctx.session.TYP = options->TYP;
    if (options->TYP == TYP_HEXDUMP && !options->start && !options->segment)
        return printHexDump(ctx, args, *options, given(file));
    const auto view =
        given(file) ? diskFileView(ctx, args, *options) : pcFileView(ctx, args.image, *options);
    if (!view) return exitFailure;
    return print(ctx, *options, *view);
}

} // namespace plinth::cli
