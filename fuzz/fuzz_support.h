// Shared by the fuzz targets: a private directory for the file-based targets' files (the
// image, the work file, saved images), made once per fuzzing process, and the check of a
// promise.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzing {

// In memory where the system offers it: every run writes and flushes whole images.
inline std::filesystem::path scratchRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (scratchRoot() / "plinth-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A broken promise of the code under test: stop as a crash does, so the fuzzer keeps the input.
inline void require(bool holds) {
    if (!holds) std::abort();
}

} // namespace fuzzing
