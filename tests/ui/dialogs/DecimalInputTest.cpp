// Decimal coordinates in the line, point and marking-line dialogs: a comma or a point, the
// rounding to diagram units, the refusals with the coordinate messages, and the value shown
// back when the element's properties are opened again.

#include <QLocale>
#include <functional>
#include <tuple>

#include "DialogsFixture.h"
#include "dialogs/NewLine.h"
#include "dialogs/NewMLine.h"
#include "dialogs/NewPoint.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"

namespace eg::test {
namespace {

enum TCoordRefusal { crNone, crNotNumber, crTooLarge, crTooSmall };

struct TDecimalCase {
  const char* Name;
  std::int32_t MaxX;  // MinX is 0
  const char* Text;   // typed into the (first) X field
  TCoordRefusal Refusal;
  std::int32_t Units;  // the stored X when accepted
  const char* Shown;   // the X field when the element is opened again
};
void PrintTo(const TDecimalCase& c, std::ostream* os) { *os << c.Name; }

const TDecimalCase DecimalCases[] = {
    {"Comma", 100, "61,9", crNone, 61900, "61,9"},
    {"Point", 100, "61.9", crNone, 61900, "61,9"},
    {"Cementite", 10, "6,67", crNone, 66700, "6,67"},
    {"CementitePoint", 10, "6.67", crNone, 66700, "6,67"},
    {"MoreDecimalsRound", 100, "61,95", crNone, 61950, "62"},
    {"HalfAUnitToEven", 100, "61,0005", crNone, 61000, "61"},
    {"Whole", 100, "62", crNone, 62000, "62"},
    {"Letters", 100, "abc", crNotNumber, 0, nullptr},
    {"TwoSeparators", 100, "1,2,3", crNotNumber, 0, nullptr},
    {"Empty", 100, "", crNotNumber, 0, nullptr},
    {"AboveTheLimit", 100, "100,1", crTooLarge, 0, nullptr},
    {"AboveTheLimitOfTen", 10, "10,01", crTooLarge, 0, nullptr},
    {"BelowTheLimit", 100, "-0,5", crTooSmall, 0, nullptr},
};

enum TDialogKind { dkLine, dkPoint, dkMarkLine };

const char* KindName(TDialogKind k) { return k == dkLine ? "Line" : k == dkPoint ? "Point" : "MarkLine"; }

using TParam = std::tuple<TDialogKind, TDecimalCase>;

// The Russian separator while it lives, whatever the machine's locale.
class TRussianLocale {
 public:
  TRussianLocale() { QLocale::setDefault(QLocale(QLocale::Russian)); }
  ~TRussianLocale() { QLocale::setDefault(FBefore); }

 private:
  QLocale FBefore;
};

class DecimalInputTest : public DialogTest, public ::testing::WithParamInterface<TParam> {
 protected:
  // The message of each refusal of the X field, by dialog.
  static QString Message(TDialogKind kind, TCoordRefusal r) {
    static const char* const Line[] = {"", "Значение концентрации в начале линии обозначено неправильно",
                                       "Значение концентрации в начале линии слишком большое для этой диаграммы",
                                       "Значение концентрации в начале линии слишком мало для этой диаграммы"};
    static const char* const Point[] = {"", "Значение концентрации обозначено неправильно",
                                        "Значение концентрации слишком большое для этой диаграммы",
                                        "Значение концентрации слишком мало для этой диаграммы"};
    return U(kind == dkPoint ? Point[r] : Line[r]);
  }

