/*
 * Turns the diagram header and element records into bytes and back, one field at a time. An
 * append-only writer and a forward-only reader carry no field names or offsets, so each encode
 * function and its decode partner must visit the same fields in the same order. Size checks sit in
 * the public functions, before a reader is trusted with the bytes. Values pass through unchanged;
 * the two sanitizing functions at the end are a separate step on blocks already decoded.
 */
#include "model/DiagrmsCodec.h"

#include <cstdint>
#include <cstring>

namespace eg {
namespace {

class TWriter {
 public:
  // The size is only a reservation; what gets written is decided by the calls that follow.
  explicit TWriter(std::size_t size) { bytes_.reserve(static_cast<qsizetype>(size)); }
  void U8(std::uint8_t v) { bytes_.append(static_cast<char>(v)); }
  // Lowest byte first: 2000 (0x7D0) goes out as D0 07 00 00. Going through unsigned keeps the
  // shifts plain for negative values.
  void I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(u >> shift));
  }
  void Raw(const void* p, std::size_t n) { bytes_.append(static_cast<const char*>(p), static_cast<qsizetype>(n)); }
  template <std::size_t N>
  void Str(const TStr<N>& s) {
    // The length byte is not limited to N, and the bytes beyond it are written too, so the field
    // always takes N + 1 bytes.
    U8(s.Length);
    Raw(s.Chars, N);
  }
  void Point(const TPoint& p) {
    I32(p.X);
    I32(p.Y);
  }
  // Moves the buffer out, so it must be the last call on a writer.
  QByteArray Take() { return std::move(bytes_); }

 private:
  QByteArray bytes_;
};

// Reads from a view known to hold enough bytes.
class TReader {
 public:
  // Only a pointer is kept: the bytes must outlive the reader. Unsigned bytes keep values from
  // 0x80 up from sign-extending in I32.
  explicit TReader(QByteArrayView bytes) : p_(reinterpret_cast<const unsigned char*>(bytes.data())) {}
  std::uint8_t U8() { return *p_++; }
  std::int32_t I32() {
    std::uint32_t u = 0;
    for (int shift = 0; shift < 32; shift += 8) u |= static_cast<std::uint32_t>(U8()) << shift;
    return static_cast<std::int32_t>(u);
  }
  void Raw(void* out, std::size_t n) {
    std::memcpy(out, p_, n);
    p_ += n;
  }
  template <std::size_t N>
  void Str(TStr<N>& s) {
    s.Length = U8();
    Raw(s.Chars, N);
  }
  void Point(TPoint& p) {
    p.X = I32();
    p.Y = I32();
  }

 private:
  const unsigned char* p_;
};

void WritePointData(TWriter& w, const TPointData& d) {
  w.Point(d.Position);
  w.Str(d.MatterUnder);
  w.U8(d.CoolingCurve);
  w.U8(d.Solidus);
  w.U8(d.TwoPhases);
  w.Str(d.AlloyFile);
}

void ReadPointData(TReader& r, TPointData& d) {
  r.Point(d.Position);
  r.Str(d.MatterUnder);
  d.CoolingCurve = r.U8();
  d.Solidus = r.U8();
  d.TwoPhases = r.U8();
  r.Str(d.AlloyFile);
}

void WriteLineData(TWriter& w, const TLineData& d) {
  w.U8(d.VertexCount);
  w.Raw(d.Unused, sizeof d.Unused);
  // All seven slots go out whatever VertexCount says; this keeps the block at 4 + 56 + 17 + 3 +
  // 256 = 336 bytes.
  for (const TPoint& p : d.Vertices) w.Point(p);
  w.Str(d.MatterUnder);
  w.U8(d.CoolingCurve);
  w.U8(d.Solidus);
  w.U8(d.TwoPhases);
  w.Str(d.AlloyFile);
}

void ReadLineData(TReader& r, TLineData& d) {
  d.VertexCount = r.U8();
  r.Raw(d.Unused, sizeof d.Unused);
  // Runs over the array, not VertexCount, so a count of 200 from a file cannot overrun the slots
  // or shift the later fields.
  for (TPoint& p : d.Vertices) r.Point(p);
  r.Str(d.MatterUnder);
  d.CoolingCurve = r.U8();
  d.Solidus = r.U8();
  d.TwoPhases = r.U8();
  r.Str(d.AlloyFile);
}

template <std::size_t N>
bool ClampLength(TStr<N>& s) {
  if (s.Length <= N) return false;
  s.Length = static_cast<std::uint8_t>(N);
  return true;
}

}  // namespace

TStr<50> DiagramFileSignatureField() {
  TStr<50> s;
  s.Assign(DiagramFileSignature);
  return s;
}

bool HasDiagramFileSignature(QByteArrayView bytes) {
  if (bytes.size() < static_cast<qsizetype>(DiagramFileSignatureSize)) return false;
  const TStr<50> expected = DiagramFileSignatureField();
  return static_cast<std::uint8_t>(bytes[0]) == expected.Length &&
         std::memcmp(bytes.data() + 1, expected.Chars, sizeof expected.Chars) == 0;
}

