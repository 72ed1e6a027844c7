/*
 * Holds the program's interface texts as fixed tables of German and English pairs, one table per
 * window or dialog, numbered from 1 in their comments. TX looks an entry up by that number and the
 * language index SPX of the Session. SPRACHEWAEHLEN sets SPX from the configured SPRACHE string,
 * and INITSPRACHEN does the same but always leaves SPX at 1 or 2. Until SPX is set, TX answers in
 * German, since only 2 selects English. Tables whose array size exceeds their initialisers, such
 * as ERRMSG, end in value-initialised pairs.
 */
#include "core/strings.h"

#include <cstddef>

namespace plinth {

// Main window: menu captions.
const std::array<TextPair, 25> H_MENU{{
    {"Datei", "File"},                              // 1
    {"Verzeichnis öffnen", "Open directory"},       // 2
    {"Beenden", "Quit"},                            // 3
    {"Ansicht", "View"},                            // 4
    {"Symbolleiste", "Toolbar"},                    // 5
    {"Verzeichnis höher", "Directory up"},          // 6
    {"zum Wurzelverzeichnis", "to root directory"}, // 7
    {"Bearbeiten", "Tools"},                        // 8
    {"Text anzeigen", "Show text"},                 // 9
    {"Hex-Dump", "Hex dump"},                       // 10
    {"Segmente", "Segments"},                       // 11
    {"Disassembler", "Disassemble"},                // 12
    {"Basic-Listing", "Basic listing"},             // 13
    {"Zeichensatz", "Character set"},               // 14
    {"Color-Zecichensatz", "Color character set"},  // 15
    {"Bild anzeigen", "Show picture"},              // 16
    {"File auf PC Speichern", "Save file to PC"},   // 17
    {"Inhaltsverzeichnis", "Directory"},            // 18
    {"Sektoren editieren", "Edit sectors"},         // 19
    {"Optionen", "Options"},                        // 20
    {"Farbauswahl ...", "Color settings ..."},      // 21
    {"Einstellungen ...", "Settings ..."},          // 22
    {"Hilfe", "Help"},                              // 23
    {"Inhalt", "Content"},                          // 24
    {"Info", "Info"},                               // 25
}};

// Main window: tool-bar hints (1-15) and the sort tabs' hint (16).
const std::array<TextPair, 16> H_HINT{{
    {"Programm beenden", "Quit program"},                                                    // 1
    {"Ein Arbeitsverzeichnis öffnen", "Open a work directory"},                              // 2
    {"Disketten-Image editieren", "Edit disk image"},                                        // 3
    {"Inhaltsverzeichnis anzeigen", "Show directory"},                                       // 4
    {"File auf PC kopieren", "Copy file to PC"},                                             // 5
    {"Text oder Quelltext anzeigen", "Show text or source"},                                 // 6
    {"Segmentstruktur anzeigen", "Show segment structure"},                                  // 7
    {"File als Hex-Dump anzeigen", "Show file as hex dump"},                                 // 8
    {"Binärfile in 6502 Assemblercode anzeigen", "Show binary file as 6502 assembler code"}, // 9
    {"Atari-Basic-Programm als Listing anzeigen", "Show Atari Basic programm as listing"},   // 10
    {"Zeichensatz anzeigen", "Show character set"},                                          // 11
    {"Color Zeichensatz anzeigen", "Show color character set"},                              // 12
    {"Bild anzeigen", "Show picture"},                                                       // 13
    {"In übergeordnetes Verzeichnis wechseln", "Change to upper directory"},                 // 14
    {"Ins Wurzelverzeichnis wechseln", "Change to root directory"},                          // 15
    {"Sortierung wählen", "Chose sort"},                                                     // 16
}};

// Main window: message boxes.
const std::array<TextPair, 8> H_MSG{{
    {"Sparta-Dos und nicht Dos2-kompatible Formate\r\nwerden nicht unterstützt",
     "Sparta Dos and not to Dos2 compatible formats\r\nwill be not supported"}, // 1
    {"Keine Files zur Auswahl", "No files to select"},                          // 2
    {"Kein Standard-Zeichensatzformat\r\n\r\nTrotzdem anzeigen?",
     "No standard character set\r\n\r\nShow it anyhow?"},                                // 3
    {"Programm wirklich beenden?", "Really exit the program?"},                          // 4
    {"Arbeitsverzeichnis wurde nicht gefunden", "Work directory not found"},             // 5
    {"File zu lang zum kopieren", "File size to great for copy"},                        // 6
    {"Keine Disk-Images vorhanden", "No disk images"},                                   // 7
    {"Kein DOS-2-Dateisystem auf dieser Diskette", "No DOS 2 file system on this disk"}, // 8
}};

// Main window: captions of the labels and list headings.
const std::array<TextPair, 8> H_LAB{{
    {"PC-Directory:", "pc directory:"}, // 1
    {"Disk-Image:", "disk image:"},     // 2
    {"Bytes/Sektor:", "bytes/sector:"}, // 3
    {"Disk-Images", "disk images"},     // 4
    {"Atari-Files", "Atari files"},     // 5
    {"Atari-File:", "Atari file:"},     // 6
    {"File-Typ:", "file type:"},        // 7
    {"EOL-Code:", "EOL code:"},         // 8
}};

// File type texts (1-9); entry 10 is the path of the help document in that language.
const std::array<TextPair, 10> H_STA{{
    {"Verzeichnis", "Directory"},                                               // 1
    {"Kommentar", "Comment"},                                                   // 2
    {"Datenfile", "Data file"},                                                 // 3
    {"Binärfile", "Binary file"},                                               // 4
    {"Textfile", "Text file"},                                                  // 5
    {"Quelltext", "Source file"},                                               // 6
    {"Bildfile", "Picture file"},                                               // 7
    {"Zeichensatz", "Character set"},                                           // 8
    {"Atari-Basic-File", "Atari-Basic file"},                                   // 9
    {"/opt/plinth/doc/PLINTH4_HELP.pdf", "/opt/plinth/doc/PLINTH4_HELPen.pdf"}, // 10
}};

// Text window: menu captions.
const std::array<TextPair, 21> T_MENU{{
    {"Datei", "File"},                               // 1
    {"Drucken ...", "Print ..."},                    // 2
    {"Speichern als ...", "Save as ..."},            // 3
    {"Drucker einrichten ...", "Printer setup ..."}, // 4
    {"Schließen", "Close"},                          // 5
    {"Ansicht", "View"},                             // 6
    {"Symbolleiste", "Toolbar"},                     // 7
    {"Bearbeiten", "Edit"},                          // 8
    {"Suche Text ...", "Find text ..."},             // 9
    {"Suche fortsetzen", "Continue find"},           // 10
    {"Schriftart ...", "Font ..."},                  // 11
    {"Kopieren", "Copy"},                            // 12
    {"Einfügen", "Insert"},                          // 13
    {"Ausschneiden", "Cut out"},                     // 14
    {"Löschen", "Delete"},                           // 15
    {"Optionen", "Options"},                         // 16
    {"Editieren zulassen", "Edit enable"},           // 17
    {"Titel drucken", "Print headline"},             // 18
    {"Neue Startadresse ...", "New start adress"},   // 19
    {"Hilfe", "Help"},                               // 20
    {"Inhalt", "Content"},                           // 21
}};

// Text window: tool-bar hints.
const std::array<TextPair, 12> T_HINT{{
    {"Texteditor beenden", "Quit text editor modul"},                              // 1
    {"Text drucken", "Print text"},                                                // 2
    {"Text auf PC speichern", "Save text to PC"},                                  // 3
    {"Schriftart einstellen", "Set font"},                                         // 4
    {"Text suchen", "Find text"},                                                  // 5
    {"Textsuche fortsetzen", "Continue find text"},                                // 6
    {"Textbock in Zwischenablage kopieren", "Copy text block to clipboard"},       // 7
    {"Textblock ausschneiden", "Cut out text block"},                              // 8
    {"Textblock von Zwischenablage einfügen", "Insert text block from clipboard"}, // 9
    {"Textblock löschen", "Delete text block"},                                    // 10
    {"Neue Startadresse eingeben", "Input new start adress"},                      // 11
    {"Datensegment auswählen", "Chose data segment"},                              // 12
}};

// Text window: messages, input box titles, title parts and status texts.
const std::array<TextPair, 15> T_MSG{{
    {"Text ist zu lang !\r\n\r\nDie Fortsetzung kann durch Eingabe\r\neiner höheren Startadresse "
     "angezeigt\r\nwerden.",
     "Text too long !\r\n\r\nContinue may be displayed by input\r\nof a higher start adress."}, // 1
    {"Bitte Datenbyte-Nr. als \r\nals Startadresse eingeben.",
     "Please input data byte number\r\nas start adress."},                 // 2
    {"Kein Standard-DOS-Segmentformat!", "no standard DOS segment size!"}, // 3
    {"Startadresse eingeben", "Input start adress"},                       // 4
    {"Bitte Startadresse in HEX eingeben.\r\n(siehe Segmentstruktur)",
     "Please input start adress as HEX\r\n(see segment structure)"}, // 5
    {" Sektoren frei", " sectors free"},                             // 6
    {"als Text", "as text"},                                         // 7
    {"als Hex-Dump", "as hex dump"},                                 // 8
    {"Segmentstruktur", "segment structure"},                        // 9
    {"im 6502-Assembler-Code", "as 6502 assembler code"},            // 10
    {"als Basic-Listing", "as Basic listing"},                       // 11
    {"Verzeichnis", "Directory"},                                    // 12
    {"keine (weiteren) Funde", "no (further) finds"},                // 13
    {"Datensegment", "data segment"},                                // 14
    {"Seite: ", "page: "},                                           // 15
}};

// Picture window: menu captions.
const std::array<TextPair, 12> B_MENU{{
    {"Datei", "File"},                        // 1
    {"Drucken ...", "Print ..."},             // 2
    {"Speichern als ...", "Save as ..."},     // 3
    {"Schließen", "Close"},                   // 4
    {"Ansicht", "View"},                      // 5
    {"Symbolleiste", "Toolbar"},              // 6
    {"Bearbeiten", "Edit"},                   // 7
    {"Farbpalette ...", "Color palette ..."}, // 8
    {"Invers", "Invert"},                     // 9
    {"Bild kopieren", "Copy picture"},        // 10
    {"Hilfe", "Help"},                        // 11
    {"Inhalt", "Content"},                    // 12
}};

// Picture window: tool-bar hints.
const std::array<TextPair, 6> B_HINT{{
    {"Grafikbetrachter beenden", "Quit picture viewer modul"},        // 1
    {"Bild drucken", "Print picture"},                                // 2
    {"Bild auf PC speichern", "Save picture to PC"},                  // 3
    {"Farben invertieren", "Invert colors"},                          // 4
    {"Farbeinstellungen öffnen", "Open color set box"},               // 5
    {"Bild in Zwischenablage kopieren", "Copy picture to clipboard"}, // 6
}};

// Picture window: status texts of the shown picture.
const std::array<TextPair, 8> B_STA{{
    {"unbekanntes Bildformat", "unknown picture format"}, // 1
    {"Farben", "colors"},                                 // 2
    {"Spalten", "columns"},                               // 3
    {"Zeilen", "lines"},                                  // 4
    {"unkomprimiert", "uncompressed"},                    // 5
    {"vertikal komprimiert", "vertical compressed"},      // 6
    {"horizontal komprimiert", "horizontal compressed"},  // 7
    {"Zeichensatz", "character set"},                     // 8
}};

// Sector editor: menu captions.
const std::array<TextPair, 19> E_MENU{{
    {"Datei", "File"},                                 // 1
    {"Schließen", "Close"},                            // 2
    {"Ansicht", "View"},                               // 3
    {"Symbolleiste", "Toolbar"},                       // 4
    {"Bearbeiten", "Edit"},                            // 5
    {"Sektor einlesen", "Read sector"},                // 6
    {"Sektor schreiben", "Write sector"},              // 7
    {"Wiederherstellen", "Restore"},                   // 8
    {"Inkrement Sektor", "Increment sector"},          // 9
    {"Dekrement Sektor", "Decrement sector"},          // 10
    {"Gehe zu Sektor", "Goto sector"},                 // 11
    {"Nächster Sektor", "Next sector"},                // 12
    {"Vorheriger Sektor", "Previous sector"},          // 13
    {"Optionen", "Options"},                           // 14
    {"Schreiben nach Rückfrage", "Write after query"}, // 15
    {"Link-Bytes Read Only", "Link bytes read only"},  // 16
    {"ASCII-Edit zugelassen", "ASCII edit enabled"},   // 17
    {"Hilfe", "Help"},                                 // 18
    {"Inhalt", "Content"},                             // 19
}};

// Sector editor: tool-bar hints.
const std::array<TextPair, 9> E_HINT{{
    {"Sektoreditor beenden", "Quit sector editor modul"},                // 1
    {"Sektor neu einlesen", "Read sector again"},                        // 2
    {"Sektor zurück schreiben", "Write back sector"},                    // 3
    {"Sektor wiederherstellen", "Restore sector"},                       // 4
    {"zum vorherigem physischer Sektor", "to previous physical sector"}, // 5
    {"Gehe zu Sektor", "Goto sector"},                                   // 6
    {"zum nächstem physischer Sektor", "to next physical sector"},       // 7
    {"zum vorherigen logischer Sektor", "to previous logical sector"},   // 8
    {"zum nächsten logischer Sektor", "to next logical sector"},         // 9
}};

// Sector editor: the overwrite question and the input box for a sector number.
const std::array<TextPair, 4> E_MSG{{
    {"Sektor-Daten werden ueberschrieben !\r\n\r\nUeberschreiben ?",
     "Sector data will be overwritten !\r\n\r\nOverwrite ?"},       // 1
    {"Sektor eingeben", "Input sector"},                            // 2
    {"Bitte Sektor in HEX eingeben", "Please input sector in HEX"}, // 3
    {"Geänderte Bytes sind noch nicht geschrieben !\r\n\r\nSektor schreiben ?",
     "Changed bytes are not written yet !\r\n\r\nWrite sector ?"}, // 4
}};

// Sector editor: status labels.
const std::array<TextPair, 4> E_STA{{
    {"File-Sek:", "File sec:"},                        // 1
    {"Disk-Sek:", "Disk sec:"},                        // 2
    {"nächster log. Sektor:", "next logical sector:"}, // 3
    {" von ", " of "},                                 // 4
}};

// Settings dialog: labels, buttons and caption.
const std::array<TextPair, 10> S_LAB{{
    {"Textfiles:", "Text files:"},                       // 1
    {"Quelltexte:", "Sources:"},                         // 2
    {"Binärfiles:", "Binary files:"},                    // 3
    {"Bildfiles:", "Picture files:"},                    // 4
    {"Zeichensätze:", "Character sets:"},                // 5
    {"Basic-Files:", "Basic files:"},                    // 6
    {"Filenamen-Erweiterungen", "File name extensions"}, // 7
    {"Sprache", "Language"},                             // 8
    {"Abbruch", "Cancel"},                               // 9
    {"Allgem. Einstellungen", "General settings"},       // 10
}};

// Colour dialog: labels, buttons and caption.
const std::array<TextPair, 5> F_LAB{{
    {"Farben aus Bilddatei", "Colors from picture file"}, // 1
    {"Farbwahl 1", "Color set 1"},                        // 2
    {"Farbwahl 2", "Color set 2"},                        // 3
    {"Abbruch", "Cancel"},                                // 4
    {"Farbeinstellungen", "Color settings"},              // 5
}};

// Graphics-mode dialog: radio buttons, button and caption.
const std::array<TextPair, 6> M_LAB{{
    {"Graphics 8 (Schwarz-Weiß)", "Graphics 8 (black-white)"},     // 1
    {"Graphics 15 (4 Farben)", "Graphics 15 (4 colors)"},          // 2
    {"GTIA-Modus (bis 16 Farben)", "GTIA mode (up to 16 colors)"}, // 3
    {"Koala-Format (4 Farben)", "Koala size (4 colors)"},          // 4
    {"Abbruch", "Cancel"},                                         // 5
    {"Grafik-Modus", "Graphic mode"},                              // 6
}};

// Error messages of the image core (1, 2) and of the help command (3).
// Entries 4 to 10 are reserved and stay empty.
const std::array<TextPair, 10> ERRMSG{{
    {"Image-File beschaedigt", "Corrupt image file"},     // 1
    {"unbekanntes Format", "unknown size"},               // 2
    {"Hilfedatei nicht gefunden", "Help file not found"}, // 3
}};

// Why an ATX file is refused; the byte where the fault lies follows in brackets.
const std::array<TextPair, 12> ATX_MSG{{
    {"ATX-Datei: Kopf abgeschnitten", "ATX file: header cut off"}, // 1
    {"ATX-Datei: unbekannte Dichte", "ATX file: unknown density"}, // 2
    {"ATX-Datei: erster Datensatz außerhalb der Datei",
     "ATX file: first record outside the file"},                                               // 3
    {"ATX-Datei: Datensatzkopf abgeschnitten", "ATX file: record header cut off"},             // 4
    {"ATX-Datei: Datensatz kürzer als sein Kopf", "ATX file: record shorter than its header"}, // 5
    {"ATX-Datei: Datensatz reicht über das Dateiende",
     "ATX file: record runs past the end of the file"}, // 6
    {"ATX-Datei: Spur-Datensatz kürzer als sein Kopf",
     "ATX file: track record shorter than its header"},                                   // 7
    {"ATX-Datei: Block kürzer als sein Kopf", "ATX file: chunk shorter than its header"}, // 8
    {"ATX-Datei: Block reicht über seinen Spur-Datensatz",
     "ATX file: chunk runs past its track record"}, // 9
    {"ATX-Datei: Sektorliste länger als ihr Block",
     "ATX file: sector list longer than its chunk"}, // 10
    {"ATX-Datei: Sektordaten hinter dem Spur-Datensatz",
     "ATX file: sector data past its track record"},        // 11
    {"ATX-Datei: keine Spur", "ATX file: no track record"}, // 12
}};

// The status line of an ATX disk: its name, then a count before each word.
const std::array<TextPair, 6> ATX_STA{{
    {"ATX", "ATX"},              // 1
    {"fehlend", "missing"},      // 2
    {"doppelt", "duplicate"},    // 3
    {"CRC-Fehler", "CRC error"}, // 4
    {"gelöscht", "deleted"},     // 5
    {"schwach", "weak"},         // 6
}};

// Notes beside a view that shows less than the whole file; %1 and %2 take numbers.
const std::array<TextPair, 4> V_NOTE{{
    {"nur die ersten %1 der %2 Bytes des Files gezeigt",
     "only the first %1 of the file's %2 bytes shown"},                                         // 1
    {"Segment %1 endet hinter dem Ende des Files", "segment %1 ends past the end of the file"}, // 2
    {"%1 Segmente, die ersten %2 aufgelistet", "%1 segments, the first %2 listed"},             // 3
    {"die Sektorkette des Files läuft nach %1 Bytes im Kreis",
     "the file's sector chain loops after %1 bytes"}, // 4
}};

// The language names, in the order of SPX: entry SPX - 1 names the language chosen, so SPX 1 gives
// Deutsch and SPX 2 English.
const std::array<std::string_view, 2> SPRACHLISTE{"Deutsch", "English"};

// German captions of the sort tabs, in the order of Session::SRT: 0 directory order, 1 name, 2
// extension.
const std::array<std::string_view, 3> TABDLISTE{"unsortiert", "Name", "Erweiterung"};
// The English captions, in the same order; H_TAB picks one of these two lists.
const std::array<std::string_view, 3> TABELISTE{"unsort", "name", "extension"};

// Looks up the k-th text of a table. k counts from 1, as the tables' comments do, so entry k sits
// at index k - 1. A FileType value can be passed as k for H_STA, whose entries 1 to 9 follow that
// enum: FileType::Basic is 9, which gives "Atari-Basic-File" in German.
std::string_view TX(StringTable table, int k, int SPX) {
    // A k of 0, a negative one, or one past the table's end yields an empty view instead of
    // reading outside the array. TX(H_STA, 11, 2) is such a case, as H_STA holds 10 pairs. The
    // test k < 1 comes first, so the conversion to size_t only ever sees a positive k and keeps
    // its value.
    if (k < 1 || static_cast<std::size_t>(k) > table.size()) return {};
    // Index k - 1 is in range here: with k between 1 and the size, it lies between 0 and size - 1.
    // TX(T_MSG, 6, 2) reads table[5], the pair for the free-sector count.
    const TextPair& pair = table[static_cast<std::size_t>(k - 1)];
    // Only SPX 2 selects English. 1, the 0 of a fresh Session and any other value give German,
    // which agrees with the fallback of INITSPRACHEN. The view points into the table, which lives
    // for the whole run.
    return SPX == 2 ? pair.en : pair.de;
}

// Returns the three sort-tab captions for the language SPX as a fixed-size view over one of the
// two arrays above. The same rule as TX applies: 2 gives English, anything else German. Both
// arrays are namespace-scope constants, so the span stays valid for the whole run.
std::span<const std::string_view, 3> H_TAB(int SPX) {
    return SPX == 2 ? TABELISTE : TABDLISTE;
}

// Sets SPX from the configured language string. Only the exact strings "en" and "de" change it.
// "EN", "fr" or an empty SPRACHE leave SPX as it was, so an earlier choice survives and a fresh
// Session keeps 0.
void SPRACHEWAEHLEN(Session& s) {
    // "en" gives 2, the value TX and H_TAB test for English; SPRACHE cannot equal both strings, so
    // at most one of the two tests takes effect.
    if (s.SPRACHE == "en") s.SPX = 2;
    if (s.SPRACHE == "de") s.SPX = 1;
}

// A missing or damaged language line leaves no column chosen; German is what a new
// configuration file holds, so it is the fallback.
void INITSPRACHEN(Session& s) {
    // SPRACHEWAEHLEN runs first so that a valid SPRACHE decides the language; the check below acts
    // only when SPX is still outside 1 and 2.
    SPRACHEWAEHLEN(s);
    // A fresh Session with SPRACHE "fr" still has SPX 0 after the call above, so it becomes 1. An
    // SPX already set to 2 by an earlier choice is kept even when SPRACHE is now invalid.
    if (s.SPX != 1 && s.SPX != 2) s.SPX = 1;
}

// The disk check.
const std::array<TextPair, 2> D_CHECK{{
    {"Diskette prüfen", "Check disk"},  // 1
    {"Diskettenprüfung", "disk check"}, // 2
}};

} // namespace plinth
