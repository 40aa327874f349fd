// User values as the element dialogs read and show them: decimals, a comma or a point, the
// rounding to diagram units, the refusals, and the text shown back.

#include "DiagramFixture.h"
#include "model/UserInput.h"
#include "support/LanguageScope.h"

namespace eg::test {
namespace {

// Range is 64 bits wide, enough for the difference of two 32-bit limits, and may be zero or
// negative.
struct TDecimalsCase {
  const char* Name;
  std::int64_t Range;
  int Decimals;
};
// GoogleTest finds this overload through the namespace of the type, so it must stay beside
// TDecimalsCase. A failure then prints the case name, not raw bytes.
void PrintTo(const TDecimalsCase& c, std::ostream* os) { *os << c.Name; }

class UserDecimalsTest : public ::testing::TestWithParam<TDecimalsCase> {};

TEST_P(UserDecimalsTest, TheRangeDecidesTheDecimals) {
  EXPECT_EQ(UserDecimalsOfRange(GetParam().Range), GetParam().Decimals);
}

// The steps are pinned by 1 with three decimals, 7 and 10 with two, 40 and 100 with one, and 101
// with none. A negative range counts by its size, so -100 gives one decimal like 100. The lambda
// makes Name the last part of the test name, so names must be unique.
INSTANTIATE_TEST_SUITE_P(, UserDecimalsTest,
                         ::testing::Values(TDecimalsCase{"Percent", 100, 1}, TDecimalsCase{"Ten", 10, 2},
                                           TDecimalsCase{"Iron", 7, 2}, TDecimalsCase{"One", 1, 3},
                                           TDecimalsCase{"Forty", 40, 1}, TDecimalsCase{"Thousand", 1000, 0},
                                           TDecimalsCase{"JustOverAHundred", 101, 0}, TDecimalsCase{"Degrees", 2000, 0},
                                           TDecimalsCase{"Empty", 0, 0}, TDecimalsCase{"Reversed", -100, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Whole user units. A minimum may exceed its maximum; the axis then runs the other way.
struct TLimits {
  std::int32_t MinX = 0, MaxX = 100, MinT = 0, MaxT = 2000;
};

// The limits go in one by one, so the diagram passes through mixes of new and old ones. Reversed
// limits need setters that accept a minimum above the maximum.
void SetLimits(TDiagram& d, const TLimits& l) {
  d.SetMinX(l.MinX);
  d.SetMaxX(l.MaxX);
  d.SetMinT(l.MinT);
  d.SetMaxT(l.MaxT);
}

struct TReadCase {
  const char* Name;
  TLimits Limits;
  TUserAxis Axis;
  const char* Text;
  TUserValueCheck Check;
  // Refused cases carry 0 as a filler; the test does not compare it.
  std::int32_t Units;  // when inside
};
void PrintTo(const TReadCase& c, std::ostream* os) { *os << c.Name; }

class UserTextReadTest : public DiagramTest, public ::testing::WithParamInterface<TReadCase> {};

TEST_P(UserTextReadTest, TextGivesTheCheckAndTheNearestUnit) {
  const TReadCase& c = GetParam();
  TDiagram d("");
  SetLimits(d, c.Limits);
  // A start value that no accepted case expects, so a written result can be told from an untouched
  // one in both branches below.
  std::int32_t units = -7;
  EXPECT_EQ(UserTextToDiagram(d, c.Axis, QString::fromUtf8(c.Text), units), c.Check);
  if (c.Check == uvcInside)
    EXPECT_EQ(units, c.Units);
  else
    EXPECT_EQ(units, -7) << "a refused text leaves the units alone";
}

// Concentration 0 to 100 spans 100000 units, so 61.9 becomes 61900. Temperature 0 to 2000 gives 50
// units a degree, counted down from the maximum: 1500 becomes (2000 - 1500) * 50 = 25000.
constexpr TLimits Percent{};
constexpr TLimits Ten{0, 10, 0, 2000};
// The units count from 100 downwards: 61.9 lies 38.1 from the start, which is 38100.
constexpr TLimits Reversed{100, 0, 0, 2000};
constexpr TLimits Warm{0, 100, 500, 1500};

// Rounding needs every typed digit: 61,0005 is 61000.5 units and goes to the even 61000, 61,0015
// is 61001.5 and goes to 61002, but 61,000500000001 is just past the half and goes up to 61001. In
// 2147483647,5 the whole part still fits 32 bits, so the answer is uvcTooLarge; 2147483648 does
// not fit and gives uvcNotNumber.
INSTANTIATE_TEST_SUITE_P(, UserTextReadTest,
                         ::testing::Values(
                             // The lead-tin eutectic and cementite, with a comma and with a point.
                             TReadCase{"Comma", Percent, uaConcentration, "61,9", uvcInside, 61900},
                             TReadCase{"Point", Percent, uaConcentration, "61.9", uvcInside, 61900},
                             TReadCase{"Blanks", Percent, uaConcentration, " 61,9 ", uvcInside, 61900},
                             TReadCase{"TwoDecimalsOfTen", Ten, uaConcentration, "6,67", uvcInside, 66700},
                             TReadCase{"TwoDecimalsOfTenPoint", Ten, uaConcentration, "6.67", uvcInside, 66700},
                             // More decimals than shown: the nearest unit, halves to even.
                             TReadCase{"MoreDecimals", Percent, uaConcentration, "61,95", uvcInside, 61950},
                             TReadCase{"BelowHalfAUnit", Percent, uaConcentration, "61,9004", uvcInside, 61900},
                             TReadCase{"AboveHalfAUnit", Percent, uaConcentration, "61,9006", uvcInside, 61901},
                             TReadCase{"HalfToEvenDown", Percent, uaConcentration, "61,0005", uvcInside, 61000},
                             TReadCase{"HalfToEvenUp", Percent, uaConcentration, "61,0015", uvcInside, 61002},
                             TReadCase{"JustOverAHalf", Percent, uaConcentration, "61,000500000001", uvcInside, 61001},
                             TReadCase{"ManyZeros", Percent, uaConcentration, "61,900000000000000000", uvcInside,
                                       61900},
                             TReadCase{"ThirdOfTen", Ten, uaConcentration, "3,333333", uvcInside, 33333},
                             // Whole numbers as ever.
                             TReadCase{"Whole", Percent, uaConcentration, "50", uvcInside, 50000},
                             TReadCase{"Signed", Percent, uaConcentration, "+95", uvcInside, 95000},
                             TReadCase{"WholeWithZeroDecimal", Percent, uaConcentration, "100,0", uvcInside, 100000},
                             TReadCase{"Lowest", Percent, uaConcentration, "-0", uvcInside, 0},
                             // Temperatures run upwards.
                             TReadCase{"Temperature", Percent, uaTemperature, "1500", uvcInside, 25000},
                             TReadCase{"TemperatureDecimal", Percent, uaTemperature, "1500,5", uvcInside, 24975},
                             TReadCase{"TemperatureOfWarm", Warm, uaTemperature, "1250", uvcInside, 25000},
                             TReadCase{"TemperatureOfWarmDecimal", Warm, uaTemperature, "1250,25", uvcInside, 24975},
                             TReadCase{"ReversedLimits", Reversed, uaConcentration, "61,9", uvcInside, 38100},
                             // The limits, both ends included, and beyond them.
                             TReadCase{"JustTooLarge", Percent, uaConcentration, "100,01", uvcTooLarge, 0},
                             TReadCase{"TooLarge", Percent, uaConcentration, "101", uvcTooLarge, 0},
                             TReadCase{"JustTooSmall", Percent, uaConcentration, "-0,1", uvcTooSmall, 0},
                             TReadCase{"TooSmall", Percent, uaConcentration, "-1", uvcTooSmall, 0},
                             TReadCase{"TooWarm", Warm, uaTemperature, "1500,5", uvcTooLarge, 0},
                             TReadCase{"TooCold", Warm, uaTemperature, "499,99", uvcTooSmall, 0},
                             TReadCase{"ReversedTooLarge", Reversed, uaConcentration, "100,5", uvcTooLarge, 0},
                             TReadCase{"HugeTooLarge", Percent, uaConcentration, "2147483647,5", uvcTooLarge, 0},
                             // Not numbers.
                             TReadCase{"Letters", Percent, uaConcentration, "abc", uvcNotNumber, 0},
                             TReadCase{"TwoSeparators", Percent, uaConcentration, "1,2,3", uvcNotNumber, 0},
                             TReadCase{"CommaAndPoint", Percent, uaConcentration, "1,2.3", uvcNotNumber, 0},
                             TReadCase{"Empty", Percent, uaConcentration, "", uvcNotNumber, 0},
                             TReadCase{"OnlyBlanks", Percent, uaConcentration, "   ", uvcNotNumber, 0},
                             TReadCase{"TrailingLetter", Percent, uaConcentration, "12a", uvcNotNumber, 0},
                             TReadCase{"NoDecimals", Percent, uaConcentration, "12,", uvcNotNumber, 0},
                             TReadCase{"NoWholePart", Percent, uaConcentration, ",5", uvcNotNumber, 0},
                             TReadCase{"OnlySeparator", Percent, uaConcentration, ",", uvcNotNumber, 0},
                             TReadCase{"OnlySign", Percent, uaConcentration, "-", uvcNotNumber, 0},
                             TReadCase{"BlankInside", Percent, uaConcentration, "61 ,9", uvcNotNumber, 0},
                             TReadCase{"Exponent", Percent, uaConcentration, "1e1", uvcNotNumber, 0},
                             TReadCase{"TwoSigns", Percent, uaConcentration, "--1", uvcNotNumber, 0},
                             TReadCase{"BeyondInteger", Percent, uaConcentration, "2147483648", uvcNotNumber, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Whole input is stored exactly as UserToDiagram stores it, on both axes and odd ranges.
TEST_F(DiagramTest, WholeUserTextIsStoredAsUserToDiagramStoresIt) {
  // Some of these scales do not divide evenly: 0 to 7 is about 14285.7 units a step, so both
  // conversions have to round alike. The last limits reverse the temperature.
  for (const TLimits l : {Percent, TLimits{20, 60, -273, 10000}, TLimits{0, 6, 0, 7}, TLimits{0, 7, 100, 103},
                          TLimits{3, 10000, 1200, 100}}) {
    TDiagram d("");
    SetLimits(d, l);
    SCOPED_TRACE(testing::Message() << l.MinX << ".." << l.MaxX << ", " << l.MinT << ".." << l.MaxT);
    // Min and max let the loop climb for reversed limits too, such as 1200 and 100. A failed
    // ASSERT_EQ leaves just this lambda, which therefore must return nothing, and the caller goes
    // on.
    const auto check = [&](TUserAxis axis, std::int32_t lo, std::int32_t hi) {
      for (std::int32_t v = std::min(lo, hi); v <= std::max(lo, hi); ++v) {
        std::int32_t units = 0;
        ASSERT_EQ(UserTextToDiagram(d, axis, QString::number(v), units), uvcInside) << v;
        // One number serves as both coordinates. The one for the other axis may lie outside its
        // limits, as -273 does on 20 to 60, and is ignored.
        const TPoint expected = d.UserToDiagram(TPoint{v, v});
        ASSERT_EQ(units, axis == uaConcentration ? expected.X : expected.Y) << v;
      }
    };
    check(uaConcentration, l.MinX, l.MaxX);
    check(uaTemperature, l.MinT, l.MaxT);
  }
}

// Every value with the shown decimals comes back as typed.
TEST_F(DiagramTest, ValuesWithTheShownDecimalsComeBackAsTyped) {
  QLocale russian(QLocale::Russian);
  // Otherwise 2000 would be written with a group separator, and the typed text would no longer be
  // plain digits.
  russian.setNumberOptions(QLocale::OmitGroupSeparator);
  for (const TLimits l : {Percent, Ten, TLimits{20, 60, 0, 2000}, TLimits{0, 7, -10, 10}}) {
    TDiagram d("");
    SetLimits(d, l);
    for (const TUserAxis axis : {uaConcentration, uaTemperature}) {
      const int decimals = UserDecimals(d, axis);
      const std::int32_t lo = axis == uaConcentration ? l.MinX : l.MinT;
      const std::int32_t hi = axis == uaConcentration ? l.MaxX : l.MaxT;
      std::int64_t scale = 1;
      for (int i = 0; i < decimals; ++i) scale *= 10;
      // Counts whole steps of the last shown decimal, so no error adds up: with one decimal, scale
      // is 10 and n = 619 is typed as 61,9. The limits in this list must rise, as a reversed pair
      // would give an empty loop.
      for (std::int64_t n = lo * scale; n <= hi * scale; ++n) {
        const QString typed = russian.toString(static_cast<double>(n) / static_cast<double>(scale), 'f', decimals);
        std::int32_t units = 0;
        ASSERT_EQ(UserTextToDiagram(d, axis, typed, units), uvcInside) << typed.toStdString();
        QString expected = typed;
        // The shown text drops zeros after the separator, so the expected one does too: 6,70
        // becomes 6,7 and 62,0 becomes 62. Without a comma nothing is cut, or 100 would shrink to
        // 1.
        if (expected.contains(u',')) {
          while (expected.endsWith(u'0')) expected.chop(1);
          if (expected.endsWith(u',')) expected.chop(1);
        }
        if (expected == QStringLiteral("-0")) expected = QStringLiteral("0");
        // Holds because a shown step is far wider than a unit: on 0 to 7, 0,01 is about 142.86
        // units, is stored as 143, and 143 units are 0.01001, shown as 0,01.
        ASSERT_EQ(DiagramToUserText(d, axis, units, russian), expected) << typed.toStdString();
      }
    }
  }
}

struct TShowCase {
  const char* Name;
  TLimits Limits;
  TUserAxis Axis;
  std::int32_t Units;
  const char* Text;
};
void PrintTo(const TShowCase& c, std::ostream* os) { *os << c.Name; }

class UserTextShowTest : public DiagramTest, public ::testing::WithParamInterface<TShowCase> {};

TEST_P(UserTextShowTest, UnitsShowWithTheAxisDecimals) {
  const TShowCase& c = GetParam();
  TDiagram d("");
  SetLimits(d, c.Limits);
  // The locale keeps its default number options here, yet 1500 is expected without a group
  // separator, so leaving it out is up to DiagramToUserText.
  EXPECT_EQ(DiagramToUserText(d, c.Axis, c.Units, QLocale(QLocale::Russian)), QString::fromUtf8(c.Text));
}

// Puts zero in the middle of the temperature axis, at 5000 units a degree from 10 down: 77500 is
// 10 - 15.5 = -5.5, and 50000 is 0.
constexpr TLimits Around{0, 100, -10, 10};

// Halves go to the even last digit: 61950 is 61.95 and shows as 62, and 24975 is 1500.5 degrees
// and shows as 1500. A value past the edge is not clamped, so 100440 shows as 100,4.
INSTANTIATE_TEST_SUITE_P(, UserTextShowTest,
                         ::testing::Values(TShowCase{"OneDecimal", Percent, uaConcentration, 61900, "61,9"},
                                           TShowCase{"WholeWithoutZero", Percent, uaConcentration, 62000, "62"},
                                           TShowCase{"HalfToEven", Percent, uaConcentration, 61950, "62"},
                                           TShowCase{"Nearest", Percent, uaConcentration, 61940, "61,9"},
                                           TShowCase{"Edge", Percent, uaConcentration, 100000, "100"},
                                           TShowCase{"TwoDecimals", Ten, uaConcentration, 66700, "6,67"},
                                           TShowCase{"TwoDecimalsRounded", Ten, uaConcentration, 66666, "6,67"},
                                           TShowCase{"TrailingZero", Ten, uaConcentration, 67000, "6,7"},
                                           TShowCase{"NoDecimals", Percent, uaTemperature, 24975, "1500"},
                                           TShowCase{"Negative", Around, uaTemperature, 77500, "-5,5"},
                                           TShowCase{"NegativeBelowOne", Around, uaTemperature, 52500, "-0,5"},
                                           TShowCase{"NegativeWhole", Around, uaTemperature, 75000, "-5"},
                                           TShowCase{"Zero", Around, uaTemperature, 50000, "0"},
                                           TShowCase{"BeyondTheEdge", Percent, uaConcentration, 100440, "100,4"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DiagramTest, UserTextUsesTheLocalesSeparator) {
  TDiagram d("");
  EXPECT_EQ(DiagramToUserText(d, uaConcentration, 61900, QLocale::c()), QStringLiteral("61.9"));
  EXPECT_EQ(DiagramToUserText(d, uaConcentration, 61900, QLocale(QLocale::Russian)), QStringLiteral("61,9"));
}

// Shown values follow the interface language: the default locale's comma in Russian, a point
// in English whatever the machine's locale; what is shown reads back to the same unit.
TEST_F(DiagramTest, UserTextFollowsTheInterfaceLanguage) {
  // A default-constructed QLocale copies the current default. It is taken before the change,
  // because the default belongs to the whole process and would carry over to later tests.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Russian));
  TDiagram d("");
  EXPECT_EQ(DiagramToUserText(d, uaConcentration, 61900).toStdString(), "61,9");
  {
    // The default locale stays Russian inside this block, so the point can come just from the
    // language. The check after the block expects the comma again.
    TLanguageScope english(ELanguage::English);
    const QString shown = DiagramToUserText(d, uaConcentration, 61900);
    EXPECT_EQ(shown.toStdString(), "61.9");
    std::int32_t units = 0;
    EXPECT_EQ(UserTextToDiagram(d, uaConcentration, shown, units), uvcInside);
    EXPECT_EQ(units, 61900);
    EXPECT_EQ(UserTextToDiagram(d, uaConcentration, QStringLiteral("61,9"), units), uvcInside);
    EXPECT_EQ(units, 61900);
  }
  EXPECT_EQ(DiagramToUserText(d, uaConcentration, 61900).toStdString(), "61,9");
  // The checks above are EXPECT, not ASSERT, so a failed one still reaches this line. An ASSERT
  // would return early and leave the Russian default in place.
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace eg::test
