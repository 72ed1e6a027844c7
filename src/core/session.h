// The shared state of one run: the loaded image, its directory, the file buffer, the
// settings and the view choices. main() owns one Session and hands it to every window by
// reference; the command line builds its own, and every test builds a fresh one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plinth {

class DiskImage;

// One listed Atari directory entry. NAME is always 12 characters: 'DOS     .SYS',
// 'GAMES      >' for a MyDOS sub-directory.
struct AFILES {
    std::uint8_t NR = 0;    // running number in directory order
    std::uint16_t SIZE = 0; // length in sectors
    std::uint16_t SECT = 0; // first sector
    std::uint8_t ATTR = 0;  // flag byte
    std::string NAME;
};

// One level of the sub-directory stack; level 0 is the root (sectors 361..368).
struct SUBDIR {
    std::string NAME;
    std::int32_t SIZE = 0;  // directory sectors to read
    std::int32_t SECT = 0;  // first directory sector
    std::int32_t J = 0;     // top line of the Atari list when the level below was entered
    std::int32_t J_AKT = 0; // selected line at that moment
};

// One entry of the PC list: "[name]" for a directory, the file name for an image.
struct PFILES {
    std::string NAME;
    std::int32_t SIZE = 0;
};

using Rgb = std::uint32_t; // 0xRRGGBB

constexpr std::int32_t APUFFER_SIZE = 32769;
constexpr int ALISTE_SIZE = 128;
constexpr int STAPEL_SIZE = 16;

// The views of the text window, by their value of TYP. The picture window reads TYP as its
// own mode (0 Graphics 8, 1 Graphics 15, 2 GTIA, 3 Koala; for character sets 0 one-colour,
// 1 four-colour).
constexpr std::int32_t TYP_TEXT = 0;
constexpr std::int32_t TYP_HEXDUMP = 1;
constexpr std::int32_t TYP_SEGMENTS = 2;
constexpr std::int32_t TYP_DISASSEMBLY = 3;
constexpr std::int32_t TYP_BASIC = 4;
constexpr std::int32_t TYP_DIRECTORY = 5;
constexpr std::int32_t TYP_CHECK = 6; // the disk check

// The views of the whole disk rather than of one entry.
inline bool wholeDiskView(std::int32_t TYP) {
    return TYP == TYP_DIRECTORY || TYP == TYP_CHECK;
}

struct Session {
    // The loaded image, and its geometry as SEKFORMAT (the image last checked) and
    // LESEPCFILE (the image last loaded) found it; sector access goes through image, whose
    // own geometry decides every record size.
    std::shared_ptr<DiskImage> image;
    std::int32_t SEK_LN = 128;     // bytes per sector: 128 or 256 (512 on SpartaDOS disks)
    std::int32_t SEK_MAX = 0;      // number of sectors
    bool DD = false;               // double density: SEK_LN is 256
    bool shortBootSectors = false; // the image file stores sectors 1..3 with 128 bytes each
    std::uint8_t MSK = 3;          // mask of a sector link's high bits: 3, or 255 above 1040
                                   // sectors (MyDOS links without the file number)
    bool atrHeader = false;        // the image file starts with the 16-byte ATR header
    bool SPARTA = false;           // a SpartaDOS disk, or one without a DOS 2 file system
    std::int64_t FGROESSE = 0;     // size of the image file in bytes
    std::int32_t IOSTA = 0;        // I/O status of the last load, check or save; 0 for success
    std::string formatProblem;     // where SEKFORMAT found an ATX file damaged; else empty
    std::string STAMMPFAD;         // home directory with a trailing '/'; set by TMPPFAD
    std::string pcDirectory;       // the PC directory shown (LabelPcDirectory), without
                                   // trailing '/'; set by the main window or the command line

    // Directory of the loaded image, filled by ATLISTE; the main window and the directory
    // walk move through the sub-directory stack.
    std::array<AFILES, ALISTE_SIZE> ALISTE{};
    std::array<SUBDIR, STAPEL_SIZE> STAPEL{};
    std::int32_t STX = 0;      // level of the directory listed now in STAPEL; 0 the root
    std::uint8_t SRT = 0;      // sort order of ALISTE: 0 directory order, 1 name, 2 extension;
                               // set from the main window's sort tabs
    std::int32_t FREI = 0;     // free sectors, by ATFREI
    std::int32_t SRT_MAX = -1; // index of the last entry of ALISTE, by ATLISTE; -1 none

    // The file buffer: the Atari file read by LESEFILE, or the sector editor's sector.
    std::vector<std::uint8_t> APUFFER = std::vector<std::uint8_t>(APUFFER_SIZE, 0);
    std::int32_t PUFF_MAX = 32768; // the most bytes a file fills in APUFFER
    std::int32_t SEK_NR = 0;       // first sector of the file to read; set by whoever opens
                                   // a view of it (main window, command line)
    std::uint8_t SEK_ATTR = 0;     // directory flag of the file at SEK_NR; its bit $04
                                   // marks MyDOS 16-bit sector links
    std::uint8_t EOLC = 155;       // the end-of-line byte of text views; the main window's
                                   // EOL field or the command line's --eol

    // The PC directory listing, filled by PCLISTE: every entry, in the order of PcList.
    std::vector<PFILES> PLISTE;

    // Settings kept in the configuration file, read at start and written at a confirmed
    // quit; the settings dialog changes the lists and SPRACHE.
    std::string EXT_TXT, EXT_QUE, EXT_BIN, EXT_PIC, EXT_FNT, EXT_BAS; // extension lists
    std::string WORK_DIR; // the PC directory shown, ending in '/'; empty when none
    std::string SPRACHE;  // "de" or "en"
    int SPX = 0;          // 1 German, 2 English; 0 until SPRACHEWAEHLEN/INITSPRACHEN choose

    // The view chosen in the main window before it opens a child window.
    std::int32_t TYP = 0;    // the view: TYP_TEXT .. TYP_CHECK, or the picture mode
    std::uint8_t MODE = 0;   // picture window: 1 picture, 0 character set;
                             // sector editor: 1 along a file's chain, 0 physical sectors
    std::int32_t I_AKT = 0;  // selected Atari entry, index into ALISTE
    std::int32_t I_MAX = -1; // index of the last byte in APUFFER; set by the file's reader

    // Focus flags, set by the main window's lists when they gain the focus: which list
    // gets it back after a child window.
    bool AAKTIV = false;
    bool PAKTIV = false;

    // Pictures.
    bool F_RD = true;          // decoders may take the colours from the picture file;
                               // the colour dialog's check box
    bool F_ABBR = false;       // the graphics-mode dialog was cancelled: nothing is drawn
    bool F_CHG = false;        // the colour dialog changed something: the picture is drawn again
    std::int32_t DRBREITE = 0; // page width of the last picture printout, in printer pixels
    std::array<Rgb, 16> PALETTE{}; // the colour table of the picture views; INITPALETTE
                                   // and the colour dialog
    std::array<Rgb, 2> SW{};       // background and foreground of the one-colour views
};

} // namespace plinth
