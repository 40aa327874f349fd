// A long random walk over the real main window (offscreen): mouse gestures on every picture,
// clicks on buttons and menu commands, keys, page changes, settings fields, exam drops, popup
// menus and dialogs answered at random, diagram files saved and reopened. After every step it
// checks the model's promises:
// - at most one element is active;
// - a step that changed the diagram (and loaded nothing) leaves it modified;
// - a diagram that counts as unmodified and names a file equals what that file loads as
//   (after a save or load, unless the load reported a damaged file);
// - no handler fails with an unforeseen error (an exception, or the general error report), and
//   every report comes from a handler's own boundary, none from the application's last net.
// At the end the heap holds at most kHeapGrowthBound bytes more than after the first quarter
// of the walk: repeated commands must not pile up memory.
//
// EG_SOAK_STEPS (default 4000) and EG_SOAK_SEED (default 20261222) make it longer or different;
// a failure names the seed and the last steps (EG_SOAK_TRACE prints every step as it goes).
// The seed fixes the whole walk, the answers in modal windows included: a window is answered
// from posted events when it shows, never from a timer, so one seed walks the same steps on
// every run and machine (the walk prints a digest of them).
//
// Two answers of the application count as outcomes, not faults, and are only tallied: a line
// through vertices of one abscissa cannot be evaluated (the general error report shows it),
// and an undo command that a state's table kept enabled after the active element changed.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "dialogs/HandlerGuard.h"
#include "dialogs/HelpWindow.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/stacks.h"
#include "records/ExamRecord.h"
#include "shell/AppStat.h"
#include "shell/SpinEdit.h"
#include "support/ModalDriver.h"
#include "support/WindowFixture.h"
#include "text/Win1251.h"

#if defined(__SANITIZE_ADDRESS__)
#define EG_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EG_SOAK_ASAN 1
#endif
#endif
#ifdef EG_SOAK_ASAN
// Both compilers' AddressSanitizer runtimes provide it; not every one ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eg::test {
namespace {

// Live heap bytes may grow by this much between the first quarter and the end of the walk.
// The walk keeps at most a handful of elements and undo stacks of 128 states (a few hundred
// kilobytes); what is above that is memory that piles up per command.
constexpr long long kHeapGrowthBound = 16LL << 20;

long long LiveHeapBytes() {
#ifdef EG_SOAK_ASAN
  return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
#else
  return -1;
#endif
}

int EnvInt(const char* name, int fallback) {
  bool ok = false;
  const int v = qEnvironmentVariableIntValue(name, &ok);
  return ok ? v : fallback;
}

// Everything the file holds of a diagram, in memory: header fields and element records.
QByteArray Fingerprint(const TDiagram& d) {
  QByteArray out = QByteArray::fromStdString(d.GetName());
  out += '|' + QByteArray::number(d.GetMinT()) + '|' + QByteArray::number(d.GetMaxT()) + '|' +
         QByteArray::number(d.GetMinX()) + '|' + QByteArray::number(d.GetMaxX()) + '|' +
         QByteArray::fromStdString(d.GetSubstanceA()) + '|' + QByteArray::fromStdString(d.GetSubstanceB());
  for (int i = 0; i < d.GetElementCount(); ++i) {
    TElemInternalData r{};
    const TDiagrElem* e = d.GetElement(i);
    if (auto* p = dynamic_cast<const TDiagrPoint*>(e))
      p->GetInternalData(r);
    else if (auto* l = dynamic_cast<const TDiagrMarkLine*>(e))
      l->GetInternalData(r);
    // Only what a reader interprets: the kind, the name and the block of that kind. The
    // element dialogs take a name with blanks around it as typed and the loader trims names,
    // so a name compares without its outer blanks.
    out += '|' + QByteArray(1, static_cast<char>(r.Kind)) + QByteArray::fromStdString(TrimBlanks(r.Name.View()));
    if (r.Kind == ekPoint) {
      TPointData b = r.Point;
      out += QByteArray::number(b.Position.X) + ',' + QByteArray::number(b.Position.Y) + ',' +
             QByteArray::fromStdString(std::string(b.MatterUnder.View())) + ',' + QByteArray::number(b.CoolingCurve) +
             QByteArray::number(b.Solidus) + QByteArray::number(b.TwoPhases) +
             QByteArray::fromStdString(std::string(b.AlloyFile.View()));
    } else {
      const TLineData& b = r.Line;
      for (int v = 0; v < b.VertexCount && v < MaxVertexCount; ++v)
        out += QByteArray::number(b.Vertices[v].X) + ',' + QByteArray::number(b.Vertices[v].Y) + ';';
      out += QByteArray::fromStdString(std::string(b.MatterUnder.View())) + ',' + QByteArray::number(b.CoolingCurve) +
             QByteArray::number(b.Solidus) + QByteArray::number(b.TwoPhases) +
             QByteArray::fromStdString(std::string(b.AlloyFile.View()));
    }
  }
  return out;
}

const QString kCannotSave = QStringLiteral("Не удаётся сохранить файл диаграммы");

class SoakTest : public WindowTest {
 protected:
  void TearDown() override {
    WindowTest::TearDown();
    testing_only::SetRecordNameBits(nullptr);
    if (!cwdAtStart_.isEmpty()) QDir::setCurrent(cwdAtStart_);
  }

