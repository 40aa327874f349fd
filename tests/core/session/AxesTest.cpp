// The diagram's axes and the pointer's readout: ticks against the limits, labels that never
// crowd, positions through the model's conversions, and the status bar's text in two locales.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "canvas/Picture.h"
#include "model/DiagrElem.h"
#include "model/Diagram.h"
#include "session/Axes.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "text/Win1251.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace eg::test {
namespace {

const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// A fixed font: 7 pixels a character, lines of 12, so the steps below hold on every machine.
class TFixedMetrics : public TAxisLabelMetrics {
 public:
  int Width(const QString& text) const override { return 7 * static_cast<int>(text.size()); }
  int Height() const override { return 12; }
};

// A diagram with settings from a file that does not exist.
class AxesTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_only::SetIniFileName(dir.file(QStringLiteral("none.INI"))); }
  void TearDown() override {
    diagram.reset();
    testing_only::SetIniFileName(QString());
  }
  TDiagram& MakeDiagram(int minX, int maxX, int minT, int maxT, const QString& right = QStringLiteral("Sn")) {
    diagram = std::make_unique<TDiagram>("Axes");
    diagram->SetMinX(minX);
    diagram->SetMaxX(maxX);
    diagram->SetMinT(minT);
    diagram->SetMaxT(maxT);
    diagram->SetLeftSubstance(ToWin1251(QStringLiteral("Pb")));
    diagram->SetRightSubstance(ToWin1251(right));
    return *diagram;
  }

  TempDir dir;
  RecordingPresenter boxes;
  std::unique_ptr<TDiagram> diagram;
};

bool IsRoundStep(double step) {
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  return std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9;
}

// Labels centred on their ticks along the axis keep at least the gap between them.
void ExpectNoCrowding(const TAxis& axis, const TAxisLabelMetrics& metrics) {
  std::vector<TAxisTick> ticks = axis.Ticks;
  std::sort(ticks.begin(), ticks.end(), [](const TAxisTick& a, const TAxisTick& b) { return a.Pixel < b.Pixel; });
  const auto extent = [&](const QString& s) {
    return axis.Kind == akConcentration ? metrics.Width(s) : metrics.Height();
  };
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    const int e1 = extent(ticks[i - 1].Label), e2 = extent(ticks[i].Label);
    const int end1 = ticks[i - 1].Pixel - e1 / 2 + e1;
    const int start2 = ticks[i].Pixel - e2 / 2;
    EXPECT_GE(start2 - end1, AxisLabelGap(metrics))
        << ticks[i - 1].Label.toStdString() << " and " << ticks[i].Label.toStdString();
  }
}

// Every tick inside the range, neighbours a round step apart, none of the step's multiples
// left out, labels that read back as their values with the step's decimals and no "-0", and
// positions inside the axis falling in picture order as the values rise (temperature) or
// rising with them (concentration).
void ExpectTicksOfRange(const TAxis& axis, double lo, double hi, int length, const QLocale& locale) {
  const double a = std::min(lo, hi), b = std::max(lo, hi);
  ASSERT_FALSE(axis.Ticks.empty());
  EXPECT_TRUE(IsRoundStep(axis.Step)) << axis.Step;
  const double eps = axis.Step * 1e-9;
  for (std::size_t i = 0; i < axis.Ticks.size(); ++i) {
    const TAxisTick& t = axis.Ticks[i];
    EXPECT_GE(t.Value, a);
    EXPECT_LE(t.Value, b);
    EXPECT_NEAR(t.Value / axis.Step, std::round(t.Value / axis.Step), 1e-9) << t.Value;
    EXPECT_GE(t.Pixel, 0);
    EXPECT_LE(t.Pixel, length);
    bool ok = false;
    EXPECT_NEAR(locale.toDouble(t.Label, &ok), t.Value, eps) << t.Label.toStdString();
    EXPECT_TRUE(ok) << t.Label.toStdString();
    const qsizetype point = t.Label.indexOf(locale.decimalPoint());
    EXPECT_EQ(point < 0 ? 0 : t.Label.size() - point - 1, axis.Decimals) << t.Label.toStdString();
    if (t.Value == 0) {
      EXPECT_FALSE(t.Label.startsWith(locale.negativeSign())) << t.Label.toStdString();
    }
    if (i > 0) {
      const TAxisTick& p = axis.Ticks[i - 1];
      EXPECT_NEAR(t.Value - p.Value, axis.Step, eps);
      const bool rising = (hi > lo) == (axis.Kind == akConcentration);
      EXPECT_EQ(t.Pixel > p.Pixel, rising) << p.Value << " at " << p.Pixel << ", " << t.Value << " at " << t.Pixel;
    }
  }
  if (axis.Ticks.size() > 1) {
    EXPECT_LT(axis.Ticks.front().Value - axis.Step, a - eps);
    EXPECT_GT(axis.Ticks.back().Value + axis.Step, b + eps);
  }
}

