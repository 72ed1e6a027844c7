#include "basic_tokenizer/tokenizer.h"
#include "samples/basic_samples.h"
#include "views/basic/basic_listing.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

const samples::BasicSample& sample(const std::string& name) {
    static const std::vector<samples::BasicSample> all = samples::basicSamples();
    for (const auto& s : all)
        if (s.name == name) return s;
    throw std::out_of_range(name);
}

// The whole listing, graphics characters as display bytes: $11 shows as a blank, $12 as $06,
// $05 as $02, inverse "SAMPLE" as plain text, a typed "<" as itself.
// The REM after ":" in line 190 keeps its spade $7B unconverted.
TEST(BasicSamples, DemoListsAsAnAtariUserReadsIt) {
    const plinth::BasicListing listing = plinth::BASICLIST(sample("DEMO.BAS").bytes);
    const Lines expected = {
        "10 REM \x20\x06\x06\x06 SEKTORWERK DEMO \x06\x06\x06\x02",
        "20 REM SAMPLE <1> \x08`\x0C\x07",
        "30 DIM NAME$(20),SCORE(5),T$(3)",
        "40 GRAPHICS 0:SETCOLOR 2,9,4",
        "50 PRINT \"HELLO FROM ATARI BASIC\"",
        "60 FOR I=1 TO 5:READ X:SCORE(I)=X:NEXT I",
        "70 DATA 10,25,3.5,1E+10,1.5E-4",
        "80 DATA \x07\x0C`\x08,\x07\x07,\x20\x06\x02",
        "90 NAME$=\"PLAYER\":PRINT NAME$;\" HAS \";SCORE(1)",
        "100 IF SCORE(2)>20 THEN 120",
        "110 PRINT \"LOW\"",
        "120 IF SCORE(3)<4 THEN PRINT \"SMALL <\":GOTO 140",
        "130 ? \"BIG\";",
        "140 ON INT(RND(0)*3)+1GOTO 150,160,170",
        "150 PRINT \"ONE\":GOTO 180",
        "160 PRINT \"TWO\":GOTO 180",
        "170 PRINT \"THREE\"",
        "180 BIG=1234567890:SMALL=0.05:ZERO=0",
        "190 IF NAME$=\"PLAYER\" AND  NOT BIG<0 THEN T$=\"\":REM DONE {",
        "200 PRINT -BIG/2^3,SMALL*1E-3",
        "210 END ",
    };
    EXPECT_EQ(listing.lines, expected);
    EXPECT_EQ(listing.end, plinth::BasicEnd::EndLine);
}

// Programs of plain text list back as typed, but for the blank after a keyword that ends
// its statement.
TEST(BasicSamples, PlainProgramsListAsTyped) {
    for (const char* name : {"PRIMES.BAS", "RAINBOW.BAS"}) {
        const samples::BasicSample& program = sample(name);
        Lines typed;
        std::string_view text = program.text;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            typed.emplace_back(text.substr(0, end));
            text.remove_prefix(end + 1);
        }
        Lines listed = plinth::BASICLIST(program.bytes).lines;
        for (std::string& line : listed)
            if (line.back() == ' ') line.pop_back();
        EXPECT_EQ(listed, typed) << name;
    }
}

// Real programs use names longer than eight characters and "<" in their texts; both list
// exactly as typed.
TEST(BasicSamples, LongNamesAndLessThanListAsTyped) {
    const Lines typed = {
        "10 DIM FILENAME$(15),HIGHSCORE(3)",
        "20 FILENAME$=\"D:<NEW>\":HIGHSCORE(1)=0",
        "30 IF HIGHSCORE(1)<10 THEN PRINT \"A<B\";FILENAME$",
        "40 REM IF A<B",
    };
    std::string text;
    for (const std::string& line : typed)
        text += line + "\n";
    EXPECT_EQ(plinth::BASICLIST(basic_tokenizer::tokenize(text)).lines, typed);
}

} // namespace

namespace {

// A file cut short at any length lists a leading part of the full listing, nothing else.
TEST(BasicSamples, CutAtEveryLengthListsACompleteLinePrefix) {
    const auto& file = sample("DEMO.BAS").bytes;
    const Lines full = plinth::BASICLIST(file).lines;
    for (std::size_t size = 0; size < file.size(); ++size) {
        const plinth::BasicListing cut = plinth::BASICLIST(std::span(file).first(size));
        ASSERT_LE(cut.lines.size(), full.size());
        EXPECT_TRUE(std::equal(cut.lines.begin(), cut.lines.end(), full.begin())) << size;
        EXPECT_NE(cut.end, plinth::BasicEnd::UnknownStatement) << size;
    }
}

// Any single damaged byte: the listing still ends, with at most one line per six bytes.
TEST(BasicSamples, EverySingleByteDamageEnds) {
    const auto& original = sample("DEMO.BAS").bytes;
    for (std::size_t at = 0; at < original.size(); ++at) {
        for (std::uint8_t value : {0x00, 0x05, 0x16, 0x80, 0xFF}) {
            auto file = original;
            file[at] = value;
            EXPECT_LE(plinth::BASICLIST(file).lines.size(), file.size() / 6);
        }
    }
}

} // namespace
