#pragma once
// The diagram file format, byte for byte: the 166-byte header and the 688-byte element
// records with their state blocks. The same blocks are the elements' in-memory state and
// their undo snapshots, so they are packed and copied whole.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/Point.h"
#include "text/Win1251.h"

namespace eg {

// Files are encoded field by field (model/DiagrmsCodec.h) and are little-endian on any host;
// this guards code that would copy a block's memory to a file directly.
static_assert(std::endian::native == std::endian::little,
              "the state blocks are copied whole; a big-endian host needs byte swapping here");

enum TElemKind : std::uint8_t { ekLine = 0, ekPoint = 1, ekMarkLine = 2 };

enum TCoolingCurveKind : std::uint8_t {
  cckStraight = 0,
  cckConvex = 1,
  cckConcave = 2,
  cckHorizontal = 3,
  cckNone = 4,
};

#pragma pack(push, 1)

// Str[N]: a length byte and N character bytes (Windows-1251). A length above N is read as N.
template <std::size_t N>
struct TStr {
  std::uint8_t Length = 0;
  char Chars[N] = {};

  static constexpr std::size_t Capacity = N;
  std::size_t Size() const { return Length > N ? N : Length; }
  std::string_view View() const { return std::string_view(Chars, Size()); }
  AnsiString Str() const { return AnsiString(View()); }
  // Keeps at most N characters; the bytes after them are left as they are.
  void Assign(std::string_view s) {
    const std::size_t n = s.size() > N ? N : s.size();
    if (n > 0) std::memcpy(Chars, s.data(), n);  // an empty view may carry no pointer
    Length = static_cast<std::uint8_t>(n);
  }
};
static_assert(sizeof(TStr<16>) == 17 && sizeof(TStr<64>) == 65 && sizeof(TStr<255>) == 256);

// The blocks and the record are 4-aligned (their sizes allow it, and every int32 and TPoint
// inside lies at a multiple of 4), so a reference to a field is never misaligned. The header
// (166 bytes) cannot be; take its numbers by value.
struct alignas(4) TPointData {
  TPoint Position;            // 0
  TStr<16> MatterUnder;       // 8
  std::uint8_t CoolingCurve;  // 25, TCoolingCurveKind
  std::uint8_t Solidus;       // 26, Boolean byte
  std::uint8_t TwoPhases;     // 27, Boolean byte
  TStr<255> AlloyFile;        // 28
};
static_assert(sizeof(TPointData) == 284 && alignof(TPointData) == 4);
static_assert(offsetof(TPointData, MatterUnder) == 8);
static_assert(offsetof(TPointData, CoolingCurve) == 25);
static_assert(offsetof(TPointData, Solidus) == 26);
static_assert(offsetof(TPointData, TwoPhases) == 27);
static_assert(offsetof(TPointData, AlloyFile) == 28);

constexpr int MaxVertexCount = 7;

struct alignas(4) TLineData {
  std::uint8_t VertexCount;         // 0, 2..7
  std::uint8_t Unused[3];           // 1
  TPoint Vertices[MaxVertexCount];  // 4; Vertices[0] is vertex 1
  TStr<16> MatterUnder;             // 60
  std::uint8_t CoolingCurve;        // 77
  std::uint8_t Solidus;             // 78
  std::uint8_t TwoPhases;           // 79
  TStr<255> AlloyFile;              // 80
};
static_assert(sizeof(TLineData) == 336 && alignof(TLineData) == 4);
static_assert(offsetof(TLineData, Vertices) == 4);
static_assert(offsetof(TLineData, MatterUnder) == 60);
static_assert(offsetof(TLineData, CoolingCurve) == 77);
static_assert(offsetof(TLineData, Solidus) == 78);
static_assert(offsetof(TLineData, TwoPhases) == 79);
static_assert(offsetof(TLineData, AlloyFile) == 80);

struct alignas(4) TElemInternalData {
  std::uint8_t Kind;       // 0, TElemKind
  TStr<64> Name;           // 1
  std::uint8_t Unused[2];  // 66
  TPointData Point;        // 68
  TLineData Line;          // 352
};
static_assert(sizeof(TElemInternalData) == 688 && alignof(TElemInternalData) == 4);
static_assert(offsetof(TElemInternalData, Name) == 1);
static_assert(offsetof(TElemInternalData, Point) == 68);
static_assert(offsetof(TElemInternalData, Line) == 352);

struct TDiagramFileHeader {
  TStr<50> Signature;   // 0
  TStr<64> Name;        // 51
  std::int32_t MinT;    // 116
  std::int32_t MaxT;    // 120
  std::int32_t MinX;    // 124
  std::int32_t MaxX;    // 128
  TStr<16> SubstanceA;  // 132
  TStr<16> SubstanceB;  // 149
};
static_assert(sizeof(TDiagramFileHeader) == 166);
static_assert(offsetof(TDiagramFileHeader, Name) == 51);
static_assert(offsetof(TDiagramFileHeader, MinT) == 116);
static_assert(offsetof(TDiagramFileHeader, MaxT) == 120);
static_assert(offsetof(TDiagramFileHeader, MinX) == 124);
static_assert(offsetof(TDiagramFileHeader, MaxX) == 128);
static_assert(offsetof(TDiagramFileHeader, SubstanceA) == 132);
static_assert(offsetof(TDiagramFileHeader, SubstanceB) == 149);

#pragma pack(pop)

constexpr std::size_t DiagramFileHeaderSize = sizeof(TDiagramFileHeader);
constexpr std::size_t ElemRecordSize = sizeof(TElemInternalData);
inline constexpr std::string_view DiagramFileSignature = "Phase diagram file. Created by Eutectographics 1.0";
static_assert(DiagramFileSignature.size() == 50);

}  // namespace eg
