// Replacing a file: what the target is decides how it is written, a failure or a kill never
// leaves a cut target or a temporary file; and opening input that is not a regular file.
#include "core/regular_file.h"
#include "core/replacing_file.h"
#include "core/temporary_files.h"
#include "image/image.h"
#include "support/read_file.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using plinth::FileKind;
using plinth::ReplacingFile;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;
using Target = ReplacingFile::Target;
using Refusal = ReplacingFile::Refusal;

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Returns a view of the string's bytes without copying them, so it must not outlive text; the
// literals passed in live until the end of the full expression.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Writes the text and commits it in one step, returning commit's status. Target::Any allows every
// kind of target.
int save(const std::string& target, const std::string& text, Target kind = Target::Any) {
    ReplacingFile file(target, kind);
    file.write(bytesOf(text));
    return file.commit();
}

// Lists every name in a folder, so a leftover temporary file shows up as an extra name.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// Uses lstat so a symbolic link reports its own mode, not its target's. A missing path leaves st
// zeroed, so the result is 0.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode;
}

// A character device like /dev/null made in the test's folder; false where the process may
// not make device nodes (not root, or a container without the capability).
bool makeNullDevice(const std::string& path) {
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

class ReplacingFileTest : public ::testing::Test {
  protected:
    // Fixes the umask at 022 so a new file's expected mode of 0644 does not depend on the
    // environment. The old mask is restored in the destructor.
    ReplacingFileTest() : oldMask_(umask(022)) {}
    ~ReplacingFileTest() override { umask(oldMask_); }

    TempDir dir;
    // Declared after dir, so dir already exists when this initializer calls dir.file.
    const std::string target = dir.file("out.bin");

  private:
    mode_t oldMask_;
};

TEST_F(ReplacingFileTest, ANewFileGetsTheUsualModeAndNothingElseIsLeft) {
    EXPECT_EQ(save(target, "new"), plinth::io::Ok);
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(modeOf(target) & 07777, 0644u);
    // Only out.bin remains: no temporary file is left beside it.
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out.bin"});
}

TEST_F(ReplacingFileTest, AReplacedFileKeepsItsMode) {
    writeText(target, "old contents, longer");
    // An existing file's mode of 0640 must survive the rewrite, not be replaced by the 0644 a new
    // file gets.
    chmod(target.c_str(), 0640);
    EXPECT_EQ(save(target, "new"), plinth::io::Ok);
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(modeOf(target) & 07777, 0640u);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out.bin"});
}

TEST_F(ReplacingFileTest, ALinkIsFollowedAndSurvives) {
    TempDir elsewhere;
    const std::string real = elsewhere.file("real.cfg");
    writeText(real, "old");
    chmod(real.c_str(), 0600);
    fs::create_symlink(real, target);
    EXPECT_EQ(save(target, "new"), plinth::io::Ok);
    // The name stays a link and the data goes to the file it points to, with the file's mode kept
    // and no temporary left in that file's folder.
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(readFile(real), "new");
    EXPECT_EQ(modeOf(real) & 07777, 0600u);
    EXPECT_EQ(namesIn(elsewhere.path()), std::set<std::string>{"real.cfg"});
}

TEST_F(ReplacingFileTest, AFifoIsWrittenIntoNotReplaced) {
    ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
    // A reader must open the FIFO at the same time, or opening it for writing would block;
    // std::async runs it on its own thread.
    auto reader = std::async(std::launch::async, [&] { return readFile(target); });
    EXPECT_EQ(save(target, "through the pipe"), plinth::io::Ok);
    EXPECT_EQ(reader.get(), "through the pipe");
    // The name is still a FIFO afterwards, so it was written through, not replaced by a regular
    // file.
    EXPECT_TRUE(S_ISFIFO(modeOf(target)));
}

TEST_F(ReplacingFileTest, ADeviceIsWrittenIntoNotReplaced) {
    const std::string device = dir.file("null");
    if (!makeNullDevice(device)) GTEST_SKIP() << "no permission to make a device node";
    EXPECT_EQ(save(device, "gone"), plinth::io::Ok);
    EXPECT_TRUE(S_ISCHR(modeOf(device)));
    // The device node is still a character device and no other name appears beside it.
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"null"});
}

