// Every handler the program connects reports its exception at its own boundary, through the
// general error report, with a Russian text: nothing unwinds through Qt's event code to the
// application's last net (TApplication::notify), where Qt would leave its event data behind.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <new>
#include <stdexcept>

#include "dialogs/HandlerGuard.h"
#include "dialogs/NewDiagr.h"
#include "model/DiagrElem.h"
#include "model/DiagrLine.h"
#include "model/DiagramCheck.h"
#include "model/DiagrmsCodec.h"
#include "model/stacks.h"
#include "settings/IniEx.h"
#include "shell/Application.h"
#include "support/WindowFixture.h"

namespace eg::test {
namespace {

// The one error box of a report: red, no help topic, the user's text.
void ExpectOneReport(const RecordingPresenter& boxes, const QString& text) {
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Error);
  EXPECT_EQ(boxes.boxes[0].HelpContext, 0);
  EXPECT_EQ(boxes.boxes[0].Text, text);
  const testing_only::THandlerReportCounts counts = testing_only::HandlerReportCounts();
  EXPECT_EQ(counts.Boundary, 1) << "the handler's boundary did not report it";
  EXPECT_EQ(counts.Notify, 0) << "it unwound through Qt to the last net";
}

// A phase line whose first and last vertices share an abscissa: its level cannot be worked
// out between x 10000 and 50000.
void BuildUnevaluable(TDiagram& d) {
  d.AddLine("ok", TPoint{0, 90000}, TPoint{100000, 90000}, cckConvex, "A+B", true, true, "");
  TDiagrLine* bad = d.AddLine("bad", TPoint{10000, 20000}, TPoint{10000, 80000}, cckConvex, "A", false, false, "");
  ASSERT_NE(bad, nullptr);
  bad->AddBend(TPoint{50000, 60000});
}

class HandlerBoundaryTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    testing_only::ResetHandlerReportCounts();
  }
};

TEST_F(HandlerBoundaryTest, APressOnAPictureWhoseAnalysisFailsIsReportedAtTheHandler) {
  Start(SaveDiagram(BuildUnevaluable));
  ASSERT_EQ(GetAppState(), asTeaching);
  TImageView* teach = View("TeachImage");
  const TPoint at = DiagramToPixel(teach->Picture(), TPoint{30000, 50000});
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at.X, at.Y), teach->mapToGlobal(QPointF(at.X, at.Y)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(teach, &press);
  // The report names the line and the concentration pressed, never the English text.
  ExpectOneReport(boxes, QStringLiteral("Линия «bad» не может быть вычислена при концентрации %1: у двух её вершин "
                                        "одна абсцисса. Найти её поможет «Сервис» — «Проверить диаграмму» в "
                                        "конструкторе.")
                             .arg(ConcentrationText(form->Diagram(), PixelToDiagram(teach->Picture(), at).X)));
  // The drag ended before the report: the mouse is free again.
  EXPECT_FALSE(teach->Confined());
}

TEST_F(HandlerBoundaryTest, AnUndoCommandWithNothingToUndoIsReportedAtTheCommand) {
  Start(SaveDiagram(BuildEutectic));
  Find<QAction>("mmConstructor")->trigger();
  ASSERT_EQ(GetAppState(), asConstructor);
  form->Diagram().ActivateElement(form->Diagram().GetElement(0));
  ASSERT_FALSE(form->Diagram().ActiveCanUndo());
  // As a state's table may leave the command on after the active element changed.
  QAction* undo = Find<QAction>("mmUndo");
  undo->setEnabled(true);
  undo->trigger();
  ExpectOneReport(boxes, QStringLiteral("Отменять нечего: у элемента нет сохранённых изменений."));
}

