// plinth dir and plinth show: the text window's views on stdout, line for line.
#include "cli/commands.h"

#include "core/directory.h"
#include "core/image.h"
#include "core/pcdir.h"
#include "core/strings.h"
#include "core/text.h"
#include "views/basic/basic_lister.h"
#include "views/view_builder.h"

#include <array>
#include <optional>
#include <string_view>

namespace plinth::cli {

namespace {

// Maps each --as name to the view type that buildView reads from the session.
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

// The match is exact and case-sensitive, so "HEX" is not accepted.
std::optional<std::int32_t> viewType(const QString& name) {
    for (const ViewChoice& choice : viewChoices) {
        if (name.toStdString() == choice.name) return choice.TYP;
    }
    return std::nullopt;
}

// Gives "text|hex|segments|asm|basic", used in the help text and in the --as error.
QString viewNames() {
    QStringList names;
    for (const ViewChoice& choice : viewChoices)
        names << QString::fromUtf8(choice.name);
    return names.join('|');
}

// The message the window would show for a view that could not be built; true when the
// view is usable.
bool reportProblem(Context& ctx, const ViewResult& view) {
    const Session& s = ctx.session;
    // Any problem not named here, UnknownStatement among them, falls to "No such view". cmdShow
    // handles UnknownStatement before calling this.
    switch (view.problem) {
    case ViewProblem::None:
        return true;
    case ViewProblem::NotBinaryLoad:
        fail(ctx, TX(T_MSG, 3, s.SPX));
        return false;
    case ViewProblem::ReadFailed:
        fail(ctx, IO_FEHLER(view.ioStatus));
        return false;
    default:
        fail(ctx, "No such view");
        return false;
    }
}

struct ShowOptions {
    std::int32_t TYP = TYP_TEXT;
    // Kept as typed; newStartAddress parses it.
    std::optional<QString> start;
    std::optional<int> segment;
};

// Checks the option values and their combination; prints why and returns nullopt when
// they are wrong.
std::optional<ShowOptions> showOptions(Context& ctx, const QCommandLineParser& parser) {
    ShowOptions options;
    const auto typ = viewType(parser.value("as"));
    // An unset --as yields an empty value, which no choice matches, so both cases get the same
    // message.
    if (!parser.isSet("as") || !typ) {
        fail(ctx, "--as takes " + viewNames().toStdString());
        return std::nullopt;
    }
    options.TYP = *typ;
    if (parser.isSet("start")) options.start = parser.value("start");
    if (parser.isSet("segment")) {
        bool ok = false;
        // Only the number's form is checked here; movedView checks the range 1..SEG_MAX against
        // the file.
        options.segment = parser.value("segment").toInt(&ok);
        if (!ok) {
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
    if (parser.isSet("eol")) {
        const auto eol = parseEolCode(parser.value("eol").toStdString());
        if (!eol) {
            fail(ctx, "--eol takes the end-of-line byte in decimal");
            return std::nullopt;
        }
        // EOLC is set on the session only after every other check has passed, so a rejected
        // command leaves it unchanged.
        ctx.session.EOLC = *eol;
    }
    return options;
}

// The lines after the window's start-address or segment command, as it would show them.
std::optional<std::vector<std::string>> movedView(Context& ctx, const ShowOptions& options,
                                                  const ViewResult& view) {
    const Session& s = ctx.session;
    // navigation exists only for a view built as a binary-load file, which is where the segment
    // table comes from.
    if (!view.navigation) {
        fail(ctx, "--start and --segment need a binary-load file of the binary type");
        return std::nullopt;
    }
    const SegmentTable& table = view.navigation->table;
    if (options.start)
        return newStartAddress(fileBytes(s), table, options.TYP, options.start->toStdString())
            .lines;
    // Segments are counted from 1: with SEG_MAX 3, --segment 0 or 4 is refused.
    if (*options.segment < 1 || *options.segment > table.SEG_MAX()) {
        fail(ctx, "The file has segments 1 to " + std::to_string(table.SEG_MAX()));
        return std::nullopt;
    }
    return selectSegment(fileBytes(s), table, *options.segment).lines;
}

} // namespace

int cmdDir(Context& ctx) {
    QCommandLineParser parser;
    parser.setApplicationDescription("The directory view of the whole disk.");
    parser.addPositionalArgument("IMAGE", "An ATR or XFD image.");
    // Exactly one positional argument: the image.
    if (const auto done = parse(ctx, parser, 1, 1)) return *done;
    Session& s = ctx.session;
    if (!loadImage(ctx, positional(parser, 0))) return exitFailure;
    s.TYP = TYP_DIRECTORY;
    const ViewResult view = buildView(s, false);
    // The lines are printed before the problem is reported, so any listing that was built still
    // reaches stdout.
    printBytesLines(ctx, view.lines);
    return reportProblem(ctx, view) ? exitOk : exitFailure;
}

int cmdShow(Context& ctx) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A file as the text window shows it.");
    parser.addPositionalArgument("IMAGE", "An ATR or XFD image.");
    parser.addPositionalArgument("FILE", "The file as listed, e.g. DOS.SYS or GAMES>PACMAN.COM.");
    parser.addOptions({
        {"as", "The view: " + viewNames() + ".", "view"},
        {"start", "Start address in hex, as typed into the window (hex, asm).", "HEX"},
        {"segment", "Show segment N of a binary-load file (hex).", "N"},
        {"eol", "The Atari end-of-line byte in decimal (text; default 155).", "N"},
    });
    // Exactly two positional arguments: the image and the file.
    if (const auto done = parse(ctx, parser, 2, 2)) return *done;
    const auto options = showOptions(ctx, parser);
    if (!options) return exitUsage;

    Session& s = ctx.session;
    const AFILES* entry = loadFileEntry(ctx, positional(parser, 0), positional(parser, 1));
    if (!entry) return exitFailure;
    // TYP must be set before buildView, which reads the view type from the session.
    s.TYP = options->TYP;
    const ViewResult view =
        buildView(s, entryType(s, *entry) == static_cast<int>(FileType::Binary));
    // This check must come before reportProblem, which would otherwise print "No such view" for
    // this problem.
    if (view.problem == ViewProblem::UnknownStatement) {
        // Like the window: the error box, then the lines up to the unknown statement.
        fail(ctx, unknownStatementMessage(view.basicErrorLine));
        printBytesLines(ctx, view.lines);
        return exitFailure;
    }
    if (!reportProblem(ctx, view)) return exitFailure;
    if (!options->start && !options->segment) {
        printBytesLines(ctx, view.lines);
        return exitOk;
    }
    const auto moved = movedView(ctx, *options, view);
    if (!moved) return exitFailure;
    printBytesLines(ctx, *moved);
    return exitOk;
}

} // namespace plinth::cli
