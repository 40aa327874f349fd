// The table of the integer keys: the start's check names the key and the value of the first
// one that holds no integer, and the program's reads never fail and stay in range.

#include <gtest/gtest.h>

#include <QFile>
#include <climits>
#include <string>

#include "settings/IniEx.h"
#include "settings/IniKeys.h"
#include "support/LanguageScope.h"
#include "support/TempDir.h"

namespace eg {
namespace {

// Each test works on an EG.INI in its own temporary folder. The file does not exist until Store
// writes it, so a read before that has only the key's default to give.
class IniKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    testing_only::SetIniFileName(dir_.file(QStringLiteral("EG.INI")));
  }
  // The file name is shared state outside the fixture, so it is cleared here; otherwise the next
  // test in the process would start with a path into this test's folder.
  void TearDown() override { testing_only::SetIniFileName(QString()); }

  // Takes text rather than an int so that a test can plant a value that is no number. An ASSERT
  // that fails here leaves only Store: the calling test is marked as failed but runs on.
  void Store(const TIniIntKey& key, const QString& value) {
    TIniSectionGuard guard;
    SetIniSection(QLatin1String(key.Section));
    ASSERT_TRUE(WriteIniString(QLatin1String(key.Key), value));
  }

  test::TempDir dir_;
};

// Each pass goes through the whole cycle for one key: with no file the check passes, with bad text
// it throws and names that key, and the ordinary read still answers with the default.
TEST_F(IniKeysTest, EveryKeyIsCheckedAndNamedWithItsValue) {
  for (const TIniIntKey* key : IniIntKeys()) {
    SCOPED_TRACE(key->Key);
    EXPECT_NO_THROW(CheckIniSettings());
    // The message below quotes only «abc»: the text from the semicolon on is taken as a comment,
    // and the space before it goes too.
    Store(*key, QStringLiteral("abc ; was 3"));
    // A section that no key uses, so the comparisons below notice a check or a read that leaves
    // its own section selected.
    SetIniSection(QStringLiteral("Elsewhere"));
    try {
      CheckIniSettings();
      // Records the failure without throwing, so the handler below does not catch it and the loop
      // goes on.
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("ключ %1 в разделе [%2] хранит «abc», а не целое число")
                                                 .arg(QLatin1String(key->Key), QLatin1String(key->Section)));
    }
    EXPECT_EQ(IniSection(), QStringLiteral("Elsewhere"));
    // The program's own reads take the default.
    EXPECT_EQ(ReadIniSetting(*key), key->Default);
    EXPECT_EQ(IniSection(), QStringLiteral("Elsewhere"));
    // The check names the first bad key it meets, so a value left over from this pass would be
    // reported in place of the next key's.
    ASSERT_TRUE(QFile::remove(dir_.file(QStringLiteral("EG.INI"))));
  }
}

// The start shows the text in a message box: in the interface language; the key, its section
// and the stored text are data.
TEST_F(IniKeysTest, TheBadValueIsNamedInEnglish) {
  TLanguageScope english(ELanguage::English);
  const TIniIntKey& key = ini::MarkerSize;
  // The stored text holds a placeholder of its own. If the message were filled in by chained arg
  // calls, the %1 in the value could be replaced in turn; the three-argument arg used for the
  // expected text substitutes in one pass and leaves it alone.
  Store(key, QStringLiteral("%1 «big»"));
  try {
    CheckIniSettings();
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              QStringLiteral("the key %1 in section [%2] holds “%3”, not an integer")
                  .arg(QLatin1String(key.Key), QLatin1String(key.Section), QStringLiteral("%1 «big»")));
  }
}

// Nothing is stored here, so every read must fall back to the default, and that default must
// itself lie within Min and Max.
TEST_F(IniKeysTest, TheDefaultsAreThoseOfTheReaders) {
  for (const TIniIntKey* key : IniIntKeys()) {
    EXPECT_EQ(ReadIniSetting(*key), key->Default) << key->Key;
    EXPECT_GE(key->Default, key->Min) << key->Key;
    EXPECT_LE(key->Default, key->Max) << key->Key;
  }
  // The loop compares the table only with itself, so it would still pass after a default was
  // changed; these literals pin the values.
  EXPECT_EQ(ini::ActiveColor.Default, 255);
  EXPECT_EQ(ini::ConvexityCoolingCurveColor.Default, 0xFF0000);
  EXPECT_EQ(ini::CanvasFontSize.Default, 8);
  // The plateaus keep the equal widths of every segment unless asked.
  EXPECT_EQ(ini::CCPlateausByLeverRule.Default, 0);
}