// A presenter that cannot show the first box it is asked for.
class TFailingOncePresenter final : public TBoxPresenter {
 public:
  TFailingOncePresenter() : FPrevious(BoxPresenter()) { SetBoxPresenter(this); }
  ~TFailingOncePresenter() override { SetBoxPresenter(FPrevious); }
  int Present(const TBoxRequest& request) override {
    if (!FFailed) {
      FFailed = true;
      throw std::runtime_error("the box cannot be shown");
    }
    return FPrevious->Present(request);
  }

 private:
  TBoxPresenter* FPrevious;
  bool FFailed = false;
};

TEST_F(HandlerBoundaryTest, AnExceptionFromADialogsButtonIsReportedAtItsSlotAndTheDialogStaysUsable) {
  TNewDiagrForm dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OkBtn"));
  ASSERT_NE(ok, nullptr);
  {
    // The error box of the first failing check cannot be shown; the report shows the
    // program's own text.
    const TFailingOncePresenter failing;
    QTest::mouseClick(ok, Qt::LeftButton);
  }
  ExpectOneReport(boxes, QStringLiteral("Внутренняя ошибка программы. Работа продолжается."));
  EXPECT_FALSE(ok->isDown());
  EXPECT_TRUE(dialog.isVisible());
  // The next press checks the fields as always: the check's own box, with its help topic.
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].Kind, TBoxKind::Error);
  EXPECT_NE(boxes.boxes[1].HelpContext, 0);
}

// The user never reads the English text of an exception: each kind the program raises has
// its Russian text, anything else the general one.
TEST(GeneralErrorReport, ShowsARussianTextForEveryKindOfException) {
  struct TCase {
    const char* Name;
    std::function<void()> Throw;
    const char* Shown;
  };
  const TCase cases[] = {
      {"undo", [] { throw EStackError("TVariantStack ERROR: Pop(x) called under clean stack"); },
       "Отменять нечего: у элемента нет сохранённых изменений."},
      {"level", [] { throw EInterpolationError("TDiagrMarkLine.YAtX: the curve cannot be evaluated"); },
       "Линию диаграммы невозможно рассчитать в этой точке."},
      {"level of a named line",
       [] {
         EInterpolationError e("TDiagrMarkLine.YAtX: the curve cannot be evaluated",
                               ToWin1251(QStringLiteral("Ликвидус")), 30000, EInterpolationError::ifSharedAbscissa);
         e.SetConcentration(QStringLiteral("30 % Sn"));
         throw e;
       },
       "Линия «Ликвидус» не может быть вычислена при концентрации 30 % Sn: у двух её вершин одна абсцисса. Найти её "
       "поможет «Сервис» — «Проверить диаграмму» в конструкторе."},
      {"level of a line far off",
       [] {
         throw EInterpolationError("TDiagrMarkLine.YAtX: the curve cannot be evaluated", "", 10,
                                   EInterpolationError::ifOutOfRange);
       },
       "Линия без имени не может быть вычислена в этой точке: её вершины лежат слишком далеко за пределами диаграммы. "
       "Найти её поможет «Сервис» — «Проверить диаграмму» в конструкторе."},
      {"conversion", [] { throw EConvertError("'abc' is not a valid integer value"); },
       "Значение «abc» не является целым числом."},
      {"conversion of another text", [] { throw EConvertError("no number"); }, "Значение не является целым числом."},
      {"record", [] { throw EInternalDataFailed("TDiagrLine.CreateFromInternalData: internal data failure"); },
       "Данные элемента диаграммы повреждены."},
      {"memory", [] { throw std::bad_alloc(); }, "Недостаточно памяти для выполнения операции."},
      {"other", [] { throw std::runtime_error("List index out of bounds (7)"); },
       "Внутренняя ошибка программы. Работа продолжается."},
      {"not std", [] { throw 42; }, "Внутренняя ошибка программы. Работа продолжается."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    RecordingPresenter boxes;
    testing_only::ResetHandlerReportCounts();
    EXPECT_FALSE(GuardedCall(c.Throw));
    ExpectOneReport(boxes, QString::fromUtf8(c.Shown));
  }
}

}  // namespace
}  // namespace eg::test
