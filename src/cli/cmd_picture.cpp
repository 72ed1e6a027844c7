// plinth picture and plinth charset: a picture file or a character set of an image, or a
// file of the PC, drawn into a PNG file.
#include "cli/commands.h"

#include "cli/picture_output.h"
#include "dos/filereader.h"
#include "image/image.h"
#include "picture/view.h"

namespace plinth::cli {

namespace {

// The only words --mode accepts; CLI11's IsMember check rejects any other word before
// pictureModeFromWord sees it.
const std::vector<std::string> MODE_WORDS{"gr8", "gr15", "gtia", "koala"};

// fileOption tells whether FILE was given: without FILE, IMAGE is a file of the PC, not a disk
// image.
struct Arguments {
    std::string image;
    std::string file;
    const CLI::Option* fileOption = nullptr;
    std::string outPath;
    PictureChoice choice;
};

// Options shared by picture and charset; -o is required, and "-" sends the PNG to stdout.
void addCommon(CLI::App& app, Arguments& args) {
    app.add_option("IMAGE", args.image, "An ATR or XFD image; alone, a file of the PC.")
        ->required();
    args.fileOption =
        app.add_option("FILE", args.file, "The file as listed, e.g. TITLE.PIC or GAMES>FONT.FNT.");
    app.add_option("--palette", args.choice.palette, "Start from colour set 1 (the default) or 2.")
        ->check(CLI::IsMember({1, 2}));
    app.add_option("-o,--output", args.outPath, "The PNG file to write (- for stdout).")
        ->required()
        ->type_name("OUT.png");
}

// Reads FILE of IMAGE, or the PC file IMAGE, into the file buffer.
bool readFile(Context& ctx, const Arguments& args) {
    // Either way the file ends up in the session's buffer, with I_MAX set to the index of its last
    // byte.
    Session& s = ctx.session;
    if (!given(args.fileOption)) {
        const auto bytes = readPcFile(ctx, args.image);
        if (!bytes) return false;
        // A PC file's bytes go into the buffer through fileFromBytes, without loading any image.
        s.I_MAX = fileFromBytes(s, *bytes);
        return true;
    }
    if (!loadFileEntry(ctx, args.image, args.file)) return false;
    try {
        s.I_MAX = LESEFILE(s, s.SEK_NR);
    } catch (const IoError& e) {
        fail(ctx, e.what());
        return false;
    }
    return true;
}

int drawFile(Context& ctx, const Arguments& args) {
    if (!readFile(ctx, args)) return exitFailure;
    return drawToPng(ctx, args.choice, args.outPath);
}

} // namespace

int cmdPicture(Context& ctx) {
    CLI::App app{"A picture file drawn as PNG; the status line on stdout."};
    Arguments args;
    std::string modeWord;
    bool noFileColours = false;
    addCommon(app, args);
    const CLI::Option* mode =
        app.add_option("--mode", modeWord,
                       "gr8, gr15, gtia or koala; without it the mode the main window proposes.")
            ->check(CLI::IsMember(MODE_WORDS));
    app.add_flag("--no-file-colors", noFileColours,
                 "Draw with the palette, not with colours the file brings.");
    app.add_flag("--json", args.choice.json, "Print the status line as a JSON object.");
    if (const auto done = parse(ctx, app)) return *done;
    // Without --mode, choice keeps its default, the mode the main window would propose.
    if (given(mode)) args.choice.mode = pictureModeFromWord(modeWord);
    // The flag is inverted: colours the file brings are used unless --no-file-colors is given.
    args.choice.fileColours = !noFileColours;
    return drawFile(ctx, args);
}

int cmdCharset(Context& ctx) {
    CLI::App app{"A character set drawn as PNG, 16 x 8 characters; any size is drawn."};
    Arguments args;
    // This is set before parsing, so the charset command always draws a character set, never a
    // picture.
    args.choice.characterSet = true;
    addCommon(app, args);
    app.add_flag("--color", args.choice.colour, "Four colours, two bits a pixel.");
    if (const auto done = parse(ctx, app)) return *done;
    return drawFile(ctx, args);
}

} // namespace plinth::cli
