// Any bytes as a diagram file: the loader never crashes, keeps the current diagram when the
// file is no diagram file, leaves a loaded diagram unmodified with its last element active,
// and what it loaded can be drawn, hit, queried, saved and read back unchanged.
#include "FuzzSupport.h"
#include "canvas/Globals.h"
#include "canvas/Picture.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/DiagramAnalysis.h"
#include "model/DiagrmsCodec.h"

using namespace eg;
using namespace eg::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Environment(argc, argv);
  return 0;
}

namespace {

// Everything a user can do to a loaded diagram without changing it.
void Exercise(TDiagram& d, int width, int height) {
  TPicture picture(width, height);
  d.Draw(&picture);
  CheckDiagramInvariants(d);
  for (int py = -1; py <= height; py += std::max(1, height / 5)) {
    for (int px = -1; px <= width; px += std::max(1, width / 5)) {
      const TPoint p{px, py};
      (void)d.ElementAtPixel(p);
      (void)CoordText(d.PixelToUser(p));
      (void)d.DiagramToUser(d.UserToDiagram(p));
      for (int i = 0; i < d.GetElementCount(); ++i) {
        TDiagrElem* e = d.GetElement(i);
        (void)e->HitTest(p);
        (void)e->VertexAt(p);
      }
    }
  }
  for (int i = 0; i < d.GetElementCount(); ++i) {
    TDiagrElem* e = d.GetElement(i);
    (void)e->CanAddBend();
    (void)e->CanDeleteBend();
    for (int x : {-1, 0, 1, 33333, 50000, 99999, 100000, 100001}) AllowingLevelErrors([&] { (void)e->YAtX(x); });
  }
  for (int y : {0, 25000, 50000, 99999, 100000}) {
    for (int x : {0, 1, 50000, 99999, 100000}) {
      AnsiString text;
      int level = 0;
      bool two = false;
      AllowingLevelErrors([&] { (void)d.GetRegionInfo({x, y}, text, level, two); });
      (void)d.UserToDiagram(d.DiagramToUser({x, y}));
    }
  }
  AnsiString composition;
  AllowingLevelErrors([&] {
    d.GetPhaseComposition({50000, 50000}, composition);
    EG_FUZZ_CHECK(!composition.empty());
  });
  TPicture curve(std::max(1, width / 2), height);
  AllowingLevelErrors([&] { d.DrawCoolingCurve(&curve, {width / 3, height / 2}); });
  // Activation moves between elements and leaves at most one active.
  if (d.GetElementCount() > 0) {
    d.ActivateByIndex(0);
    CheckDiagramInvariants(d);
    d.ActivateByIndex(d.GetElementCount() - 1);
  }
  d.Draw(&picture);
  CheckDiagramInvariants(d);
}

// The record of an element as the file would hold it.
QByteArray RecordOf(const TDiagrElem* e) {
  TElemInternalData r{};
  if (auto* p = dynamic_cast<const TDiagrPoint*>(e))
    p->GetInternalData(r);
  else if (auto* l = dynamic_cast<const TDiagrMarkLine*>(e))
    l->GetInternalData(r);
  return EncodeElemRecord(r);
}

// The constructor's edits on the loaded active element: each change marks the diagram
// modified, and undoing all of them gives the loaded record back.
void Edit(TDiagram& d, int width, int height) {
  TDiagrElem* e = d.GetActiveElement();
  if (!e) return;
  const QByteArray loaded = RecordOf(e);
  if (auto* l = dynamic_cast<TDiagrMarkLine*>(e)) {
    l->AddBend({50000, 50000});
    l->MoveVertex(1, {-5, 100005});
    l->SetLastVertex({100000, 0});
    l->DeleteBend(2);
  } else if (auto* p = dynamic_cast<TDiagrPoint*>(e)) {
    p->SetPosition({50000, 50000});
    p->SetMatterUnder("L+A");
    p->SetCoolingCurve(cckConvex);
  }
  if (RecordOf(e) != loaded) EG_FUZZ_CHECK(d.IsModified());
  CheckDiagramInvariants(d);
  TPicture picture(width, height);
  d.Draw(&picture);
  d.UndoAll();
  EG_FUZZ_CHECK(RecordOf(e) == loaded);
  d.ClearModified();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzEnvironment& env = Environment();
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString path = env.File("input.kri");
  EG_FUZZ_CHECK(WriteFile(path, bytes));

  TDiagram d("before");
  d.AddMarkLine("kept", {0, 50000}, {100000, 50000});
  const int boxes = env.Boxes.Count;
  const bool loaded = d.LoadFromFile(path);
  if (!HasDiagramFileSignature(bytes)) {
    // Not a diagram file: nothing of the current diagram changes.
    EG_FUZZ_CHECK(!loaded);
    EG_FUZZ_CHECK(env.Boxes.Count == boxes + 1);
    EG_FUZZ_CHECK(d.GetElementCount() == 1 && d.GetName() == "before" && d.GetFileName().isEmpty());
    EG_FUZZ_CHECK(d.IsModified());
    return 0;
  }
  EG_FUZZ_CHECK(env.Boxes.Count == boxes + (loaded ? 0 : 1));
  EG_FUZZ_CHECK(!d.IsModified());
  EG_FUZZ_CHECK(d.GetFileName() == path);
  if (loaded) {
    EG_FUZZ_CHECK(size >= DiagramFileHeaderSize && (size - DiagramFileHeaderSize) % ElemRecordSize == 0);
    EG_FUZZ_CHECK(d.GetElementCount() <= static_cast<int>((size - DiagramFileHeaderSize) / ElemRecordSize));
  }
  if (d.GetElementCount() > 0) EG_FUZZ_CHECK(d.GetActiveIndex() == d.GetElementCount() - 1);
  CheckDiagramInvariants(d);

  // The picture's size follows from the file so that odd sizes get their turn.
  static const int sizes[][2] = {{377, 417}, {1, 1}, {64, 40}, {2, 300}};
  const auto& wh = sizes[size % 4];
  Exercise(d, wh[0], wh[1]);
  EG_FUZZ_CHECK(!d.IsModified());
  Edit(d, wh[0], wh[1]);
  CheckSaveLoadRoundTrip(d, env);
  return 0;
}
