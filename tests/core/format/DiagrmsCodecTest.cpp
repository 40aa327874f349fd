/*
 * Checks that the 166-byte file header and the 688-byte element record are encoded and decoded
 * byte for byte. Expected bytes are built by offset with TBytes, a struct is filled with the same
 * values, and the two are compared in both directions, so a codec whose two halves share a mistake
 * still fails. Later tests cover short input, random bytes, the signature field and length bytes
 * above a string's capacity. Decoding keeps odd values as they are; clamping is a separate step
 * that the sanitising tests exercise on the decoded blocks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <type_traits>

#include "model/DiagrmsCodec.h"

namespace eg {
namespace {

// Code that catches std::runtime_error must also catch this exception, so the base class is fixed
// at compile time.
static_assert(std::is_base_of_v<std::runtime_error, EInternalDataFailed>);

// Hand-made file bytes: every value put at its documented offset, independently of the
// structs, so a wrong field order, offset or byte order shows.
class TBytes {
 public:
  // Bytes that no setter touches stay zero, so a comparison with encoded output also checks that
  // gaps and the unused tails of strings come out as zeros.
  explicit TBytes(int size) : b_(size, '\0') {}
  TBytes& U8(int at, int v) {
    b_[at] = static_cast<char>(v);
    return *this;
  }
  // Writes the low byte first whatever the host's byte order. The value goes through an unsigned
  // type so that the shifts are well defined for negatives: -2 becomes FE FF FF FF.
  TBytes& I32(int at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b_[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return *this;
  }
  // The length byte is given apart from the characters, so a test can write one that disagrees
  // with the text. The characters start at at + 1 and must end inside the array.
  TBytes& Str(int at, int length, const std::string& chars) {
    b_[at] = static_cast<char>(length);
    for (std::size_t i = 0; i < chars.size(); ++i) b_[at + 1 + static_cast<int>(i)] = chars[i];
    return *this;
  }
  const QByteArray& get() const { return b_; }

 private:
  QByteArray b_;
};

const std::string kFe = "\xC6\xE5\xEB\xE5\xE7\xEE";              // "Железо" in Windows-1251
const std::string kLiquid = "\xC6\xE8\xE4\xEA\xEE\xF1\xF2\xFC";  // "Жидкость"

TEST(DiagramFileHeaderCodec, MatchesTheDocumentedBytes) {
  const QByteArray bytes = TBytes(166)
                               .Str(0, 50, "Phase diagram file. Created by Eutectographics 1.0")
                               .Str(51, 11, "Fe-C \xF1\xEF\xEB\xE0\xE2\xFB")
                               .I32(116, -273)
                               .I32(120, 2000)
                               .I32(124, 0x01020304)
                               .I32(128, -1)
                               .Str(132, 6, kFe)
                               .Str(149, 1, "C")
                               .get();
  // Eleven characters are four bytes of two hex digits with three separators. These checks pin the
  // helper itself before the codec is compared with it.
  ASSERT_EQ(bytes.toHex(' ').left(11), "32 50 68 61");      // the length byte 0x32, then "Pha"
  EXPECT_EQ(static_cast<unsigned char>(bytes[116]), 0xEF);  // -273 little-endian: EF FE FF FF
  EXPECT_EQ(static_cast<unsigned char>(bytes[117]), 0xFE);

  // The signature comes from NewDiagramFileHeader; everything the expected bytes hold besides it
  // is set here.
  TDiagramFileHeader h = NewDiagramFileHeader();
  h.Name.Assign("Fe-C \xF1\xEF\xEB\xE0\xE2\xFB");
  h.MinT = -273;
  h.MaxT = 2000;
  h.MinX = 0x01020304;
  h.MaxX = -1;
  h.SubstanceA.Assign(kFe);
  h.SubstanceB.Assign("C");
  EXPECT_EQ(EncodeDiagramFileHeader(h).toHex(' '), bytes.toHex(' '));

  TDiagramFileHeader read{};
  ASSERT_TRUE(DecodeDiagramFileHeader(bytes, read));
  EXPECT_TRUE(HasDiagramFileSignature(read));
  EXPECT_EQ(read.Name.Str(), "Fe-C \xF1\xEF\xEB\xE0\xE2\xFB");
  EXPECT_EQ(read.MinT, -273);
  EXPECT_EQ(read.MaxT, 2000);
  EXPECT_EQ(read.MinX, 0x01020304);
  EXPECT_EQ(read.MaxX, -1);
  EXPECT_EQ(read.SubstanceA.Str(), kFe);
  EXPECT_EQ(read.SubstanceB.Str(), "C");
  // Compares the whole struct, so the bytes behind the end of each string must agree too, not just
  // the visible text.
  EXPECT_EQ(std::memcmp(&read, &h, sizeof h), 0);
}

TEST(DiagramFileHeaderCodec, NewHeaderHoldsANewDiagramsLimits) {
  const TDiagramFileHeader h = NewDiagramFileHeader();
  EXPECT_TRUE(HasDiagramFileSignature(h));
  EXPECT_EQ(h.Name.Size(), 0u);
  EXPECT_EQ(h.MinT, 0);
  EXPECT_EQ(h.MaxT, 2000);
  EXPECT_EQ(h.MinX, 0);
  EXPECT_EQ(h.MaxX, 100);
}

TEST(DiagramFileHeaderCodec, ShortBytesFillOnlyTheWholeFields) {
  const QByteArray bytes =
      TBytes(166).Str(0, 50, std::string(DiagramFileSignature)).Str(51, 3, "abc").I32(116, 5).get();
  // One header goes through all three decodes, so each check also relies on what the earlier calls
  // left. MinT occupies bytes 116 to 119: a cut at 118 leaves its old 77, while the signature and
  // the name before it are already taken.
  TDiagramFileHeader h{};
  h.MinT = 77;
  h.SubstanceB.Assign("keep");
  EXPECT_FALSE(DecodeDiagramFileHeader(bytes.left(118), h));  // ends inside MinT
  EXPECT_TRUE(HasDiagramFileSignature(h));
  EXPECT_EQ(h.Name.Str(), "abc");
  EXPECT_EQ(h.MinT, 77);
  EXPECT_EQ(h.SubstanceB.Str(), "keep");
  EXPECT_FALSE(DecodeDiagramFileHeader(QByteArrayView(), h));
  EXPECT_EQ(h.Name.Str(), "abc");
  // SubstanceB occupies bytes 149 to 165, so 165 bytes lack just its last one. MinT is now whole
  // and becomes 5, but SubstanceB keeps its old text.
  EXPECT_FALSE(DecodeDiagramFileHeader(bytes.left(165), h));
  EXPECT_EQ(h.MinT, 5);
  EXPECT_EQ(h.SubstanceB.Str(), "keep");
}

struct SignatureCase {
  const char* name;
  QByteArray bytes;
  bool accepted;
};
// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const SignatureCase& c, std::ostream* os) { *os << c.name; }

class DiagramFileSignatureTest : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(DiagramFileSignatureTest, OnlyTheExactFieldPasses) {
  EXPECT_EQ(HasDiagramFileSignature(GetParam().bytes), GetParam().accepted);
}

// The signature field is 51 bytes: a length byte and 50 characters. An extra of 115 brings the
// array to the full 166-byte header.
QByteArray Signed(int lengthByte, std::string chars, int extra = 0) {
  return TBytes(51 + extra).Str(0, lengthByte, chars).get();
}

// The length byte has to be exactly 50. A value of 51 is refused even though the counted string
// would read it as its capacity of 50, so the check cannot go by the clamped text alone. Bytes
// after the field are ignored, and 50 bytes are one too few.
INSTANTIATE_TEST_SUITE_P(
    Fields, DiagramFileSignatureTest,
    ::testing::Values(
        SignatureCase{"Exact", Signed(50, std::string(DiagramFileSignature)), true},
        SignatureCase{"ExactFollowedByAHeader", Signed(50, std::string(DiagramFileSignature), 115), true},
        SignatureCase{"ShorterLengthByte", Signed(49, std::string(DiagramFileSignature)), false},
        SignatureCase{"LongerLengthByte", Signed(51, std::string(DiagramFileSignature)), false},
        SignatureCase{"OtherVersion", Signed(50, "Phase diagram file. Created by Eutectographics 2.0"), false},
        SignatureCase{"LowerCase", Signed(50, "phase diagram file. created by eutectographics 1.0"), false},
        SignatureCase{"TooShort", Signed(50, std::string(DiagramFileSignature)).left(50), false},
        SignatureCase{"Empty", QByteArray(), false}, SignatureCase{"OtherProgram", QByteArray(200, 'M'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Records

TEST(ElemRecordCodec, PointMatchesTheDocumentedBytes) {
  // The point block lies at 68 to 351 and the line block follows from 352 to the end; they do not
  // overlap, so a point's record carries a zeroed line block. The spaces around the name must
  // survive.
  const QByteArray bytes = TBytes(688)
                               .U8(0, 1)
                               .Str(1, 4, "  E ")
                               .I32(68, 50000)
                               .I32(72, -2)
                               .Str(76, 8, kLiquid)
                               .U8(93, 2)
                               .U8(94, 1)
                               .U8(95, 0)
                               .Str(96, 12, "C:\\alloy.bmp")
                               .get();
  // Value-initialised so that unused bytes are zero, as in the hand-made array; the encoded bytes
  // and the memcmp below depend on it.
  TElemInternalData d{};
  d.Kind = ekPoint;
  d.Name.Assign("  E ");
  d.Point.Position = {50000, -2};
  d.Point.MatterUnder.Assign(kLiquid);
  d.Point.CoolingCurve = cckConcave;
  d.Point.Solidus = 1;
  d.Point.AlloyFile.Assign("C:\\alloy.bmp");
  EXPECT_EQ(EncodeElemRecord(d).toHex(' '), bytes.toHex(' '));

  TElemInternalData read{};
  ASSERT_TRUE(DecodeElemRecord(bytes, read));
  EXPECT_EQ(std::memcmp(&read, &d, sizeof d), 0);
  EXPECT_EQ(read.Point.Position, (TPoint{50000, -2}));
  EXPECT_EQ(read.Point.MatterUnder.Str(), kLiquid);
  EXPECT_EQ(read.Point.AlloyFile.Str(), "C:\\alloy.bmp");
}

TEST(ElemRecordCodec, LineAndMarkLineMatchTheDocumentedBytes) {
  for (const auto kind : {ekLine, ekMarkLine}) {
    TBytes b(688);
    // The byte at 353 belongs to no used field. Giving it 0xA5 shows that the codec carries such
    // bytes through instead of clearing them.
    b.U8(0, kind).Str(1, 7, "Solidus").U8(352, 7).U8(353, 0xA5);
    // Vertices take eight bytes each from 356. The seventh has X at 404 and Y at 408, so the array
    // ends at 412, where the next field starts.
    for (int i = 1; i <= 7; ++i) b.I32(356 + 8 * (i - 1), i * 10000).I32(360 + 8 * (i - 1), -i);
    // A 255-character path fills its field completely, from the length byte at 432 to the last
    // byte of the record at 687.
    b.Str(412, 3, "L+A").U8(429, kind == ekMarkLine ? 4 : 1).U8(430, 1).U8(431, 1).Str(432, 255, std::string(255, 'f'));

    TElemInternalData d{};
    d.Kind = kind;
    d.Name.Assign("Solidus");
    d.Line.VertexCount = 7;
    d.Line.Unused[0] = 0xA5;
    for (int i = 0; i < 7; ++i) d.Line.Vertices[i] = {(i + 1) * 10000, -(i + 1)};
    d.Line.MatterUnder.Assign("L+A");
    d.Line.CoolingCurve = kind == ekMarkLine ? cckNone : cckConvex;
    d.Line.Solidus = 1;
    d.Line.TwoPhases = 1;
    d.Line.AlloyFile.Assign(std::string(255, 'f'));
    EXPECT_EQ(EncodeElemRecord(d).toHex(' '), b.get().toHex(' ')) << int(kind);

    TElemInternalData read{};
    ASSERT_TRUE(DecodeElemRecord(b.get(), read));
    EXPECT_EQ(std::memcmp(&read, &d, sizeof d), 0) << int(kind);
    EXPECT_EQ(read.Line.Vertices[6], (TPoint{70000, -7}));
  }
}

// Random bytes include length bytes above the capacity and kinds with no enumerator. Decoding must
// store them unchanged, because any clamping there would alter the bytes that encoding gives back.
TEST(ElemRecordCodec, AnyBytesRoundTripUnchanged) {
  // A fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 rng(688);
  for (int round = 0; round < 200; ++round) {
    QByteArray bytes(688, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    TElemInternalData d{};
    ASSERT_TRUE(DecodeElemRecord(bytes, d));
    EXPECT_EQ(EncodeElemRecord(d), bytes);
    QByteArray header = bytes.left(166);
    TDiagramFileHeader h{};
    ASSERT_TRUE(DecodeDiagramFileHeader(header, h));
    EXPECT_EQ(EncodeDiagramFileHeader(h), header);
  }
}

TEST(ElemRecordCodec, ShortRecordIsRefusedAndLeavesTheRecord) {
  TElemInternalData d{};
  d.Kind = ekMarkLine;
  // Unlike the header, a record one byte short is refused as a whole: neither the kind nor the
  // name's length takes the 0x01 that the input holds.
  EXPECT_FALSE(DecodeElemRecord(QByteArray(687, '\x01'), d));
  EXPECT_EQ(d.Kind, ekMarkLine);
  EXPECT_EQ(d.Name.Length, 0);
  EXPECT_FALSE(DecodeElemRecord(QByteArrayView(), d));
  EXPECT_TRUE(DecodeElemRecord(QByteArray(700, '\x01'), d));  // a longer view: the first 688 bytes
  EXPECT_EQ(d.Kind, ekPoint);
}

// ---- Counted strings with a length byte above the capacity

TEST(CountedString, LengthAboveTheCapacityReadsAsTheCapacity) {
  // The stored length bytes are 255 and 200, above the capacities of 64 and 16. Reading has to
  // stop at the capacity, or it would run on into the fields that follow.
  TElemInternalData d{};
  ASSERT_TRUE(
      DecodeElemRecord(TBytes(688).Str(1, 255, std::string(64, 'n')).Str(76, 200, std::string(16, 'm')).get(), d));
  EXPECT_EQ(d.Name.Size(), 64u);
  EXPECT_EQ(d.Name.Str(), std::string(64, 'n'));
  EXPECT_EQ(d.Point.MatterUnder.View(), std::string(16, 'm'));  // not the kind byte of the next field
  TStr<16> s;
  s.Assign(std::string(40, 'x'));
  EXPECT_EQ(s.Length, 16);
  EXPECT_EQ(s.Str(), std::string(16, 'x'));
}

// ---- Sanitising the blocks an element takes from a record

struct SanitizeCase {
  const char* name;
  int vertexCount;
  int matterLength;
  int expectedVertexCount;
  int expectedMatterLength;
};
void PrintTo(const SanitizeCase& c, std::ostream* os) { *os << c.name; }

class SanitizeLineDataTest : public ::testing::TestWithParam<SanitizeCase> {};

// Two fields are set to extreme values that must neither change nor count as a change: the return
// value is true only when the vertex count or the matter length was reduced.
TEST_P(SanitizeLineDataTest, ClampsWhatTheBlockCannotHold) {
  const SanitizeCase& c = GetParam();
  TLineData line{};
  line.VertexCount = static_cast<std::uint8_t>(c.vertexCount);
  line.MatterUnder.Length = static_cast<std::uint8_t>(c.matterLength);
  line.CoolingCurve = 200;
  line.AlloyFile.Length = 255;
  const bool changed = SanitizeLineData(line);
  EXPECT_EQ(line.VertexCount, c.expectedVertexCount);
  EXPECT_EQ(line.MatterUnder.Length, c.expectedMatterLength);
  EXPECT_EQ(changed, c.vertexCount != c.expectedVertexCount || c.matterLength != c.expectedMatterLength);
  EXPECT_EQ(line.CoolingCurve, 200);  // left for its readers to check
  EXPECT_EQ(line.AlloyFile.Length, 255);
}

// Only the upper limits are enforced: 8 vertices become 7 and a length of 17 becomes 16, while a
// single vertex stays 1.
INSTANTIATE_TEST_SUITE_P(
    Blocks, SanitizeLineDataTest,
    ::testing::Values(SanitizeCase{"TwoVertices", 2, 3, 2, 3}, SanitizeCase{"SevenVertices", 7, 16, 7, 16},
                      SanitizeCase{"EightVertices", 8, 0, 7, 0}, SanitizeCase{"MaxByteVertices", 255, 0, 7, 0},
                      SanitizeCase{"TooFewStayForTheConstructorToRefuse", 1, 0, 1, 0},
                      SanitizeCase{"LongMatter", 3, 17, 3, 16}, SanitizeCase{"BothWrong", 100, 255, 7, 16}),
    [](const auto& info) { return std::string(info.param.name); });

// A length of 16 is exactly the capacity and counts as valid; 99 is cut to 16 and reported.
TEST(SanitizePointDataTest, ClampsTheMatterLength) {
  TPointData p{};
  p.MatterUnder.Length = 16;
  EXPECT_FALSE(SanitizePointData(p));
  p.MatterUnder.Length = 99;
  EXPECT_TRUE(SanitizePointData(p));
  EXPECT_EQ(p.MatterUnder.Length, 16);
}

}  // namespace
}  // namespace eg
