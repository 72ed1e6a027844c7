// The plinth executable as a whole process: commands run without Qt, everything else is
// handed to plinth-gui beside it, or refused with the usage.
#include "diskwriter/diskwriter.h"
#include "support/process.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <elf.h>
#include <filesystem>
#include <fstream>
#include <thread>

using testsupport::ProcessResult;
using testsupport::runProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

// PLINTH_EXECUTABLE and PLINTH_GUI_EXECUTABLE are string macros supplied at compile time that name
// the built programs.
const std::string plinthProgram = PLINTH_EXECUTABLE;
const std::string guiProgram = PLINTH_GUI_EXECUTABLE;

void writeText(const std::string& path, const std::string& text) {
    // The temporary stream writes the text unchanged in binary mode and is closed at the end of
    // the statement, before any program reads the file.
    std::ofstream(path, std::ios::binary) << text;
}

// Builds a single-density image with two files, writes it as name inside dir and returns that
// path.
std::string sampleImage(const TempDir& dir, const std::string& name) {
    diskwriter::Disk disk = diskwriter::Disk::singleDensity();
    disk.addFile("HELLO.COM", std::string("\xFF\xFF\x00\x30\x01\x30\xA9\x00", 8));
    disk.addFile("README.TXT", "Hello\x9B");
    diskwriter::writeFile(dir.file(name), disk.atr());
    return dir.file(name);
}

// True when the executable names a dynamic loader (PT_INTERP); a static one has none.
bool hasProgramInterpreter(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    for (int k = 0; file && k < header.e_phnum; ++k) {
        Elf64_Phdr segment{};
        file.seekg(static_cast<std::streamoff>(header.e_phoff + k * sizeof segment));
        file.read(reinterpret_cast<char*>(&segment), sizeof segment);
        if (file && segment.p_type == PT_INTERP) return true;
    }
    return false;
}

// Every shared object the dynamic loader opened during the run, dlopen()ed ones too.
std::string loadedObjects(const TempDir& dir, const std::vector<std::string>& args) {
    // With LD_DEBUG=files, glibc's loader writes to LD_DEBUG_OUTPUT plus ".PID", one file per
    // process. The logs are therefore collected by their "ld." prefix, and each is removed so the
    // next run's listing holds only its own objects.
    const std::string log = dir.file("ld");
    std::vector<std::string> argv{plinthProgram};
    argv.insert(argv.end(), args.begin(), args.end());
    runProcess(argv, {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + log});
    std::string listing;
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("ld.", 0) == 0) {
            listing += testsupport::fileText(e.path().string());
            fs::remove(e.path());
        }
    return listing;
}

// A command, its help and an unknown word each run as their own process, and none may map a Qt
// library.
TEST(Launch, ACommandLineRunMapsNoQtLibrary) {
    TempDir dir;
    const std::string image = sampleImage(dir, "disk.atr");
    const std::vector<std::vector<std::string>> runs{
        {"info", image},
        {"ls", image},
        {"dir", image},
        {"show", image, "HELLO.COM", "--as", "asm"},
        {"get", image, "README.TXT", "-o", dir.file("readme")},
        {"ls", "--help"},
        {"frobnicate"},
    };
    // The ELF check decides what a real listing looks like: libc.so for a dynamic build, nothing
    // for a static one. An empty listing from a dynamic build fails the test instead of passing
    // the Qt check by accident.
    const bool dynamic = hasProgramInterpreter(plinthProgram);
    for (const auto& args : runs) {
        const std::string listing = loadedObjects(dir, args);
        // The listing is real: a dynamic build (the sanitizer's) loads the C library through
        // it; a static one loads nothing at all.
        if (dynamic)
            EXPECT_NE(listing.find("libc.so"), std::string::npos) << args[0] << ": " << listing;
        else
            EXPECT_EQ(listing, "") << args[0];
        EXPECT_EQ(listing.find("libQt"), std::string::npos) << args[0] << ": " << listing;
    }
}

