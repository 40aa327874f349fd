#pragma once
// The real main window on the constructor page with a small diagram of its own, every modal
// dialog answered from a queue through the window's dialog seams, and mouse events sent to
// the constructor picture as the view receives them.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <deque>
#include <optional>

#include "canvas/Globals.h"
#include "canvas/widgets/ImageView.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "support/WindowFixture.h"
#include "text/Win1251.h"

namespace eg::test {

// On the 350 x 280 constructor picture with the default limits (X 0..100, T 0..2000):
// "alpha" a horizontal line at T 1400 from X 10 to 90 (pixels 35..315, row 84), "beta" one at
// T 600 (row 196), the point "p1" at X 50, T 1000 (pixel 175, 140) and the marking line "m1"
// at T 200 from X 20 to 80 (row 252). The point is added last, so it is active after loading.
inline void BuildSmall(TDiagram& d) {
  d.SetLeftSubstance("A");
  d.SetRightSubstance("B");
  d.AddLine("alpha", TPoint{10000, 30000}, TPoint{90000, 30000}, cckConvex, "L+A", true, false, "");
  d.AddLine("beta", TPoint{10000, 70000}, TPoint{90000, 70000}, cckStraight, "A+B", true, true, "");
  d.AddMarkLine("m1", TPoint{20000, 90000}, TPoint{80000, 90000});
  d.AddPoint("p1", TPoint{50000, 50000}, cckConcave, "A", false, false, "");
}

constexpr TPoint AlphaMiddle{175, 84};
constexpr TPoint AlphaFirst{35, 84};
constexpr TPoint AlphaLast{315, 84};
constexpr TPoint PointPixel{175, 140};
constexpr TPoint EmptyPixel{100, 30};

struct TElementCall {
  TElemKind Kind;
  QString Caption;
  TDiagrElem* Edited;
};

class ConstructorTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    file = SaveDiagram(BuildSmall);
    Start(file);
    ASSERT_EQ(GetAppState(), asTeaching);
    InstallSeams();
    form->mmConstructorClick();
    ASSERT_EQ(GetAppState(), asConstructor);
    image = View("DiagramConstructorImage");
  }

  void InstallSeams() {
    TMainFormDialogs& d = form->Dialogs();
    realDialogs = d;
    d.AskOpenFileName = [this](QWidget*, const QString& filter, QString& name) {
      return Answer(openAnswers, openCalls, filter, name);
    };
    d.AskSaveFileName = [this](QWidget*, const QString& filter, QString& name) {
      return Answer(saveAnswers, saveCalls, filter, name);
    };
    d.AskNewDiagram = [this](QWidget*, TNewDiagramFields& f) {
      ++newDiagramCalls;
      if (newDiagramAnswers.empty()) {
        ADD_FAILURE() << "unexpected new-diagram dialog";
        return false;
      }
      auto a = newDiagramAnswers.front();
      newDiagramAnswers.pop_front();
      if (a) f = *a;
      return a.has_value();
    };
    d.AskDiagramName = [this](QWidget*, const TDiagram& diagram, AnsiString& name) {
      renameProposals.push_back(FromWin1251(name));
      EXPECT_EQ(&diagram, &form->Diagram());
      if (renameAnswers.empty()) {
        ADD_FAILURE() << "unexpected rename dialog";
        return false;
      }
      auto a = renameAnswers.front();
      renameAnswers.pop_front();
      if (a) name = ToWin1251(*a);
      return a.has_value();
    };
    d.AskElement = [this](QWidget*, TDiagram&, TElemKind kind, const QString& caption, TDiagrElem* edited,
                          TElementFields& f) {
      elementCalls.push_back({kind, caption, edited});
      if (elementAnswers.empty()) {
        ADD_FAILURE() << "unexpected element dialog " << caption.toStdString();
        return false;
      }
      auto a = elementAnswers.front();
      elementAnswers.pop_front();
      if (a) f = *a;
      return a.has_value();
    };
  }

  struct TFileCall {
    QString Filter;
    QString Proposed;
  };

  static bool Answer(std::deque<std::optional<QString>>& answers, std::vector<TFileCall>& calls, const QString& filter,
                     QString& name) {
    calls.push_back({filter, name});
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return false;
    }
    auto a = answers.front();
    answers.pop_front();
    if (a) name = *a;
    return a.has_value();
  }

  QPlainTextEdit* Memo() const { return Find<QPlainTextEdit>("ConstructorHintMemo"); }
  QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  TDiagram& diagram() const { return form->Diagram(); }
  TDiagrElem* Element(const char* name) const { return diagram().FindElement(ToWin1251(QString::fromUtf8(name))); }
  TDiagrLine* Line(const char* name) const { return dynamic_cast<TDiagrLine*>(Element(name)); }
  TDiagrPoint* Point(const char* name) const { return dynamic_cast<TDiagrPoint*>(Element(name)); }
  TDiagrMarkLine* MarkLine(const char* name) const { return dynamic_cast<TDiagrMarkLine*>(Element(name)); }
  TPicture& Picture() const { return image->Picture(); }

  // Mouse events as the constructor picture receives them.
  void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, TPoint p) {
    // Picture pixels to the widget's coordinates (they differ on a high-density screen).
    const QPointF pos(p.X / image->PixelRatio(), p.Y / image->PixelRatio());
    QMouseEvent e(type, pos, image->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(image, &e);
  }
  void Press(TPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, b, b, p); }
  void MoveHeld(TPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseMove, Qt::NoButton, b, p); }
  void MoveFree(TPoint p) { Send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p); }
  void Release(TPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, b, Qt::NoButton, p); }
  void Click(TPoint p, Qt::MouseButton b = Qt::LeftButton) {
    Press(p, b);
    Release(p, b);
  }

  // User values of a pixel of the constructor picture.
  TPoint UserAt(TPoint pixel) const { return diagram().PixelToUser(pixel); }
  TPoint UnitsAt(TPoint pixel) const { return PixelToDiagram(Picture(), pixel); }

  TColor MemoColour() const { return TMainForm::MemoColor(Memo()); }
  TColor ColourField() const { return TMainForm::MemoColor(Edit("ColorUnderCursorEdit")); }
  QString MemoText() const { return Memo()->toPlainText(); }
  Qt::CursorShape PictureCursor() const { return image->cursor().shape(); }

  // Captions of a menu's items, separators as "-".
  static QStringList Captions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  }
  static QAction* Item(const QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }
  void CloseMenus() {
    form->AddBreakPopupMenu()->hide();
    form->NewElementPopupMenu()->hide();
  }

  QString IniString(const char* section, const char* key) const {
    SetIniSection(QString::fromLatin1(section));
    return ReadIniString(QString::fromLatin1(key), QStringLiteral("<none>"));
  }

  QString file;
  TImageView* image = nullptr;
  TMainFormDialogs realDialogs;  // the window's own, before the test's answers replaced them

  std::deque<std::optional<QString>> openAnswers, saveAnswers;  // nullopt: cancelled
  std::vector<TFileCall> openCalls, saveCalls;
  std::deque<std::optional<TNewDiagramFields>> newDiagramAnswers;
  int newDiagramCalls = 0;
  std::deque<std::optional<QString>> renameAnswers;
  std::vector<QString> renameProposals;
  std::deque<std::optional<TElementFields>> elementAnswers;
  std::vector<TElementCall> elementCalls;
};

}  // namespace eg::test
