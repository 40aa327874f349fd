#pragma once
// Windows-1251 text: the encoding of every name and phase text a diagram file holds.
// The model keeps such texts as byte strings; QString appears only at the user-interface edge.

#include <QString>
#include <string>
#include <string_view>

namespace eg {

// A Windows-1251 byte string, exactly as the diagram file stores it.
using AnsiString = std::string;

// Unicode of one Windows-1251 byte (0x98, unassigned in the code page, maps to U+FFFD).
char16_t Win1251ToUnicode(unsigned char c);

// Decodes Windows-1251 bytes.
QString FromWin1251(std::string_view bytes);

// Encodes text as Windows-1251. A character the code page cannot hold is never dropped
// or turned into '?' silently: the result is empty and *ok false (when ok is given).
AnsiString ToWin1251(const QString& text, bool* ok = nullptr);

// True when every character of text has a Windows-1251 byte.
bool FitsWin1251(const QString& text);

// The first character of text that Windows-1251 cannot hold, or an empty string.
QString FirstNonWin1251Char(const QString& text);

// Russian-locale upper case of one Windows-1251 byte and of a whole string
// (Latin a-z, Cyrillic а-я, ё and the other lower-case letters of the code page).
unsigned char AnsiUpperChar(unsigned char c);
AnsiString AnsiUpperCase(std::string_view s);

// Case-insensitive comparison by the same rules: <0, 0, >0.
int AnsiCompareText(std::string_view a, std::string_view b);
inline bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

// Removes leading and trailing blanks and control characters (codes up to 32).
AnsiString TrimBlanks(std::string_view s);

// Trimmed and upper-cased: the form in which names are compared for identity.
inline AnsiString NormalizedName(std::string_view s) { return AnsiUpperCase(TrimBlanks(s)); }

}  // namespace eg
