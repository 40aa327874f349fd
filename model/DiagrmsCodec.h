#pragma once
// The diagram file's header and element records as bytes. Integers are little-endian in the
// file whatever the host; a counted string goes out and comes in whole (its length byte and
// all N character bytes, as held), so a record read and written again is byte-identical.
// Save and load go through these functions rather than writing the structs' memory.

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <stdexcept>

#include "model/DiagrmsFormat.h"

namespace eg {

// A record that an element constructor refuses (wrong kind, fewer than two vertices).
class EInternalDataFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr char MarkLineInternalDataFailedMessage[] =
    "TDiagrMarkLine.CreateFromInternalData: internal data failure";
inline constexpr char LineInternalDataFailedMessage[] = "TDiagrLine.CreateFromInternalData: internal data failure";
inline constexpr char PointInternalDataFailedMessage[] = "TDiagrPoint.CreateFromInternalData: internal data failure";

// The signature field at offset 0: length byte 50 and the 50 characters.
constexpr std::size_t DiagramFileSignatureSize = sizeof(TStr<50>);
static_assert(DiagramFileSignatureSize == 51);

// The signature field as a writer stores it.
TStr<50> DiagramFileSignatureField();
// True when bytes begin with exactly that field (a different length byte fails even when
// the characters match). Fewer than 51 bytes fail.
bool HasDiagramFileSignature(QByteArrayView bytes);
bool HasDiagramFileSignature(const TDiagramFileHeader& header);

// A new diagram's header: the signature, empty names, MinT 0, MaxT 2000, MinX 0, MaxX 100.
TDiagramFileHeader NewDiagramFileHeader();

// 166 bytes, the fields in file order.
QByteArray EncodeDiagramFileHeader(const TDiagramFileHeader& header);
// Decodes field by field in file order. A field the bytes do not hold whole is left as it
// was, as are the ones after it; true only when all 166 bytes were there. Values are taken
// as stored (a length byte above a field's capacity included; TStr reads it as the capacity).
bool DecodeDiagramFileHeader(QByteArrayView bytes, TDiagramFileHeader& header);

// 688 bytes, exactly as the record is held.
QByteArray EncodeElemRecord(const TElemInternalData& record);
// False, and record untouched, when bytes holds fewer than 688 bytes; extra bytes are ignored.
bool DecodeElemRecord(QByteArrayView bytes, TElemInternalData& record);

// For the element constructors, after they checked the kind and VertexCount >= 2: makes a
// block taken from a record safe to hold and draw. VertexCount above 7 becomes 7 (the slots
// hold no more) and a MatterUnder length byte above 16 becomes 16, so code that reads the
// length byte directly stays inside the field. CoolingCurve and the Boolean bytes are left as
// stored: any byte value can come from a file, so their readers must not index with them
// unchecked. True when something was changed.
bool SanitizeLineData(TLineData& data);
bool SanitizePointData(TPointData& data);

}  // namespace eg
