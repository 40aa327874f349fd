#pragma once
// The microstructure of an alloy as the teaching page's panel shows it: the picture its
// region's element names (beside the diagram file), or, where the element names none, a
// schematic drawn from the lever rule. Widget-free, so the core tests measure it.
//
// The schematic by region:
// - the liquid "L": a shaded field;
// - a single phase: grains (a Voronoi pattern of polygons) with their boundaries;
// - a solid phase with the liquid (one end of the tie line is "L"): grains of the solid in
//   the shaded liquid, their area the solid's lever-rule share;
// - two solid phases below a eutectic line: primary grains of the pro-eutectic phase with
//   the eutectic as lamellae filling the rest. The primary share is the lever-rule share of
//   the solid just above the eutectic line, the lamellae's proportions those of the eutectic
//   composition between the two solid phases just below it;
// - two solid phases otherwise: grains of both in their lever-rule shares.
//
// "Below a eutectic line": the region's element (the one GetRegionInfo reads) is flagged
// solidus; just above it lies the liquid, alone ("L", the eutectic composition) or with a
// solid (a tie line with an "L" end); and the liquid's composition there lies strictly
// between the ends of the two-solid tie line just below it. The last condition tells a
// eutectic (L -> A+B) from a peritectic (L + A -> B), whose liquid lies beyond both solids.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

#include "model/DiagrmsFormat.h"

namespace eg {

class TDiagram;

enum TMicrostructureKind { mkLiquid, mkSinglePhase, mkLiquidSolid, mkEutectic, mkTwoSolids };

struct TMicrostructure {
  TMicrostructureKind Kind = mkLiquid;
  // The region's name as GetRegionInfo gives it.
  QString Region;
  // mkSinglePhase: the phase; mkLiquidSolid: the solid; mkEutectic: the pro-eutectic phase
  // (empty at the eutectic composition); mkTwoSolids: the phase at the tie line's left end.
  QString First;
  // First's share of the area, 0..1.
  double FirstShare = 1.0;
  // First is the phase at the right end of its tie line (its colour is the right phase's).
  bool FirstOnRight = false;
  // mkLiquidSolid: "L"; mkEutectic: the eutectic's name (the region's); mkTwoSolids: the
  // phase at the right end.
  QString Second;
  // mkEutectic: the lamellae's phases and the left one's share within the eutectic.
  QString LamellaLeft;
  QString LamellaRight;
  double LamellaLeftShare = 0.5;
  // From the alloy's composition: the same alloy gives the same grains at every temperature.
  std::uint32_t Seed = 0;
};

// The colours of the schematic, so that tests can tell its areas apart.
namespace microstructure_colors {
inline constexpr QRgb Liquid = 0xffdbe7f3;
inline constexpr QRgb LiquidHatch = 0xffc3d5ea;
inline constexpr QRgb LeftPhase = 0xfff1e2bf;
inline constexpr QRgb RightPhase = 0xffb9bccf;
inline constexpr QRgb LeftLamella = 0xff75654a;
inline constexpr QRgb RightLamella = 0xffeceef6;
inline constexpr QRgb Boundary = 0xff2a2a2a;
inline constexpr QRgb Background = 0xffffffff;
}  // namespace microstructure_colors

// What the schematic of the alloy at p (diagram units) shows; none in a two-phase region whose
// tie line the lever rule cannot close.
std::optional<TMicrostructure> DescribeMicrostructure(const TDiagram& diagram, TPoint p);

// The part of a schematic of that size that holds the structure; the legend lies below it.
QRect MicrostructureField(const TMicrostructure& m, QSize size);

// The schematic at the given size (RGB32): the structure, then a legend naming each area with
// its share.
QImage DrawMicrostructure(const TMicrostructure& m, QSize size);

// What the panel shows for the alloy at p: the picture the region's element names, read
// beside the diagram's file and scaled down to fit size (a null image when it is missing or
// unreadable), or, when the element names none, the schematic at size (a null image where the
// schematic has nothing to show).
QImage MicrostructureImage(const TDiagram& diagram, TPoint p, QSize size);

}  // namespace eg
