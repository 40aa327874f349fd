#pragma once
// The real main window started on a diagram file of its own (the teaching page), with the
// open and save dialogs answered from queues, for the habits of a desktop program.

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <deque>

#include "settings/IniEx.h"
#include "support/WindowFixture.h"

namespace eg::test {

class DesktopTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    first = NamedDiagram("first");
    Start(first);
    ASSERT_EQ(GetAppState(), asTeaching);
    InstallSeams();
  }

  void InstallSeams() {
    TMainFormDialogs& d = form->Dialogs();
    d.AskOpenFileName = [this](QWidget*, const QString&, QString& name) { return Answer(openAnswers, name); };
    d.AskSaveFileName = [this](QWidget*, const QString&, QString& name) { return Answer(saveAnswers, name); };
  }

  // A diagram file "<name>.kri" in the temporary folder holding a diagram of that name.
  QString NamedDiagram(const char* name) {
    return SaveDiagram(
        [name](TDiagram& d) {
          BuildEutectic(d);
          d.SetName(name);
        },
        QString::fromLatin1(name) + QStringLiteral(".kri"));
  }

  void Open(const QString& file) {
    openAnswers.push_back(file);
    form->OpenBtnClick();
  }

  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QAction* RecentItem(int number) const {
    return Find<QAction>(QStringLiteral("mmRecent%1").arg(number).toLatin1().constData());
  }

  QString IniString(const char* section, const char* key) const {
    const TIniSectionGuard guard;
    SetIniSection(QString::fromLatin1(section));
    return ReadIniString(QString::fromLatin1(key), QStringLiteral("<none>"));
  }

  std::deque<QString> openAnswers;
  std::deque<QString> saveAnswers;
  QString first;

 private:
  static bool Answer(std::deque<QString>& answers, QString& name) {
    if (answers.empty()) return false;  // cancelled
    name = answers.front();
    answers.pop_front();
    return true;
  }
};

}  // namespace eg::test
