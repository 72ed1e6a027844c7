// The disassembler checked against an independent assembler: every documented opcode is
// disassembled, the text assembled again with ca65/ld65 (package cc65), and the bytes must
// come back unchanged. Skipped where cc65 is not installed.
#include "core/text.h"
#include "support/tempdir.h"
#include "views/disassembler.h"
#include "views/opcodes.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

using namespace plinth;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t ORIGIN = 0x2000;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (std::filesystem::exists(std::filesystem::path(dir) / program)) return true;
    }
    return false;
}

int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every documented opcode with operand bytes whose high byte is not zero, so that ca65
// keeps absolute modes absolute. $9C and $9E are left out: ca65 encodes STY abs,X and
// STX abs,Y (which the NMOS 6502 does not have) differently or not at all.
Bytes documentedInstructions() {
    Bytes code;
    std::uint8_t operand = 0x11;
    for (const Opcode& row : OPCODES) {
        if (row.CODE == 0x9C || row.CODE == 0x9E) continue;
        code.push_back(row.CODE);
        const int length = instructionLength(row.TYP);
        if (length >= 2) code.push_back(operand += 0x25);
        if (length == 3) code.push_back(0x12);
    }
    return code;
}

std::string assemblerSource(const Bytes& code) {
    std::string source = ".setcpu \"6502\"\n.segment \"CODE\"\n.org $" + DEZTOHEX(ORIGIN, 4) + "\n";
    std::int32_t ix = 0;
    std::uint16_t ba = ORIGIN;
    std::int32_t ln = static_cast<std::int32_t>(code.size());
    while (ln > 0)
        source += "    " + ASMZEILE(code, ix, ba, ln).substr(26) + "\n";
    return source;
}

TEST(Ca65RoundTrip, EveryDocumentedOpcodeAssemblesBackToItsBytes) {
    if (!onPath("ca65") || !onPath("ld65")) GTEST_SKIP() << "cc65 is not installed";
    testsupport::TempDir dir;
    const Bytes code = documentedInstructions();
    std::ofstream(dir.file("code.s")) << assemblerSource(code);
    std::ofstream(dir.file("link.cfg")) << "MEMORY { RAM: start = $" + DEZTOHEX(ORIGIN, 4) +
                                               ", size = $4000, file = %O; }\n"
                                               "SEGMENTS { CODE: load = RAM, type = rw; }\n";
    ASSERT_EQ(run({"ca65", "-o", dir.file("code.o"), dir.file("code.s")}), 0);
    ASSERT_EQ(
        run({"ld65", "-C", dir.file("link.cfg"), "-o", dir.file("code.bin"), dir.file("code.o")}),
        0);
    std::ifstream in(dir.file("code.bin"), std::ios::binary);
    const Bytes assembled{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(assembled, code);
}

} // namespace
