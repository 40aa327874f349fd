// Loading a large diagram file and drawing it: both must grow linearly with the elements
// (a file of 32 000 elements opens in the window within a second).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "canvas/Picture.h"
#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"

namespace eg {
namespace {

// count elements, lines of three vertices, points and marking lines in turn, spread over the
// diagram as a crowded teacher's file would be.
std::unique_ptr<TDiagram> MakeLargeDiagram(int count) {
  auto d = std::make_unique<TDiagram>("Large");
  for (int i = 0; i < count; ++i) {
    const int x = (i * 7919) % 90000, y = (i * 104729) % 90000;
    const std::string name = "e" + std::to_string(i);
    switch (i % 3) {
      case 0: {
        TDiagrLine* l = d->AddLine(name, {x, y}, {x + 10000, y + 5000}, cckConvex, "A+B", true, false, "");
        l->AddBend({x + 4000, y + 3000});
        break;
      }
      case 1:
        d->AddPoint(name, {x, y}, cckStraight, "A", false, false, "");
        break;
      default:
        d->AddMarkLine(name, {x, y}, {x + 3000, y + 9000});
        break;
    }
  }
  return d;
}

// The file of a large diagram, written once per size.
const QString& LargeFile(int count) {
  static QTemporaryDir dir;
  static std::map<int, QString> files;
  QString& f = files[count];
  if (f.isEmpty()) {
    f = dir.filePath(QStringLiteral("large%1.kri").arg(count));
    // 300 elements repeated: adding all of them from the dialogs would itself be quadratic.
    auto small = MakeLargeDiagram(300);
    const QString part = dir.filePath(QStringLiteral("part.kri"));
    small->SaveToFile(part);
    QFile in(part);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    const auto headerSize = static_cast<qsizetype>(DiagramFileHeaderSize);
    const auto recordSize = static_cast<qsizetype>(ElemRecordSize);
    QByteArray out = bytes.left(headerSize);
    for (int i = 0; i < count; ++i) out += bytes.mid(headerSize + (i % 300) * recordSize, recordSize);
    QFile o(f);
    o.open(QIODevice::WriteOnly);
    o.write(out);
  }
  return f;
}

void BM_LoadDiagram(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const QString& file = LargeFile(count);
  for (auto _ : state) {
    TDiagram d("");
    // A hook as the window binds one: a redraw per notification would show here.
    int notifications = 0;
    d.OnDeactivate = [&](TDiagrElem*) { ++notifications; };
    if (!d.LoadFromFile(file) || d.GetElementCount() != count) state.SkipWithError("the file did not load whole");
    benchmark::DoNotOptimize(notifications);
    state.counters["notifications"] = notifications;
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadDiagram)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_DrawLargeDiagram(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TDiagram d("");
  d.LoadFromFile(LargeFile(count));
  TPicture picture(377, 417);
  for (auto _ : state) d.Draw(&picture);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawLargeDiagram)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eg
