// What entering the exam and the constructor does to their pictures, read back pixel by
// pixel against the same diagram drawn on a picture of the same size.

#include <QMouseEvent>
#include <string>

#include "canvas/Globals.h"
#include "model/DiagrElem.h"
#include "support/WindowFixture.h"
#include "text/Win1251.h"

namespace eg::test {
namespace {

int CountColour(const TPicture& p, TColor colour) {
  int count = 0;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.Pixel(x, y) == colour) ++count;
  return count;
}

int Differences(const TPicture& a, const TPicture& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) ++count;
  return count;
}

std::string StateName(TAppState s) {
  switch (s) {
    case asTest:
      return "TestMode";
    case asConstructor:
      return "Constructor";
    case asExam:
      return "Exam";
    case asExamRunning:
      return "ExamRunning";
    case asSettings:
      return "Settings";
    case asTeaching:
      return "Teaching";
    case asLoading:
      return "Loading";
  }
  return "Unknown";
}

// A picture left over from earlier use: black all over.
void Smear(TPicture& p) {
  p.Brush() = TBrush{clBlack, TBrushStyle::Solid};
  p.FillRect({0, 0, p.Width(), p.Height()});
}

class StatePicturesTest : public WindowTest, public ::testing::WithParamInterface<TAppState> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    file = SaveDiagram(BuildEutectic);
    Start(file);
    ASSERT_EQ(GetAppState(), asTeaching);
  }

  TDiagrElem* Element(const char* name) const {
    return form->Diagram().FindElement(ToWin1251(QString::fromUtf8(name)));
  }

  // The diagram of the file drawn on a picture of the view's size, with the named element
  // active or, for an empty name, none.
  TPicture Drawn(const TImageView* view, const AnsiString& active) const {
    TDiagram d("");
    EXPECT_TRUE(d.LoadFromFile(file));
    d.DeselectElement(d.GetActiveElement());
    if (!active.empty()) d.SelectElement(d.FindElement(active));
    TPicture p(view->Picture().Width(), view->Picture().Height());
    d.Draw(&p);
    return p;
  }

  QString file;
};

// ---------------------------------------------------------------------------------------
// The exam

using ExamEntryTest = StatePicturesTest;

// An element made active in the constructor stays active on the way to the exam except
// through the teaching page, which deselects it itself.
TEST_P(ExamEntryTest, DrawsTheDiagramWithNoElementActive) {
  form->mmConstructorClick();
  TDiagrElem* liquidus = Element("liquidusA");
  ASSERT_NE(liquidus, nullptr);
  form->Diagram().SelectElement(liquidus);
  ASSERT_EQ(form->Diagram().GetActiveElement(), liquidus);
  SetAppState(GetParam());
  if (GetParam() != asTeaching) {
    ASSERT_EQ(form->Diagram().GetActiveElement(), liquidus);
  }
  TPicture& exam = View("ExamImage")->Picture();
  Smear(exam);

  SetAppState(asExam);

  EXPECT_EQ(form->Diagram().GetActiveElement(), nullptr);
  EXPECT_EQ(Differences(exam, Drawn(View("ExamImage"), {})), 0);
  EXPECT_EQ(CountColour(exam, liquidus->GetActiveColor()), 0);
  EXPECT_GT(CountColour(exam, liquidus->GetInactiveColor()), 100) << "the lines are drawn";
}

INSTANTIATE_TEST_SUITE_P(From, ExamEntryTest, ::testing::Values(asTeaching, asConstructor, asSettings),
                         [](const auto& info) { return StateName(info.param); });

// ---------------------------------------------------------------------------------------
// The constructor

using ConstructorEntryTest = StatePicturesTest;

TEST_P(ConstructorEntryTest, DrawsTheDiagramAndClearsTheTestCurve) {
  if (GetParam() == asTest) SetAppState(asConstructor);
  SetAppState(GetParam());
  TPicture& constructor = View("DiagramConstructorImage")->Picture();
  TPicture& curve = View("CoolingCurveTestImage")->Picture();
  Smear(constructor);
  Smear(curve);

  SetAppState(asConstructor);

  const TDiagrElem* active = form->Diagram().GetActiveElement();
  const TPicture expected = Drawn(View("DiagramConstructorImage"), active ? active->GetName() : AnsiString());
  EXPECT_EQ(Differences(constructor, expected), 0);
  EXPECT_GT(CountColour(constructor, Element("liquidusA")->GetInactiveColor()), 100) << "the lines are drawn";
  EXPECT_EQ(CountColour(curve, clWhite), curve.Width() * curve.Height());
}

INSTANTIATE_TEST_SUITE_P(From, ConstructorEntryTest, ::testing::Values(asTeaching, asExam, asSettings, asTest),
                         [](const auto& info) { return StateName(info.param); });

// In the test mode a probe draws a real curve; leaving the mode takes it away.
TEST_F(StatePicturesTest, LeavingTheTestModeClearsTheCurveOfTheLastProbe) {
  form->mmConstructorClick();
  form->TestModeBtnClick();
  ASSERT_EQ(GetAppState(), asTest);
  TImageView* view = View("DiagramConstructorImage");
  const TPicture& curve = View("CoolingCurveTestImage")->Picture();
  const QPoint probe(120, 200);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(probe), QPointF(view->mapToGlobal(probe)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(probe), QPointF(view->mapToGlobal(probe)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &release);
  ASSERT_LT(CountColour(curve, clWhite), curve.Width() * curve.Height()) << "the probe drew no curve";

  form->TestModeBtnClick();

  ASSERT_EQ(GetAppState(), asConstructor);
  EXPECT_EQ(CountColour(curve, clWhite), curve.Width() * curve.Height());
}

}  // namespace
}  // namespace eg::test
