/*
 * Checks that proposedTextName turns a disk file name into one ending in .txt. Blanks are dropped,
 * including the padding inside a fixed-width name, and only the last extension is replaced. So "my
 * disk.v2.xfd" becomes "mydisk.v2.txt", and a name with no dot, "README      ", just gains ".txt".
 */
#include "support/case_name.h"
#include "views/save_name.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace plinth;

namespace {

class ProposedTextName : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(ProposedTextName, ReplacesTheExtension) {
    EXPECT_EQ(proposedTextName(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProposedTextName,
                         testing::Values(std::pair{"GAME    .BAS", "GAME.txt"},
                                         std::pair{"HELLO   .COM", "HELLO.txt"},
                                         std::pair{"A       .B  ", "A.txt"},
                                         std::pair{"README      ", "README.txt"},
                                         std::pair{"dos20.atr", "dos20.txt"},
                                         std::pair{"my disk.v2.xfd", "mydisk.v2.txt"}),
                         [](const auto& info) { return testsupport::caseName(info.param.first); });

} // namespace