TEST_F(ReplacingFileTest, AFileDroppedOrCutShortLeavesTheTargetAsItWas) {
    writeText(target, "old");
    {
        // Destroyed without commit, so the target must keep "old".
        ReplacingFile dropped(target);
        dropped.write(bytesOf("never committed"));
    }
    EXPECT_EQ(readFile(target), "old");

    // A file system with room for 4 KB only: the write fails with EFBIG.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Ignoring SIGXFSZ makes a write over the limit fail with EFBIG instead of ending the test
    // process.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // 4096 bytes is less than the 10000 written below, so the commit must fail partway through.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    ReplacingFile full(target);
    full.write(bytesOf(std::string(10000, 'x')));
    const int status = full.commit();
    // Restores the limit and the handler before checking, so later tests run with normal settings.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);
    // EFBIG is reported as DiskFull. The old contents and the single name show that the partial
    // data never replaced the target.
    EXPECT_EQ(status, plinth::io::DiskFull);
    EXPECT_EQ(full.error(), EFBIG);
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"out.bin"});
}

struct KindCase {
    const char* name;
    Target kind;
    // Says which entry, if any, is made under the target name before the file is opened.
    const char* existing; // "file", "link", "fifo" or "" for none
    Refusal refusal;
};

class TargetKinds : public ReplacingFileTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TargetKinds, OnlyWhatTheKindAllowsIsWritten) {
    const KindCase& c = GetParam();
    TempDir elsewhere;
    const std::string outside = elsewhere.file("outside");
    writeText(outside, "outside");
    const std::string existing = c.existing;
    if (existing == "file") writeText(target, "old");
    if (existing == "link") fs::create_symlink(outside, target);
    if (existing == "fifo") mkfifo(target.c_str(), 0600);
    // Where nothing exists, modeOf gives 0, so a refused write must still leave no file.
    const mode_t before = modeOf(target);

    ReplacingFile file(target, c.kind);
    file.write(bytesOf("new"));
    const int status = file.commit();
    EXPECT_EQ(file.refusal(), c.refusal);
    // The file outside must stay unchanged in every case, including those where the target is a
    // link to it.
    EXPECT_EQ(readFile(outside), "outside");
    if (c.refusal == Refusal::None) {
        EXPECT_EQ(status, plinth::io::Ok);
        EXPECT_EQ(readFile(target), "new");
        EXPECT_TRUE(S_ISREG(modeOf(target)));
    } else {
        EXPECT_NE(status, plinth::io::Ok);
        EXPECT_EQ(modeOf(target), before) << "the name keeps what it was";
    }
    // Exactly one name remains, unless nothing existed and the write was refused, in which case
    // the folder stays empty.
    EXPECT_EQ(namesIn(dir.path()).size(), existing.empty() && c.refusal != Refusal::None ? 0u : 1u);
}

// NewFile refuses any existing name, even a link; RegularFile accepts a regular file and refuses a
// link or a FIFO as NotRegular.
INSTANTIATE_TEST_SUITE_P(
    ReplacingFileTest, TargetKinds,
    ::testing::Values(
        KindCase{"NewFileOnAFreeName", Target::NewFile, "", Refusal::None},
        KindCase{"NewFileOnAFile", Target::NewFile, "file", Refusal::Exists},
        KindCase{"NewFileOnALink", Target::NewFile, "link", Refusal::Exists},
        KindCase{"RegularFileOnAFile", Target::RegularFile, "file", Refusal::None},
        KindCase{"RegularFileOnALink", Target::RegularFile, "link", Refusal::NotRegular},
        KindCase{"RegularFileOnAFifo", Target::RegularFile, "fifo", Refusal::NotRegular}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplacingFileDescriptor, WritesIntoAnOpenDescriptorAndReportsAClosedPipe) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    {
        // Built on an open descriptor, the file is written straight into the pipe. The descriptor
        // is left open for the second half of the test.
        ReplacingFile out(ends[1]);
        out.write(bytesOf("piped"));
        EXPECT_EQ(out.commit(), plinth::io::Ok);
    }
    char got[8] = {};
    // The pipe holds exactly the 5 bytes of "piped", with nothing added.
    EXPECT_EQ(read(ends[0], got, sizeof got), 5);
    EXPECT_EQ(std::string(got), "piped");
    // With the read end closed, the next write has no reader. SIGPIPE is ignored below so that
    // write fails with EPIPE and does not end the process.
    close(ends[0]);

    const auto oldHandler = signal(SIGPIPE, SIG_IGN);
    ReplacingFile broken(ends[1]);
    broken.write(bytesOf("nobody reads"));
    EXPECT_NE(broken.commit(), plinth::io::Ok);
    EXPECT_EQ(broken.error(), EPIPE);
    signal(SIGPIPE, oldHandler);
    close(ends[1]);
}

