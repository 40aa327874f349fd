// Pixel <-> diagram-unit conversions and the picture scale of an element.

#include <gtest/gtest.h>

#include <cmath>

#include "canvas/Picture.h"
#include "model/DiagrElem.h"

namespace eg {
namespace {

// Checks the scaling between picture pixels and a diagram whose axes span 100000 units, and the
// rounding beneath it. Each table row runs as its own test and converts one input along X in a
// picture of the given width, then along Y in one of the same height. The other side stays at 10,
// so a conversion that took the wrong side would miss the expected value. Separate tests cover a
// null or empty picture and call the two rounding helpers directly.
struct AxisCase {
  const char* name;
  int size;   // picture width (and height)
  int input;  // pixel or diagram units
  int expected;
};
// Googletest finds this overload through the namespace of its argument and prints the row's name
// when a case fails.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class PixelToDiagramTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(PixelToDiagramTest, RoundsHalvesToEvenOnBothAxes) {
  const AxisCase& c = GetParam();
  TPicture wide(c.size, 10), tall(10, c.size);
  EXPECT_EQ(PixelToDiagram(wide, {c.input, 0}).X, c.expected);
  EXPECT_EQ(PixelToDiagram(tall, {0, c.input}).Y, c.expected);
}

// With 64 pixels, 1 * 100000 / 64 is 1562.5 and goes to the even 1562, while 3 gives 4687.5 and
// goes to 4688. The last row's product, 30000 * 100000, is beyond a 32-bit int although its result
// fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelToDiagramTest,
    ::testing::Values(AxisCase{"middle_of_500", 500, 250, 50000}, AxisCase{"last_pixel_of_500", 500, 499, 99800},
                      AxisCase{"left_edge", 500, 0, 0}, AxisCase{"right_edge", 500, 500, 100000},
                      AxisCase{"third_rounds_down", 3, 1, 33333}, AxisCase{"two_thirds_rounds_up", 3, 2, 66667},
                      AxisCase{"tie_to_even_down", 64, 1, 1562}, AxisCase{"tie_to_even_up", 64, 3, 4688},
                      AxisCase{"left_of_picture", 500, -1, -200},
                      AxisCase{"product_beyond_32_bits", 500, 30000, 6000000}),
    [](const auto& info) { return std::string(info.param.name); });

class DiagramToPixelTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(DiagramToPixelTest, ScalesExactlyAndRoundsHalvesToEven) {
  const AxisCase& c = GetParam();
  TPicture wide(c.size, 10), tall(10, c.size);
  EXPECT_EQ(DiagramToPixel(wide, {c.input, 0}).X, c.expected);
  EXPECT_EQ(DiagramToPixel(tall, {0, c.input}).Y, c.expected);
}

// With 2 pixels, 25000 units are 0.5 and give 0, and 75000 are 1.5 and give 2. The smallest int is
// written as a difference because 2147483648 is no int literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiagramToPixelTest,
    ::testing::Values(AxisCase{"middle_of_500", 500, 50000, 250},
                      // 50000 * 417 * 0.00001 is 208.5 exactly; a double product would give 209.
                      AxisCase{"exact_half_of_417", 417, 50000, 208}, AxisCase{"below_half_of_417", 417, 30000, 125},
                      AxisCase{"tie_down_to_even", 2, 25000, 0}, AxisCase{"tie_up_to_even", 2, 75000, 2},
                      AxisCase{"negative_tie", 2, -25000, 0}, AxisCase{"negative_tie_to_even", 2, -75000, -2},
                      AxisCase{"largest_coordinate", 500, 2147483647, 10737418},
                      AxisCase{"smallest_coordinate", 500, -2147483647 - 1, -10737418}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Conversions, WithoutPixelsGiveTheOrigin) {
  TPicture empty;
  EXPECT_EQ(PixelToDiagram(nullptr, {10, 10}), (TPoint{0, 0}));
  EXPECT_EQ(PixelToDiagram(empty, {10, 10}), (TPoint{0, 0}));
  EXPECT_EQ(DiagramToPixel(nullptr, {50000, 50000}), (TPoint{0, 0}));
  EXPECT_EQ(DiagramToPixel(empty, {50000, 50000}), (TPoint{0, 0}));
}

TEST(Conversions, RoundPixelClampsWhatIsNoInteger) {
  EXPECT_EQ(RoundPixel(2.5), 2);
  EXPECT_EQ(RoundPixel(3.5), 4);
  EXPECT_EQ(RoundPixel(-2.5), -2);
  EXPECT_EQ(RoundPixel(1e300), 2147483647);
  EXPECT_EQ(RoundPixel(-1e300), -2147483647 - 1);
  EXPECT_EQ(RoundPixel(INFINITY), 2147483647);
  EXPECT_EQ(RoundPixel(NAN), 0);
}

// The return value tells whether the rounded value fits: -2147483648.4 still rounds into the
// range, but 2147483647.5 is a tie that goes to 2147483648, one too many.
TEST(Conversions, RoundLongDoubleRefusesWhatDoesNotFit) {
  int v = 7;
  EXPECT_TRUE(RoundLongDoubleToInt(12345.5L, v));
  EXPECT_EQ(v, 12346);
  // Just below a half: rounding through double first would make it a tie.
  EXPECT_TRUE(RoundLongDoubleToInt(12345.5L - 1e-13L, v));
  EXPECT_EQ(v, 12345);
  EXPECT_TRUE(RoundLongDoubleToInt(-2147483648.4L, v));
  EXPECT_EQ(v, -2147483647 - 1);
  v = 7;
  EXPECT_FALSE(RoundLongDoubleToInt(2147483647.5L, v));
  EXPECT_FALSE(RoundLongDoubleToInt(static_cast<long double>(INFINITY), v));
  EXPECT_FALSE(RoundLongDoubleToInt(static_cast<long double>(NAN), v));
  // Still the 7 set before the three refused calls, so a refusal leaves the output alone.
  EXPECT_EQ(v, 7);
}

}  // namespace
}  // namespace eg