// A stand-in for plinth-gui beside a copy of plinth: it writes the arguments it got, one per
// line, and exits 7.
class FakeDesktop : public ::testing::Test {
  protected:
    FakeDesktop() {
        fs::copy_file(plinthProgram, bin.file("plinth"));
        writeText(bin.file("plinth-gui"),
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit 7\n");
        // The script is written as a plain file and needs execute permission before plinth can
        // start it.
        fs::permissions(bin.file("plinth-gui"), fs::perms::owner_all);
    }

    // args is taken by value so the copied plinth can be put in front of it.
    ProcessResult run(std::vector<std::string> args) {
        args.insert(args.begin(), bin.file("plinth"));
        return runProcess(args);
    }
    std::string desktopArguments() { return testsupport::fileText(bin.file("plinth-gui.args")); }

    TempDir bin;
    TempDir data;
};

TEST_F(FakeDesktop, NoArgumentADirectoryOrAnImageStartTheDesktopProgram) {
    fs::create_directory(data.file("my disks"));
    const std::string image = sampleImage(data, "game.atr");
    const std::string otherName = sampleImage(data, "game.img");
    const std::vector<std::vector<std::string>> cases{
        {}, {data.file("my disks")}, {image}, {otherName}, {"."}};
    for (const auto& args : cases) {
        // The args file is removed before each case, so a case cannot pass on the output of the
        // previous one.
        fs::remove(bin.file("plinth-gui.args"));
        const ProcessResult r = run(args);
        EXPECT_EQ(r.code, 7) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(desktopArguments(), args.empty() ? "\n" : args[0] + '\n');
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(FakeDesktop, UnknownWordsPrintTheUsage) {
    writeText(data.file("notes.txt"), "not an image\n");
    // Each case is refused with exit code 2, nothing on stdout, the usage at the start of stderr,
    // and no start of plinth-gui: an unknown word, a missing path, a file that is not an image,
    // two folders, a word before a folder, an option alone, an unknown flag.
    const std::vector<std::vector<std::string>> cases{
        {"frobnicate"},
        {data.file("nowhere")},
        {data.file("notes.txt")},
        {data.path(), data.path()},
        {"frobnicate", data.path()},
        {"--lang", "de"},
        {"-x"},
    };
    for (const auto& args : cases) {
        const ProcessResult r = run(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("Usage: plinth [DIR]", 0), 0u) << args[0] << ": " << r.err;
        EXPECT_FALSE(fs::exists(bin.file("plinth-gui.args"))) << args[0];
    }
}

TEST_F(FakeDesktop, AMissingDesktopProgramIsReported) {
    // Without plinth-gui beside it, plinth exits 1 and names the full path it tried to start.
    fs::remove(bin.file("plinth-gui"));
    const ProcessResult r = run({});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot start the desktop program " + bin.file("plinth-gui")),
              std::string::npos)
        << r.err;
}

// The real desktop program on the offscreen platform: it is running and has made its work
// file in HOME.
TEST(Launch, TheDesktopProgramStartsWithNoArgumentAndWithADirectory) {
    for (const bool withDirectory : {false, true}) {
        TempDir home;
        TempDir io;
        std::vector<std::string> args{plinthProgram};
        if (withDirectory) args.push_back(home.path());
        // HOME is a fresh folder, so .plinth.cfg appearing there comes from this run; the
        // offscreen platform lets Qt start without a display.
        const pid_t pid =
            testsupport::startProcess(args, {"HOME=" + home.path(), "QT_QPA_PLATFORM=offscreen"},
                                      io.file("out"), io.file("err"));
        ASSERT_GT(pid, 0);
        // The pid is that of plinth itself, so /proc/PID/exe turning into guiProgram shows that
        // plinth replaced its own image with the desktop program rather than starting a child.
        const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
        bool started = false;
        // Polls every 50 ms, up to 600 times (30 seconds), until both the work file and the new
        // image are seen.
        for (int tries = 0; tries < 600 && !started; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::error_code ec;
            started = fs::exists(home.file(".plinth.cfg")) &&
                      fs::read_symlink(exe, ec) == fs::path(guiProgram);
        }
        int status = 0;
        // With WNOHANG, waitpid returns 0 only while the child is still alive; the check is taken
        // before SIGTERM, which would end the child.
        const bool running = waitpid(pid, &status, WNOHANG) == 0;
        kill(pid, SIGTERM);
        // The blocking wait reaps the child after SIGTERM, so each loop pass ends with no process
        // left behind.
        waitpid(pid, &status, 0);
        EXPECT_TRUE(started) << testsupport::fileText(io.file("err"));
        EXPECT_TRUE(running) << testsupport::fileText(io.file("err"));
    }
}

} // namespace
