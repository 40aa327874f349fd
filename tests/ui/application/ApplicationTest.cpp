// The application-wide error report: an exception escaping an event handler is shown in an
// error box and the application goes on, for events sent directly and events posted to the
// running event loop (the last net, notify), and for a button's slot run by a mouse click
// (its connection's own boundary).

#include <gtest/gtest.h>

#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "model/stacks.h"
#include "shell/Application.h"
#include "support/RecordingPresenter.h"

namespace eg::test {
namespace {

const QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::User + 17);

// Counts the probe events it receives and runs the test's handler on each.
class TProbeTarget : public QObject {
 public:
  std::function<void()> Handler;
  int Received = 0;

  bool event(QEvent* e) override {
    if (e->type() != kProbe) return QObject::event(e);
    ++Received;
    if (Handler) Handler();
    return true;
  }
};

const char* const kInternalError = "Внутренняя ошибка программы. Работа продолжается.";

struct TThrowCase {
  const char* Name;
  std::function<void()> Throw;
  const char* Shown;  // the error box's text
};

const TThrowCase kThrowCases[] = {
    {"StdException", [] { throw std::runtime_error("List index out of bounds (7)"); }, kInternalError},
    {"Undo", [] { throw EStackError("TVariantStack ERROR: Pop(x) called under clean stack"); },
     "Отменять нечего: у элемента нет сохранённых изменений."},
    {"Unknown", [] { throw 42; }, kInternalError},
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(dynamic_cast<TApplication*>(QCoreApplication::instance()), nullptr); }

  std::vector<QString> Errors() const {
    std::vector<QString> texts;
    for (const TBoxRequest& b : boxes.boxes) {
      EXPECT_EQ(b.Kind, TBoxKind::Error);
      texts.push_back(b.Text);
    }
    return texts;
  }

  RecordingPresenter boxes;
};

TEST_F(ApplicationTest, AnExceptionFromASentEventIsReportedAndTheNextEventIsHandled) {
  for (const TThrowCase& c : kThrowCases) {
    SCOPED_TRACE(c.Name);
    boxes.boxes.clear();
    TProbeTarget target;
    target.Handler = c.Throw;
    QEvent first(kProbe);
    testing_only::ResetHandlerReportCounts();
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &first));
    EXPECT_EQ(testing_only::HandlerReportCounts().Notify, 1);
    EXPECT_EQ(Errors(), std::vector<QString>{QString::fromUtf8(c.Shown)});

    target.Handler = nullptr;
    QEvent second(kProbe);
    EXPECT_TRUE(QCoreApplication::sendEvent(&target, &second));
    EXPECT_EQ(target.Received, 2);
    EXPECT_EQ(boxes.boxes.size(), 1u);
  }
}

// Posted to the running loop, a throwing handler leaves the loop running: the events after
// it are delivered and the loop ends when it is told to.
TEST_F(ApplicationTest, TheEventLoopGoesOnAfterAHandlerThrows) {
  TProbeTarget target;
  int thrown = 0;
  target.Handler = [&] {
    if (target.Received <= 2) {
      ++thrown;
      throw std::runtime_error("event " + std::to_string(target.Received));
    }
  };
  for (int k = 0; k < 3; ++k) QCoreApplication::postEvent(&target, new QEvent(kProbe));
  QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
  // Watchdog: a loop that is left for good by the exception, or never ends, fails.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  watchdog.start(5000);

  EXPECT_EQ(QCoreApplication::exec(), 7);
  EXPECT_EQ(target.Received, 3);
  EXPECT_EQ(thrown, 2);
  EXPECT_EQ(Errors(), (std::vector<QString>(2, QString::fromUtf8(kInternalError))));
}

// A button's slot runs inside the mouse event's handler; connected as the program connects
// its handlers, its exception is reported at the slot, and the button goes on working.
TEST_F(ApplicationTest, AnExceptionFromAButtonsSlotIsReportedAndTheButtonStillWorks) {
  QPushButton button(QStringLiteral("Открыть"));
  button.resize(120, 30);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, Guarded([&] {
    if (++clicks == 1) throw std::runtime_error("Cannot open file");
  }));

  testing_only::ResetHandlerReportCounts();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(Errors(), std::vector<QString>{QString::fromUtf8(kInternalError)});
  EXPECT_EQ(testing_only::HandlerReportCounts().Boundary, 1);
  EXPECT_EQ(testing_only::HandlerReportCounts().Notify, 0);
  EXPECT_FALSE(button.isDown());

  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
}  // namespace eg::test