 protected:
  using Rng = std::mt19937;

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  // The answers have a generator of their own: how often the answerer's timer fires depends
  // on timing, and must not shift the walk's own choices.
  int AnswerPick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(answerRng_); }
  bool AnswerChance(int percent) { return AnswerPick(100) < percent; }
  template <class T>
  T* PickOf(const QList<T*>& list) {
    return list.isEmpty() ? nullptr : list[Pick(static_cast<int>(list.size()))];
  }

  // Every step and every answer goes into the digest of the walk.
  void Record(const std::string& what) {
    for (const unsigned char c : what) digest_ = (digest_ ^ c) * 1099511628211ULL;
    digest_ = (digest_ ^ 0xFFu) * 1099511628211ULL;
  }
  void Note(const std::string& step) {
    Record(step);
    last_.push_back(std::to_string(step_) + ": " + step);
    if (qEnvironmentVariableIsSet("EG_SOAK_TRACE")) std::cerr << last_.back() << std::endl;
    if (last_.size() > 25) last_.pop_front();
  }
  std::string Trail() const {
    std::ostringstream s;
    s << "seed " << seed_ << ", step " << step_ << "; last steps:\n";
    for (const auto& l : last_) s << "  " << l << '\n';
    return s.str();
  }

  // Files the dialogs offer: good diagrams, a damaged one, things that are no diagram,
  // places where saving fails.
  QString File(const QString& name) const { return dir.file(walk_ + QLatin1Char('/') + name); }
  void MakeFiles() {
    ASSERT_TRUE(QDir().mkpath(dir.file(walk_)));
    SaveDiagram(BuildEutectic, walk_ + QStringLiteral("/a.kri"));
    SaveDiagram([](TDiagram&) {}, walk_ + QStringLiteral("/b.kri"));
    QFile::copy(File(QStringLiteral("a.kri")), File(QStringLiteral("damaged.kri")));
    QFile damaged(File(QStringLiteral("damaged.kri")));
    ASSERT_TRUE(damaged.open(QIODevice::Append));
    damaged.write("tail");
    damaged.close();
    QFile text(File(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a diagram");
    ASSERT_TRUE(QDir().mkpath(File(QStringLiteral("folder.kri"))));
  }

  void InstallDialogs() {
    // A recent file of the File menu loads without the open dialog, also when a popup's
    // answer picks it.
    for (QAction* a : form->findChildren<QAction*>())
      if (a->objectName().startsWith(QLatin1String("mmRecent")))
        QObject::connect(a, &QAction::triggered, form.get(), [this] { openAnswered_ = true; });
    TMainFormDialogs& d = form->Dialogs();
    d.AskOpenFileName = [this](QWidget*, const QString&, QString& name) {
      if (Chance(15)) return false;
      static const char* files[] = {"a.kri", "b.kri", "c.kri", "damaged.kri", "notes.txt", "none.kri", "folder.kri"};
      name = File(QString::fromLatin1(files[Pick(7)]));
      openAnswered_ = true;
      // The settings page asks for a file too, for the default diagram, and loads nothing; the
      // open command is off there.
      if (GetAppState() != asSettings) openedName_ = name;
      return true;
    };
    d.AskSaveFileName = [this](QWidget*, const QString&, QString& name) {
      if (Chance(15)) return false;
      static const char* files[] = {"a.kri", "c.kri", "c", "missing/x.kri", "folder.kri"};
      name = File(QString::fromLatin1(files[Pick(5)]));
      saveAnswered_ = true;
      return true;
    };
    d.AskColor = [this](QWidget*, TColor& color) {
      if (Chance(30)) return false;
      color = static_cast<TColor>(Pick(0x1000000));
      return true;
    };
    d.AskFont = [this](QWidget*, TFont& font) {
      if (Chance(30)) return false;
      font.Size = 6 + Pick(10);
      return true;
    };
    // The exam records of a walk stay in its own folder, so that the next walk with the same
    // seed lists the same records.
    d.AskFolder = [this](QWidget*, QString& folder) {
      if (Chance(30)) return false;
      static const char* folders[] = {"results", "results2", "notes.txt"};
      folder = File(QString::fromLatin1(folders[Pick(3)]));
      return true;
    };
    WriteResultsFolderSetting(File(QStringLiteral("results")));
  }

  // Answers whatever modal window or popup menu a step opens: at random accept, reject, or
  // move through a menu and choose; a window that stays open is closed after a while. Each
  // answer is a posted event, queued when such a window shows and again while one stays
  // open, so the answers do not depend on timing.
  class TWindowShown : public QObject {
   public:
    explicit TWindowShown(std::function<void()> shown) : FShown(std::move(shown)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && (w->isModal() || w->windowType() == Qt::Popup)) FShown();
      }
      return false;
    }

   private:
    std::function<void()> FShown;
  };

