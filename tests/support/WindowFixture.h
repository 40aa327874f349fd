#pragma once
// The real main window started on a diagram file of the test's own: the file and the
// settings file that names it as the default diagram live in a temporary folder, and every
// message box is answered by a recording presenter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <functional>
#include <memory>
#include <ostream>

#include "canvas/widgets/ImageView.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "shell/AppStat.h"
#include "shell/MainForm.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

// Readable texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace eg::test {

// A eutectic system of A and B with narrow solid solutions at both edges, in diagram units
// (y grows downward): the liquid "L" above the liquidus (0,20000)-(50000,60000)-(100000,30000);
// "L+A" and "L+B" below it down to the solidus lines and the eutectic level 60000; the solid
// solutions "A" (left of (0,20000)-(10000,60000)) and "B" (right of (90000,60000)-(100000,30000));
// the eutectic mixture "A+B" under the eutectic line, whose crossing is the plateau.
inline void BuildEutectic(TDiagram& d) {
  d.SetLeftSubstance("A");
  d.SetRightSubstance("B");
  d.AddLine("liquidusA", TPoint{0, 20000}, TPoint{50000, 60000}, cckConvex, "L+A", true, false, "");
  d.AddLine("liquidusB", TPoint{50000, 60000}, TPoint{100000, 30000}, cckConvex, "L+B", true, false, "");
  d.AddLine("solidusA", TPoint{0, 20000}, TPoint{10000, 60000}, cckConcave, "A", false, false, "");
  d.AddLine("solidusB", TPoint{90000, 60000}, TPoint{100000, 30000}, cckConcave, "B", false, false, "");
  d.AddLine("eutectic", TPoint{10000, 60000}, TPoint{90000, 60000}, cckStraight, "A+B", true, true, "");
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    QApplication::setQuitOnLastWindowClosed(false);
    testing_only::SetIniFileName(dir.file(QStringLiteral("EUTECTOGRAPHICS.INI")));
  }
  void TearDown() override {
    form.reset();
    testing_only::SetIniFileName(QString());
    SetIniSection(QStringLiteral("Settings"));
  }

  // Saves the diagram that build makes into the temporary folder.
  QString SaveDiagram(const std::function<void(TDiagram&)>& build, const QString& name = QStringLiteral("test.kri")) {
    TDiagram d("Test diagram");
    build(d);
    const QString path = dir.file(name);
    EXPECT_TRUE(d.SaveToFile(path));
    return path;
  }

  // Starts the window with the file as its default diagram (it opens on the teaching page),
  // or with startFile opened instead when one is given (the program's argument).
  TMainForm& Start(const QString& diagramFile, const QString& startFile = QString()) {
    QFile ini(dir.file(QStringLiteral("EUTECTOGRAPHICS.INI")));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    // The exam records go into the test's own folder, never into the user's documents.
    ini.write(QStringLiteral("[Settings]\nDefaultDiagramFile=%1\n[Exam_Records]\nResultsFolder=%2\n")
                  .arg(diagramFile, ResultsFolder())
                  .toUtf8());
    ini.close();
    form = std::make_unique<TMainForm>(startFile);
    // The student answers at once; the name dialog's own tests drive the real one.
    form->Dialogs().AskStudent = [this](QWidget*, TStudent& s) {
      ++studentAsked;
      s = student;
      return true;
    };
    form->show();
    return *form;
  }

  template <class T>
  T* Find(const char* name) const {
    T* w = form->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  TImageView* View(const char* name) const { return Find<TImageView>(name); }

  // Number of boxes of a kind with exactly this text.
  int BoxCount(TBoxKind kind, const QString& text) const {
    int count = 0;
    for (const TBoxRequest& b : boxes.boxes)
      if (b.Kind == kind && b.Text == text) ++count;
    return count;
  }

  QString ResultsFolder() const { return dir.file(QStringLiteral("results")); }

  TempDir dir;
  RecordingPresenter boxes;
  std::unique_ptr<TMainForm> form;
  // Who the name dialog of the exam's start says takes it, and how often it was asked.
  TStudent student{QStringLiteral("Иванов Пётр"), QStringLiteral("МТ-21")};
  int studentAsked = 0;
};

}  // namespace eg::test
