/*
 * Holds three Atari BASIC listings as text and turns each one into a BasicSample. Each sample has
 * its name, the listing, and the bytes that basic_tokenizer::tokenize returns for it when given a
 * SAVE command naming the file on drive D.
 */
#include "samples/basic_samples.h"

namespace samples {

namespace {

using namespace std::string_view_literals;

// ATASCII graphics: $11 $12 $05 box corners and line, $10 club, $00 heart, $60 diamond,
// $7B spade, $14 ball; bytes with bit 7 set are inverse video.
constexpr std::string_view DEMO =
    "10 REM \x11\x12\x12\x12 SEKTORWERK DEMO \x12\x12\x12\x05\n"
    "20 REM \xD3\xC1\xCD\xD0\xCC\xC5 <1> \x7B\x60\x10\x00\n"
    "30 DIM NAME$(20),SCORE(5),T$(3)\n"
    "40 GRAPHICS 0:SETCOLOR 2,9,4\n"
    "50 PRINT \"HELLO FROM ATARI BASIC\"\n"
    "60 FOR I=1 TO 5:READ X:SCORE(I)=X:NEXT I\n"
    "70 DATA 10,25,3.5,1E+10,1.5E-4\n"
    "80 DATA \x00\x10\x60\x7B,\x14\x14,\x91\x92\x85\n"
    "90 NAME$=\"PLAYER\":PRINT NAME$;\" HAS \";SCORE(1)\n"
    "100 IF SCORE(2)>20 THEN 120\n"
    "110 PRINT \"LOW\"\n"
    "120 IF SCORE(3)<4 THEN PRINT \"SMALL <\":GOTO 140\n"
    "130 ? \"BIG\";\n"
    "140 ON INT(RND(0)*3)+1 GOTO 150,160,170\n"
    "150 PRINT \"ONE\":GOTO 180\n"
    "160 PRINT \"TWO\":GOTO 180\n"
    "170 PRINT \"THREE\"\n"
    "180 BIG=1234567890:SMALL=0.05:ZERO=0\n"
    "190 IF NAME$=\"PLAYER\" AND NOT BIG<0 THEN T$=\"\":REM DONE \x7B\n"
    "200 PRINT -BIG/2^3,SMALL*1E-3\n"
    "210 END\n"sv;

constexpr std::string_view PRIMES = "10 REM PRIMES UP TO 100\n"
                                    "20 DIM P(100)\n"
                                    "30 FOR I=2 TO 100\n"
                                    "40 IF P(I)=1 THEN 80\n"
                                    "50 PRINT I;\" \";\n"
                                    "60 IF I>10 THEN 80\n"
                                    "70 FOR J=I*I TO 100 STEP I:P(J)=1:NEXT J\n"
                                    "80 NEXT I\n"
                                    "90 PRINT :END\n"sv;

constexpr std::string_view RAINBOW =
    "10 REM RAINBOW\n"
    "20 GRAPHICS 7+16\n"
    "30 FOR C=0 TO 15:SETCOLOR 0,C,6:COLOR 1\n"
    "40 PLOT 0,C*5:DRAWTO 159,C*5\n"
    "50 SOUND 0,C*10,10,8:NEXT C\n"
    "60 SOUND 0,0,0,0\n"
    "70 A$=\"ATARI\":B$=A$(2,3):PRINT LEN(A$);CHR$(65);STR$(ASC(B$))\n"
    "80 IF STICK(0)<>15 THEN GOSUB 200\n"
    "90 POKE 710,PEEK(712):GOTO 80\n"
    "200 RETURN\n"sv;

BasicSample sample(std::string name, std::string_view text) {
    // name is read here before it is moved into the result below, so this call has to stay first.
    auto bytes = basic_tokenizer::tokenize(text, "SAVE \"D:" + name + "\"");
    return {std::move(name), std::string(text), std::move(bytes)};
}

} // namespace

std::vector<BasicSample> basicSamples() {
    // Each call tokenizes all three listings again and returns them in this order.
    return {sample("DEMO.BAS", DEMO), sample("PRIMES.BAS", PRIMES), sample("RAINBOW.BAS", RAINBOW)};
}

} // namespace samples