// Runs body in a child process that tells the parent through a pipe when it is ready and
// then waits to be killed with signal; returns the child's wait status.
template <typename Body> int killedWhileWaiting(int signal, Body body) {
    int ready[2];
    // Returns -1 if the pipe cannot be made, the same value the caller gets when the child never
    // reports ready.
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        // The cleanup handlers are installed before body runs, so anything body registers is
        // covered when the signal comes.
        plinth::temporaries::installCleanupHandlers();
        body();
        const char byte = 1;
        // If the child cannot report ready, it exits with status 3 and the parent reads no byte.
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        for (;;)
            pause();
    }
    close(ready[1]);
    char byte = 0;
    // Waiting for the byte means the signal is sent only after body has finished its work.
    const bool childReady = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    // A status of -1 means the child never got ready, so the WIFSIGNALED checks fail instead of
    // judging an early kill.
    return childReady ? status : -1;
}

class CaughtSignal : public ::testing::TestWithParam<int> {};
class AnyKill : public ::testing::TestWithParam<int> {};

TEST_P(CaughtSignal, ARegisteredTemporaryFileIsRemovedAndTheSignalStillEnds) {
    TempDir dir;
    const std::string named = dir.file(".out.bin.AbC123");
    const int status = killedWhileWaiting(GetParam(), [&] {
        writeText(named, "half");
        plinth::temporaries::add(named);
    });
    // The child must die of the same signal, so the handler removes the file and then still lets
    // the signal end the process.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam());
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_P(AnyKill, AnUnnamedTemporaryFileLeavesNothing) {
    TempDir dir;
    // Probes for O_TMPFILE support; where the file system lacks it, the test is skipped.
    const int probe = open(dir.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) GTEST_SKIP() << "this file system has no unnamed files";
    close(probe);
    const std::string target = dir.file("image.atr");
    writeText(target, "old");
    const int status = killedWhileWaiting(GetParam(), [&] {
        auto* file = new ReplacingFile(target); // never destroyed: the signal ends the child
        file->write(bytesOf(std::string(100000, 'x')));
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    // SIGKILL cannot be caught, so nothing is left in that case only if no named temporary was
    // ever made. The target must keep "old".
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"image.atr"});
    EXPECT_EQ(readFile(target), "old");
}

std::string signalName(const ::testing::TestParamInfo<int>& info) {
    // glibc's sigabbrev_np gives the name without its SIG prefix, such as "INT", which becomes the
    // test's suffix.
    return sigabbrev_np(info.param);
}

INSTANTIATE_TEST_SUITE_P(Signals, CaughtSignal, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         signalName);
// SIGHUP is checked for the named temporary, while SIGKILL is checked only for the unnamed file,
// since no handler can run for it.
INSTANTIATE_TEST_SUITE_P(Signals, AnyKill, ::testing::Values(SIGINT, SIGTERM, SIGKILL), signalName);

struct InputCase {
    const char* name;
    FileKind kind;
};

class OpenRegularFile : public ::testing::TestWithParam<InputCase> {};

// Each kind is answered at once: a FIFO without a writer must not block.
TEST_P(OpenRegularFile, OpensOnlyARegularFile) {
    TempDir dir;
    const std::string path = dir.file("input");
    switch (GetParam().kind) {
    // A link to a regular file counts as Regular and is followed, so reading it gives the 4 bytes
    // of "data".
    case FileKind::Regular:
        writeText(dir.file("real"), "data");
        fs::create_symlink(dir.file("real"), path);
        break;
    case FileKind::Directory:
        fs::create_directory(path);
        break;
    case FileKind::Fifo:
        mkfifo(path.c_str(), 0600);
        break;
    case FileKind::Device:
        if (!makeNullDevice(path)) GTEST_SKIP() << "no permission to make a device node";
        break;
    // Missing creates nothing, so opening fails with ENOENT. The other kinds that are not opened
    // report error 0.
    default:
        break;
    }
    const plinth::OpenedFile file = plinth::openRegularFile(path);
    EXPECT_EQ(file.kind, GetParam().kind);
    EXPECT_EQ(file.opened(), GetParam().kind == FileKind::Regular);
    EXPECT_EQ(file.error, GetParam().kind == FileKind::Missing ? ENOENT : 0);
    if (!file.opened()) return;
    char bytes[8] = {};
    EXPECT_EQ(read(file.fd, bytes, sizeof bytes), 4);
    close(file.fd);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpenRegularFile,
                         ::testing::Values(InputCase{"LinkToAFile", FileKind::Regular},
                                           InputCase{"Folder", FileKind::Directory},
                                           InputCase{"Fifo", FileKind::Fifo},
                                           InputCase{"Device", FileKind::Device},
                                           InputCase{"Missing", FileKind::Missing}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
