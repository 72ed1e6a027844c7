// The configuration file ".plinth.cfg" in the home directory.
//
// Eight lines without keys, each ended by a line feed; a line's position is its meaning:
// EXT_TXT, EXT_QUE, EXT_BIN, EXT_PIC, EXT_FNT, EXT_BAS (first 40 characters each),
// WORK_DIR (the whole line, ending in '/', empty when no directory was open) and SPRACHE
// (first 2 characters). Characters beyond the length read are dropped, lines after the
// eighth are ignored, and a missing line reads as empty.
#pragma once

#include "core/session.h"

#include <string>

namespace plinth {

// STAMMPFAD followed by "/.plinth.cfg"; the doubled slash is harmless.
std::string configPath(const Session& s);

// Reads the eight values from the file at path; returns an I/O status number.
int readConfig(Session& s, const std::string& path);

// Writes the eight values as a ReplacingFile, so a failure never leaves a half-written file
// and a link to the file (a dotfile kept elsewhere) stays a link; returns an I/O status.
int writeConfig(const Session& s, const std::string& path);

// Reads the file, or, when there is none, takes the defaults and creates it.
// Returns the I/O status of the read or of the creation.
int loadOrCreateConfig(Session& s);

} // namespace plinth
