// The message the text window shows for a view it could not build.
#pragma once

#include "cli/command.h"
#include "views/view_builder.h"

namespace plinth::cli {

// Prints the window's message for view.problem; true when the view is usable.
bool reportProblem(Context& ctx, const ViewResult& view);

} // namespace plinth::cli
