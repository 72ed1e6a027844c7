/*
 * Gives each problem kind a fixed lower-case word for scripts.
 */
#include "dos/disk_problem.h"

namespace plinth {

std::string_view problemKindName(ProblemKind kind) {
    switch (kind) {
    case ProblemKind::NoVtoc:
        return "no_vtoc";
    case ProblemKind::OpenForWriting:
        return "open_for_writing";
    case ProblemKind::PastEnd:
        return "past_end";
    case ProblemKind::Loop:
        return "loop";
    case ProblemKind::FileNumber:
        return "file_number";
    case ProblemKind::Length:
        return "length";
    case ProblemKind::Unreadable:
        return "unreadable";
    case ProblemKind::Shared:
        return "shared";
    case ProblemKind::MarkedFree:
        return "marked_free";
    case ProblemKind::Reserved:
        return "reserved";
    case ProblemKind::Lost:
        return "lost";
    case ProblemKind::FreeCount:
        return "free_count";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from a plain
    // integer; it gives an empty word.
    return "";
}

} // namespace plinth
