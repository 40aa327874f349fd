#include "text/Win1251.h"

#include <array>

namespace eg {
namespace {

// Unicode of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Upper case of every byte, built once: ASCII letters, А-я, and the paired letters of 0x80..0xBF.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int i = 'a'; i <= 'z'; ++i) t[i] = static_cast<unsigned char>(i - 32);
  for (int i = 0xE0; i <= 0xFF; ++i) t[i] = static_cast<unsigned char>(i - 32);
  // lower -> upper pairs among 0x80..0xBF
  constexpr unsigned char pairs[][2] = {
      {0x90, 0x80},  // ђ Ђ
      {0x83, 0x81},  // ѓ Ѓ
      {0x9A, 0x8A},  // љ Љ
      {0x9C, 0x8C},  // њ Њ
      {0x9D, 0x8D},  // ќ Ќ
      {0x9E, 0x8E},  // ћ Ћ
      {0x9F, 0x8F},  // џ Џ
      {0xA2, 0xA1},  // ў Ў
      {0xBC, 0xA3},  // ј Ј
      {0xB4, 0xA5},  // ґ Ґ
      {0xB8, 0xA8},  // ё Ё
      {0xBA, 0xAA},  // є Є
      {0xBF, 0xAF},  // ї Ї
      {0xB3, 0xB2},  // і І
      {0xBE, 0xBD},  // ѕ Ѕ
  };
  for (const auto& p : pairs) t[p[0]] = p[1];
  return t;
}
constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();

int EncodeChar(char16_t u) {
  if (u < 0x80) return u;
  if (u >= 0x0410 && u <= 0x044F) return 0xC0 + (u - 0x0410);
  for (int i = 0; i < 64; ++i)
    if (kHigh[i] == u && u != 0xFFFD) return 0x80 + i;
  return -1;
}

}  // namespace

char16_t Win1251ToUnicode(unsigned char c) {
  if (c < 0x80) return c;
  if (c >= 0xC0) return static_cast<char16_t>(0x0410 + (c - 0xC0));
  return kHigh[c - 0x80];
}

QString FromWin1251(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char ch : bytes) out.append(QChar(Win1251ToUnicode(static_cast<unsigned char>(ch))));
  return out;
}

AnsiString ToWin1251(const QString& text, bool* ok) {
  AnsiString out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    const int b = EncodeChar(ch.unicode());
    if (b < 0) {
      if (ok) *ok = false;
      return {};
    }
    out.push_back(static_cast<char>(b));
  }
  if (ok) *ok = true;
  return out;
}

bool FitsWin1251(const QString& text) { return FirstNonWin1251Char(text).isEmpty(); }

QString FirstNonWin1251Char(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (EncodeChar(ch.unicode()) < 0) {
      if (ch.isHighSurrogate() && i + 1 < text.size()) return text.mid(i, 2);
      return QString(ch);
    }
  }
  return {};
}

unsigned char AnsiUpperChar(unsigned char c) { return kUpper[c]; }

AnsiString AnsiUpperCase(std::string_view s) {
  AnsiString out(s);
  for (char& ch : out) ch = static_cast<char>(kUpper[static_cast<unsigned char>(ch)]);
  return out;
}

namespace {
// Sort weight of a character: its upper-case code, except that Ё, which the code page keeps
// apart from the alphabet, sorts right after Е as in a Russian dictionary. Distinct
// upper-case characters keep distinct weights, so equality is unchanged.
int SortWeight(char ch) {
  constexpr unsigned char kUpperYo = 0xA8, kUpperYe = 0xC5;
  const unsigned char c = kUpper[static_cast<unsigned char>(ch)];
  return c == kUpperYo ? kUpperYe * 2 + 1 : c * 2;
}
}  // namespace

int AnsiCompareText(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const int ca = SortWeight(a[i]);
    const int cb = SortWeight(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

AnsiString TrimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return AnsiString(s.substr(b, e - b));
}

}  // namespace eg
