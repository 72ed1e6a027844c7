/*
 * Keeps a fixed table of 32 path slots that the handlers for SIGINT, SIGTERM and SIGHUP unlink
 * before the process ends by that signal. add claims a slot by moving it from Free to Filling,
 * copies the path, then publishes it as Registered, and the handler reads only Registered slots.
 * SignalsHeld blocks the same three signals in the calling thread, so no handler runs between
 * creating a file and registering it.
 */
#include "core/temporary_files.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace plinth::temporaries {

namespace {

constexpr std::size_t slots = 32;
// Filling marks a slot already claimed whose path is still being copied, so neither a second add
// nor the handler touches it.
enum SlotState : int { Free, Filling, Registered };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX]{};
};

// Zero bytes the program image holds already: every program would otherwise start by
// writing a zero into each of the table's 32 pages.
constinit std::array<Slot, slots> table{};

constexpr std::array<int, 3> cleanedSignals = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeAndRaise(int signal) {
    const int savedErrno = errno;
    // The acquire load pairs with the release store in add, so a Registered slot's path bytes are
    // complete when unlink reads them.
    for (Slot& slot : table)
        if (slot.state.load(std::memory_order_acquire) == Registered) ::unlink(slot.path);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // errno is put back because unlink or sigaction may change it under the interrupted code.
    errno = savedErrno;
    ::raise(signal); // delivered when the handler returns, with the default action
}

sigset_t cleanedSet() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : cleanedSignals)
        ::sigaddset(&set, signal);
    return set;
}

} // namespace

void installCleanupHandlers() {
    for (const int signal : cleanedSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction handler {};
        handler.sa_handler = removeAndRaise;
        // All three signals are blocked while the handler runs, so a second cleaned signal cannot
        // start another pass over the table halfway through the first.
        handler.sa_mask = cleanedSet();
        ::sigaction(signal, &handler, nullptr);
    }
}

int add(const std::string& path) {
    // The path and its terminating zero must fit in PATH_MAX bytes, so a path of exactly PATH_MAX
    // characters is refused.
    if (path.size() >= PATH_MAX) return -1;
    for (std::size_t i = 0; i < slots; ++i) {
        int expected = Free;
        if (!table[i].state.compare_exchange_strong(expected, Filling)) continue;
        std::memcpy(table[i].path, path.c_str(), path.size() + 1);
        table[i].state.store(Registered, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void release(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots)) return;
    // The path bytes stay as they are; only the Free state matters to add and to the handler.
    table[static_cast<std::size_t>(slot)].state.store(Free, std::memory_order_release);
}

SignalsHeld::SignalsHeld() {
    const sigset_t held = cleanedSet();
    ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

SignalsHeld::~SignalsHeld() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

} // namespace plinth::temporaries
