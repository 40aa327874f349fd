// The teacher's lock in the window: every route into the constructor and the settings page
// asks the password when one is set, refuses a wrong one and stays on the page; without a
// lock nothing asks. The settings page's button sets, changes and removes the password.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <string>

#include "dialogs/TeacherPassword.h"
#include "session/TeacherLock.h"
#include "support/ModalDriver.h"
#include "support/WindowFixture.h"

namespace eg::test {
namespace {

// Cyrillic on purpose of the checks below: its UTF-8 and Win1251 bytes differ, and the settings
// file is searched for both.
const QString Password = QStringLiteral("учитель");
const QString WrongPasswordText = QStringLiteral("Неверный пароль.");

// Closes and counts every modal window that opens while it lives (a route that must ask
// nothing).
class ModalWatch {
 public:
  // A zero interval fires on each pass of the event loop, the nested loop of a modal dialog
  // included. An unexpected dialog is therefore closed and the route returns, instead of blocking
  // the test.
  ModalWatch() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
        // Counts ticks that found a window, so one that outlives a tick can count twice; the tests
        // compare the number with zero.
        ++seen_;
        CloseModalWindows();
      }
    });
    timer_.start();
  }
  int Seen() const { return seen_; }

 private:
  QTimer timer_;
  int seen_ = 0;
};

// Every route from the teaching page; the settings items of the Window and Service menus (and
// Ctrl+F8) are usable only on the constructor page, so their handler is called directly.
enum class TRoute { ConstructorTab, SettingsTab, ConstructorItem, CtrlF7, TuningHandler };

// Name becomes the suffix of the test's name; Page is the index both the notebook and the tab bar
// must show once the route is let through.
struct TRouteCase {
  const char* Name;
  TRoute Route;
  int Page;
};

