// Small text helpers shared by the windows. All texts are UTF-8.
#pragma once

#include <string>

#include "ui/control.h"

namespace core {

// The marker file whose presence makes bezdiakrPrepis write German umlauts as two letters.
inline constexpr const char* kUmlautDigraphMarker = "C:\\WooFqDaz9\\datBezDiakrit.dat";

// The value of a scroll-bar position 0..13: 0, 25, 50, 75, 100, 150, 200, 250, 300, 400, 500,
// 600, 750, 1000. The scroll bars stop at 13, so other positions never reach it; they give 0.
int Toprocet(int volba);

// The Windows colour of a colour-number text "0".."15" ("0" gives 0: no colour, the caller
// keeps its own). The text must match exactly ("01", " 1" do not); any other text gives the
// main window's light blue 16698467.
ui::Color FABarvaPrevod(const std::string& volba);

// Pads a short value for the result lists: p + "  " + s + "      ", where p is 12, 10, 8, 6, 4 or
// 2 spaces for s of 1..6 characters and empty for an empty s or one of 7 or more. Characters are
// code points (an ill-formed byte sequence counts as one), not bytes.
std::string FaMezera(const std::string& s);
// The graph's padding: two blanks for each character s is shorter than seven, at most twelve,
// then s.
std::string FaMezeraG(const std::string& s);
// The graph's padding with the percent column: four blanks before a one-character s, two before a
// two-character one, none otherwise.
std::string FaMezeraGProc(const std::string& s);

// s with every '.', '/', ':', ';' and '-' replaced by '_' (a date text as part of a file name).
std::string FAZmenaFormat(const std::string& s);

// s as 7-bit ASCII for comparisons and file names, by best fit: a Latin letter with a diacritic
// becomes its base letter (č -> c, Ł -> L, ơ -> o), ligatures and letters without a base letter
// are spelled out (ß -> ss, æ -> ae, œ -> oe, þ -> th, ĳ -> ij), typographic quotes, dashes,
// spaces and the ellipsis become their ASCII forms, × becomes x. Combining marks are dropped, so
// decomposed text gives the same as composed text. Every other character becomes one "?", and
// so does every byte of an ill-formed sequence.
std::string bezdiakr(const std::string& s);

// Transliterates s character by character for names typed with foreign letters: Russian
// Cyrillic to Czech spelling (Щукин -> Ščukin), some Nordic and French letters (Å -> AA,
// Ø -> O, È -> E), Ĺ Ľ to L; with germanUmlautsAsDigraphs also Ä Ë Ö Ü to Ae Ee Oe Ue (lower
// case alike). Every other character, Czech letters with diacritics included, and every
// ill-formed byte is copied unchanged.
std::string bezdiakrPrepis(const std::string& s, bool germanUmlautsAsDigraphs);
// As above, with umlauts as digraphs exactly while kUmlautDigraphMarker exists (looked up on
// every call, so the setting applies at once).
std::string bezdiakrPrepis(const std::string& s);

}  // namespace core