  void StartModalAnswerer() {
    windowShown_ = std::make_unique<TWindowShown>([this] { ScheduleAnswer(); });
    qApp->installEventFilter(windowShown_.get());
  }
  void StopModalAnswerer() {
    if (windowShown_) qApp->removeEventFilter(windowShown_.get());
    windowShown_.reset();
    // An answer still queued belongs to no walk.
    QCoreApplication::removePostedEvents(&answerContext_);
    answerPending_ = false;
  }

  void ScheduleAnswer() {
    if (answerPending_) return;
    answerPending_ = true;
    QMetaObject::invokeMethod(
        &answerContext_,
        [this] {
          answerPending_ = false;  // before answering: the answer may block in a window of its own
          Answer();
          if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) ScheduleAnswer();
        },
        Qt::QueuedConnection);
  }

  // Counts the answers given to one window.
  int Tick(QWidget* window) {
    if (window != answered_) {
      answered_ = window;
      modalTicks_ = 0;
    }
    return ++modalTicks_;
  }

  void Answer() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      if (Tick(popup) > 20 || AnswerChance(40)) {
        Note("answer: close popup");
        popup->close();
      } else {
        const int downs = AnswerPick(4) + 1;
        Note("answer: popup item " + std::to_string(downs));
        for (int i = downs; i > 0; --i) PressKey(popup, Qt::Key_Down);
        PressKey(popup, Qt::Key_Return);
      }
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (Tick(modal) > 20) {
      Note("answer: close " + modal->objectName().toStdString());
      CloseModalWindows();
      return;
    }
    if (modalTicks_ == 1 && AnswerChance(70)) FillFields(modal);
    const bool escape = AnswerChance(30);
    Note("answer: " + std::string(escape ? "Esc" : "Enter") + " to " + modal->objectName().toStdString());
    PressKey(modal, escape ? Qt::Key_Escape : Qt::Key_Return);
  }

  // Fills a dialog's edit fields mostly with what its checks accept, judged by the field's
  // name (names, concentrations X, temperatures T, phases), sometimes with nonsense.
  void FillFields(QWidget* modal) {
    static const char* phases[] = {"L", "A", "B", "A+B", "L+A", "L+B"};
    static const char* nonsense[] = {"", "-5", "99999", "x", "\xD0\x96", " A+B ", "1e3"};
    for (QLineEdit* edit : modal->findChildren<QLineEdit*>()) {
      if (!edit->isVisible() || edit->isReadOnly()) continue;
      const QString name = edit->objectName();
      QString text;
      if (AnswerChance(10))
        text = QString::fromUtf8(nonsense[AnswerPick(7)]);
      else if (name.contains(QLatin1String("Name")))
        text = QStringLiteral("e%1").arg(AnswerPick(100000));
      else if (name.contains(QLatin1String("Alloy")))
        text.clear();
      else if (name.contains(QLatin1Char('X')))
        text = QString::number(AnswerPick(101));
      else if (name.contains(QLatin1Char('T')))
        text = QString::number(AnswerPick(2001));
      else
        text = QString::fromLatin1(phases[AnswerPick(6)]);
      Note("fill " + name.toStdString() + " = " + text.toStdString());
      edit->setText(text);
    }
  }

  QPoint RandomPointIn(const QWidget* w) { return {Pick(w->width() + 4) - 2, Pick(w->height() + 4) - 2}; }

  void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at,
                 Qt::KeyboardModifiers mods) {
    if (!w) return;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, mods);
    QCoreApplication::sendEvent(w, &e);
  }

  void MouseGesture() {
    QList<TImageView*> views;
    for (TImageView* v : form->findChildren<TImageView*>())
      if (v->isVisible()) views.push_back(v);
    TImageView* v = PickOf(views);
    if (!v) return;
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton b = buttons[Pick(4)];
    const Qt::KeyboardModifiers mods = Chance(20)   ? Qt::ShiftModifier
                                       : Chance(10) ? Qt::ControlModifier
                                                    : Qt::NoModifier;
    Note("mouse on " + v->objectName().toStdString());
    QPointer<TImageView> alive = v;
    QPoint at = RandomPointIn(v);
    if (Chance(10)) SendMouse(v, QEvent::MouseButtonDblClick, b, b, at, mods);
    SendMouse(v, QEvent::MouseButtonPress, b, b, at, mods);
    for (int i = Pick(5); i > 0 && alive; --i) {
      at = RandomPointIn(v);
      SendMouse(alive, QEvent::MouseMove, Qt::NoButton, b, at, mods);
    }
    if (alive) SendMouse(alive, QEvent::MouseButtonRelease, b, Qt::NoButton, at, mods);
    if (alive && Chance(30)) SendMouse(alive, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, RandomPointIn(v), mods);
  }

  void TriggerAction() {
    QList<QAction*> actions;
    for (QAction* a : form->findChildren<QAction*>()) {
      // Leaving the program is not part of the walk; the close query is asked on its own. The
      // results window's own file dialog saves beside records the walk does not own, so that
      // a second walk of one seed met an earlier walk's file; the underlay's open dialog is
      // the diagram's own, which the walk would take for a load. Their window tests cover both.
      const QString name = a->objectName();
      if (name == QLatin1String("mmExit") || name == QLatin1String("mmExamResults") ||
          name == QLatin1String("mmUnderlay") || a->menu() || a->isSeparator())
        continue;
      if (a->isEnabled()) actions.push_back(a);
    }
    QAction* a = PickOf(actions);
    if (!a) return;
    Note("action " + a->objectName().toStdString() + " " + a->text().toStdString());
    lastAction_ = a->objectName();
    ++commands_[a->objectName().toStdString()];
    // A recent file: with unsaved changes the question comes first, and whether it let the
    // load go on is not known here.
    if (a->objectName().startsWith(QLatin1String("mmRecent")) && !form->Diagram().IsModified())
      openedName_ = a->data().toString();
    a->trigger();
  }

  void ClickButton() {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled() && b->objectName() != QLatin1String("CloseBtn")) buttons.push_back(b);
    QAbstractButton* b = PickOf(buttons);
    if (!b) return;
    Note("button " + b->objectName().toStdString());
    lastAction_ = b->objectName();
    ++commands_[b->objectName().toStdString()];
    b->click();
  }

  void PressKeys() {
    static const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Delete,    Qt::Key_Tab,
                               Qt::Key_Space,  Qt::Key_F1,     Qt::Key_Up,        Qt::Key_Down,
                               Qt::Key_A,      Qt::Key_5,      Qt::Key_Backspace, Qt::Key_Z};
    const int key = keys[Pick(12)];
    const Qt::KeyboardModifiers mods = Chance(20) ? Qt::ControlModifier : Qt::NoModifier;
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    Note("key " + std::to_string(key) + (mods ? " with Ctrl" : "") + " to " + target->objectName().toStdString());
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  }

  void ChangePage() {
    auto* tabs = form->findChild<QTabBar*>(QStringLiteral("TabSet"));
    if (!tabs || !tabs->isEnabled() || tabs->count() == 0) return;
    const int i = Pick(tabs->count());
    Note("tab " + std::to_string(i));
    const QRect r = tabs->tabRect(i);
    SendMouse(tabs, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, r.center(), Qt::NoModifier);
    SendMouse(tabs, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, r.center(), Qt::NoModifier);
  }

  void EditSpin() {
    QList<TSpinEdit*> spins;
    for (TSpinEdit* s : form->findChildren<TSpinEdit*>())
      if (s->isVisible() && s->isEnabled()) spins.push_back(s);
    TSpinEdit* s = PickOf(spins);
    if (!s) return;
    const int v = s->minimum() - 2 + Pick(s->maximum() - s->minimum() + 5);
    Note("spin " + s->objectName().toStdString() + " = " + std::to_string(v));
    s->setFocus();
    QTest::keyClick(s, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(s, QString::number(v));
    if (Chance(50)) QTest::keyClick(s, Qt::Key_Tab);
  }

  void ExamDrop() {
    TImageView* exam = form->findChild<TImageView*>(QStringLiteral("ExamImage"));
    if (!exam || !exam->isVisible()) return;
    static const char* sources[] = {"StraightImage", "ConvexityImage", "ConcaveImage", "Image4",    "Edit1",
                                    "Edit2",         "Edit5",          "Edit10",       "TeachImage"};
    QWidget* source = form->findChild<QWidget*>(QString::fromLatin1(sources[Pick(9)]));
    if (!source) return;
    if (Chance(25)) {
      // Without dragging: a click on the source, then one on the diagram or Enter there.
      const QPoint at = RandomPointIn(exam);
      Note("exam click from " + source->objectName().toStdString());
      form->ExamSourceClick(source);
      if (Chance(50)) {
        form->ExamImageMouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
      } else {
        QTest::keyClick(exam, Qt::Key_Right, Chance(50) ? Qt::ShiftModifier : Qt::NoModifier);
        QTest::keyClick(exam, Chance(80) ? Qt::Key_Return : Qt::Key_Escape);
      }
      return;
    }
    Note("exam drop from " + source->objectName().toStdString());
    if (Chance(30)) form->ExamSourceMouseDown(source);
    std::unique_ptr<QMimeData> data(form->MakeExamDragData(source));
    if (!data) return;
    const QPoint at = RandomPointIn(exam);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(exam, &move);
    if (move.isAccepted() || Chance(20)) {
      QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(exam, &drop);
    }
  }

  void OneStep() {
    const int kind = Pick(100);
    if (kind < 30)
      MouseGesture();
    else if (kind < 50)
      TriggerAction();
    else if (kind < 65)
      ClickButton();
    else if (kind < 77)
      PressKeys();
    else if (kind < 87)
      ChangePage();
    else if (kind < 93)
      EditSpin();
    else if (kind < 98)
      ExamDrop();
    else {
      Note("close query");
      (void)form->FormCloseQuery();
    }
  }

  // A line through two vertices of one abscissa cannot be evaluated.
  // The report names the line and the concentration.
  static bool IsLevelError(const QString& text) {
    return text == UserTextOf(EInterpolationError("")) ||
           (text.startsWith(QStringLiteral("Линия ")) && text.contains(QStringLiteral(" не может быть вычислена")));
  }
  // An undo command left enabled by a state whose table keeps it, after the active element
  // changed: the element's empty history refuses. Reported, not a model fault.
  static bool IsUndoError(const QString& text) { return text == UserTextOf(EStackError("")); }

  // The checks after a step.
  void CheckModel(const TDiagram* before, const QByteArray& fingerprintBefore) {
    const TDiagram& d = form->Diagram();
    int active = 0;
    for (int i = 0; i < d.GetElementCount(); ++i) active += d.GetElement(i)->GetActive() ? 1 : 0;
    ASSERT_LE(active, 1) << Trail();

    bool cannotSave = false;
    for (const TBoxRequest& b : boxes.boxes) {
      // The general error report passes no help context: an exception reached the
      // application, which shows it and goes on. Only the two expected answers may do so.
      if (b.Kind == TBoxKind::Error && b.HelpContext == 0) {
        if (IsLevelError(b.Text)) {
          ++levelErrors_;
        } else if (IsUndoError(b.Text)) {
          ++undoErrors_;
        } else {
          FAIL() << "unforeseen error: " << b.Text.toStdString() << '\n' << Trail();
        }
      }
      cannotSave = cannotSave || b.Text == kCannotSave;
    }
    ASSERT_EQ(testing_only::HandlerReportCounts().Notify, 0)
        << "an exception unwound through Qt's event code to the last net\n"
        << Trail();
    const QByteArray now = Fingerprint(d);
    if (now != fingerprintBefore) ++changes_;
    if (&d != before) ++newDiagrams_;
    for (const TBoxRequest& b : boxes.boxes) ++boxTexts_[b.Text.toStdString()];
    if (&d == before && !openAnswered_ && now != fingerprintBefore) {
      ASSERT_TRUE(d.IsModified()) << "a change left the diagram unmodified\n" << Trail();
    }
    const bool saveCommand = lastAction_ == QLatin1String("mmSave") || lastAction_ == QLatin1String("SaveBtn") ||
                             lastAction_ == QLatin1String("SaveBtn2") || lastAction_ == QLatin1String("mmSaveAs");
    // Save As always asks for the name; Save asks only while the diagram has none.
    const bool saved = saveAnswered_ || (lastAction_ != QLatin1String("mmSaveAs") && !fileNameBefore_.isEmpty());
    if (&d == before && saveCommand && saved && !cannotSave && boxes.boxes.empty()) {
      ASSERT_FALSE(d.IsModified()) << "a save left the diagram modified\n" << Trail();
    }
    // A load that reported nothing leaves the diagram unmodified.
    const bool loadReported = std::any_of(boxes.boxes.begin(), boxes.boxes.end(), [](const TBoxRequest& b) {
      return b.Kind == TBoxKind::Error || b.Kind == TBoxKind::Warning || b.Kind == TBoxKind::WarningHelp;
    });
    if (!openedName_.isEmpty() && !loadReported && d.GetFileName() == openedName_) {
      ASSERT_FALSE(d.IsModified()) << "a load left the diagram modified\n" << Trail();
      ++loadChecks_;
    }
    // Only the damaged file loads as something else than it holds (its elements before the
    // damage); no save goes there.
    const bool partlyLoaded = d.GetFileName() == File(QStringLiteral("damaged.kri"));
    if (!d.IsModified() && !d.GetFileName().isEmpty() && !partlyLoaded && QFileInfo(d.GetFileName()).isFile()) {
      const size_t shown = boxes.boxes.size();
      TDiagram reread("");
      ASSERT_TRUE(reread.LoadFromFile(d.GetFileName())) << d.GetFileName().toStdString() << '\n' << Trail();
      ASSERT_EQ(boxes.boxes.size(), shown);
      ASSERT_EQ(Fingerprint(reread).toStdString(), now.toStdString())
          << "the file differs from the unmodified diagram\n"
          << Trail();
      ++fileChecks_;
    }
  }

  // Walks steps steps from seed in a folder of files of its own, on a window started afresh.
  void Walk(unsigned seed, int steps, const QString& folder) {
    seed_ = seed;
    walk_ = folder;
    digest_ = 14695981039346656037ULL;
    step_ = 0;
    last_.clear();
    modalTicks_ = 0;
    answered_ = nullptr;
    rng_.seed(seed_);
    answerRng_.seed(seed_ + 1);
    testing_only::ResetHandlerReportCounts();
    ASSERT_NO_FATAL_FAILURE(MakeFiles());
    form.reset();
    // The help window outlives a window; a walk starts without one, as the program does.
    delete ExistingHelpWindow();
    // Each walk starts from the settings the first one found: what a walk stores (the results
    // folder, the recent files, a password) must not steer the next walk.
    const QString ini = dir.file(QStringLiteral("EUTECTOGRAPHICS.INI"));
    if (!iniKept_) {
      QFile f(ini);
      iniAtStart_ = f.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(f.readAll()) : std::nullopt;
      iniKept_ = true;
    } else {
      QFile::remove(ini);
      if (iniAtStart_) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(*iniAtStart_) == iniAtStart_->size());
      }
    }
    testing_only::SetIniFileName(ini);
    // Nor the files it wrote by a relative name (an export, a worksheet): the walk's own folder
    // is the current one.
    if (cwdAtStart_.isEmpty()) cwdAtStart_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.file(walk_)));
    // Nor the exam records it wrote: the fixture's results folder starts empty, and the
    // records' names (which order the results window's list) are drawn from the walk's seed.
    ASSERT_TRUE(QDir(ResultsFolder()).removeRecursively());
    recordNames_.seed(seed_ + 2);
    testing_only::SetRecordNameBits([this] { return static_cast<quint64>(recordNames_()); });
    TMainForm& f = Start(File(QStringLiteral("a.kri")));
    ASSERT_EQ(f.Diagram().GetElementCount(), 5);
    InstallDialogs();
    StartModalAnswerer();
    struct TAnswererStop {
      SoakTest* Test;
      ~TAnswererStop() { Test->StopModalAnswerer(); }
    } const stop{this};

    heapAtQuarter_ = -1;
    for (step_ = 1; step_ <= steps; ++step_) {
      static const int answers[] = {mrYes, mrNo, mrCancel};
      boxes.DefaultAnswer = answers[Pick(3)];
      boxes.boxes.clear();
      openAnswered_ = saveAnswered_ = false;
      openedName_.clear();
      lastAction_.clear();
      const TDiagram* before = &form->Diagram();
      const QByteArray fingerprint = Fingerprint(*before);
      fileNameBefore_ = before->GetFileName();
      try {
        OneStep();
        QCoreApplication::processEvents();
      } catch (const EInterpolationError& e) {
        // A command the walk called directly, not through an event: the application's general
        // error report would show it and go on, and so does the walk.
        ++levelErrors_;
        Note(std::string("level error: ") + e.what());
        CloseModalWindows();
      } catch (const EStackError& e) {
        ++undoErrors_;
        Note(std::string("undo error: ") + e.what());
        CloseModalWindows();
      } catch (const std::exception& e) {
        FAIL() << "exception: " << e.what() << '\n' << Trail();
      }
      if (!form->isVisible()) form->show();
      CloseModalWindows();
      ASSERT_NO_FATAL_FAILURE(CheckModel(before, fingerprint));
      if (step_ == steps / 4) heapAtQuarter_ = LiveHeapBytes();
    }
    // Answers still queued belong to no step.
    CloseModalWindows();
  }

  Rng rng_;
  QString walk_ = QStringLiteral("walk");
  long long heapAtQuarter_ = -1;
  Rng answerRng_;
  unsigned seed_ = 0;
  int step_ = 0;
  std::deque<std::string> last_;
  std::unique_ptr<TWindowShown> windowShown_;
  QObject answerContext_;
  bool answerPending_ = false;
  std::uint64_t digest_ = 14695981039346656037ULL;
  std::mt19937_64 recordNames_;
  QString cwdAtStart_;
  bool iniKept_ = false;
  std::optional<QByteArray> iniAtStart_;
  int modalTicks_ = 0;
  QPointer<QWidget> answered_;
  bool openAnswered_ = false;
  QString openedName_;
  bool saveAnswered_ = false;
  QString lastAction_;
  QString fileNameBefore_;
  int levelErrors_ = 0;
  int undoErrors_ = 0;
  // What the walk did, printed at the end so that a walk that stopped doing things shows.
  int changes_ = 0;
  int newDiagrams_ = 0;
  int fileChecks_ = 0;
  int loadChecks_ = 0;
  std::map<std::string, int> boxTexts_;
  std::map<std::string, int> commands_;
};

