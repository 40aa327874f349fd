#pragma once
// The constructor's drag of a vertex of the active line or of the active point, without its
// window: the hit tests of a press, the vertex under it, the element's outline following the
// mouse and the move stored at the release. The window confines the mouse, shows the hints
// and redraws the diagram around it.

#include <cstdint>
#include <functional>

#include "model/DiagrmsFormat.h"

namespace eg {

class TDiagram;
class TDiagrElem;
class TPicture;

// What lies under a press on the constructor picture.
struct TConstructorHit {
  TDiagrElem* Element = nullptr;  // nullptr: empty space
  bool Active = false;            // the element is the active one
  std::uint8_t Vertex = 0;        // the vertex of Element under the press, 0 for none
};

class TConstructorDrag {
 public:
  // The vertex of e under pixel p; a number that does not fit a byte is none.
  static std::uint8_t VertexUnder(const TDiagrElem& e, TPoint p);
  static TConstructorHit HitTest(const TDiagram& diagram, TPoint p);

  // Starts dragging vertex `vertex` of e (a line's vertex or, with 1, a point) from pixel p of
  // picture; a vertex 0 starts nothing. False when nothing started.
  bool Start(TDiagrElem* e, std::uint8_t vertex, const TPicture& picture, TPoint p);
  // The outline follows pixel p: erased at the last position, between() runs (the window moves
  // its hint there, in XOR order), drawn at the new one; nothing without a drag. Positions outside the picture are
  // taken at its edge.
  void Move(TPoint p, const std::function<void()>& between = {});
  // The vertex moves to pixel p for good (one undoable change); the drag is over. Returns the
  // element moved, nullptr when no drag was on.
  TDiagrElem* End(TPoint p);
  // Forgets the drag without moving anything (the element went away).
  void Cancel() { FElement = nullptr; }

  bool Active() const { return FElement != nullptr; }
  TDiagrElem* Element() const { return FElement; }
  std::uint8_t Vertex() const { return FVertex; }
  TPoint LastPixel() const { return FLast; }
  // Pixel p kept within the picture (0..width, 0..height, as a confined mouse reports it).
  TPoint Clamped(TPoint p) const;

 private:
  TDiagrElem* FElement = nullptr;
  std::uint8_t FVertex = 0;
  const TPicture* FPicture = nullptr;
  TPoint FLast{0, 0};
};

}  // namespace eg