class TeacherLockTest : public WindowTest {
 protected:
  // The password is stored after the window is up, so the routes have to notice a lock that was
  // not there at the start.
  void StartLocked() {
    Start(SaveDiagram(BuildEutectic));
    StoreLock(MakePasswordHash(Password, 1000));
    ASSERT_EQ(GetAppState(), asTeaching);
  }
  // Written behind the window's back, as a teacher's earlier run left it.
  void StoreLock(const QString& value) {
    // The section is shared with the window's own settings calls, so the guard is taken before the
    // switch and held until the function ends.
    const TIniSectionGuard keep;
    SetIniSection(QLatin1String(TTeacherLock::Section()));
    ASSERT_TRUE(WriteIniString(QLatin1String(TTeacherLock::Key()), value));
  }
  // Raw bytes rather than parsed keys, so that a search covers the whole file. A file that cannot
  // be opened gives an empty array.
  QByteArray IniBytes() const {
    QFile f(dir.file(QStringLiteral("EUTECTOGRAPHICS.INI")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Changing the tab index signals only if the index really changes, and trigger() does nothing on
  // a disabled action, so a route has to start from a page other than its target.
  void Take(TRoute route) {
    switch (route) {
      case TRoute::ConstructorTab:
        Find<QTabBar>("TabSet")->setCurrentIndex(pgConstructor);
        break;
      case TRoute::SettingsTab:
        Find<QTabBar>("TabSet")->setCurrentIndex(pgSettings);
        break;
      case TRoute::ConstructorItem:
        Find<QAction>("mmConstructor")->trigger();
        break;
      case TRoute::CtrlF7:
        // The shortcut map serves the active window only.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F7, Qt::ControlModifier);
        break;
      case TRoute::TuningHandler:
        form->mmTuningClick();
        break;
    }
  }

  // Answers the password dialog with text (OK), or cancels it.
  static void Answer(ModalDriver& driver, const QString& text, bool ok = true) {
    // Must be called before the route: the dialog blocks in its own event loop, and the queued
    // step answers it from there. The step runs after this function has returned, hence the
    // captures by value. The cast relies on the class name given with the step.
    driver.Then(
        [text, ok](QWidget* w) {
          auto* d = static_cast<TTeacherUnlockForm*>(w);
          // The text is filled in even when the dialog is cancelled, so a cancelled right password
          // must not open the lock either.
          d->PasswordEdit()->setText(text);
          if (ok)
            d->OkBtn()->click();
          else
            d->reject();
        },
        "eg::TTeacherUnlockForm");
  }

  // The tab bar is checked apart from the state and the notebook because the tab routes move it
  // first; a refusal has to move it back.
  void ExpectStayedOnTeaching() const {
    EXPECT_EQ(GetAppState(), asTeaching);
    EXPECT_EQ(Find<QStackedWidget>("Notebook")->currentIndex(), pgTeaching);
    EXPECT_EQ(Find<QTabBar>("TabSet")->currentIndex(), pgTeaching);
  }
};

class LockRoutes : public TeacherLockTest, public ::testing::WithParamInterface<TRouteCase> {};

// Exactly one warning also shows that putting the tab back does not ask a second time.
TEST_P(LockRoutes, AWrongPasswordIsRefusedAndThePageStays) {
  StartLocked();
  ModalDriver driver;
  Answer(driver, QStringLiteral("ученик"));
  Take(GetParam().Route);
  EXPECT_TRUE(driver.Done());
  ExpectStayedOnTeaching();
  EXPECT_EQ(BoxCount(TBoxKind::Warning, WrongPasswordText), 1);
  EXPECT_FALSE(form->TeacherLock().IsOpen());
}

TEST_P(LockRoutes, CancellingTheQuestionKeepsThePageSilently) {
  StartLocked();
  ModalDriver driver;
  Answer(driver, Password, false);
  Take(GetParam().Route);
  EXPECT_TRUE(driver.Done());
  ExpectStayedOnTeaching();
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_P(LockRoutes, TheRightPasswordEntersAndIsAskedOnlyOnce) {
  StartLocked();
  {
    // The block ends the driver before ModalWatch starts, so the two do not compete for one
    // window.
    ModalDriver driver;
    Answer(driver, Password);
    Take(GetParam().Route);
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_EQ(Find<QStackedWidget>("Notebook")->currentIndex(), GetParam().Page);
  EXPECT_EQ(Find<QTabBar>("TabSet")->currentIndex(), GetParam().Page);
  EXPECT_TRUE(boxes.boxes.empty());

  // The rest of the run asks nothing.
  const ModalWatch watch;
  // Going back to the teaching page does not lock again, and it makes the second Take a real page
  // change.
  SetAppState(asTeaching);
  Take(GetParam().Route);
  EXPECT_EQ(Find<QStackedWidget>("Notebook")->currentIndex(), GetParam().Page);
  EXPECT_EQ(watch.Seen(), 0);
}

TEST_P(LockRoutes, WithoutALockNothingAsks) {
  Start(SaveDiagram(BuildEutectic));
  const ModalWatch watch;
  Take(GetParam().Route);
  EXPECT_EQ(Find<QStackedWidget>("Notebook")->currentIndex(), GetParam().Page);
  EXPECT_EQ(watch.Seen(), 0);
  EXPECT_TRUE(boxes.boxes.empty());
}

// A value with the right prefix but a broken remainder counts neither as "no lock" nor as a wrong
// password: entry is refused with no dialog, and the one box names the section and the key to look
// for.
TEST_P(LockRoutes, ADamagedPasswordRefusesWithoutAskingAndSaysHowToReset) {
  Start(SaveDiagram(BuildEutectic));
  StoreLock(QStringLiteral("pbkdf2-sha256$100000$edited-by-hand"));
  const ModalWatch watch;
  Take(GetParam().Route);
  EXPECT_EQ(watch.Seen(), 0);
  ExpectStayedOnTeaching();
  // Fatal, because the next line indexes the first box.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  const QString text = boxes.boxes[0].Text;
  EXPECT_TRUE(text.contains(QStringLiteral("повреждён"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("PasswordHash"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("[TeacherLock]"))) << text.toStdString();
}

// Five routes through five test bodies make 25 tests; a new route needs a value in TRoute, a case
// in Take and a line here.
INSTANTIATE_TEST_SUITE_P(TeacherLock, LockRoutes,
                         ::testing::Values(TRouteCase{"ConstructorTab", TRoute::ConstructorTab, pgConstructor},
                                           TRouteCase{"SettingsTab", TRoute::SettingsTab, pgSettings},
                                           TRouteCase{"ConstructorItem", TRoute::ConstructorItem, pgConstructor},
                                           TRouteCase{"CtrlF7", TRoute::CtrlF7, pgConstructor},
                                           TRouteCase{"TuningHandler", TRoute::TuningHandler, pgSettings}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TeacherLockTest, LockingAgainClosesTheConstructorAndAsksAgain) {
  StartLocked();
  QMenu* window = Find<QMenu>("mWindow");
  QAction* relock = Find<QAction>("mmTeacherRelock");
  {
    ModalDriver driver;
    Answer(driver, Password);
    form->mmConstructorClick();
    EXPECT_TRUE(driver.Done());
  }
  ASSERT_EQ(GetAppState(), asConstructor);
  // Stands in for opening the menu: the relock item's visibility is settled when the menu is about
  // to show.
  emit window->aboutToShow();
  EXPECT_TRUE(relock->isVisible());
  relock->trigger();
  ExpectStayedOnTeaching();
  EXPECT_FALSE(form->TeacherLock().IsOpen());

  // A wrong password is refused again here, so the earlier unlocking has really been forgotten and
  // not just the page changed.
  ModalDriver driver;
  Answer(driver, QStringLiteral("ученик"));
  Find<QTabBar>("TabSet")->setCurrentIndex(pgConstructor);
  EXPECT_TRUE(driver.Done());
  ExpectStayedOnTeaching();
}

TEST_F(TeacherLockTest, TheExamResultsOpenOnlyWithThePassword) {
  StartLocked();
  int shown = 0;
  // Replaces the results window with a counter, so the test sees whether the command got past the
  // lock without opening a real window.
  form->Dialogs().ShowResults = [&shown](QWidget*, const QString&) { ++shown; };
  {
    ModalDriver driver;
    Answer(driver, QStringLiteral("ученик"));
    Find<QAction>("mmExamResults")->trigger();
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(BoxCount(TBoxKind::Warning, WrongPasswordText), 1);
  {
    ModalDriver driver;
    Answer(driver, Password);
    Find<QAction>("mmExamResults")->trigger();
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(TeacherLockTest, WithoutALockTheWindowMenuHasNoLockItem) {
  Start(SaveDiagram(BuildEutectic));
  emit Find<QMenu>("mWindow")->aboutToShow();
  EXPECT_FALSE(Find<QAction>("mmTeacherRelock")->isVisible());
}

TEST_F(TeacherLockTest, ALockedStartWithoutADiagramStaysOffTheSettingsPage) {
  Start(dir.file(QStringLiteral("missing.kri")));
  // The first window runs unlocked and is gone before the lock is stored, so the second
  // constructor is the one that meets a lock and no diagram together. It is called directly,
  // leaving no later step to choose the page.
  form.reset();
  StoreLock(MakePasswordHash(Password, 1000));
  form = std::make_unique<TMainForm>();
  EXPECT_EQ(GetAppState(), asTeaching);
  EXPECT_EQ(Find<QStackedWidget>("Notebook")->currentIndex(), pgTeaching);
}

TEST_F(TeacherLockTest, TheButtonFitsTheSettingsPageBesideEveryControl) {
  Start(SaveDiagram(BuildEutectic));
  auto* btn = Find<QPushButton>("TeacherPasswordBtn");
  ASSERT_NE(btn, nullptr);
  QWidget* page = Find<QWidget>("TuningPage");
  EXPECT_EQ(btn->parentWidget(), page);
  // A widget's geometry is relative to its parent, so the page's area is taken as a rectangle at
  // (0, 0) with the notebook's size.
  EXPECT_TRUE(QRect(QPoint(0, 0), Find<QStackedWidget>("Notebook")->size()).contains(btn->geometry()));
  // Direct children share the button's coordinates; deeper ones are placed relative to their own
  // parents and could not be compared.
  for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == btn) continue;
    EXPECT_FALSE(w->geometry().intersects(btn->geometry())) << w->objectName().toStdString();
  }
  // A button narrower than its size hint would cut its caption.
  EXPECT_GE(btn->width(), btn->sizeHint().width());
}

// The password dialog of the settings page, filled by steps.
void FillPasswordForm(ModalDriver& driver, const QString& current, const QString& fresh, const QString& repeat,
                      bool remove = false) {
  // Each call queues one filling of the dialog. A refused entry leaves the dialog open, so the
  // next queued call answers the same window; with remove set, the Remove button is pressed
  // instead of OK.
  driver.Then(
      [=](QWidget* w) {
        auto* d = static_cast<TTeacherPasswordForm*>(w);
        // The field for the current password can be missing, and then the current argument is
        // ignored.
        if (d->CurrentEdit()) d->CurrentEdit()->setText(current);
        d->NewEdit()->setText(fresh);
        d->RepeatEdit()->setText(repeat);
        (remove ? d->RemoveBtn() : d->OkBtn())->click();
      },
      "eg::TTeacherPasswordForm");
}

TEST_F(TeacherLockTest, TheSettingsButtonSetsThePasswordAsAHashOnly) {
  Start(SaveDiagram(BuildEutectic));
  {
    ModalDriver driver;
    // Two different texts are refused and the dialog stays; then it takes the new one.
    FillPasswordForm(driver, QString(), Password, QStringLiteral("учитель2"));
    FillPasswordForm(driver, QString(), Password, Password);
    form->TeacherPasswordBtnClick();
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_EQ(BoxCount(TBoxKind::Warning, QStringLiteral("Пароли не совпадают. Введите новый пароль ещё раз.")), 1);
  const QByteArray ini = IniBytes();
  // Checked along with the two absences below, which an empty or unwritten file would satisfy as
  // well.
  EXPECT_TRUE(ini.contains("[TeacherLock]\nPasswordHash=pbkdf2-sha256$"));
  EXPECT_FALSE(ini.contains(Password.toUtf8()));
  EXPECT_FALSE(ini.contains(QByteArray(ToWin1251(Password).c_str())));
  // The teacher who set it stays in; the next run is locked.
  EXPECT_TRUE(form->TeacherLock().IsOpen());
  // A fresh TTeacherLock stands for the next run: it knows the stored hash but has not been
  // opened, while the window's own lock stays open.
  EXPECT_FALSE(TTeacherLock().IsOpen());
  EXPECT_EQ(TTeacherLock().Check(Password), pcRight);
}

TEST_F(TeacherLockTest, ChangingOrRemovingAsksTheCurrentPasswordFirst) {
  StartLocked();
  {
    ModalDriver driver;
    Answer(driver, Password);
    form->mmTuningClick();
    EXPECT_TRUE(driver.Done());
  }
  {
    ModalDriver driver;
    // The lock is already open from entering the page, yet the dialog still demands the current
    // password: the first entry is refused, the second changes it.
    FillPasswordForm(driver, QStringLiteral("ученик"), QStringLiteral("новый"), QStringLiteral("новый"));
    FillPasswordForm(driver, Password, QStringLiteral("новый"), QStringLiteral("новый"));
    form->TeacherPasswordBtnClick();
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_EQ(BoxCount(TBoxKind::Warning, WrongPasswordText), 1);
  EXPECT_EQ(TTeacherLock().Check(Password), pcWrong);
  EXPECT_EQ(TTeacherLock().Check(QStringLiteral("новый")), pcRight);
  {
    ModalDriver driver;
    // The replaced password must now fail for removal too. The boxes are not cleared in between,
    // so the count of warnings goes from 1 to 2.
    FillPasswordForm(driver, Password, QString(), QString(), true);
    FillPasswordForm(driver, QStringLiteral("новый"), QString(), QString(), true);
    form->TeacherPasswordBtnClick();
    EXPECT_TRUE(driver.Done());
  }
  EXPECT_EQ(BoxCount(TBoxKind::Warning, WrongPasswordText), 2);
  EXPECT_FALSE(TTeacherLock().IsSet());
}

TEST_F(TeacherLockTest, AnEmptyNewPasswordIsRefused) {
  Start(SaveDiagram(BuildEutectic));
  ModalDriver driver;
  FillPasswordForm(driver, QString(), QString(), QString());
  // The refusal leaves the dialog open, so a second step has to reject it, or
  // TeacherPasswordBtnClick would not return.
  driver.Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); }, "eg::TTeacherPasswordForm");
  form->TeacherPasswordBtnClick();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(BoxCount(TBoxKind::Warning, QStringLiteral("Введите новый пароль.")), 1);
  EXPECT_FALSE(TTeacherLock().IsSet());
}

}  // namespace
}  // namespace eg::test
