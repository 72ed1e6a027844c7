/*
 * Maps each ViewProblem to the message the text window would show and reports it through fail.
 * Only None lets the caller go on, and a value not listed gives a generic message.
 */
#include "cli/view_problem.h"

#include "core/strings.h"
#include "image/image.h"
#include "views/basic/basic_lister.h"

namespace plinth::cli {

bool reportProblem(Context& ctx, const ViewResult& view) {
    const Session& s = ctx.session;
    switch (view.problem) {
    case ViewProblem::None:
        return true;
    case ViewProblem::NotBinaryLoad:
        fail(ctx, TX(T_MSG, 3, s.SPX));
        return false;
    case ViewProblem::ReadFailed:
        fail(ctx, IO_FEHLER(view.ioStatus));
        return false;
    case ViewProblem::TooLong:
        fail(ctx, TX(T_MSG, 1, s.SPX));
        return false;
    case ViewProblem::NotBasic:
        fail(ctx, notBasicMessage());
        return false;
    default:
        fail(ctx, "No such view");
        return false;
    }
}

} // namespace plinth::cli
