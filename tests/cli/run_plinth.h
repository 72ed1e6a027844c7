// Runs `plinth args...` in-process with stdout and stderr captured.
#pragma once

#include "cli/cli.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct PlinthResult {
    int code;
    std::string out;
    std::string err;
};

// args is taken by value, so the char pointers in argv point into this copy's strings and stay
// valid for the whole call; "plinth" is put in as argv[0].
inline PlinthResult runPlinth(std::vector<std::string> args) {
    args.insert(args.begin(), "plinth");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    std::ostringstream out, err;
    // Swapping rdbuf captures only what goes through std::cout and std::cerr; both old buffers are
    // put back after run returns.
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int code = plinth::cli::run(static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {code, out.str(), err.str()};
}

} // namespace testsupport
