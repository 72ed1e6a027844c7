// Readable names for the cases of parameterized tests, so that a failure report and the
// list of tests say which case it is instead of printing the parameter's bytes.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

// The text as a test name: letters and digits kept, every run of other characters one '_',
// none at either end ("GAME    .BAS" gives "GAME_BAS", "1:" gives "1").
inline std::string caseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            if (gap && !name.empty()) name += '_';
            name += static_cast<char>(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? std::string("empty") : name;
}

} // namespace testsupport
