/*
 * Gives the diagram tests their common ground. DiagramTest holds the folder, the settings file and
 * the recorded boxes for the length of one test; the free functions turn header and record
 * structures into the bytes of a file, and HookLog notes the events of the elements it is bound
 * to. A test typically joins HeaderBytes and RecordBytes, stores them with WriteAll and loads the
 * result.
 */
#pragma once
// Shared set-up of the diagram tests: a private settings file (all defaults), a recording
// message presenter, a temporary folder and helpers that build diagram files byte by byte.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstring>
#include <string>
#include <vector>

#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "support/RecordingPresenter.h"
#include "support/TempDir.h"

namespace eg::test {

class DiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    // The name lies in the new folder, so settings written by one test do not reach another.
    testing_only::SetIniFileName(dir.file("settings.INI"));
  }
  void TearDown() override { testing_only::SetIniFileName(QString()); }

  // A file that cannot be opened gives the same empty array as an empty file, so callers that care
  // must check for existence themselves.
  static QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }
  // Opening for writing truncates, so a path can be used again in a loop.
  static bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }

  // One element, so that a load visibly replaces what was there.
  static void AddLineTo(TDiagram& d) {
    d.AddLine("before", {0, 0}, {100000, 100000}, cckConcave, "A", false, false, "");
  }

  TempDir dir;
  RecordingPresenter boxes;
};

// Header bytes with the given limits.
inline QByteArray HeaderBytes(std::string_view name, std::int32_t minT, std::int32_t maxT, std::int32_t minX,
                              std::int32_t maxX, std::string_view a = "Pb", std::string_view b = "Sn") {
  // Fields not set below keep the values of h{}. The structure's memory is the file format: its
  // size must be 166.
  TDiagramFileHeader h{};
  h.Signature.Assign(DiagramFileSignature);
  h.Name.Assign(name);
  h.MinT = minT;
  h.MaxT = maxT;
  h.MinX = minX;
  h.MaxX = maxX;
  h.SubstanceA.Assign(a);
  h.SubstanceB.Assign(b);
  return QByteArray(reinterpret_cast<const char*>(&h), sizeof h);
}

inline TElemInternalData LineRecord(std::string_view name, TElemKind kind, TPoint first, TPoint last,
                                    std::string_view matter = "") {
  TElemInternalData d{};
  d.Kind = kind;
  d.Name.Assign(name);
  // Tests that raise the count must fill the further vertices themselves.
  d.Line.VertexCount = 2;
  d.Line.Vertices[0] = first;
  d.Line.Vertices[1] = last;
  d.Line.MatterUnder.Assign(matter);
  d.Line.CoolingCurve = kind == ekMarkLine ? cckNone : cckConcave;
  return d;
}

inline TElemInternalData PointRecord(std::string_view name, TPoint position, std::string_view matter = "") {
  TElemInternalData d{};
  d.Kind = ekPoint;
  d.Name.Assign(name);
  d.Point.Position = position;
  d.Point.MatterUnder.Assign(matter);
  d.Point.CoolingCurve = cckStraight;
  return d;
}

inline QByteArray RecordBytes(const TElemInternalData& d) {
  // Copies the memory as it is, so the size must stay 688, as the tests' offsets assume.
  return QByteArray(reinterpret_cast<const char*>(&d), sizeof d);
}

// Everything a notification hook was told, in order.
struct HookLog {
  struct Event {
    std::string hook;
    TDiagrElem* sender;
    bool operator==(const Event&) const = default;
  };
  std::vector<Event> events;
  bool allow = true;

  // The hooks keep a pointer to this log, so it must outlive the element; declare it first. Hooks
  // set earlier are replaced.
  void Bind(TDiagrElem& e) {
    e.OnQueryChange = [this](TDiagrElem* s, bool& a) {
      events.push_back({"query", s});
      a = allow;
    };
    e.OnChange = [this](TDiagrElem* s) { events.push_back({"change", s}); };
    e.OnActivate = [this](TDiagrElem* s) { events.push_back({"activate", s}); };
    e.OnDeactivate = [this](TDiagrElem* s) { events.push_back({"deactivate", s}); };
    e.OnDestroy = [this](TDiagrElem* s) { events.push_back({"destroy", s}); };
  }
  int Count(const std::string& hook) const {
    int n = 0;
    for (auto& ev : events) n += ev.hook == hook;
    return n;
  }
};

// Found by GoogleTest through the namespace of Event; failed comparisons then print hook and
// sender.
inline void PrintTo(const HookLog::Event& e, std::ostream* os) { *os << e.hook << "(" << e.sender << ")"; }

}  // namespace eg::test