  // Types the case's X into a new element's dialog over valid other fields, presses OK and
  // gives the X units read after it (or -1 when it stayed open).
  template <class Form>
  std::int32_t Enter(Form& form, QLineEdit* x, const std::function<std::int32_t()>& units,
                     std::initializer_list<std::pair<QLineEdit*, const char*>> others) {
    Open(form);
    for (const auto& [edit, text] : others) edit->setText(U(text));
    x->setText(U(std::get<1>(GetParam()).Text));
    form.OkBtnClick();
    return form.result() == mrOk ? units() : -1;
  }
};

TEST_P(DecimalInputTest, TheXFieldTakesDecimalsAndShowsThemBack) {
  const auto& [kind, c] = GetParam();
  diagram->SetMaxX(c.MaxX);
  std::int32_t stored = -1;
  QLineEdit* field = nullptr;
  QDialog* dialog = nullptr;
  TNewLineForm line(*diagram);
  TNewPointForm point(*diagram);
  TNewMarkLineForm mark(*diagram);
  switch (kind) {
    case dkLine:
      field = line.BeginOfLineXEdit();
      dialog = &line;
      stored = Enter(line, field, [&] { return line.GetFirstUnits().X; },
                     {{line.BeginOfLineTEdit(), "500"},
                      {line.EndOfLineXEdit(), "2"},
                      {line.EndOfLineTEdit(), "600"},
                      {line.MatterUnderEdit(), "Ж"}});
      break;
    case dkPoint:
      field = point.XCoordEdit();
      dialog = &point;
      stored = Enter(point, field, [&] { return point.GetPositionUnits().X; },
                     {{point.TCoordEdit(), "500"}, {point.MatterUnderEdit(), "Ж"}});
      break;
    case dkMarkLine:
      field = mark.BeginOfLineXEdit();
      dialog = &mark;
      stored = Enter(mark, field, [&] { return mark.GetFirstUnits().X; },
                     {{mark.BeginOfLineTEdit(), "500"}, {mark.EndOfLineXEdit(), "2"}, {mark.EndOfLineTEdit(), "600"}});
      break;
  }

  if (c.Refusal != crNone) {
    EXPECT_EQ(stored, -1) << "the dialog stays open";
    const TBoxRequest box = OnlyBox();
    EXPECT_EQ(box.Text, Message(kind, c.Refusal));
    EXPECT_EQ(box.HelpContext, kind == dkPoint ? hc::PointConcentration : hc::LineEndsConcentration);
    EXPECT_TRUE(FocusedAndSelected(*dialog, field));
    EXPECT_EQ(field->text(), U(c.Text)) << "what was typed stays";
    return;
  }
  EXPECT_TRUE(boxes.boxes.empty()) << (boxes.boxes.empty() ? "" : boxes.boxes[0].Text.toStdString());
  ASSERT_EQ(stored, c.Units);

  // The element at those units, opened again, shows the value with the axis's decimals.
  const TRussianLocale russian;
  switch (kind) {
    case dkLine: {
      TDiagrLine* e = diagram->AddLine("l", {stored, 50000}, {2000, 40000}, cckConcave, "Ж", false, false, "");
      TNewLineForm again(*diagram);
      again.EditedLine = e;
      Open(again);
      EXPECT_EQ(again.BeginOfLineXEdit()->text(), U(c.Shown));
      break;
    }
    case dkPoint: {
      TDiagrPoint* e = diagram->AddPoint("p", {stored, 50000}, cckConcave, "Ж", false, false, "");
      TNewPointForm again(*diagram);
      again.EditedPoint = e;
      Open(again);
      EXPECT_EQ(again.XCoordEdit()->text(), U(c.Shown));
      break;
    }
    case dkMarkLine: {
      TDiagrMarkLine* e = diagram->AddMarkLine("m", {stored, 50000}, {2000, 40000});
      TNewMarkLineForm again(*diagram);
      again.EditedMarkLine = e;
      Open(again);
      EXPECT_EQ(again.BeginOfLineXEdit()->text(), U(c.Shown));
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, DecimalInputTest,
                         ::testing::Combine(::testing::Values(dkLine, dkPoint, dkMarkLine),
                                            ::testing::ValuesIn(DecimalCases)),
                         [](const auto& info) {
                           return std::string(KindName(std::get<0>(info.param))) + std::get<1>(info.param).Name;
                         });

// Every coordinate field of the dialogs takes decimals, not only the first X.
TEST_F(DialogTest, EveryCoordinateFieldTakesDecimals) {
  diagram->SetMaxX(10);
  diagram->SetMinT(0);
  diagram->SetMaxT(10);
  TNewLineForm line(*diagram);
  Open(line);
  line.BeginOfLineXEdit()->setText(U("1,25"));
  line.BeginOfLineTEdit()->setText(U("2.5"));
  line.EndOfLineXEdit()->setText(U("6,67"));
  line.EndOfLineTEdit()->setText(U("7,75"));
  line.MatterUnderEdit()->setText(U("Ж"));
  line.OkBtnClick();
  ASSERT_EQ(line.result(), mrOk);
  EXPECT_EQ(line.GetFirstUnits(), (TPoint{12500, 75000}));
  EXPECT_EQ(line.GetLastUnits(), (TPoint{66700, 22500}));

  TNewPointForm point(*diagram);
  Open(point);
  point.XCoordEdit()->setText(U("6,67"));
  point.TCoordEdit()->setText(U("0,01"));
  point.MatterUnderEdit()->setText(U("Ж"));
  point.OkBtnClick();
  ASSERT_EQ(point.result(), mrOk);
  EXPECT_EQ(point.GetPositionUnits(), (TPoint{66700, 99900}));

  TNewMarkLineForm mark(*diagram);
  Open(mark);
  mark.BeginOfLineXEdit()->setText(U("0"));
  mark.BeginOfLineTEdit()->setText(U("9,99"));
  mark.EndOfLineXEdit()->setText(U("10"));
  mark.EndOfLineTEdit()->setText(U("9.99"));
  mark.OkBtnClick();
  ASSERT_EQ(mark.result(), mrOk);
  EXPECT_EQ(mark.GetFirstUnits(), (TPoint{0, 100}));
  EXPECT_EQ(mark.GetLastUnits(), (TPoint{100000, 100}));
  // The same units as whole user values.
  EXPECT_EQ(mark.GetFirstPoint(), (TPoint{0, 10}));
}

// A temperature field refuses what is not a number with its own message, as ever.
TEST_F(DialogTest, TemperatureDecimalsAreCheckedAgainstTheirLimits) {
  TNewPointForm point(*diagram);
  Open(point);
  point.XCoordEdit()->setText(U("50"));
  point.MatterUnderEdit()->setText(U("Ж"));
  for (const auto& [text, message] : {std::pair{"1500,5", "Значение температуры слишком большое для этой диаграммы"},
                                      std::pair{"199,9", "Значение температуры слишком мало для этой диаграммы"},
                                      std::pair{"850,5,", "Значение температуры обозначено неправильно"}}) {
    point.TCoordEdit()->setText(U(text));
    point.OkBtnClick();
    EXPECT_EQ(point.result(), mrNone) << text;
    EXPECT_EQ(OnlyBox().Text, U(message)) << text;
    EXPECT_EQ(point.TCoordEdit()->text(), U(text));
  }
  point.TCoordEdit()->setText(U("850,5"));
  point.OkBtnClick();
  ASSERT_EQ(point.result(), mrOk);
  // 650,5 of a range of 1300 above 200: 50038,46... units from the bottom.
  EXPECT_EQ(point.GetPositionUnits(), (TPoint{50000, 49962}));
}

}  // namespace
}  // namespace eg::test
