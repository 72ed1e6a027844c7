// The sub-commands; each returns the process exit code.
#pragma once

#include "cli/command.h"

namespace plinth::cli {

int cmdInfo(Context& ctx);
int cmdLs(Context& ctx);
int cmdGet(Context& ctx);
int cmdDir(Context& ctx);
int cmdShow(Context& ctx);
int cmdSector(Context& ctx);
int cmdPicture(Context& ctx);
int cmdCharset(Context& ctx);
int cmdCheck(Context& ctx);
int cmdMap(Context& ctx);
int cmdScan(Context& ctx);

} // namespace plinth::cli
