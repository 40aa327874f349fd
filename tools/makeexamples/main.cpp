// makeexamples: writes the sample diagrams shipped with the program (examples/*.kri).
//
//   makeexamples OUTDIR
//
// Every diagram is built through the model's own operations, so the files are exactly what
// the constructor would save. Runs with the built-in settings (no settings file): the level
// of a point depends on PointSizeInPercents, and the samples are drawn for its default.
//
// A point answers for a band of its width, at a level half its height under its position,
// and both follow PointSizeInPercents (1 to 15). So the lines alone draw the regions: they
// reach the edges of the diagram and meet each other at shared vertices, and under every
// point the region its band falls into, at any size, has the point's own attributes. A point
// then changes an answer only inside the box it covers at the largest size (1.5 % of the
// width, 7.5 % of the height, centred on its position). Where a textbook region is thinner
// than that box under its point (a metal that dissolves nothing, the top of a compound, the
// peritectic beta), its boundary turns flat just under the point.
//
// Conventions of the samples: concentrations in percent of the right substance, temperatures
// in degrees Celsius. Single-phase regions are named by Latin letters left to right and top
// to bottom, the liquid is "L", mixtures "L+A", "A+B". Cooling-curve kinds: the liquid and a
// single phase cool without transformation (concave), crystallisation from the liquid slows
// the cooling (convex), a mixture of two solid phases cools evenly (straight). The melting
// point of a pure substance and the eutectic and peritectic compositions are points marked
// "solidus", so their alloys show one plateau.
//
// The order of the elements matters where lines meet: at a shared vertex (and in the columns
// next to it, where two levels round to the same unit) the region query takes the earlier of
// equal levels. So the lines that bound a region from below come first: solvus lines, then
// solidus lines, then the eutectic and peritectic points and the horizontals they sit on,
// then the liquidus, then the melting points. Otherwise a column one unit wide would name the
// wrong region, and the lever rule, which walks the level unit by unit, would stop at it. A
// point before its horizontal owns the narrow band around it: the alloy of the peritectic
// composition turns wholly into B there. The element of the last record is the active one
// after loading; a melting point draws the least attention.

#include <QDir>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#include "boxes/BoxesEx.h"
#include "model/DiagrLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "text/Win1251.h"

namespace eg {
namespace {

// A vertex in user values: concentration in percent, temperature in degrees.
struct TUser {
  double X;
  double T;
};

// The elements that name a picture of their alloy, drawn by tools/makepictures into examples/
// beside the samples. Every other element names none: the schematic drawn from the lever
// rule (session/Microstructure.h) suits its region.
struct TAlloyPicture {
  const char* Diagram;
  const char* Element;
  const char* File;
};
constexpr TAlloyPicture AlloyPictures[] = {
    // The eutectic alloy itself: colonies of lamellae, as a micrograph shows them.
    {"Свинец - олово: эвтектика, ограниченная растворимость", "Эвтектическая точка", "pb-sn-eutectic.png"},
};

class TBuilder {
 public:
  TBuilder(const QString& name, const char* left, const char* right, int minT, int maxT)
      : D(std::make_unique<TDiagram>(ToWin1251(name))), MinT(minT), MaxT(maxT) {
    D->SetLeftSubstance(left);
    D->SetRightSubstance(right);
    D->SetMinX(0);
    D->SetMaxX(100);
    D->SetMinT(minT);
    D->SetMaxT(maxT);
  }

  TPoint Units(TUser u) const {
    const double x = u.X * 1000.0;
    const double y = 100000.0 - (u.T - MinT) * 100000.0 / (MaxT - MinT);
    // A line's level is a sum of terms rounded one by one, halves to even: a horizontal line
    // of even length at an odd level answers one unit off midway. Levels that are multiples
    // of 32 units cannot give halves for any of the horizontals here (their lengths hold at
    // most five factors of 2); the shift is below 0.02 % of the temperature range.
    return {static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y / 32.0) * 32)};
  }

  // A phase line through the vertices, left to right; the attributes describe the region under it.
  void Line(const QString& name, std::initializer_list<TUser> vertices, TCoolingCurveKind kind, const char* under,
            bool twoPhases, bool solidus) {
    std::vector<TPoint> v;
    for (const TUser& u : vertices) v.push_back(Units(u));
    TDiagrLine* line =
        D->AddLine(ToWin1251(name), v.front(), v.back(), kind, under, twoPhases, solidus, AlloyFile(name));
    // A bend goes in before the last vertex, so adding them in order keeps them sorted.
    for (std::size_t i = 1; i + 1 < v.size(); ++i) line->AddBend(v[i]);
  }

