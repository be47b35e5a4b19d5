/*
 * Checks how publicMethods takes a name apart into letters and a number. Each table row goes
 * through getName and getNumber separately, so a failure shows which half broke. A separate test
 * covers a number too large for an int.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "com/utils/publicMethods.h"

using game::publicMethods;

struct NameCase {
    const char* name;
    const char* letters;
    int number;
};

std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << '"' << c.name << '"'; }

class NameFunctions : public ::testing::TestWithParam<NameCase> {};

// The expected letters lack the name's last character whatever it is, so "wings" gives "wing". A
// zero before the end stays: "dress105" gives "dress0" and 105, while "dress10" loses its final
// zero and gives "dress" and 10.
TEST_P(NameFunctions, SplitLettersAndNumber) {
    const auto& c = GetParam();
    EXPECT_EQ(publicMethods::getName(c.name), c.letters) << c.name;
    EXPECT_EQ(publicMethods::getNumber(c.name), c.number) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Examples, NameFunctions,
                         ::testing::Values(NameCase{"hair12", "hair", 12}, NameCase{"eyeA3", "eyeA", 3},
                                           NameCase{"dress10", "dress", 10}, NameCase{"dress105", "dress0", 105},
                                           NameCase{"wings", "wing", 0}, NameCase{"wings12", "wings", 12},
                                           NameCase{"cleanupBtn", "cleanupBt", 0}, NameCase{"pers2Btn", "persBt", 2},
                                           NameCase{"a1b2", "ab", 12}, NameCase{"sticker3", "sticker", 3},
                                           // edges: nothing to split, and a leading digit never counts
                                           NameCase{"", "", 0}, NameCase{"x", "", 0}, NameCase{"7", "", 0},
                                           NameCase{"7up", "u", 0}));

TEST(NameFunctionsOverflow, AnOverlongNumberWrapsToThirtyTwoBits) {
    // 4294967297 = 2^32 + 1
    EXPECT_EQ(publicMethods::getNumber("n4294967297"), 1);
}
