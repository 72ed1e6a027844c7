// plinth get: a file's bytes, unconverted.
#include "cli/commands.h"

#include "core/filereader.h"
#include "core/image.h"
#include "core/strings.h"

#include <ostream>

namespace plinth::cli {

int cmdGet(Context& ctx) {
    CLI::App app{"A file's bytes, unconverted, to stdout or to OUT."};
    std::string image, file, outPath;
    const CLI::Option* output =
        app.add_option("-o,--output", outPath, "Write the bytes to OUT.")->type_name("OUT");
    app.add_option("IMAGE", image, "An ATR or XFD image.")->required();
    app.add_option("FILE", file, "The file as listed, e.g. DOS.SYS or GAMES>PACMAN.COM.")
        ->required();
    if (const auto done = parse(ctx, app)) return *done;
    Session& s = ctx.session;
    if (!loadFileEntry(ctx, image, file)) return exitFailure;
    try {
        s.I_MAX = LESEFILE(s, s.SEK_NR);
    } catch (const IoError& e) {
        fail(ctx, e.what());
        return exitFailure;
    }
    if (s.I_MAX == s.PUFF_MAX - 1) {
        fail(ctx, TX(H_MSG, 6, s.SPX));
        return exitFailure;
    }
    if (given(output)) {
        const int status = SAVEFILE(s, outPath, s.I_MAX);
        if (status != io::Ok) fail(ctx, IO_FEHLER(status));
        return status == io::Ok ? exitOk : exitFailure;
    }
    ctx.out.write(reinterpret_cast<const char*>(s.APUFFER.data()), s.I_MAX + 1);
    return exitOk;
}

} // namespace plinth::cli
