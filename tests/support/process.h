// Runs a program as a child process, through an argument vector, with stdout and stderr
// collected in files of a private folder.
#pragma once

#include "support/tempdir.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

struct ProcessResult {
    int code = -1; // the exit code, -1 when the child did not exit normally
    std::string out;
    std::string err;
};

// The current environment with the given "NAME=value" entries in front of it.
inline std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env(extra);
    for (char** e = environ; *e != nullptr; ++e)
        env.emplace_back(*e);
    return env;
}

inline std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Starts args[0] with args; the child's stdout and stderr go to outFile and errFile.
// Returns the child's id, or -1.
inline pid_t startProcess(std::vector<std::string> args, const std::vector<std::string>& extraEnv,
                          const std::string& outFile, const std::string& errFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> env = environmentWith(extraEnv);
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline int exitCode(pid_t pid) {
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Runs args[0] with args to its end.
inline ProcessResult runProcess(const std::vector<std::string>& args,
                                const std::vector<std::string>& extraEnv = {}) {
    TempDir io;
    const pid_t pid = startProcess(args, extraEnv, io.file("out"), io.file("err"));
    ProcessResult result;
    result.code = exitCode(pid);
    result.out = fileText(io.file("out"));
    result.err = fileText(io.file("err"));
    return result;
}

} // namespace testsupport
