/*
 * Checks the conversion between QString and one-byte Windows-1251 text, and the upper-casing,
 * comparison and trimming of such byte strings. Cyrillic literals are written as UTF-8 here, so
 * they pass through QString::fromUtf8 and ToWin1251 before a byte-string function sees them.
 * Upper-cased results come back through FromWin1251 to be compared as Unicode.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Win1251.h"

namespace eg {
namespace {

TEST(Win1251, RoundTripsEveryAssignedByte) {
  // The counter is an int: a char could not reach 256, so the loop would not end.
  for (int b = 1; b < 256; ++b) {
    if (b == 0x98) continue;  // unassigned in the code page
    const std::string one(1, static_cast<char>(b));
    bool ok = false;
    EXPECT_EQ(ToWin1251(FromWin1251(one), &ok), one) << b;
    EXPECT_TRUE(ok) << b;
  }
}

TEST(Win1251, RefusesWhatTheCodePageCannotHold) {
  // Starts as true, so the check below proves that the refusal wrote it.
  bool ok = true;
  EXPECT_EQ(ToWin1251(QString::fromUtf8("Fe α"), &ok), "");
  EXPECT_FALSE(ok);
  EXPECT_EQ(FirstNonWin1251Char(QString::fromUtf8("Fe α")), QString::fromUtf8("α"));
  EXPECT_TRUE(FitsWin1251(QString::fromUtf8("Жидкость Ёё №")));
}

struct UpperCase {
  const char* name;
  const char* utf8;
  const char* upperUtf8;
};

class Win1251Upper : public ::testing::TestWithParam<UpperCase> {};

TEST_P(Win1251Upper, FollowsTheRussianLocale) {
  const auto s = ToWin1251(QString::fromUtf8(GetParam().utf8));
  EXPECT_EQ(FromWin1251(AnsiUpperCase(s)), QString::fromUtf8(GetParam().upperUtf8));
}

// The micro sign must stay: its Unicode capital is a Greek letter the code page lacks.
INSTANTIATE_TEST_SUITE_P(Letters, Win1251Upper,
                         ::testing::Values(UpperCase{"Latin", "abc xyz", "ABC XYZ"},
                                           UpperCase{"Russian", "жидкость", "ЖИДКОСТЬ"},
                                           UpperCase{"RussianYo", "ёлка", "ЁЛКА"},
                                           UpperCase{"UkrainianBelarusian", "їієґў", "ЇІЄҐЎ"},
                                           UpperCase{"SerbianMacedonian", "ђѓљњќћџјѕ", "ЂЃЉЊЌЋЏЈЅ"},
                                           UpperCase{"DigitsAndSigns", "1+2 №µ", "1+2 №µ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Win1251, ComparesWithoutCaseAndTrims) {
  EXPECT_EQ(AnsiCompareText(ToWin1251(QString::fromUtf8("Альфа")), ToWin1251(QString::fromUtf8("АЛЬФА"))), 0);
  EXPECT_LT(AnsiCompareText("A", "B"), 0);
  EXPECT_GT(AnsiCompareText("ab", "a"), 0);
  // Control characters count as blanks too, here \x01 and \x1f.
  EXPECT_EQ(TrimBlanks(std::string("\t\x01 name \r\n")), "name");
  EXPECT_EQ(TrimBlanks(std::string(" \x1f ")), "");
}

// Ё stands apart from the alphabet in the code page, but a Russian list puts it after Е.
TEST(Win1251, SortsYoAfterYe) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // If Ё merely equalled Е, "Ёж" would sort before the longer "Ежи", and "ёлка" before "Ель"
  // because к precedes ь; both rows expect 1.
  const Case cases[] = {{"Ёлка", "Альфа", 1}, {"ёлка", "Ель", 1}, {"Ёлка", "Жидкость", -1},
                        {"ёлка", "ЁЛКА", 0},  {"Ёж", "Ежи", 1},   {"ZETA", "Ёлка", -1}};
  for (const Case& c : cases) {
    const int r = AnsiCompareText(ToWin1251(QString::fromUtf8(c.a)), ToWin1251(QString::fromUtf8(c.b)));
    // Only the sign of the result matters: r = 5 gives 1 - 0 = 1, and r = -5 gives 0 - 1 = -1.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace eg
