// The sector editor's model: the sector shown, its edits, writing it into the loaded image,
// and the walks through the image, physically by sector number or along one file's chain.
//
// The sector shown lives in APUFFER from index 0, as the other readers of the image keep
// it; the window only shows what this class holds and forwards what the user does.
// Every read and write goes through READATSEKTOR / WRITEATSEKTOR and may throw IoError; a
// step that throws changes nothing here (the sector number stays, so does the walk).
#pragma once

#include "core/session.h"
#include "dos/sector_link.h"
#include "dos/sector_map.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

// MODE while the editor is open.
enum class EditorMode : std::uint8_t {
    Disk = 0, // physical sectors from 1
    File = 1, // the chain of ALISTE[I_AKT]
};

// The three options of the editor's menu; they keep their marks from one opening to the next.
struct EditorOptions {
    bool Rueckfrage = true;  // ask before a sector is written
    bool LinkBytesRO = true; // writing keeps the link bytes as they were read
    bool ASCIIEdit = true;   // typing into a character cell changes the byte
};

// Which navigation actions may run; menu item and tool button follow the same flag.
struct NavigationEnabling {
    bool InkrementSektor = false;
    bool DekrementSektor = false;
    bool GotoSektor = false;
    bool naechsterSektor = false;
    bool vorherigerSektor = false;
};

// The values of the status panel; "---" for a value not shown.
struct EditorStatus {
    std::string F_Name; // the file's name (file mode)
    std::string Dir_Nr; // file number from the link, "$XX"
    std::string F_Sek;  // position in the file, "3 von 12"
    std::string D_Sek;  // the sector, "$XXXX"
    std::string N_Sek;  // next sector from the link, "$XXXX"
};

// The chain walk keeps at most this many sectors, so a looping chain cannot run away.
constexpr int SEKTLISTE_SIZE = 401;

// The sector number typed into the input box: one leading "$" dropped, at most four hex
// digits after it, anything that is not hex counts as 0, the result clamped to 1..SEK_MAX.
std::int32_t EINGSEKTOR(std::string_view text, std::int32_t SEK_MAX);

class SectorEditor {
  public:
    explicit SectorEditor(Session& s);

    EditorOptions options;

    // The opening steps: SPEICHERN cleared, the start sector (SEK_NR, and in file mode the
    // entry ALISTE[I_AKT]) read and shown, the walk restarted. MODE chooses the mode.
    void open();

    EditorMode mode() const { return mode_; }
    std::int32_t sector() const { return s.SEK_NR; }
    bool SPEICHERN() const { return speichern_; }

    // The bytes of the sector shown, as edited so far: the bytes the image stores for it
    // (128 for a double-density boot sector kept short, else the sector size).
    std::span<const std::uint8_t> bytes() const;
    // Bytes of the sector shown differ from what the image holds for it.
    bool unwritten() const;
    // The link of the sector shown, as the buffer stands now (edits included).
    SectorLink link() const;
    // Position in the chain walk (0 = the file's first sector) and the file's length.
    int chainIndex() const { return S_IX; }
    std::int32_t fileLength() const { return F_LN; }

    // The text of grid cell (ACOL, AROW): "" for the separator and rows beyond the sector.
    std::string cellText(int ACOL, int AROW) const;
    // Only hex and character cells inside the sector take input.
    bool cellEditable(int ACOL, int AROW) const;
    // The text of the cell being edited changed: true when the byte changed, after which
    // both cells of that byte show cellText() again. Other texts stay in the cell as typed.
    bool EditFeldSetEditText(int ACOL, int AROW, std::string_view VALUE);
    // Changes byte index of the sector shown; false (nothing changed) beyond the sector.
    bool setByte(int index, std::uint8_t B);

    // Writes the sector (the question is the window's); keeps the link bytes as read when
    // LinkBytesRO is set. BACKUP is not renewed, so Restore shows the old content.
    void write();
    // The sector as the loaded image holds it now; BACKUP and the link bytes stay.
    void readAgain();
    // Unwritten edits dropped: the sector as it was last read for showing.
    void restore();

    void increment();
    void decrement();
    void gotoSector(std::int32_t number);
    // Steps along the chain; false (nothing changed) when the step is not allowed.
    bool next();
    bool previous();

    NavigationEnabling enabling() const;
    // The status values; of is " von " / " of " in the language shown.
    EditorStatus status(std::string_view of) const;
    // What the sector shown is on the disk: "file DOS.SYS 3 of 39", "free", ...; "---" on a
    // SpartaDOS disk.
    std::string sectorUse(std::string_view of) const;

  private:
    void SEKTOREINLESEN(std::int32_t number);
    // Reads sector number into APUFFER and notes what the image holds for it.
    void readSector(std::int32_t number);
    bool nextAllowed() const;
    LinkFormat linkFormat() const;

    Session& s;
    EditorMode mode_ = EditorMode::Disk;
    int shown_ = 0;                  // bytes stored for the sector shown (I_MAX of the editor)
    std::vector<std::uint8_t> held_; // the sector shown as the image holds it
    std::array<std::uint8_t, 256> BACKUP{};
    std::array<std::uint8_t, 3> SEK_LNK{};
    std::vector<std::int32_t> SEKTLISTE;
    int S_IX = 0;
    std::int32_t F_LN = 0;
    std::uint8_t fileFlags_ = 0;
    bool speichern_ = false;
    mutable std::optional<SectorMap> map_; // of the disk as it stands; made again after a write
};

} // namespace plinth
