// The command line's files as a hostile user meets them: OUT that is a FIFO, a device or
// stdout; output to a full disk or a closed pipe; an IMAGE that is a FIFO, a folder or a
// device; a run killed while it writes. Each runs the plinth executable as a child process.
#include "diskwriter/diskwriter.h"
#include "support/process.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

using testsupport::fileText;
using testsupport::pointers;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

const std::string plinthProgram = PLINTH_EXECUTABLE;

const std::string placeholderOut = "OUT";

struct Child {
    Child(std::vector<std::string> arguments) : args(std::move(arguments)) {}

    std::vector<std::string> args; // after the program name; "OUT" stands for the output
    int out = -1;                  // the child's stdout
    int err = -1;                  // the child's stderr
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool ignoreSigpipe = false;
    std::vector<std::string> env; // "NAME=value" entries added to the environment
};

// fork and exec, so that the child can get a file size limit and ignored signals; only
// async-signal-safe calls run between the two.
pid_t start(const Child& c) {
    std::vector<std::string> args{plinthProgram};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::vector<std::string> env = testsupport::environmentWith(c.env);
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (c.out >= 0) dup2(c.out, 1);
    if (c.err >= 0) dup2(c.err, 2);
    if (c.fileSizeLimit != RLIM_INFINITY) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{c.fileSizeLimit, c.fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (c.ignoreSigpipe) signal(SIGPIPE, SIG_IGN);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
}

// The child's wait status; a child still running after 20 seconds is killed and reported
// as -1 (a run that blocks, on a FIFO say, must fail the test, not hang it).
int finish(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

int exitCodeOf(int status) {
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> withOut(std::vector<std::string> args, const std::string& out) {
    for (std::string& a : args)
        if (a == placeholderOut) a = out;
    return args;
}

bool makeNullDevice(const std::string& path) {
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

std::set<std::string> hiddenNamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().front() == '.') names.insert(e.path().filename());
    return names;
}

class Safety : public ::testing::Test {
  protected:
    Safety() {
        diskwriter::Disk disk = diskwriter::Disk::singleDensity();
        disk.addFile("README.TXT", "Hello\x9B");
        std::string picture(7680, '\0'), font(1024, '\0');
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<char>(i * 7);
        for (std::size_t i = 0; i < font.size(); ++i)
            font[i] = static_cast<char>(i * 13);
        disk.addFile("RINGS.PIC", picture);
        disk.addFile("TILES.FNT", font);
        diskwriter::writeFile(image, disk.atr());
        fs::create_directory(tmp);
    }

    // Runs to the end with stdout and stderr in files; the wait status.
    int run(Child c, std::string* out = nullptr, std::string* err = nullptr) {
        const int outFd =
            c.out >= 0 ? -1 : ::open(io.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(io.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (c.out < 0) c.out = outFd;
        c.err = errFd;
        c.env.push_back("TMPDIR=" + tmp);
        const int status = finish(start(c));
        if (outFd >= 0) close(outFd);
        close(errFd);
        if (out != nullptr) *out = fileText(io.file("out"));
        if (err != nullptr) *err = fileText(io.file("err"));
        return status;
    }

    TempDir dir;
    TempDir io;
    const std::string image = dir.file("disk.atr");
    const std::string tmp = dir.file("tmp");
};

// ---- -o OUT: a FIFO or a device is written into, never replaced; "-" is stdout ----

struct OutputCase {
    const char* name;
    std::vector<std::string> args; // IMAGE stands for the image
};

class OutputTargets : public Safety, public ::testing::WithParamInterface<OutputCase> {
  protected:
    std::vector<std::string> args(const std::string& out) {
        std::vector<std::string> a = withOut(GetParam().args, out);
        for (std::string& word : a)
            if (word == "IMAGE") word = image;
        return a;
    }

    // The bytes the command writes to a plain file (named .atr: a saved image takes its
    // layout from OUT's extension, and on stdout from IMAGE's).
    std::string reference() {
        const std::string path = dir.file("reference.atr");
        EXPECT_EQ(exitCodeOf(run({args(path)})), 0);
        return fileText(path);
    }
};

TEST_P(OutputTargets, AFifoIsWrittenIntoAndStaysAFifo) {
    const std::string expected = reference();
    const std::string fifo = dir.file("fifo.atr");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto reader = std::async(std::launch::async, [&] { return fileText(fifo); });
    std::string err;
    EXPECT_EQ(exitCodeOf(run({args(fifo)}, nullptr, &err)), 0) << err;
    const std::string got = reader.get();
    EXPECT_TRUE(got == expected) << got.size() << " bytes, not " << expected.size();
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(hiddenNamesIn(dir.path()), std::set<std::string>{});
}

TEST_P(OutputTargets, ADeviceIsWrittenIntoAndStaysADevice) {
    const std::string device = dir.file("null");
    if (!makeNullDevice(device)) GTEST_SKIP() << "no permission to make a device node";
    std::string err;
    EXPECT_EQ(exitCodeOf(run({args(device)}, nullptr, &err)), 0) << err;
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_EQ(hiddenNamesIn(dir.path()), std::set<std::string>{});
}

TEST_P(OutputTargets, DashIsStdout) {
    const std::string expected = reference();
    std::string out, err;
    EXPECT_EQ(exitCodeOf(run({args("-")}, &out, &err)), 0) << err;
    EXPECT_TRUE(out == expected) << out.size() << " bytes, not " << expected.size();
    EXPECT_FALSE(fs::exists(dir.file("-")));
}

// /dev/stdout is a link to the pipe the shell made: it is written into, as a FIFO is.
TEST_P(OutputTargets, DevStdoutOnAPipeIsWrittenInto) {
    const std::string expected = reference();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    auto reader = std::async(std::launch::async, [&] {
        std::string got;
        char chunk[4096];
        for (ssize_t n; (n = read(ends[0], chunk, sizeof chunk)) > 0;)
            got.append(chunk, static_cast<std::size_t>(n));
        return got;
    });
    Child c{args("/dev/stdout")};
    c.out = ends[1];
    std::string err;
    const int status = run(c, nullptr, &err);
    close(ends[1]);
    EXPECT_EQ(exitCodeOf(status), 0) << err;
    const std::string got = reader.get();
    close(ends[0]);
    // Without an extension in OUT a saved image is XFD: the ATR's 16-byte header is missing.
    // A picture's status line follows on stdout.
    const std::string written = expected.substr(GetParam().args[0] == "sector" ? 16 : 0);
    EXPECT_TRUE(got.compare(0, written.size(), written) == 0) << got.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OutputTargets,
    ::testing::Values(
        OutputCase{"Get", {"get", "IMAGE", "README.TXT", "-o", "OUT"}},
        OutputCase{"SectorSet", {"sector", "IMAGE", "1", "--set", "0=AA", "-o", "OUT"}},
        OutputCase{"Picture", {"picture", "IMAGE", "RINGS.PIC", "-o", "OUT"}},
        OutputCase{"Charset", {"charset", "IMAGE", "TILES.FNT", "--color", "-o", "OUT"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Safety, APictureOnStdoutPutsItsStatusLineOnStderr) {
    std::string out, err;
    EXPECT_EQ(exitCodeOf(run({{"picture", image, "RINGS.PIC", "-o", "-"}}, &out, &err)), 0);
    EXPECT_EQ(out.substr(1, 3), "PNG");
    EXPECT_NE(err.find("Graphics 8"), std::string::npos) << err;
}

// ---- output that does not arrive ----

struct StdoutCase {
    const char* name;
    std::vector<std::string> args; // each prints more than 4 KB to stdout
};

class StdoutFailures : public Safety, public ::testing::WithParamInterface<StdoutCase> {
  protected:
    std::vector<std::string> args() {
        std::vector<std::string> a = GetParam().args;
        for (std::string& word : a)
            if (word == "IMAGE") word = image;
        return a;
    }
};

TEST_P(StdoutFailures, AFullDiskIsAFailure) {
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0) GTEST_SKIP() << "no /dev/full";
    Child c{args()};
    c.out = full;
    std::string err;
    const int status = run(c, nullptr, &err);
    close(full);
    EXPECT_EQ(exitCodeOf(status), 1);
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
}

TEST_P(StdoutFailures, AFileSizeLimitIsAFailure) {
    Child c{args()};
    c.fileSizeLimit = 4096;
    std::string out, err;
    EXPECT_EQ(exitCodeOf(run(c, &out, &err)), 1);
    EXPECT_NE(err, "");
    EXPECT_LE(out.size(), 4096u);
}

// A reader that went away ends the run without a word about it: by SIGPIPE, or where SIGPIPE
// is ignored by exit code 1. (A picture's status line on stderr is no such word.)
TEST_P(StdoutFailures, AClosedPipeEndsQuietly) {
    for (const bool ignored : {false, true}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        close(ends[0]);
        Child c{args()};
        c.out = ends[1];
        c.ignoreSigpipe = ignored;
        std::string err;
        const int status = run(c, nullptr, &err);
        close(ends[1]);
        if (ignored)
            EXPECT_EQ(exitCodeOf(status), 1);
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
        EXPECT_EQ(err.find("cannot write"), std::string::npos) << err;
        EXPECT_EQ(err.find("Broken pipe"), std::string::npos) << err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, StdoutFailures,
    ::testing::Values(StdoutCase{"ShowHex", {"show", "IMAGE", "RINGS.PIC", "--as", "hex"}},
                      StdoutCase{"Get", {"get", "IMAGE", "RINGS.PIC"}},
                      StdoutCase{"GetDash", {"get", "IMAGE", "RINGS.PIC", "-o", "-"}},
                      StdoutCase{"SectorSetDash",
                                 {"sector", "IMAGE", "1", "--set", "0=AA", "-o", "-"}},
                      StdoutCase{"PictureDash", {"picture", "IMAGE", "RINGS.PIC", "-o", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- input that is not a regular file ----

struct InputCase {
    const char* name;
    std::vector<std::string> args; // INPUT stands for the file given
};

class NonRegularInput : public Safety, public ::testing::WithParamInterface<InputCase> {
  protected:
    void expectRefused(const std::string& input, const std::string& what) {
        std::vector<std::string> a = GetParam().args;
        for (std::string& word : a)
            if (word == "INPUT") word = input;
        std::string out, err;
        const int status = run({withOut(a, dir.file("out.png"))}, &out, &err);
        EXPECT_EQ(exitCodeOf(status), 1) << (status == -1 ? "blocked" : err);
        EXPECT_EQ(out, "");
        EXPECT_NE(err.find(input + ": " + what), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(dir.file("out.png")));
    }
};

TEST_P(NonRegularInput, AFifoIsRefusedAtOnce) {
    const std::string fifo = dir.file("image.atr");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    expectRefused(fifo, "a FIFO, not a regular file");
}

TEST_P(NonRegularInput, AFolderIsRefused) {
    fs::create_directory(dir.file("folder.atr"));
    expectRefused(dir.file("folder.atr"), "a folder, not a file");
}

TEST_P(NonRegularInput, ADeviceIsRefused) {
    expectRefused("/dev/zero", "a device, not a regular file");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NonRegularInput,
    ::testing::Values(InputCase{"Info", {"info", "INPUT"}}, InputCase{"Ls", {"ls", "INPUT"}},
                      InputCase{"Dir", {"dir", "INPUT", "--json"}},
                      InputCase{"Show", {"show", "INPUT", "README.TXT", "--as", "text"}},
                      InputCase{"ShowPcFile", {"show", "INPUT", "--as", "hex"}},
                      InputCase{"Get", {"get", "INPUT", "README.TXT"}},
                      InputCase{"SectorSet",
                                {"sector", "INPUT", "1", "--set", "0=AA", "-o", "OUT"}},
                      InputCase{"PicturePcFile", {"picture", "INPUT", "-o", "OUT"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a run killed while it saves ----

// A large image, so that a save takes long enough to be hit; the kill comes at several
// moments. Whenever it lands, OUT is either missing or complete, and no temporary file is
// left in OUT's folder; a signal that can be caught leaves none in TMPDIR either.
class KilledWhileSaving : public Safety, public ::testing::WithParamInterface<int> {};

TEST_P(KilledWhileSaving, LeavesNoTemporaryFileAndNoCutImage) {
    const std::string big = dir.file("big.atr");
    const diskwriter::Disk disk(65535, 256);
    const diskwriter::Bytes bytes = disk.atr();
    diskwriter::writeFile(big, bytes);
    const std::string folder = dir.file("saved");
    fs::create_directory(folder);
    const std::string out = folder + "/OUT.ATR";
    for (const int delay : {0, 1, 3, 6, 10, 20, 40, 80}) {
        fs::remove(out);
        Child c{{"sector", big, "1", "--set", "0=AA", "-o", out}};
        c.env.push_back("TMPDIR=" + tmp);
        const pid_t pid = start(c);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        kill(pid, GetParam());
        const int status = finish(pid);
        ASSERT_NE(status, -1);
        EXPECT_TRUE(fs::is_empty(folder) || fs::file_size(out) == bytes.size()) << delay;
        EXPECT_EQ(hiddenNamesIn(folder), std::set<std::string>{}) << delay;
        if (GetParam() != SIGKILL) {
            EXPECT_TRUE(fs::is_empty(tmp)) << delay;
        }
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), GetParam());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledWhileSaving, ::testing::Values(SIGINT, SIGTERM, SIGKILL),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
