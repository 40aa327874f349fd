// Any bytes as a diagram file: decoding and encoding again gives the same bytes, and a
// sanitised block stays inside its fields.
#include <cstdint>
#include <cstdlib>

#include "model/DiagrmsCodec.h"

namespace {
// Unlike assert, this also works with NDEBUG defined; libFuzzer treats the abort as a crash.
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  // The checks below read the header even when the input is too short to decode.
  eg::TDiagramFileHeader header = eg::NewDiagramFileHeader();
  const bool whole = eg::DecodeDiagramFileHeader(bytes, header);
  Check(whole == (bytes.size() >= static_cast<qsizetype>(eg::DiagramFileHeaderSize)));
  if (eg::HasDiagramFileSignature(bytes)) Check(!whole || eg::HasDiagramFileSignature(header));
  if (whole) Check(eg::EncodeDiagramFileHeader(header) == bytes.first(eg::DiagramFileHeaderSize));
  Check(header.Name.View().size() <= 64 && header.SubstanceA.View().size() <= 16);

  // Without a whole header the loop starts at the end and does not run. A partial record at the
  // tail is skipped.
  for (qsizetype at = whole ? eg::DiagramFileHeaderSize : bytes.size();
       at + static_cast<qsizetype>(eg::ElemRecordSize) <= bytes.size(); at += eg::ElemRecordSize) {
    eg::TElemInternalData record{};
    Check(eg::DecodeElemRecord(bytes.sliced(at), record));
    Check(eg::EncodeElemRecord(record) == bytes.sliced(at, eg::ElemRecordSize));
    // Sanitising may change the record, so it comes after the byte comparison. Both parts are
    // sanitised whatever the record's kind.
    eg::SanitizeLineData(record.Line);
    eg::SanitizePointData(record.Point);
    Check(record.Line.VertexCount <= eg::MaxVertexCount && record.Line.MatterUnder.Length <= 16 &&
          record.Point.MatterUnder.Length <= 16);
  }
  return 0;
}
