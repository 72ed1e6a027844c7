/*
 * Sets the session's view from a PictureChoice, paints the loaded file into a fresh bitmap, and
 * sends the encoded PNG to a file or to stdout, then prints the painter's status line. chooseView
 * must run before newViewBitmap and paintView, since both read the MODE and TYP it sets. The
 * status goes out as plain lines or, with json, as one object. It moves to stderr when the PNG
 * takes stdout, so the picture bytes stay unmixed.
 */
#include "cli/picture_output.h"

#include "cli/json_output.h"
#include "cli/png_file.h"
#include "image/image.h"
#include "picture/colors.h"
#include "picture/view.h"

#include <ostream>

namespace plinth::cli {

namespace {

void chooseView(Session& s, const PictureChoice& choice) {
    // INITPALETTE comes first so that FARBWAHL2 switches from the freshly initialised colours; any
    // palette other than 2 keeps what INITPALETTE set.
    INITPALETTE(s);
    if (choice.palette == 2) FARBWAHL2(s);
    s.F_RD = choice.fileColours;
    if (choice.characterSet) {
        s.MODE = 0;
        s.TYP = choice.colour ? 1 : 0;
    } else {
        s.MODE = 1;
        s.TYP = static_cast<std::int32_t>(choice.mode.value_or(proposedPictureMode(s)));
    }
}

void printStatus(Context& ctx, std::ostream& out, const PictureChoice& choice,
                 const StatusLine& status) {
    if (!choice.json) {
        for (const std::string& field : status.fields)
            out << field << '\n';
        return;
    }
    Json value = Json::object();
    // A character set has no picture mode, so its object holds only status; TYP is read back as
    // the mode chooseView stored in it.
    if (!choice.characterSet)
        value["mode"] = pictureModeWord(static_cast<PictureMode>(ctx.session.TYP));
    value["status"] = status.fields;
    printJson(out, value);
}

// The PNG as OUT, or on stdout for "-"; an I/O status.
int writePicture(Context& ctx, const Bitmap& bild, const std::string& outPath) {
    if (!isStdout(outPath)) return writePng(bild, outPath);
    const std::vector<std::uint8_t> png = encodePng(bild);
    if (png.empty()) return io::DiskFull; // libpng fails only when memory runs out
    ctx.out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
    return io::Ok;
}

} // namespace

int drawToPng(Context& ctx, const PictureChoice& choice, const std::string& outPath) {
    Session& s = ctx.session;
    chooseView(s, choice);
    Bitmap bild = newViewBitmap(s);
    const PaintResult result = paintView(s, bild);
    if (result.unknownFormat) {
        fail(ctx, unknownPictureFormatText(s.SPX));
        return exitFailure;
    }
    if (const int status = writePicture(ctx, bild, outPath); status != io::Ok) {
        fail(ctx, outPath + ": " + IO_FEHLER(status));
        return exitFailure;
    }
    // With the picture on stdout, the status line goes to stderr.
    std::ostream& statusOut = isStdout(outPath) ? ctx.err : ctx.out;
    if (result.statusLine) printStatus(ctx, statusOut, choice, *result.statusLine);
    return exitOk;
}

} // namespace plinth::cli
