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

void printStatus(Context& ctx, const PictureChoice& choice, const StatusLine& status) {
    if (!choice.json) {
        for (const std::string& field : status.fields)
            ctx.out << field << '\n';
        return;
    }
    Json value = Json::object();
    if (!choice.characterSet)
        value["mode"] = pictureModeWord(static_cast<PictureMode>(ctx.session.TYP));
    value["status"] = status.fields;
    printJson(ctx, value);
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
    if (const int status = writePng(bild, outPath); status != io::Ok) {
        fail(ctx, outPath + ": " + IO_FEHLER(status));
        return exitFailure;
    }
    if (result.statusLine) printStatus(ctx, choice, *result.statusLine);
    return exitOk;
}

} // namespace plinth::cli
