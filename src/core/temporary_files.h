// Temporary files that Ctrl+C, a SIGTERM or a closed terminal must not leave behind.
//
// A signal ends the process without running destructors, so a file half written beside its
// target would stay there. Such files are registered here while they have a name; the
// handlers that installCleanupHandlers sets unlink every registered path, put back the
// default action and raise the signal again, so the process still ends by that signal.
// The handler may run at any moment, so the table is fixed in size and each slot is claimed
// and released through an atomic flag: nothing it touches allocates or locks. This is the
// engine's only process-wide state; a signal handler can reach nothing else.
#pragma once

#include <csignal>
#include <string>

namespace plinth::temporaries {

// Handlers for SIGINT, SIGTERM and SIGHUP; a signal the process was started to ignore stays
// ignored (a job run in the background ignores Ctrl+C).
void installCleanupHandlers();

// Registers path for removal on those signals; returns its slot, or -1 when the table is full
// or the path too long (the file is then left to the caller alone).
int add(const std::string& path);

// Forgets the slot (the file was renamed or removed); -1 is ignored.
void release(int slot);

// Holds back the cleaned signals for its lifetime, so that making a named file and
// registering it (or renaming it and releasing its slot) happen as one step.
class SignalsHeld {
  public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

} // namespace plinth::temporaries
