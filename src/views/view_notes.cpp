/*
 * Builds the notes that tell what a view leaves out, each from an entry of the V_NOTE table in the
 * language SPX with its %1, %2 placeholders filled in. fileCutNote and chainLoopNote fill one
 * entry each; segmentNotes reads the file's segments with allSegments and adds a note when their
 * count passes SEGMENT_LIMIT and one when segments reach past the end.
 */
#include "views/view_notes.h"

#include "core/strings.h"
#include "views/segments.h"

#include <initializer_list>

namespace plinth {

namespace {

// Entry k of V_NOTE with %1, %2, ... replaced by the numbers in order.
std::string note(int k, int SPX, std::initializer_list<std::size_t> numbers) {
    std::string text(TX(V_NOTE, k, SPX));
    char mark = '1';
    for (const std::size_t number : numbers) {
        // The placeholder is numbered by a char counting up from '1', so only %1 to %9 can be
        // filled; each fills only its first occurrence, and a number whose placeholder is missing
        // is dropped.
        const std::string placeholder{'%', mark++};
        if (const auto at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), std::to_string(number));
    }
    return text;
}

} // namespace

std::string fileCutNote(std::size_t shown, std::size_t whole, int SPX) {
    return note(1, SPX, {shown, whole});
}

std::string chainLoopNote(std::size_t bytes, int SPX) {
    return note(4, SPX, {bytes});
}

std::vector<std::string> segmentNotes(std::span<const std::uint8_t> file, int SPX) {
    std::vector<std::string> notes;
    const auto all = allSegments(file);
    // When allSegments finds no segment structure, the list stays empty.
    if (!all) return notes;
    if (all->SEG_MAX() > SEGMENT_LIMIT)
        notes.push_back(note(
            3, SPX,
            {static_cast<std::size_t>(all->SEG_MAX()), static_cast<std::size_t>(SEGMENT_LIMIT)}));
    if (const int past = segmentPastEnd(*all, file); past > 0)
        notes.push_back(note(2, SPX, {static_cast<std::size_t>(past)}));
    return notes;
}

} // namespace plinth
