#include "sector/sector_editor.h"

#include "core/text.h"
#include "dos/dos2_filesystem.h"
#include "image/image.h"
#include "sector/cells.h"

#include <algorithm>

namespace plinth {

namespace {

constexpr int linkBytes = 3;
constexpr std::size_t maxInputDigits = 4;
const std::string notShown = "---";

} // namespace

std::int32_t EINGSEKTOR(std::string_view text, std::int32_t SEK_MAX) {
    if (!text.empty() && text.front() == '$') text.remove_prefix(1);
    const std::int32_t value = HEXTODEZ(text.substr(0, maxInputDigits));
    return std::clamp(value, 1, std::max(SEK_MAX, 1));
}

SectorEditor::SectorEditor(Session& session) : s(session) {}

void SectorEditor::open() {
    mode_ = s.MODE == 1 ? EditorMode::File : EditorMode::Disk;
    speichern_ = false;
    shown_ = 0; // nothing shown, nothing unwritten, should the start sector fail to read
    held_.clear();
    map_.reset();
    F_LN = 0;
    fileFlags_ = 0;
    if (mode_ == EditorMode::File && s.I_AKT >= 0 && s.I_AKT < ALISTE_SIZE) {
        const AFILES& entry = s.ALISTE[static_cast<std::size_t>(s.I_AKT)];
        F_LN = entry.SIZE;
        fileFlags_ = entry.ATTR;
    }
    SEKTOREINLESEN(mode_ == EditorMode::File ? s.SEK_NR : 1);
    S_IX = 0;
    SEKTLISTE.assign(1, s.SEK_NR);
}

std::span<const std::uint8_t> SectorEditor::bytes() const {
    return {s.APUFFER.data(), static_cast<std::size_t>(shown_)};
}

SectorLink SectorEditor::link() const {
    return readLink(bytes(), linkFormat());
}

std::string SectorEditor::cellText(int ACOL, int AROW) const {
    const auto index = cellByte(ACOL, AROW);
    if (!index || *index >= shown_) return {};
    const std::uint8_t B = s.APUFFER[static_cast<std::size_t>(*index)];
    return ACOL < hexColumns ? hexCellText(B) : charCellText(B);
}

bool SectorEditor::cellEditable(int ACOL, int AROW) const {
    const auto index = cellByte(ACOL, AROW);
    return index && *index < shown_;
}

bool SectorEditor::EditFeldSetEditText(int ACOL, int AROW, std::string_view VALUE) {
    if (!cellEditable(ACOL, AROW)) return false;
    std::optional<std::uint8_t> value;
    if (ACOL < hexColumns)
        value = hexCellValue(VALUE);
    else if (options.ASCIIEdit)
        value = charCellValue(VALUE);
    return value && setByte(*cellByte(ACOL, AROW), *value);
}

bool SectorEditor::setByte(int index, std::uint8_t B) {
    if (index < 0 || index >= shown_) return false;
    s.APUFFER[static_cast<std::size_t>(index)] = B;
    return true;
}

bool SectorEditor::unwritten() const {
    const auto shown = bytes();
    return !std::equal(shown.begin(), shown.end(), held_.begin(), held_.end());
}

void SectorEditor::write() {
    if (options.LinkBytesRO && shown_ >= linkBytes)
        std::copy(SEK_LNK.begin(), SEK_LNK.end(), s.APUFFER.begin() + shown_ - linkBytes);
    WRITEATSEKTOR(s, s.SEK_NR);
    speichern_ = true;
    held_.assign(bytes().begin(), bytes().end());
    map_.reset();
}

void SectorEditor::readAgain() {
    readSector(s.SEK_NR);
}

void SectorEditor::restore() {
    std::copy(BACKUP.begin(), BACKUP.end(), s.APUFFER.begin());
}

void SectorEditor::increment() {
    if (s.SEK_NR < s.SEK_MAX) SEKTOREINLESEN(s.SEK_NR + 1);
}

void SectorEditor::decrement() {
    if (s.SEK_NR > 1) SEKTOREINLESEN(s.SEK_NR - 1);
}

void SectorEditor::gotoSector(std::int32_t number) {
    SEKTOREINLESEN(std::clamp(number, 1, std::max(s.SEK_MAX, 1)));
}

bool SectorEditor::next() {
    if (!nextAllowed()) return false;
    const std::int32_t N = link().next;
    if (N < 1 || N > s.SEK_MAX) return false;
    SEKTOREINLESEN(N);
    ++S_IX;
    SEKTLISTE.resize(static_cast<std::size_t>(S_IX) + 1);
    SEKTLISTE[static_cast<std::size_t>(S_IX)] = N;
    return true;
}

bool SectorEditor::previous() {
    if (mode_ != EditorMode::File || S_IX == 0) return false;
    SEKTOREINLESEN(SEKTLISTE[static_cast<std::size_t>(S_IX) - 1]);
    --S_IX;
    return true;
}

NavigationEnabling SectorEditor::enabling() const {
    NavigationEnabling e;
    if (mode_ == EditorMode::Disk) {
        e.InkrementSektor = s.SEK_NR < s.SEK_MAX;
        e.DekrementSektor = s.SEK_NR > 1;
        e.GotoSektor = true;
    } else {
        e.naechsterSektor = nextAllowed();
        e.vorherigerSektor = S_IX > 0;
    }
    return e;
}

EditorStatus SectorEditor::status(std::string_view of) const {
    EditorStatus st{notShown, notShown, notShown, notShown, notShown};
    if (mode_ == EditorMode::File && s.I_AKT >= 0 && s.I_AKT < ALISTE_SIZE)
        st.F_Name = ENTFLEER(s.ALISTE[static_cast<std::size_t>(s.I_AKT)].NAME);
    st.D_Sek = "$" + DEZTOHEX(static_cast<std::uint16_t>(s.SEK_NR), 4);
    if (s.SPARTA) return st;
    if (mode_ == EditorMode::File)
        st.F_Sek = std::to_string(S_IX + 1) + std::string(of) + std::to_string(F_LN);
    const SectorLink l = link();
    st.N_Sek = "$" + DEZTOHEX(static_cast<std::uint16_t>(l.next), 4);
    if (l.fileNumber >= 0) st.Dir_Nr = "$" + DEZTOHEX(static_cast<std::uint16_t>(l.fileNumber), 2);
    return st;
}

std::string SectorEditor::sectorUse(std::string_view of) const {
    if (s.SPARTA) return notShown;
    if (!map_ || map_->survey().SPX != s.SPX) map_ = SectorMap::of(loadedImage(s), s.SPX);
    return map_->describe(s.SEK_NR, of);
}

// Reads before anything changes, so a sector the image cannot provide leaves the
// editor on the sector it showed. A sector shorter than the three link bytes (an ATR
// header may state any sector size) has no link.
void SectorEditor::SEKTOREINLESEN(std::int32_t number) {
    readSector(number);
    s.SEK_NR = number;
    std::copy_n(s.APUFFER.begin(), BACKUP.size(), BACKUP.begin());
    SEK_LNK = {};
    if (shown_ >= linkBytes)
        std::copy_n(s.APUFFER.begin() + shown_ - linkBytes, linkBytes, SEK_LNK.begin());
}

// A double-density boot sector that the image stores with 128 bytes is shown as the
// 128-byte sector it is: a byte beyond those could be typed but never saved.
void SectorEditor::readSector(std::int32_t number) {
    READATSEKTOR(s, number);
    shown_ = loadedImage(s).geometry().storedSize(number);
    held_.assign(bytes().begin(), bytes().end());
}

// The walk follows the link as the sector was read; it stops at a link of 0 or beyond the
// disk, and after SEKTLISTE_SIZE sectors, so a chain that loops ends too.
bool SectorEditor::nextAllowed() const {
    if (mode_ != EditorMode::File || S_IX + 1 >= SEKTLISTE_SIZE) return false;
    const std::int32_t N = readLink(SEK_LNK, linkFormat()).next;
    return N >= 1 && N <= s.SEK_MAX;
}

// Only a file's own flag can ask for MyDOS 16-bit links; a disk walk reads the disk's kind.
LinkFormat SectorEditor::linkFormat() const {
    return fileSystem(s).linkFormat(mode_ == EditorMode::File ? fileFlags_ : 0);
}

} // namespace plinth
