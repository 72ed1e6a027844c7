// Loading a disk image into the session, and sector access for the windows.
//
// SEKFORMAT checks an image file and sets the session's geometry fields from what it found
// (the labels show them); LESEPCFILE loads the image into the session's DiskImage, which
// every later sector access reads. A command that only reads uses openImageInPlace, which
// reads the sectors from the file where it lies. Nothing is shared with another program:
// each session owns its image, and written sectors stay in it until the editor saves.
#pragma once

#include "core/io_status.h"
#include "core/session.h"
#include "image/disk_image.h"
#include "image/image_format.h"

#include <cstdint>
#include <string>

namespace plinth {

// Sets STAMMPFAD from $HOME (the system's temporary directory when empty).
void TMPPFAD(Session& s);

// Checks the image NAME in s.pcDirectory and sets SEK_LN, SEK_MAX, DD, MSK, FGROESSE,
// shortBootSectors and atrHeader from it, and formatProblem for a damaged ATX file.
FormatCheck SEKFORMAT(Session& s, const std::string& NAME);

// Loads the image NAME into s.image (in memory), replacing the one loaded before; sets the
// geometry fields as SEKFORMAT does, IOSTA, and SPARTA. SPARTA is also set for an image
// whose sectors are neither 128 nor 256 bytes long: it holds no DOS 2 file system. Call
// only after SEKFORMAT accepted the image.
void LESEPCFILE(Session& s, const std::string& NAME);

// As LESEPCFILE, but the sectors are read from the image file where it lies, for a command
// that looks at a few sectors of it.
void openImageInPlace(Session& s, const std::string& NAME);

// The loaded image; throws IoError (NotReadable) when none is loaded.
DiskImage& loadedImage(const Session& s);

// Reads sector S_NR into APUFFER[0..]; returns the sector size.
int READATSEKTOR(Session& s, std::int32_t S_NR);

// Writes APUFFER[0..sector size - 1] as sector S_NR of the loaded image.
void WRITEATSEKTOR(Session& s, std::int32_t S_NR);

} // namespace plinth
