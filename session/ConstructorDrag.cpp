/*
 * Carries one vertex drag from press to release: HitTest finds the element and vertex, Start
 * stores them, Move redraws the outline and End changes the model. FElement doubles as the flag
 * that a drag is on, and pixels become diagram units only when a step needs them.
 */
#include "session/ConstructorDrag.h"

#include <algorithm>
#include <utility>

#include "canvas/Picture.h"
#include "model/DiagrElem.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"

namespace eg {

std::uint8_t TConstructorDrag::VertexUnder(const TDiagrElem& e, TPoint p) {
  const std::uint16_t vertex = e.VertexAt(p);
  // Checked before narrowing, or vertex 257 would turn into vertex 1.
  return static_cast<std::uint8_t>(vertex > 255 ? 0 : vertex);
}

TConstructorHit TConstructorDrag::HitTest(const TDiagram& diagram, TPoint p) {
  TConstructorHit hit;
  hit.Element = diagram.ElementAtPixel(p);
  if (!hit.Element) return hit;
  hit.Active = hit.Element == diagram.GetActiveElement();
  hit.Vertex = VertexUnder(*hit.Element, p);
  return hit;
}

bool TConstructorDrag::Start(TDiagrElem* e, std::uint8_t vertex, const TPicture& picture, TPoint p) {
  if (!e || vertex == 0) return false;
  FElement = e;
  FVertex = vertex;
  // Only the address is kept, so the picture must outlive the drag.
  FPicture = &picture;
  FLast = p;
  return true;
}

TPoint TConstructorDrag::Clamped(TPoint p) const {
  if (!FPicture) return p;
  // The upper bounds are included: on a picture 400 wide, 450 becomes 400, not 399.
  return TPoint{std::clamp(p.X, 0, FPicture->Width()), std::clamp(p.Y, 0, FPicture->Height())};
}

void TConstructorDrag::Move(TPoint p, const std::function<void()>& between) {
  if (!FElement) return;
  p = Clamped(p);
  // The picture the drag started on, at its present size: the stored vertex is the one its
  // size implies.
  const TPoint from = PixelToDiagram(FPicture, FLast);
  const TPoint to = PixelToDiagram(FPicture, p);
  FLast = p;
  if (auto* line = dynamic_cast<TDiagrMarkLine*>(FElement)) {
    // The outline is erased exactly where it was last drawn, and before the callback runs, because
    // XOR drawing needs that order to restore the pixels.
    line->EraseVertexMoved(FVertex, from);
    if (between) between();
    line->DrawVertexMoved(FVertex, to);
  } else if (auto* point = dynamic_cast<TDiagrPoint*>(FElement)) {
    point->EraseMoved(from);
    if (between) between();
    point->DrawMoved(to);
  }
}

TDiagrElem* TConstructorDrag::End(TPoint p) {
  // Cleared first, so Active() is already false while the model changes, and a second End returns
  // nullptr.
  TDiagrElem* e = std::exchange(FElement, nullptr);
  if (!e) return nullptr;
  p = Clamped(p);
  FLast = p;
  const TPoint to = PixelToDiagram(FPicture, p);
  if (auto* line = dynamic_cast<TDiagrMarkLine*>(e)) {
    line->MoveVertex(FVertex, to);
  } else if (auto* point = dynamic_cast<TDiagrPoint*>(e)) {
    point->MoveTo(to);
  }
  return e;
}

}  // namespace eg
