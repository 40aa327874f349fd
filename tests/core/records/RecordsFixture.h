#pragma once
// An exam on the eutectic diagram of the session tests, saved to a file so that its record
// names a real file and hash; the records go into a folder of the test's own.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/Picture.h"
#include "model/Diagram.h"
#include "records/ExamRecord.h"
#include "session/ExamSession.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
#include "text/Win1251.h"

namespace eg::test {

// Points in diagram units inside each region of the diagram below.
inline constexpr TPoint InA{2000, 50000};
inline constexpr TPoint InB{98000, 50000};
inline constexpr TPoint InLA{20000, 50000};
inline constexpr TPoint InLB{80000, 50000};
inline constexpr TPoint InAB{30000, 80000};
inline constexpr TPoint InLiquid{50000, 10000};

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_only::SetIniFileName(dir.file(QStringLiteral("none.INI")));
    // Names are Windows-1251, as the diagram keeps them.
    diagram = std::make_unique<TDiagram>(ToWin1251(QStringLiteral("Эвтектика A-B")));
    TDiagram& d = *diagram;
    d.SetLeftSubstance("A");
    d.SetRightSubstance("B");
    d.AddLine("liquidusA", TPoint{0, 20000}, TPoint{50000, 60000}, cckConvex, "L+A", true, false, "");
    d.AddLine("liquidusB", TPoint{50000, 60000}, TPoint{100000, 30000}, cckConvex, "L+B", true, false, "");
    d.AddLine("solidusA", TPoint{0, 20000}, TPoint{10000, 60000}, cckConcave, "A", false, false, "");
    d.AddLine("solidusB", TPoint{90000, 60000}, TPoint{100000, 30000}, cckConcave, "B", false, false, "");
    d.AddLine("eutectic", TPoint{10000, 60000}, TPoint{90000, 60000}, cckStraight, "A+B", true, true, "");
    diagramFile = dir.file(QStringLiteral("эвтектика.kri"));
    ASSERT_TRUE(d.SaveToFile(diagramFile));
    d.Draw(&picture);
    std::vector<AnsiString> names;
    d.GetPhaseNames(names);
    ASSERT_TRUE(exam.Start(names));
  }
  void TearDown() override {
    diagram.reset();
    testing_only::SetIniFileName(QString());
  }
  int RightKind(TPoint p) const {
    AnsiString text;
    int level = 0;
    bool two = false;
    return static_cast<int>(diagram->GetRegionInfo(p, text, level, two));
  }
  int WrongKind(TPoint p) const { return (RightKind(p) + 1) % 3; }

  QString Folder() const { return dir.file(QStringLiteral("results")); }
  QStringList RecordFiles() const {
    return QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  static QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }

  // A finished record with the given student, group, end and mark, for the list's tests.
  static TExamRecord Sample(const QString& student, const QString& group, const QDateTime& finished,
                            std::optional<float> mark) {
    TExamRecord r;
    r.Student = student;
    r.Group = group;
    r.Started = finished.addSecs(-300);
    r.Finished = finished;
    r.DurationSeconds = 300;
    r.DiagramFile = QStringLiteral("/lesson/эвтектика.kri");
    r.DiagramName = QStringLiteral("Свинец - олово");
    r.Counts = TExamCounts{3, 3, 2, 3, 3};
    r.GivenUp = !mark;
    r.Mark = mark;
    r.Verdict = mark ? TExamSession::RecordedVerdict(*mark) : TExamSession::RecordedGiveUpText();
    return r;
  }

  TempDir dir;
  RecordingPresenter boxes;
  TPicture picture{377, 417};
  std::unique_ptr<TDiagram> diagram;
  QString diagramFile;
  TExamSession exam;
};

}  // namespace eg::test
