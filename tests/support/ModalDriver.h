#pragma once
// Drives modal windows that the code under test opens with exec(): every step runs once, in
// order, on the active modal widget (optionally only on one that inherits a given class).
// A watchdog fails the test and closes whatever modal window is left open, so a dialog that
// never appears, or never closes, fails the test instead of hanging it.
//
//   eg::test::ModalDriver driver;
//   driver.Then([](QWidget* w) { eg::test::PressKey(w, Qt::Key_Escape); });
//   EXPECT_FALSE(eg::YesNoBox("..."));
//   EXPECT_TRUE(driver.Done());

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace eg::test {

// Sends a key press and release to the widget that has the focus inside `window`, or to the
// window itself.
inline void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QCoreApplication::sendEvent(target, &press);
  if (QPointer<QWidget> alive = target) QCoreApplication::sendEvent(alive, &release);
}

// Closes every modal window that is open (at most a few nested ones).
inline void CloseModalWindows() {
  for (int i = 0; i < 8; ++i) {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (auto* d = qobject_cast<QDialog*>(w)) {
      d->reject();
      if (d->isVisible()) d->done(0);
    } else {
      w->close();
      if (w->isVisible()) w->hide();
    }
  }
}

class ModalDriver {
 public:
  using Step = std::function<void(QWidget* modal)>;

  explicit ModalDriver(int timeoutMs = 5000) : context_(std::make_unique<QObject>()) {
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, context_.get(), [this] { Poll(); });
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(timeoutMs);
    QObject::connect(&watchdog_, &QTimer::timeout, context_.get(), [this] { Expire(); });
  }

  ~ModalDriver() {
    poll_.stop();
    watchdog_.stop();
    if (!steps_.empty()) ADD_FAILURE() << "ModalDriver: " << steps_.size() << " step(s) never ran";
  }

  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  // Adds a step; with a class name it waits for a modal widget of that class.
  ModalDriver& Then(Step step, const char* className = nullptr) {
    std::string name = className ? std::string(className) : std::string();
    return Then(std::move(step), [name](QWidget* w) { return name.empty() || w->inherits(name.c_str()); });
  }
  // Adds a step that waits for a modal widget the predicate accepts.
  ModalDriver& Then(Step step, std::function<bool(QWidget*)> accept) {
    steps_.push_back({std::move(step), std::move(accept)});
    poll_.start();
    watchdog_.start();
    return *this;
  }

  // True when every step has run and the watchdog did not fire.
  bool Done() const { return steps_.empty() && !expired_; }
  int StepsRun() const { return run_; }

 private:
  struct Pending {
    Step step;
    std::function<bool(QWidget*)> accept;
  };

  void Poll() {
    if (steps_.empty()) {
      poll_.stop();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (!steps_.front().accept(modal)) return;
    Step step = std::move(steps_.front().step);
    steps_.pop_front();
    ++run_;
    poll_.stop();
    QPointer<QWidget> target = modal;
    // Run the step from a timer of its own, so that a modal window the step opens in turn
    // finds the polling timer free to fire inside its event loop.
    QTimer::singleShot(0, context_.get(), [this, target, step] {
      if (!steps_.empty()) poll_.start();
      if (target) step(target);
    });
    if (steps_.empty()) watchdog_.start();  // also guards the last window's closing
  }

  void Expire() {
    if (!steps_.empty() || QApplication::activeModalWidget()) {
      expired_ = true;
      ADD_FAILURE() << "ModalDriver: timed out with " << steps_.size()
                    << " step(s) left; closing the open modal windows";
      steps_.clear();
      poll_.stop();
      CloseModalWindows();
    }
  }

  std::unique_ptr<QObject> context_;
  QTimer poll_;
  QTimer watchdog_;
  std::deque<Pending> steps_;
  int run_ = 0;
  bool expired_ = false;
};

}  // namespace eg::test