struct TTickCase {
  const char* Name;
  TAxisKind Kind;
  bool Diagram;  // the diagram's limits, or the scale under them (ranges integers cannot hold)
  double Lo, Hi;
  int Length;  // pixels along the axis; the picture's other side is 300
  // With the fixed font: the finest round step whose labels fit, worked out by hand.
  double Step;
  int Decimals;
  double First, Last;
};

class AxisTicks : public AxesTest, public ::testing::WithParamInterface<TTickCase> {};

TEST_P(AxisTicks, RoundStepsInsideTheRangeThatNeverCrowd) {
  const TTickCase& c = GetParam();
  const bool across = c.Kind == akConcentration;
  const TPicture picture(across ? c.Length : 300, across ? 300 : c.Length);
  const TFixedMetrics fixed;
  const auto axisWith = [&](const TAxisLabelMetrics& metrics) {
    if (!c.Diagram) return ScaleAxis(c.Kind, c.Lo, c.Hi, picture, metrics, kRussian);
    if (across) {
      MakeDiagram(static_cast<int>(c.Lo), static_cast<int>(c.Hi), 0, 2000);
      return ConcentrationAxis(*diagram, picture, metrics, kRussian);
    }
    MakeDiagram(0, 100, static_cast<int>(c.Lo), static_cast<int>(c.Hi));
    return TemperatureAxis(*diagram, picture, metrics, kRussian);
  };

  const TAxis axis = axisWith(fixed);
  ExpectTicksOfRange(axis, c.Lo, c.Hi, c.Length, kRussian);
  ExpectNoCrowding(axis, fixed);
  EXPECT_DOUBLE_EQ(axis.Step, c.Step);
  EXPECT_EQ(axis.Decimals, c.Decimals);
  ASSERT_FALSE(axis.Ticks.empty());
  EXPECT_DOUBLE_EQ(axis.Ticks.front().Value, c.First);
  EXPECT_DOUBLE_EQ(axis.Ticks.back().Value, c.Last);

  // Each whole value sits where the model puts it: user value -> diagram units -> pixel.
  if (c.Diagram) {
    for (const TAxisTick& t : axis.Ticks) {
      if (t.Value != std::floor(t.Value)) continue;
      const int v = static_cast<int>(t.Value);
      const TPoint d = diagram->UserToDiagram(across ? TPoint{v, 0} : TPoint{static_cast<int>(c.Lo), v});
      const TPoint p = DiagramToPixel(picture, d);
      EXPECT_EQ(t.Pixel, across ? p.X : p.Y) << t.Value;
    }
  }

  // The window's own font obeys the same rules.
  const QFont font;
  const TFontLabelMetrics real{QFontMetrics(font)};
  ASSERT_GT(real.Width(QStringLiteral("100")), 0);
  const TAxis shown = axisWith(real);
  ExpectTicksOfRange(shown, c.Lo, c.Hi, c.Length, kRussian);
  ExpectNoCrowding(shown, real);
}