bool HasDiagramFileSignature(const TDiagramFileHeader& header) {
  return HasDiagramFileSignature(EncodeDiagramFileHeader(header));
}

TDiagramFileHeader NewDiagramFileHeader() {
  TDiagramFileHeader h{};
  h.Signature = DiagramFileSignatureField();
  h.MinT = 0;
  h.MaxT = 2000;
  h.MinX = 0;
  h.MaxX = 100;
  return h;
}

QByteArray EncodeDiagramFileHeader(const TDiagramFileHeader& h) {
  TWriter w(DiagramFileHeaderSize);
  w.Str(h.Signature);
  w.Str(h.Name);
  w.I32(h.MinT);
  w.I32(h.MaxT);
  w.I32(h.MinX);
  w.I32(h.MaxX);
  w.Str(h.SubstanceA);
  w.Str(h.SubstanceB);
  return w.Take();
}

bool DecodeDiagramFileHeader(QByteArrayView bytes, TDiagramFileHeader& h) {
  // Copy the bytes present into a whole header, then take over the fields they covered.
  unsigned char full[DiagramFileHeaderSize] = {};
  const std::size_t have = bytes.size() < static_cast<qsizetype>(DiagramFileHeaderSize)
                               ? static_cast<std::size_t>(bytes.size())
                               : DiagramFileHeaderSize;
  // An empty view may carry a null pointer, which memcpy must not be given.
  if (have) std::memcpy(full, bytes.data(), have);
  TDiagramFileHeader read{};
  TReader r(QByteArrayView(full, DiagramFileHeaderSize));
  r.Str(read.Signature);
  r.Str(read.Name);
  read.MinT = r.I32();
  read.MaxT = r.I32();
  read.MinX = r.I32();
  read.MaxX = r.I32();
  r.Str(read.SubstanceA);
  r.Str(read.SubstanceB);

  // The struct is packed, so its member offsets are also file offsets. With 120 bytes, MinT (116 +
  // 4) is taken, while MaxT (120 + 4) keeps the caller's value.
  const auto covered = [have](std::size_t offset, std::size_t size) { return have >= offset + size; };
  if (covered(offsetof(TDiagramFileHeader, Signature), sizeof h.Signature)) h.Signature = read.Signature;
  if (covered(offsetof(TDiagramFileHeader, Name), sizeof h.Name)) h.Name = read.Name;
  if (covered(offsetof(TDiagramFileHeader, MinT), sizeof h.MinT)) h.MinT = read.MinT;
  if (covered(offsetof(TDiagramFileHeader, MaxT), sizeof h.MaxT)) h.MaxT = read.MaxT;
  if (covered(offsetof(TDiagramFileHeader, MinX), sizeof h.MinX)) h.MinX = read.MinX;
  if (covered(offsetof(TDiagramFileHeader, MaxX), sizeof h.MaxX)) h.MaxX = read.MaxX;
  if (covered(offsetof(TDiagramFileHeader, SubstanceA), sizeof h.SubstanceA)) h.SubstanceA = read.SubstanceA;
  if (covered(offsetof(TDiagramFileHeader, SubstanceB), sizeof h.SubstanceB)) h.SubstanceB = read.SubstanceB;
  // The count was capped above, so longer input also gives true.
  return have == DiagramFileHeaderSize;
}

QByteArray EncodeElemRecord(const TElemInternalData& d) {
  TWriter w(ElemRecordSize);
  w.U8(d.Kind);
  w.Str(d.Name);
  w.Raw(d.Unused, sizeof d.Unused);
  // Both blocks are written for every kind: 1 + 65 + 2 + 284 + 336 = 688 bytes.
  WritePointData(w, d.Point);
  WriteLineData(w, d.Line);
  return w.Take();
}

bool DecodeElemRecord(QByteArrayView bytes, TElemInternalData& d) {
  // Must come before the first read: the reader has no bounds check, and d must stay untouched on
  // failure.
  if (bytes.size() < static_cast<qsizetype>(ElemRecordSize)) return false;
  TReader r(bytes);
  d.Kind = r.U8();
  r.Str(d.Name);
  r.Raw(d.Unused, sizeof d.Unused);
  ReadPointData(r, d.Point);
  ReadLineData(r, d.Line);
  return true;
}

bool SanitizeLineData(TLineData& data) {
  // AlloyFile needs no clamp, since a length byte cannot exceed its capacity of 255.
  bool changed = ClampLength(data.MatterUnder);
  if (data.VertexCount > MaxVertexCount) {
    data.VertexCount = MaxVertexCount;
    changed = true;
  }
  return changed;
}

bool SanitizePointData(TPointData& data) { return ClampLength(data.MatterUnder); }

}  // namespace eg