  // A point whose level (its position plus half its height) lies at the given temperature at
  // the default point size.
  void Point(const QString& name, TUser at, TCoolingCurveKind kind, const char* under, bool twoPhases) {
    TPoint p = Units(at);
    TDiagrPoint* point = D->AddPoint(ToWin1251(name), p, kind, under, twoPhases, true, AlloyFile(name));
    p.Y -= point->HeightInUnits() / 2;
    point->SetPosition(p);
  }

  // The picture an element names (AlloyPictures), or none, so that the teaching page draws
  // the schematic of its region.
  const char* AlloyFile(const QString& element) const {
    for (const TAlloyPicture& p : AlloyPictures)
      if (ToWin1251(QString::fromUtf8(p.Diagram)) == D->GetName() && element == QString::fromUtf8(p.Element))
        return p.File;
    return "";
  }

  bool Save(const QString& fileName) {
    D->DeselectElement(D->GetActiveElement());
    return D->SaveToFile(fileName);
  }

 private:
  std::unique_ptr<TDiagram> D;
  int MinT, MaxT;
};

// Copper - nickel: complete solubility in the liquid and the solid, a lens between the
// liquidus and the solidus.
bool MakeCuNi(const QString& file) {
  TBuilder b(QStringLiteral("Медь - никель: неограниченная растворимость"), "Cu", "Ni", 1000, 1500);
  // The bends open the lens fast enough at both ends that the rounding of the interpolation
  // never lifts the solidus over the liquidus in a column next to a shared end.
  b.Line(QStringLiteral("Солидус"), {{0, 1085}, {42.5, 1250}, {74, 1365}, {100, 1455}}, cckConcave, "A", false, false);
  b.Line(QStringLiteral("Ликвидус"), {{0, 1085}, {31.5, 1250}, {68, 1390}, {100, 1455}}, cckConvex, "L+A", true, false);
  b.Point(QStringLiteral("Температура плавления Cu"), {0, 1085}, cckConcave, "A", false);
  b.Point(QStringLiteral("Температура плавления Ni"), {100, 1455}, cckConcave, "A", false);
  return b.Save(file);
}

// Lead - tin: a eutectic at 183 degrees and 61.9 % Sn with limited solubility in the solid
// (alpha up to 18.3 % Sn, beta from 97.8 % Sn), solvus lines down to room temperature.
bool MakePbSn(const QString& file) {
  TBuilder b(QStringLiteral("Свинец - олово: эвтектика, ограниченная растворимость"), "Pb", "Sn", 0, 350);
  b.Line(QStringLiteral("Сольвус A"), {{2, 0}, {7.5, 100}, {18.3, 183}}, cckStraight, "A+B", true, false);
  b.Line(QStringLiteral("Сольвус B"), {{97.8, 183}, {99.5, 0}}, cckStraight, "A+B", true, false);
  b.Line(QStringLiteral("Солидус A"), {{0, 327}, {18.3, 183}}, cckConcave, "A", false, false);
  // Bent so that the beta region holds the band of tin's melting point.
  b.Line(QStringLiteral("Солидус B"), {{97.8, 183}, {99, 220}, {100, 232}}, cckConcave, "B", false, false);
  b.Point(QStringLiteral("Эвтектическая точка"), {61.9, 183}, cckStraight, "A+B", true);
  b.Line(QStringLiteral("Эвтектическая линия"), {{18.3, 183}, {97.8, 183}}, cckStraight, "A+B", true, true);
  b.Line(QStringLiteral("Ликвидус Pb"), {{0, 327}, {30, 262}, {61.9, 183}}, cckConvex, "L+A", true, false);
  b.Line(QStringLiteral("Ликвидус Sn"), {{61.9, 183}, {80, 205}, {100, 232}}, cckConvex, "L+B", true, false);
  b.Point(QStringLiteral("Температура плавления Pb"), {0, 327}, cckConcave, "A", false);
  b.Point(QStringLiteral("Температура плавления Sn"), {100, 232}, cckConcave, "B", false);
  return b.Save(file);
}