// The offscreen platform notes every grab and raise it cannot do; thousands of them hide the
// failure messages.
QtMessageHandler gPreviousHandler = nullptr;
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (gPreviousHandler) gPreviousHandler(type, context, message);
}

TEST_F(SoakTest, RandomWalkKeepsTheModelSound) {
  gPreviousHandler = qInstallMessageHandler(QuietOffscreenNotes);
  const int steps = EnvInt("EG_SOAK_STEPS", 4000);
  Walk(static_cast<unsigned>(EnvInt("EG_SOAK_SEED", 20261222)), steps, QStringLiteral("walk"));
  qInstallMessageHandler(gPreviousHandler);
  if (HasFatalFailure()) return;
  std::ostringstream summary;
  summary << steps << " steps, seed " << seed_ << " (digest " << std::hex << digest_ << std::dec << "): " << changes_
          << " changed the diagram, " << newDiagrams_ << " replaced it, " << loadChecks_ << " loaded it cleanly, "
          << fileChecks_ << " compared it with its file, " << levelErrors_ << " met a line that cannot be evaluated, "
          << undoErrors_ << " undid with nothing to undo\ncommands:";
  for (const auto& [name, n] : commands_) summary << ' ' << name << '=' << n;
  summary << "\nboxes:";
  for (const auto& [text, n] : boxTexts_) summary << "\n  " << n << " x " << text;
  std::cout << summary.str() << std::endl;
  boxes.boxes.clear();
  boxes.boxes.shrink_to_fit();
  const long long heapAtEnd = LiveHeapBytes();
  if (heapAtQuarter_ >= 0 && heapAtEnd >= 0) {
    EXPECT_LE(heapAtEnd - heapAtQuarter_, kHeapGrowthBound)
        << "heap grew from " << heapAtQuarter_ << " to " << heapAtEnd << " bytes; seed " << seed_;
  }
}

// One seed walks the same steps, answers in the modal windows included, whatever the timing;
// another seed walks elsewhere.
TEST_F(SoakTest, OneSeedWalksTheSameSteps) {
  gPreviousHandler = qInstallMessageHandler(QuietOffscreenNotes);
  constexpr int kSteps = 400;
  std::uint64_t digests[3] = {};
  const unsigned seeds[3] = {7, 7, 8};
  for (int k = 0; k < 3; ++k) {
    Walk(seeds[k], kSteps, QStringLiteral("walk%1").arg(k));
    if (HasFatalFailure()) break;
    digests[k] = digest_;
  }
  qInstallMessageHandler(gPreviousHandler);
  if (HasFatalFailure()) return;
  EXPECT_EQ(digests[0], digests[1]);
  EXPECT_NE(digests[0], digests[2]);
}

}  // namespace
}  // namespace eg::test
