/*
 * Holds one German and English pattern pair for each CheckWord and fills the chosen pattern's %1,
 * %2, ... markers from the caller's values. The enum value is the table index, so the table must
 * follow the enum's order, and the static_assert ties its length to NotMapped. Fragments that
 * start with a blank or a comma, such as " lies past the end of the disk", are texts that a caller
 * passes in as a value of another pattern. Singular and plural forms are separate entries, and the
 * caller picks one by the count.
 */
#include "dos/check_words.h"

#include <array>

namespace plinth {

namespace {

struct Pattern {
    std::string_view de;
    std::string_view en;
};

// In the order of CheckWord.
constexpr std::array<Pattern, 50> patterns{{
    {"Sektor 360 enthält keine VTOC von DOS 2.0, 2.5 oder MyDOS",
     "sector 360 holds no VTOC of DOS 2.0, 2.5 or MyDOS"},
    {"das Hauptverzeichnis ist nicht lesbar", "the root directory cannot be read"},
    {"das Verzeichnis %1 ist nicht lesbar", "the directory %1 cannot be read"},
    {"%1: sein Verzeichnissektor %2%3", "%1: its directory sector %2%3"},
    {" liegt hinter dem Ende der Diskette", " lies past the end of the disk"},
    {" existiert nicht", " does not exist"},
    {"%1: zum Schreiben offen geblieben (Flag %2)", "%1: left open for writing (flag %2)"},
    {"%1: das Verzeichnis nennt %2 Sektoren, die Kette hat %3",
     "%1: the directory says %2 sectors, the chain has %3"},
    {"%1: Sektor %2 kommt zweimal in seiner Kette vor", "%1: sector %2 comes twice in its chain"},
    {"%1: Sektor %2 ist nicht lesbar", "%1: sector %2 cannot be read"},
    {"sein erster Sektor %1%2", "its first sector %1%2"},
    {"Sektor %1 verweist auf %2, hinter dem Ende der Diskette",
     "sector %1 links to %2, past the end of the disk"},
    {"%1: Sektor %2 trägt die File-Nummer %3", "%1: sector %2 carries file number %3"},
    {" (das gelöschte %1)", " (the deleted %1)"},
    {", Eintrag %1 erwartet", ", entry %1 expected"},
    {" (1 weiterer Sektor seiner Kette trägt eine falsche Nummer)",
     " (1 more sector of its chain carries a wrong number)"},
    {" (%1 weitere Sektoren seiner Kette tragen falsche Nummern)",
     " (%1 more sectors of its chain carry wrong numbers)"},
    {"Sektor %1", "sector %1"},
    {"Sektoren %1-%2", "sectors %1-%2"},
    {" und ", " and "},
    {"%1 wird von %2 benutzt", "%1 is used by %2"},
    {"%1 werden von %2 benutzt", "%1 are used by %2"},
    {"%1 wird von %2 benutzt, ist aber als frei markiert", "%1 is used by %2 but marked free"},
    {"%1 werden von %2 benutzt, sind aber als frei markiert", "%1 are used by %2 but marked free"},
    {"%1 wird von %2 benutzt, obwohl %3 ihn nicht vergibt",
     "%1 is used by %2 but %3 keeps it out of use"},
    {"%1 werden von %2 benutzt, obwohl %3 sie nicht vergibt",
     "%1 are used by %2 but %3 keeps them out of use"},
    {"%1 ist als belegt markiert, aber kein File benutzt ihn",
     "%1 is marked used but no file uses it"},
    {"%1 sind als belegt markiert, aber kein File benutzt sie",
     "%1 are marked used but no file uses them"},
    {"die VTOC zählt %1 freie Sektoren, die Karte %2",
     "the VTOC counts %1 free sectors, the map %2"},
    {"%1, %2, %3 frei, %4", "%1, %2, %3 free, %4"},
    {"%1 File", "%1 file"},
    {"%1 Files", "%1 files"},
    {"%1 Sektor belegt", "%1 sector used"},
    {"%1 Sektoren belegt", "%1 sectors used"},
    {"%1 Problem", "%1 problem"},
    {"%1 Probleme", "%1 problems"},
    {"den Bootsektoren", "the boot sectors"},
    {"der VTOC", "the VTOC"},
    {"dem Hauptverzeichnis", "the root directory"},
    {"dem Verzeichnis %1", "the directory %1"},
    {"Boot", "boot"},
    {"VTOC", "VTOC"},
    {"Hauptverzeichnis", "root directory"},
    {"Verzeichnis %1", "directory %1"},
    {"File %1 %2%3%4", "file %1 %2%3%4"},
    {" von ", " of "},
    {"frei", "free"},
    {"verloren", "lost"},
    {"reserviert", "reserved"},
    {"nicht erfasst", "not mapped"},
}};
// Adding or removing a member before NotMapped without a matching pattern stops the build here.
static_assert(patterns.size() == static_cast<std::size_t>(CheckWord::NotMapped) + 1);

} // namespace

std::string checkText(CheckWord word, int SPX, std::initializer_list<std::string_view> values) {
    const Pattern& pattern = patterns[static_cast<std::size_t>(word)];
    const std::string_view text = SPX == 1 ? pattern.de : pattern.en;
    // With no values, every '%' stays in the text as written.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after '%' counts from '1' as index 0; only an index below values.size() is
        // replaced, so with two values "%3" stays literal, and a '%' at the end of the text stays
        // too.
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                                 std::size_t(text[i + 1] - '1') < values.size();
        if (!placeholder) {
            out += text[i];
            continue;
        }
        // Only one character follows the '%', so "%10" would become the first value followed by
        // '0'; with Loop and the values {"A.COM", "45"} the result is "A.COM: sector 45 comes
        // twice in its chain".
        out += values.begin()[text[i + 1] - '1'];
        // Skips the digit just consumed.
        ++i;
    }
    return out;
}

} // namespace plinth
