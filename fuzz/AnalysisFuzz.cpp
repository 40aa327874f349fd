// Diagrams of any content the file format can hold, and any points: the region query, the
// phase composition and the cooling curve never crash, never overflow and answer something.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "FuzzSupport.h"
#include "canvas/Picture.h"
#include "model/DiagramAnalysis.h"
#include "model/DiagrmsCodec.h"

using namespace eg;
using namespace eg::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Environment(argc, argv);
  return 0;
}

namespace {

// Mostly positions inside the diagram, where the boundaries meet; sometimes anything.
std::int32_t Coordinate(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
      return in.ConsumeIntegral<std::int32_t>();
    case 1:
      return in.PickValueInArray<std::int32_t>({0, 100000, -1, 100001, INT32_MIN, INT32_MAX, 50000});
    default:
      return in.ConsumeIntegralInRange<std::int32_t>(-100, 100100);
  }
}

template <std::size_t N>
void Text(FuzzedDataProvider& in, TStr<N>& s) {
  if (in.ConsumeBool()) {
    s.Assign(in.PickValueInArray<const char*>({"L", "A", "B", "A+B", "L+A", "L+B", "", " L ", "\xC6"}));
  } else {
    const std::string raw = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, N));
    s.Assign(raw);
    if (in.ConsumeBool()) s.Length = in.ConsumeIntegral<std::uint8_t>();  // as a file may hold it
  }
}

// Attribute bytes take any value a file may hold, with the meaningful ones most often.
std::uint8_t Attribute(FuzzedDataProvider& in, std::uint8_t meaningful) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange<std::uint8_t>(0, meaningful) : in.ConsumeIntegral<std::uint8_t>();
}

TElemInternalData Record(FuzzedDataProvider& in) {
  TElemInternalData r{};
  r.Kind = in.ConsumeIntegralInRange<std::uint8_t>(ekLine, ekMarkLine);
  r.Name.Assign("e" + std::to_string(in.ConsumeIntegral<std::uint8_t>()));
  if (r.Kind == ekPoint) {
    r.Point.Position = {Coordinate(in), Coordinate(in)};
    Text(in, r.Point.MatterUnder);
    r.Point.CoolingCurve = Attribute(in, cckNone);
    r.Point.Solidus = Attribute(in, 1);
    r.Point.TwoPhases = Attribute(in, 1);
  } else {
    r.Line.VertexCount = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::uint8_t>(2, MaxVertexCount)
                                          : in.ConsumeIntegralInRange<std::uint8_t>(2, 255);
    for (auto& v : r.Line.Vertices) v = {Coordinate(in), Coordinate(in)};
    Text(in, r.Line.MatterUnder);
    r.Line.CoolingCurve = Attribute(in, cckNone);
    r.Line.Solidus = Attribute(in, 1);
    r.Line.TwoPhases = Attribute(in, 1);
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  TDiagram d("analysis");
  const int count = in.ConsumeIntegralInRange<int>(0, 12);
  for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
    const TElemInternalData r = Record(in);
    switch (r.Kind) {
      case ekPoint:
        d.AddPointFromInternalData(r);
        break;
      case ekLine:
        d.AddLineFromInternalData(r);
        break;
      default:
        d.AddMarkLineFromInternalData(r);
        break;
    }
  }
  CheckDiagramInvariants(d);
  // To turn a finding into a test: the diagram as a file and the points as text.
  static const QString dump = qEnvironmentVariable("EG_FUZZ_DUMP");
  if (!dump.isEmpty()) d.SaveToFile(dump);

  TPicture picture(in.ConsumeIntegralInRange<int>(1, 600), in.ConsumeIntegralInRange<int>(1, 600));
  d.Draw(&picture);
  TPicture curve(in.ConsumeIntegralInRange<int>(1, 400), in.ConsumeIntegralInRange<int>(1, 600));
  for (int q = 0; q < 3 && in.remaining_bytes() > 0; ++q) {
    const TPoint p{Coordinate(in), Coordinate(in)};
    if (!dump.isEmpty()) std::fprintf(stderr, "point %d %d\n", p.X, p.Y);
    AnsiString text;
    int level = 0;
    bool two = false;
    // The kind is the element's byte as a file holds it, any value.
    AllowingLevelErrors([&] { (void)d.GetRegionInfo(p, text, level, two); });
    if (in.ConsumeBool()) {
      // The composition walks the level one unit at a time from the point: its callers pass
      // points of the diagram's picture (held at most a pixel beyond its edges), not any
      // number, as a point far outside would take billions of steps.
      const TPoint pixel{in.ConsumeIntegralInRange<int>(-1, picture.Width() + 1),
                         in.ConsumeIntegralInRange<int>(-1, picture.Height() + 1)};
      AnsiString composition;
      AllowingLevelErrors([&] {
        d.GetPhaseComposition(PixelToDiagram(&picture, pixel), composition);
        EG_FUZZ_CHECK(!composition.empty());
      });
    }
    AllowingLevelErrors([&] {
      const TCoolingCurveScan scan = ScanCoolingCurve(d, p.X, curve.Width(), curve.Height());
      EG_FUZZ_CHECK(!scan.Kinds.empty() && scan.Kinds.size() <= MaxCoolingCurveSegments);
      EG_FUZZ_CHECK(scan.Texts.size() == scan.Kinds.size() && scan.V.size() == scan.Kinds.size() + 1);
    });
    const TPoint pixel{in.ConsumeIntegralInRange<int>(-2, picture.Width() + 1),
                       in.ConsumeIntegralInRange<int>(-2, picture.Height() + 1)};
    AllowingLevelErrors([&] { d.DrawCoolingCurve(&curve, pixel); });
    EG_FUZZ_CHECK(curve.Width() > 0);
  }
  // One arc on its own, between any two pixels of a curve picture, with any segment count the
  // settings file may give.
  if (in.remaining_bytes() > 0) {
    const TPoint s{in.ConsumeIntegralInRange<int>(-10, 2000), in.ConsumeIntegralInRange<int>(-10, 2000)};
    const TPoint e{in.ConsumeIntegralInRange<int>(-10, 2000), in.ConsumeIntegralInRange<int>(-10, 2000)};
    std::vector<TPoint> points;
    const bool ok = CoolingArcPoints(s, e, in.ConsumeBool(), in.ConsumeIntegralInRange<int>(-5, 60), points);
    if (ok) EG_FUZZ_CHECK(!points.empty() && points.back() == s);
  }
  return 0;
}