INSTANTIATE_TEST_SUITE_P(Axes, AxisTicks,
                         ::testing::Values(
                             // 0..100 %: the default picture's width, a narrow and a wide one.
                             TTickCase{"Percent", akConcentration, true, 0, 100, 377, 10, 0, 0, 100},
                             TTickCase{"PercentNarrow", akConcentration, true, 0, 100, 120, 20, 0, 0, 100},
                             TTickCase{"PercentWide", akConcentration, true, 0, 100, 1800, 2, 0, 0, 100},
                             // Two labels of "0" and "100" only just fit; then one tick where not even two do.
                             TTickCase{"PercentTiny", akConcentration, true, 0, 100, 30, 100, 0, 0, 100},
                             TTickCase{"PercentOneLabel", akConcentration, true, 0, 100, 5, 200, 0, 0, 0},
                             // Limits other than 0..100: the real range.
                             TTickCase{"Part", akConcentration, true, 20, 60, 377, 5, 0, 20, 60},
                             TTickCase{"PartNarrow", akConcentration, true, 20, 60, 120, 10, 0, 20, 60},
                             // Up to cementite, 6,67 % C: integer limits hold 0..7; the scale takes 0..6,67 itself,
                             // its last tick short of the end.
                             TTickCase{"IronCarbonLimits", akConcentration, true, 0, 7, 600, 0.5, 1, 0, 7},
                             TTickCase{"IronCarbon", akConcentration, false, 0, 6.67, 377, 0.5, 1, 0, 6.5},
                             TTickCase{"IronCarbonNarrow", akConcentration, false, 0, 6.67, 120, 1, 0, 0, 6},
                             // The widest limits: "9800" and "10000" 36 pixels apart need 37.
                             TTickCase{"Widest", akConcentration, true, 0, 10000, 1800, 500, 0, 0, 10000},
                             // A step that outgrows the range between its multiples keeps one tick of the step before.
                             TTickCase{"NoMultipleOfTheNextStep", akConcentration, false, 2, 4, 10, 2, 0, 4, 4},
                             // Temperatures, the label's height along the axis.
                             TTickCase{"Celsius", akTemperature, true, 100, 1500, 417, 100, 0, 100, 1500},
                             TTickCase{"CelsiusShort", akTemperature, true, 100, 1500, 120, 500, 0, 500, 1500},
                             TTickCase{"CelsiusTall", akTemperature, true, 100, 1500, 1000, 50, 0, 100, 1500},
                             TTickCase{"CelsiusDefault", akTemperature, true, 0, 2000, 417, 100, 0, 0, 2000},
                             TTickCase{"BelowZero", akTemperature, true, -273, 27, 417, 20, 0, -260, 20}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A picture with more pixels than its widget (a high-density screen), measured in its own
// pixels, keeps the ticks the widget's size would have, at the same places on the widget.
TEST_F(AxesTest, AFinerPictureKeepsTheTicksOfItsWidget) {
  struct {
    const char* name;
    TAxisKind kind;
    double lo, hi;
    int length;
    bool crowdsUnscaled;  // whether the widget's own measure would pick a finer step
  } const cases[] = {
      {"0..100 %", akConcentration, 0, 100, 377, true},
      {"20..60 %", akConcentration, 20, 60, 377, true},
      {"0..6,67 %", akConcentration, 0, 6.67, 377, false},
      {"100..1500 °C", akTemperature, 100, 1500, 417, true},
  };
  const TFixedMetrics inWidget;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool across = c.kind == akConcentration;
    const TPicture widget(across ? c.length : 300, across ? 300 : c.length);
    const TPicture fine(across ? 2 * c.length : 600, across ? 600 : 2 * c.length);
    const TScaledLabelMetrics inPicture(inWidget, 2.0);
    const TAxis shown = ScaleAxis(c.kind, c.lo, c.hi, widget, inWidget, kRussian);
    const TAxis drawn = ScaleAxis(c.kind, c.lo, c.hi, fine, inPicture, kRussian);
    EXPECT_DOUBLE_EQ(drawn.Step, shown.Step);
    ASSERT_EQ(drawn.Ticks.size(), shown.Ticks.size());
    for (std::size_t i = 0; i < shown.Ticks.size(); ++i) {
      EXPECT_EQ(drawn.Ticks[i].Label, shown.Ticks[i].Label);
      EXPECT_NEAR(drawn.Ticks[i].Pixel / 2.0, shown.Ticks[i].Pixel, 1.0) << shown.Ticks[i].Label.toStdString();
    }
    // Measured in the widget's pixels, the finer picture would crowd the widget with more
    // ticks.
    if (c.crowdsUnscaled) {
      EXPECT_LT(ScaleAxis(c.kind, c.lo, c.hi, fine, inWidget, kRussian).Step, shown.Step);
    }
  }
  EXPECT_EQ(TScaledLabelMetrics(inWidget, 1.5).Width(QStringLiteral("100")), 32);  // 21 * 1,5 rounded up
  EXPECT_EQ(TScaledLabelMetrics(inWidget, 1.0).Height(), 12);
}

TEST_F(AxesTest, LabelsUseTheLocalesDecimalSeparator) {
  const TPicture picture(377, 300);
  const TFixedMetrics metrics;
  const TAxis ru = ScaleAxis(akConcentration, 0, 6.67, picture, metrics, kRussian);
  const TAxis en = ScaleAxis(akConcentration, 0, 6.67, picture, metrics, kEnglish);
  ASSERT_GE(ru.Ticks.size(), 2u);
  EXPECT_EQ(ru.Ticks[1].Label, QStringLiteral("0,5"));
  EXPECT_EQ(en.Ticks[1].Label, QStringLiteral("0.5"));
  ExpectTicksOfRange(en, 0, 6.67, 377, kEnglish);
}

TEST_F(AxesTest, EndsTitlesAndDegenerateLimits) {
  const TPicture picture(377, 417);
  const TFixedMetrics metrics;
  MakeDiagram(20, 60, 100, 1500, QStringLiteral("Олово"));
  const TAxis x = ConcentrationAxis(*diagram, picture, metrics, kRussian);
  EXPECT_EQ(x.LeftName, QStringLiteral("Pb"));
  EXPECT_EQ(x.RightName, QStringLiteral("Олово"));
  EXPECT_EQ(x.Title, QStringLiteral("Олово, %"));
  const TAxis t = TemperatureAxis(*diagram, picture, metrics, kRussian);
  EXPECT_EQ(t.Title, QStringLiteral("T, °C"));
  EXPECT_TRUE(t.LeftName.isEmpty());
  // The widest label is the room the temperature labels need.
  EXPECT_EQ(t.MaxLabelWidth, metrics.Width(QStringLiteral("1500")));

  // A file may hold equal limits: no ticks. Reversed ones: the range between them, placed as
  // the model places it (MinX at the left).
  MakeDiagram(50, 50, 100, 100);
  EXPECT_TRUE(ConcentrationAxis(*diagram, picture, metrics, kRussian).Ticks.empty());
  EXPECT_TRUE(TemperatureAxis(*diagram, picture, metrics, kRussian).Ticks.empty());
  MakeDiagram(60, 20, 0, 2000);
  const TAxis reversed = ConcentrationAxis(*diagram, picture, metrics, kRussian);
  ExpectTicksOfRange(reversed, 60, 20, 377, kRussian);
  ExpectNoCrowding(reversed, metrics);
  for (const TAxisTick& tick : reversed.Ticks) {
    EXPECT_EQ(tick.Pixel, DiagramToPixel(picture, diagram->UserToDiagram({static_cast<int>(tick.Value), 0})).X);
  }
}

struct TReadoutCase {
  const char* Name;
  bool Russian;
  int MinX, MaxX, MinT, MaxT;
  const char* Right;  // UTF-8
  int Width, Height;
  TPoint Pixel;
  const char* Text;  // UTF-8
};

class Readout : public AxesTest, public ::testing::WithParamInterface<TReadoutCase> {};

TEST_P(Readout, TextForThePointer) {
  const TReadoutCase& c = GetParam();
  MakeDiagram(c.MinX, c.MaxX, c.MinT, c.MaxT, QString::fromUtf8(c.Right));
  const TPicture picture(c.Width, c.Height);
  EXPECT_EQ(PointerReadout(*diagram, picture, c.Pixel, c.Russian ? kRussian : kEnglish), QString::fromUtf8(c.Text));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, Readout,
    ::testing::Values(
        // A pixel is 0,2 % wide (a decimal) and 1 °C high (none).
        TReadoutCase{"Russian", true, 0, 100, 0, 400, "Sn", 500, 400, {200, 250}, "X = 40,0 % Sn   T = 150 °C"},
        TReadoutCase{"English", false, 0, 100, 0, 400, "Sn", 500, 400, {200, 250}, "X = 40.0 % Sn   T = 150 °C"},
        // The default teaching picture; four digits without a group separator.
        TReadoutCase{
            "DefaultPicture", true, 0, 100, 0, 2000, "Sn", 377, 417, {150, 200}, "X = 39,8 % Sn   T = 1041 °C"},
        TReadoutCase{
            "DefaultPictureEnglish", false, 0, 100, 0, 2000, "Sn", 377, 417, {150, 200}, "X = 39.8 % Sn   T = 1041 °C"},
        // A pixel 1,25 % wide: no decimal.
        TReadoutCase{"CoarsePixel", true, 0, 100, 0, 400, "Sn", 80, 400, {33, 0}, "X = 41 % Sn   T = 400 °C"},
        // 400,5 and 401,5 tenths: halves to even, as the model rounds.
        TReadoutCase{"HalfToEvenDown", true, 0, 100, 0, 400, "Sn", 2000, 400, {801, 0}, "X = 40,0 % Sn   T = 400 °C"},
        TReadoutCase{"HalfToEvenUp", true, 0, 100, 0, 400, "Sn", 2000, 400, {803, 0}, "X = 40,2 % Sn   T = 400 °C"},
        // Below zero with a decimal, and zero without a minus.
        TReadoutCase{"Zero", true, 0, 100, -100, 100, "Sn", 500, 400, {0, 200}, "X = 0,0 % Sn   T = 0,0 °C"},
        TReadoutCase{"BelowZero", true, 0, 100, -100, 100, "Sn", 500, 400, {0, 201}, "X = 0,0 % Sn   T = -0,5 °C"},
        TReadoutCase{
            "BelowZeroEnglish", false, 0, 100, -100, 100, "Sn", 500, 400, {0, 201}, "X = 0.0 % Sn   T = -0.5 °C"},
        // Limits other than 0..100, the right edge; beyond the picture reads its edge.
        TReadoutCase{"PartRightEdge", true, 20, 60, 100, 1500, "Sn", 377, 417, {377, 0}, "X = 60,0 % Sn   T = 1500 °C"},
        TReadoutCase{
            "BeyondThePicture", true, 20, 60, 100, 1500, "Sn", 377, 417, {-5, 420}, "X = 20,0 % Sn   T = 100 °C"},
        TReadoutCase{
            "CyrillicSubstance", true, 0, 100, 0, 400, "Олово", 500, 400, {200, 250}, "X = 40,0 % Олово   T = 150 °C"},
        TReadoutCase{"NoSubstance", true, 0, 100, 0, 400, "", 500, 400, {200, 250}, "X = 40,0 %   T = 150 °C"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TConcentrationCase {
  const char* Name;
  bool Russian;
  int MinX, MaxX;
  const char* Right;  // UTF-8
  int X;              // diagram units
  const char* Text;   // UTF-8
};

class Concentration : public AxesTest, public ::testing::WithParamInterface<TConcentrationCase> {};

TEST_P(Concentration, OneDecimalOfTheRightSubstance) {
  const TConcentrationCase& c = GetParam();
  MakeDiagram(c.MinX, c.MaxX, 0, 400, QString::fromUtf8(c.Right));
  EXPECT_EQ(ConcentrationText(*diagram, c.X, c.Russian ? kRussian : kEnglish), QString::fromUtf8(c.Text));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, Concentration,
    ::testing::Values(TConcentrationCase{"Russian", true, 0, 100, "Sn", 11684, "11,7 % Sn"},
                      TConcentrationCase{"English", false, 0, 100, "Sn", 11684, "11.7 % Sn"},
                      // A whole number keeps its decimal.
                      TConcentrationCase{"Whole", true, 0, 100, "Sn", 90000, "90,0 % Sn"},
                      // 116,5 and 117,5 tenths: halves to even, as the model rounds.
                      TConcentrationCase{"HalfToEvenDown", true, 0, 100, "Sn", 11650, "11,6 % Sn"},
                      TConcentrationCase{"HalfToEvenUp", true, 0, 100, "Sn", 11750, "11,8 % Sn"},
                      TConcentrationCase{"OtherLimits", true, 20, 60, "Sn", 7500, "23,0 % Sn"},
                      TConcentrationCase{"ReversedLimits", true, 100, 0, "Sn", 25000, "75,0 % Sn"},
                      // Just left of the diagram: no minus on a zero.
                      TConcentrationCase{"JustOutside", true, 0, 100, "Sn", -50, "0,0 % Sn"},
                      TConcentrationCase{"FarOutside", true, 0, 100, "Sn", -2000000000, "-100000,0 % Sn"},
                      TConcentrationCase{"CyrillicSubstance", true, 0, 100, "Олово", 40000, "40,0 % Олово"},
                      TConcentrationCase{"NoSubstance", true, 0, 100, "", 40000, "40,0 %"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Without decimals the readout is the model's own DiagramToUser of the pixel's diagram units,
// at every pixel of a coarse picture.
TEST_F(AxesTest, WholeReadingsAreTheModelsUserValues) {
  MakeDiagram(0, 100, 0, 2000);
  const TPicture picture(80, 417);
  ASSERT_EQ(ReadoutDecimals(100, picture.Width()), 0);
  ASSERT_EQ(ReadoutDecimals(2000, picture.Height()), 0);
  for (int x = 0; x <= picture.Width(); ++x) {
    const int y = x * picture.Height() / picture.Width();
    const TPoint pixel{x, y};
    const TPoint user = diagram->DiagramToUser(PixelToDiagram(picture, pixel));
    EXPECT_EQ(PointerReadout(*diagram, picture, pixel, kRussian),
              QStringLiteral("X = %1 % Sn   T = %2 °C").arg(user.X).arg(user.Y))
        << x << ", " << y;
  }
}

}  // namespace
}  // namespace eg::test