// Bismuth - cadmium: a eutectic at 144 degrees and 40 % Cd, no solubility in the solid. The
// solid phases are thin strips at the edges, a quarter of a percent wide at the eutectic and
// one percent under the melting points, to hold their bands at every point size; the lever
// rule ends its walk in them. The strips' lower branches come first: the eutectic line then
// owns the column where it meets one, and a branch the column of its corner.
bool MakeBiCd(const QString& file) {
  TBuilder b(QStringLiteral("Висмут - кадмий: эвтектика без растворимости"), "Bi", "Cd", 100, 350);
  b.Point(QStringLiteral("Эвтектическая точка"), {40, 144}, cckStraight, "A+B", true);
  b.Line(QStringLiteral("Эвтектическая линия"), {{0.25, 144}, {99.75, 144}}, cckStraight, "A+B", true, true);
  b.Line(QStringLiteral("Солидус A у эвтектики"), {{0.25, 144}, {1, 265}}, cckConvex, "L+A", true, false);
  b.Line(QStringLiteral("Солидус B у эвтектики"), {{99, 315}, {99.75, 144}}, cckConvex, "L+B", true, false);
  b.Line(QStringLiteral("Солидус A"), {{0, 271}, {1, 265}}, cckConcave, "A", false, false);
  b.Line(QStringLiteral("Солидус B"), {{99, 315}, {100, 321}}, cckConcave, "B", false, false);
  b.Line(QStringLiteral("Ликвидус Bi"), {{0, 271}, {20, 214}, {40, 144}}, cckConvex, "L+A", true, false);
  b.Line(QStringLiteral("Ликвидус Cd"), {{40, 144}, {70, 262}, {100, 321}}, cckConvex, "L+B", true, false);
  b.Point(QStringLiteral("Температура плавления Bi"), {0, 271}, cckConcave, "A", false);
  b.Point(QStringLiteral("Температура плавления Cd"), {100, 321}, cckConcave, "B", false);
  return b.Save(file);
}

// A peritectic system (a model diagram): L + A -> B at 1000 degrees; A holds up to 15 % B,
// the peritectic point lies at 35 %, the liquid of the reaction at 60 %.
bool MakePeritectic(const QString& file) {
  TBuilder b(QStringLiteral("Перитектическая система (схема)"), "A", "B", 400, 1300);
  b.Line(QStringLiteral("Сольвус A"), {{8, 400}, {12, 760}, {15, 1000}}, cckStraight, "A+B", true, false);
  // Under the peritectic point the solvus turns flat, so that the beta region holds the band
  // of the point at every point size.
  b.Line(QStringLiteral("Сольвус B"), {{30, 400}, {33, 760}, {34.2, 980}}, cckConcave, "B", false, false);
  b.Line(QStringLiteral("Сольвус B у перитектики"), {{34.2, 980}, {35, 1000}}, cckConcave, "B", false, false);
  b.Line(QStringLiteral("Солидус A"), {{0, 1200}, {7, 1115}, {15, 1000}}, cckConcave, "A", false, false);
  b.Line(QStringLiteral("Солидус B"), {{35, 1000}, {65, 905}, {100, 800}}, cckConcave, "B", false, false);
  b.Point(QStringLiteral("Перитектическая точка"), {35, 1000}, cckConcave, "B", false);
  b.Line(QStringLiteral("Перитектическая линия A+B"), {{15, 1000}, {35, 1000}}, cckStraight, "A+B", true, true);
  b.Line(QStringLiteral("Перитектическая линия L+B"), {{35, 1000}, {60, 1000}}, cckConvex, "L+B", true, true);
  b.Line(QStringLiteral("Ликвидус A"), {{0, 1200}, {30, 1113}, {60, 1000}}, cckConvex, "L+A", true, false);
  b.Line(QStringLiteral("Ликвидус B"), {{60, 1000}, {80, 915}, {100, 800}}, cckConvex, "L+B", true, false);
  b.Point(QStringLiteral("Температура плавления A"), {0, 1200}, cckConcave, "A", false);
  b.Point(QStringLiteral("Температура плавления B"), {100, 800}, cckConcave, "B", false);
  return b.Save(file);
}

