// The help of a command in plinth's own layout:
//
//     Usage: plinth get [options] IMAGE FILE
//     A file's bytes, unconverted, to stdout or to OUT.
//
//     Options:
//       -o, --output <OUT>  Write the bytes to OUT.
//       ...
//     Arguments:
//       IMAGE               An ATR, XFD or ATX image.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace plinth::cli {

// program is "plinth get"; an optional positional shows as [NAME], an option that takes a
// value as "--name <TYPE>" (its type_name).
std::string commandHelp(const CLI::App& app, std::string_view program);

} // namespace plinth::cli
