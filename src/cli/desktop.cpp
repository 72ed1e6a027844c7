/*
 * Decides from the arguments whether a run belongs to the desktop program, and if so replaces this
 * process with plinth-gui found beside the running executable.
 */
#include "cli/desktop.h"

#include "image/image.h"
#include "core/session.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace plinth::cli {

namespace {

constexpr const char* desktopName = "plinth-gui";

// An image SEKFORMAT takes (a corrupt one too: the desktop program says why it refuses it).
bool isImageFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) return false;
    // A throwaway Session, so probing an argument sets no state anywhere else.
    Session s;
    s.pcDirectory = absolute.parent_path().string();
    const FormatCheck check = SEKFORMAT(s, absolute.filename().string());
    return check == FormatCheck::Accepted || check == FormatCheck::Corrupt;
}

} // namespace

bool startsDesktop(int argc, char** argv) {
    if (argc <= 1) return true;
    if (argc > 2) return false;
    std::error_code ec;
    // The error_code keeps is_directory from throwing on a path it cannot examine.
    return std::filesystem::is_directory(argv[1], ec) || isImageFile(argv[1]);
}

std::string desktopProgram() {
    std::error_code ec;
    // The executable's own path comes from /proc/self/exe; when it cannot be read, the bare
    // program name is used.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return desktopName;
    return (self.parent_path() / desktopName).string();
}

int startDesktop(char** argv) {
    const std::string program = desktopProgram();
    // argv[0] becomes the program's path, and program lives until execv; execv returns only on
    // failure, leaving errno for the message.
    argv[0] = const_cast<char*>(program.c_str());
    execv(program.c_str(), argv);
    std::cerr << "plinth: cannot start the desktop program " << program << ": "
              << std::strerror(errno) << '\n';
    return 1;
}

} // namespace plinth::cli