// Stored is the number written to the file and Used is what the reader must return for it. Key is
// a reference, so it has to name an object that outlives the case, as the ini keys do.
struct TRangeCase {
  const char* Name;
  const TIniIntKey& Key;
  int Stored;
  int Used;
};
void PrintTo(const TRangeCase& c, std::ostream* os) { *os << c.Name; }

// Adds only the parameter interface, because IniKeysTest already brings in ::testing::Test;
// TestWithParam would add a second copy of that base.
class IniKeyRangeTest : public IniKeysTest, public ::testing::WithParamInterface<TRangeCase> {};

TEST_P(IniKeyRangeTest, AStoredValueIsUsedWithinItsRange) {
  Store(GetParam().Key, QString::number(GetParam().Stored));
  EXPECT_EQ(ReadIniSetting(GetParam().Key), GetParam().Used);
}

// A number outside the range moves to the nearest bound and does not fall back to the default:
// CanvasFontSize has the default 8, yet a huge value gives 1638 and INT_MIN gives 1. The sums such
// as 256 + 6 catch narrowing before the range check: cut to a byte, 262 would pass as a valid 6,
// while the right answer is 10.
INSTANTIATE_TEST_SUITE_P(Values, IniKeyRangeTest,
                         ::testing::Values(
                             // Colours are any bit pattern; a negative int is the same 32 bits.
                             TRangeCase{"ColourAsStored", ini::MarkerColor, 0x123456, 0x123456},
                             TRangeCase{"NegativeColour", ini::ActiveColor, -1, -1},
                             TRangeCase{"SizeInRange", ini::MarkerSize, 7, 7},
                             TRangeCase{"SizeBeyondAByte", ini::MarkerSize, 256 + 6, 10},
                             TRangeCase{"ThickZero", ini::LineThick, 0, 1},
                             TRangeCase{"PointSizeBeyondAWord", ini::PointVisibleSize, 65536 + 7, 10},
                             TRangeCase{"StepNegative", ini::InterpolationStepInPixels, INT_MIN, 1},
                             TRangeCase{"StepInRange", ini::InterpolationStepInPixels, 32, 32},
                             TRangeCase{"PercentsHuge", ini::PointSizeInPercents, INT_MAX, 15},
                             TRangeCase{"UndoDepthBeyondAWord", ini::ElementsUndoMaxCount, 65536 + 3, 256},
                             TRangeCase{"UndoDepthSmall", ini::ElementsUndoMaxCount, 3, 3},
                             TRangeCase{"SegmentsAboveThePage", ini::QuantityOfCCSegments, 40, 40},
                             TRangeCase{"SegmentsHuge", ini::QuantityOfCCSegments, 2000000000, 50},
                             // The font's pixel height overflowed an int from 1 610 612 736 points on.
                             TRangeCase{"FontSizeInRange", ini::CanvasFontSize, 72, 72},
                             TRangeCase{"FontSizeThatOverflowed", ini::CanvasFontSize, 1610612736, 1638},
                             TRangeCase{"FontSizeNegative", ini::CanvasFontSize, INT_MIN, 1},
                             TRangeCase{"FontStyleBitsAsStored", ini::CanvasFontStyle, 0x7FFFFFF1, 0x7FFFFFF1},
                             TRangeCase{"CharsetBeyondAByte", ini::CanvasFontCharset, 1000, 255},
                             TRangeCase{"LeverRuleOn", ini::CCPlateausByLeverRule, 1, 1},
                             TRangeCase{"LeverRuleAnyOtherTrue", ini::CCPlateausByLeverRule, 7, 1},
                             TRangeCase{"LeverRuleNegative", ini::CCPlateausByLeverRule, -1, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace eg