// A system with a congruently melting intermediate compound (a model diagram) at 40 % B,
// melting at 950 degrees, with a narrow range of homogeneity: two eutectic systems side by
// side, A + compound (500 degrees, 25 %) and compound + B (600 degrees, 70 %).
bool MakeCompound(const QString& file) {
  TBuilder b(QStringLiteral("Система с химическим соединением (схема)"), "A", "B", 300, 1000);
  b.Line(QStringLiteral("Сольвус A"), {{3, 300}, {8, 500}}, cckStraight, "A+B", true, false);
  b.Line(QStringLiteral("Сольвус соединения слева"), {{37, 500}, {38, 300}}, cckStraight, "A+B", true, false);
  b.Line(QStringLiteral("Сольвус соединения справа"), {{42, 300}, {43, 600}}, cckStraight, "B+C", true, false);
  b.Line(QStringLiteral("Сольвус C"), {{92, 600}, {96, 300}}, cckStraight, "B+C", true, false);
  b.Line(QStringLiteral("Солидус A"), {{0, 650}, {8, 500}}, cckConcave, "A", false, false);
  // The compound's solidus flattens under its melting point, so that the compound's region
  // holds the band of the point at every point size.
  b.Line(QStringLiteral("Солидус соединения слева"), {{37, 500}, {39.2, 934}}, cckConcave, "B", false, false);
  b.Line(QStringLiteral("Солидус соединения слева у вершины"), {{39.2, 934}, {40, 950}}, cckConcave, "B", false, false);
  b.Line(QStringLiteral("Солидус соединения справа у вершины"), {{40, 950}, {40.8, 934}}, cckConcave, "B", false,
         false);
  b.Line(QStringLiteral("Солидус соединения справа"), {{40.8, 934}, {43, 600}}, cckConcave, "B", false, false);
  b.Line(QStringLiteral("Солидус C"), {{92, 600}, {99, 785}, {100, 800}}, cckConcave, "C", false, false);
  b.Point(QStringLiteral("Эвтектическая точка A+B"), {25, 500}, cckStraight, "A+B", true);
  b.Point(QStringLiteral("Эвтектическая точка B+C"), {70, 600}, cckStraight, "B+C", true);
  b.Line(QStringLiteral("Эвтектическая линия A+B"), {{8, 500}, {37, 500}}, cckStraight, "A+B", true, true);
  b.Line(QStringLiteral("Эвтектическая линия B+C"), {{43, 600}, {92, 600}}, cckStraight, "B+C", true, true);
  b.Line(QStringLiteral("Ликвидус A"), {{0, 650}, {12, 590}, {25, 500}}, cckConvex, "L+A", true, false);
  b.Line(QStringLiteral("Ликвидус соединения слева"), {{25, 500}, {33, 852}, {40, 950}}, cckConvex, "L+B", true, false);
  b.Line(QStringLiteral("Ликвидус соединения справа"), {{40, 950}, {55, 862.5}, {70, 600}}, cckConvex, "L+B", true,
         false);
  b.Line(QStringLiteral("Ликвидус B"), {{70, 600}, {85, 715}, {100, 800}}, cckConvex, "L+C", true, false);
  b.Point(QStringLiteral("Температура плавления A"), {0, 650}, cckConcave, "A", false);
  b.Point(QStringLiteral("Температура плавления соединения"), {40, 950}, cckConcave, "B", false);
  b.Point(QStringLiteral("Температура плавления B"), {100, 800}, cckConcave, "C", false);
  return b.Save(file);
}

// Messages of the model go to standard error; questions are answered "no".
class TStderrPresenter final : public TBoxPresenter {
 public:
  int Present(const TBoxRequest& request) override {
    std::fprintf(stderr, "%s\n", request.Text.toUtf8().constData());
    return mrNo;
  }
};

}  // namespace
}  // namespace eg

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "Usage: makeexamples OUTDIR\n");
    return 1;
  }
  eg::TStderrPresenter presenter;
  eg::SetBoxPresenter(&presenter);
  eg::SetIniFileNameOverride(QString());  // the built-in settings, whatever lies beside us
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "Cannot create %s\n", argv[1]);
    return 2;
  }
  struct TSample {
    const char* file;
    bool (*make)(const QString&);
  };
  const TSample samples[] = {
      {"isomorphous-cu-ni.kri", eg::MakeCuNi},
      {"eutectic-pb-sn.kri", eg::MakePbSn},
      {"eutectic-bi-cd.kri", eg::MakeBiCd},
      {"peritectic.kri", eg::MakePeritectic},
      {"intermediate-compound.kri", eg::MakeCompound},
  };
  int rc = 0;
  for (const TSample& s : samples) {
    if (!s.make(out.filePath(QString::fromLatin1(s.file)))) rc = 2;
  }
  eg::SetBoxPresenter(nullptr);
  return rc;
}
