/*
 * Keeps one main window per test. SetUp points the shared settings store at a file in the
 * temporary folder, a test may then write that file or a diagram, and Start builds the window on
 * top of them. The test drives the window through objects looked up by name and reads the outcome
 * from the recorded boxes and the settings file. TearDown destroys the window while the settings
 * name still points at the test's own file.
 */
#pragma once
// Starts the real main window against a settings file of its own in a temporary folder,
// with every message box answered by a recording presenter.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QStringList>
#include <map>
#include <memory>
#include <ostream>

#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "shell/AppStat.h"
#include "shell/MainForm.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

// gtest finds PrintTo through the namespace of its argument, so it has to stand in Qt's own one
// when Qt is built with a namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace eg::test {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    QApplication::setQuitOnLastWindowClosed(false);
    testing_only::SetIniFileName(IniPath());
  }
  void TearDown() override {
    form.reset();
    testing_only::SetIniFileName(QString());
    // The current section is shared state too and would carry over into the next test.
    SetIniSection(QStringLiteral("Settings"));
  }

  QString IniPath() const { return dir.file(QStringLiteral("EUTECTOGRAPHICS.INI")); }

  // Puts lines into the settings file before the start.
  void WriteIni(const QString& text) {
    QFile f(IniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
  }

  // "Section/Key" -> value of every key line in the settings file.
  std::map<QString, QString> IniKeys() const {
    std::map<QString, QString> keys;
    QFile f(IniPath());
    if (!f.open(QIODevice::ReadOnly)) return keys;
    QString section;
    for (QString line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
      line = line.trimmed();
      if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
        section = line.mid(1, line.size() - 2);
      } else if (const int eq = line.indexOf(QLatin1Char('=')); eq > 0) {
        // The first '=' splits the line: under [A], "k = x=y" gives "A/k" -> "x=y". A repeated key
        // keeps its last value.
        keys[section + QLatin1Char('/') + line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
      }
    }
    return keys;
  }

  QString IniValue(const QString& sectionKey) const {
    const auto keys = IniKeys();
    const auto it = keys.find(sectionKey);
    return it == keys.end() ? QStringLiteral("<none>") : it->second;
  }

  // A diagram file saved by the model itself, with one phase line.
  QString SaveDiagramFile(const QString& name, int minX = 0, int maxX = 100) {
    TDiagram d("Fe-C");
    d.SetMinX(minX);
    d.SetMaxX(maxX);
    d.SetLeftSubstance("A");
    d.SetRightSubstance("B");
    d.AddLine("liquidus", TPoint{0, 40000}, TPoint{100000, 60000}, cckConvex, "L+A", true, false, "");
    const QString path = dir.file(name);
    EXPECT_TRUE(d.SaveToFile(path));
    return path;
  }

  // A second call builds the new window before the assignment destroys the old one.
  TMainForm& Start() {
    form = std::make_unique<TMainForm>();
    return *form;
  }

  template <class T>
  T* Find(const char* name) const {
    // A wrong name fails the test but does not stop it, so the result can be null.
    T* w = form->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QMenu* Menu(const char* name) const { return Find<QMenu>(name); }

  bool AnyBox(TBoxKind kind, const QString& text) const {
    for (const TBoxRequest& b : boxes.boxes)
      if (b.Kind == kind && b.Text == text) return true;
    return false;
  }

  TempDir dir;
  RecordingPresenter boxes;
  std::unique_ptr<TMainForm> form;
};

}  // namespace eg::test
