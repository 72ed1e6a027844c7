// The shared state of one run: the loaded image, its directory, the file buffer, the
// settings and the view choices. main() owns one Session and hands it to every window by
// reference; the command line builds its own, and every test builds a fresh one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plinth {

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
constexpr int PLISTE_SIZE = 512;

struct Session {
    // Image geometry and the work file.
    std::int32_t SEK_LN = 128;
    std::int32_t SEK_MAX = 0;
    bool DD = false;
    bool shortBootSectors = false; // the image file stores sectors 1..3 with 128 bytes each
    std::uint8_t MSK = 3;
    bool SPARTA = false;
    std::int64_t FGROESSE = 0;
    std::int32_t IOSTA = 0;
    std::string STAMMPFAD;   // home directory with a trailing '/'
    std::string TEMPPFAD;    // directory of the work file
    std::string workFile;    // path of the work file
    std::string pcDirectory; // the PC directory shown (LabelPcDirectory), without trailing '/'

    // Directory of the loaded image.
    std::array<AFILES, ALISTE_SIZE> ALISTE{};
    std::array<SUBDIR, STAPEL_SIZE> STAPEL{};
    std::int32_t STX = 0;
    std::uint8_t SRT = 0;
    std::int32_t FREI = 0;
    std::int32_t SRT_MAX = -1;

    // The file buffer and the file being read.
    std::vector<std::uint8_t> APUFFER = std::vector<std::uint8_t>(APUFFER_SIZE, 0);
    std::int32_t PUFF_MAX = 32768;
    std::int32_t SEK_NR = 0;
    std::uint8_t EOLC = 155;

    // The PC directory listing.
    std::array<PFILES, PLISTE_SIZE> PLISTE{};

    // Settings kept in the configuration file.
    std::string EXT_TXT, EXT_QUE, EXT_BIN, EXT_PIC, EXT_FNT, EXT_BAS;
    std::string WORK_DIR;
    std::string SPRACHE;
    int SPX = 0; // 1 German, 2 English; 0 until the language is chosen

    // The view chosen in the main window.
    std::int32_t TYP = 0;
    std::uint8_t MODE = 0;
    std::int32_t I_AKT = 0;  // selected Atari entry
    std::int32_t I_MAX = -1; // index of the last byte in APUFFER

    // Focus flags: which list gets the focus back after a child window.
    bool AAKTIV = false;
    bool PAKTIV = false;

    // Pictures.
    bool F_RD = true;
    std::array<Rgb, 16> PALETTE{};
    std::array<Rgb, 2> SW{};
};

} // namespace plinth
