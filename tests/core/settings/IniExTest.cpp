/*
 * Runs the INI reading and writing functions against real files in a temporary folder and compares
 * returned values as well as whole file contents. The functions take the file name and the section
 * from shared state and not as arguments, so the IniFile fixture sets both and a test calls
 * SetIniSection before it works in another section. Put and Get access the file directly: one
 * plants exact bytes, the other shows exactly what a write left. Tables of cases cover names,
 * reading, integers and writing, while single tests cover the kept copy of the file, read batches,
 * failed writes and random contents.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "settings/IniEx.h"
#include "support/TempDir.h"

namespace eg {
namespace {

// Common ground of the file tests. A derived class adds WithParamInterface and not TestWithParam,
// since this one already brings in ::testing::Test.
class IniFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    path_ = dir_.file(QStringLiteral("EUTECTOGRAPHICS.INI"));
    testing_only::SetIniFileName(path_);
    // guard_ is a member and so was built before SetUp ran: it has already saved the section that
    // was current before the test.
    SetIniSection(QStringLiteral("Settings"));
  }
  // Only the file name is reset here; the section comes back when guard_ is destroyed with the
  // fixture.
  void TearDown() override { testing_only::SetIniFileName(QString()); }

  // Replaces the whole file, with no line end translation, so "\r\n" and NUL bytes arrive as
  // given. A failed assertion leaves only this helper, not the calling test.
  void Put(const QByteArray& bytes) {
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray Get() const {
    QFile f(path_);
    // A marker and not an empty result, so that a missing file cannot pass for an empty one in a
    // comparison.
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
  }

  test::TempDir dir_;
  QString path_;
  TIniSectionGuard guard_;
};

// ---- The file name

struct NameCase {
  const char* name;
  const char* executable;
  const char* ini;
};
// GoogleTest finds this by argument lookup and prints the case by its name in place of its raw
// bytes. The other case types have the same helper.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class IniFileNameBesideTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(IniFileNameBesideTest, ReplacesOrAppendsTheExtension) {
  EXPECT_EQ(IniFileNameBeside(QString::fromUtf8(GetParam().executable)), QString::fromUtf8(GetParam().ini));
}

// Only a dot in the last path part counts, and not one that begins it; of several, the last starts
// the extension. So "eg.1.bin" becomes "eg.1.INI", ".eg" becomes ".eg.INI", and the dot in the
// folder "eg-1.0" is left alone.
INSTANTIATE_TEST_SUITE_P(
    Paths, IniFileNameBesideTest,
    ::testing::Values(NameCase{"WithoutExtension", "/opt/eg/eutectographics", "/opt/eg/eutectographics.INI"},
                      NameCase{"WindowsExecutable", "C:\\EG\\KRISTALO.EXE", "C:\\EG\\KRISTALO.INI"},
                      NameCase{"LowerCaseExtension", "/opt/eg/eg.exe", "/opt/eg/eg.INI"},
                      NameCase{"DotInFolderOnly", "/opt/eg-1.0/eutectographics", "/opt/eg-1.0/eutectographics.INI"},
                      NameCase{"SeveralDots", "/opt/eg/eg.1.bin", "/opt/eg/eg.1.INI"},
                      NameCase{"LeadingDot", "/opt/eg/.eg", "/opt/eg/.eg.INI"},
                      NameCase{"CyrillicFolder", "/home/учитель/Эвтектика/eg", "/home/учитель/Эвтектика/eg.INI"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileNameTest, LiesBesideTheRunningExecutable) {
  testing_only::SetIniFileName(QString());
  EXPECT_EQ(IniFileName(), IniFileNameBeside(QCoreApplication::applicationFilePath()));
  // Ties the test to the name of its own executable: renaming the test program means changing this
  // text.
  EXPECT_TRUE(IniFileName().endsWith(QStringLiteral("test_core_settings.INI"))) << IniFileName().toStdString();
}

// The first check holds only while every test run earlier in the same process has put the section
// back, which is what guard_ does for the fixture.
TEST(IniSectionTest, StartsAsSettingsAndTheGuardPutsItBack) {
  EXPECT_EQ(IniSection(), QStringLiteral("Settings"));
  {
    TIniSectionGuard guard;
    SetIniSection(QStringLiteral("Colors"));
    EXPECT_EQ(IniSection(), QStringLiteral("Colors"));
  }
  EXPECT_EQ(IniSection(), QStringLiteral("Settings"));
}

// ---- Reading

struct ReadCase {
  const char* name;
  // Null means that no file is created; empty means a file without content.
  QByteArray file;
  const char* section;
  const char* key;
  const char* def;
  const char* expected;  // UTF-8
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class IniReadTest : public IniFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTest, ReadsLikeTheProfileFunctions) {
  const ReadCase& c = GetParam();
  // A QByteArray made from "" is empty but not null, so EmptyFile does write a file while kNoFile
  // does not.
  if (!c.file.isNull()) Put(c.file);
  SetIniSection(QString::fromUtf8(c.section));
  EXPECT_EQ(ReadIniString(QString::fromUtf8(c.key), QString::fromUtf8(c.def)).toStdString(), std::string(c.expected));
}

const QByteArray kNoFile;  // null: the file is not created

// Bytes of a literal, embedded NULs included.
template <std::size_t N>
QByteArray Bytes(const char (&s)[N]) {
  // N counts the closing NUL of the literal, hence N - 1. The plain const char* constructor would
  // stop at the first NUL and lose the rest of the case.
  return QByteArray(s, N - 1);
}

// A semicolon cuts the value unless it is the value's first character: "5;x" gives "5", but ";abc
// ; d" stays whole. The default is trimmed and cut in the same way. Only the first section of a
// name is searched, and in it the first matching key wins. A NUL ends the content of its line, so
// "K\0=1" has no equals sign and is no key. A carriage return ends a line only before a line feed.
// An existing key without a value gives empty text, not the default.
INSTANTIATE_TEST_SUITE_P(
    Files, IniReadTest,
    ::testing::Values(
        ReadCase{"NoFileGivesTheDefault", kNoFile, "Settings", "DefaultDiagramFile", " /a/b.kri ", "/a/b.kri"},
        ReadCase{"MissingSection", "[Colors]\nActiveColor=1\n", "Settings", "ActiveColor", "255", "255"},
        ReadCase{"MissingKey", "[Colors]\nActiveColor=1\n", "Colors", "MarkerColor", "0", "0"},
        ReadCase{"EmptyFile", "", "Colors", "MarkerColor", "7", "7"},
        ReadCase{"BlanksAroundTheValue", "[Picture_parameters]\nMarkerSize=   6  \t\n", "Picture_parameters",
                 "MarkerSize", "4", "6"},
        ReadCase{"CommentIsCut", "[Picture_parameters]\nLineThick=5 ; pen width\n", "Picture_parameters", "LineThick",
                 "3", "5"},
        ReadCase{"CommentRightAfterTheValue", "[S]\nK=5;x\n", "S", "K", "", "5"},
        ReadCase{"LeadingSemicolonIsKept", "[S]\nK= ;abc ; d\n", "S", "K", "", ";abc ; d"},
        ReadCase{"SemicolonInAFileName", "[S]\nK=C:\\a;b.kri\n", "S", "K", "", "C:\\a"},
        ReadCase{"DefaultFollowsTheSameRules", "", "S", "K", " 12 ; twelve ", "12"},
        ReadCase{"NamesIgnoreCase", "[colors]\nactivecolor=17\n", "COLORS", "ActiveColor", "0", "17"},
        ReadCase{"BlanksAroundNames", "  [ Colors ]  \n  ActiveColor  =17\n", "Colors", "ActiveColor", "0", "17"},
        ReadCase{"KeyOfAnotherSection", "[Settings]\nLineThick=9\n[Picture_parameters]\n", "Picture_parameters",
                 "LineThick", "3", "3"},
        ReadCase{"KeyBeforeAnySection", "LineThick=9\n[Picture_parameters]\n", "Picture_parameters", "LineThick", "3",
                 "3"},
        ReadCase{"FirstDuplicateKeyWins", "[S]\nK=1\nK=2\n", "S", "K", "", "1"},
        ReadCase{"FirstDuplicateSectionWins", "[S]\nK=1\n[T]\n[s]\nK=2\n", "S", "K", "", "1"},
        ReadCase{"LaterDuplicateSectionIsNotSearched", "[S]\nA=1\n[s]\nK=2\n", "S", "K", "d", "d"},
        ReadCase{"CrLfLineEnds", "[S]\r\nA=1\r\nK=2\r\n", "S", "K", "", "2"},
        ReadCase{"NoFinalLineEnd", "[S]\nK=2", "S", "K", "", "2"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[S]\nK\nK=3\n", "S", "K", "", "3"},
        ReadCase{"EmptyValue", "[S]\nK=\n", "S", "K", "d", ""},
        ReadCase{"EqualsInTheValue", "[S]\nK=a=b\n", "S", "K", "", "a=b"},
        ReadCase{"CommentLineIsNoKey", "[S]\n;K=1\nK=2\n", "S", "K", "", "2"},
        ReadCase{"NulEndsTheLine", Bytes("[S]\nK=12\0 34\n"), "S", "K", "", "12"},
        ReadCase{"NulBeforeTheEquals", Bytes("[S]\nK\0=1\nK=2\n"), "S", "K", "", "2"},
        ReadCase{"LoneCarriageReturnIsNoLineEnd", "[S]\nK=1\rL=2\n", "S", "L", "d", "d"},
        ReadCase{"GarbageAroundTheSection", "\x01\xff\xfe\x80garbage\n[S]\n\xc3\x28=\x80\nK=ok\n", "S", "K", "", "ok"},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[S]\nK=1\n", "S", "K", "", "1"},
        ReadCase{"Utf8Value", "[Last_Opened_Flies]\nLastDiagramFile=/home/учитель/сплав Fe-C.kri\n",
                 "Last_Opened_Flies", "LastDiagramFile", "", "/home/учитель/сплав Fe-C.kri"},
        ReadCase{"UnclosedSectionHeader", "[S]\n[T\nK=1\n", "S", "K", "", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFile, ReadsAtMost1023Characters) {
  // L holds 1022 letters, one two-byte Cyrillic letter and a "z": 1024 characters in 1025 bytes. A
  // limit counted in bytes would split the Cyrillic letter; counted in characters, it drops only
  // the "z".
  Put("[S]\nK=" + QByteArray(5000, 'x') + " ; c\nL=" + QByteArray(1022, 'y') + "\xD0\x96" + "z\n");
  SetIniSection("S");
  EXPECT_EQ(ReadIniString("K", ""), QString(MaxIniValueLength, QLatin1Char('x')));
  // Counted in characters, not bytes: the Cyrillic letter is the 1023rd.
  EXPECT_EQ(ReadIniString("L", ""), QString(1022, QLatin1Char('y')) + QString::fromUtf8("Ж"));
  // There is no key M, so the default is returned, and it is held to the same limit.
  EXPECT_EQ(ReadIniString("M", QString(2000, QLatin1Char('d'))).size(), MaxIniValueLength);
}

TEST_F(IniFile, SeesAFileChangedBehindItsBack) {
  SetIniSection("S");
  // No file exists yet. That must not be remembered, or the next read would miss the new file.
  EXPECT_EQ(ReadIniString("K", "d"), "d");
  Put("[S]\nK=1\n");
  EXPECT_EQ(ReadIniString("K", "d"), "1");
  // Same size as before and perhaps the same time stamp, as the two writes follow so closely.
  // Neither can show the change, so a file this young has to be read again.
  Put("[S]\nK=2\n");
  EXPECT_EQ(ReadIniString("K", "d"), "2");
}

// A file that has aged is read once: a change that keeps its size and time is not seen (only
// a hand with a touch tool makes one), any other change is, and naming the file again drops
// the kept copy.
TEST_F(IniFile, KeepsAnAgedFileAndReadsItAgainWhenItChanges) {
  // One fixed time for all versions, so that only the size can tell them apart.
  const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
  auto putAged = [&](const QByteArray& bytes) {
    Put(bytes);
    QFile f(path_);
    // ReadWrite keeps the content, where WriteOnly would empty the file. The time is set after Put
    // has closed the file, as writing would move it again.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
  };
  SetIniSection("S");
  putAged("[S]\nK=1\n");
  EXPECT_EQ(ReadIniString("K", "d"), "1");
  // Eight bytes again, with the same time: by size and time this is still the file already read.
  putAged("[S]\nK=2\n");
  EXPECT_EQ(ReadIniString("K", "d"), "1") << "read from the kept copy";
  putAged("[S]\nK=33\n");
  EXPECT_EQ(ReadIniString("K", "d"), "33") << "another size";
  // As long as the version with 33, so only naming the file again can bring the new value in.
  putAged("[S]\nK=44\n");
  testing_only::SetIniFileName(path_);
  EXPECT_EQ(ReadIniString("K", "d"), "44") << "naming the file drops the copy";
  // A write goes to the file and to the kept copy.
  ASSERT_TRUE(WriteIniString("K", "5"));
  EXPECT_EQ(Get(), "[S]\nK=5\n");
  EXPECT_EQ(ReadIniString("K", "d"), "5");
  // The copy must not outlive its file: once the file is gone, the default is returned.
  QFile::remove(path_);
  EXPECT_EQ(ReadIniString("K", "d"), "d") << "a removed file";
}

// Within a read batch the file is looked at once: a change behind the program's back shows only
// after the batch; the program's own writes show at once.
TEST_F(IniFile, AReadBatchLooksAtTheFileOnce) {
  SetIniSection("S");
  Put("[S]\nK=1\n");
  {
    const TIniReadBatch batch;
    EXPECT_EQ(ReadIniString("K", "d"), "1");
    // One byte longer than before, so outside a batch the next read would notice the change.
    Put("[S]\nK=22\n");
    EXPECT_EQ(ReadIniString("K", "d"), "1") << "the kept copy, unasked";
    {
      // The end of an inner batch must not end the outer one, or the read after it would already
      // see 22.
      const TIniReadBatch nested;
      EXPECT_EQ(ReadIniString("K", "d"), "1");
    }
    EXPECT_EQ(ReadIniString("K", "d"), "1") << "the outer batch still holds";
  }
  EXPECT_EQ(ReadIniString("K", "d"), "22") << "after the batch the file is asked again";
  {
    const TIniReadBatch batch;
    EXPECT_EQ(ReadIniString("K", "d"), "22");
    // The kept copy still says 22 at this point. Had the write started from it, the file would end
    // up with K=22 and the outside change would be lost.
    Put("[S]\nK=333\n");
    // A write is built from the file as it is, never from an unchecked copy.
    ASSERT_TRUE(WriteIniString("M", "7"));
    EXPECT_EQ(Get(), "[S]\nK=333\nM=7\n");
    EXPECT_EQ(ReadIniString("M", "d"), "7") << "an own write is seen within the batch";
  }
}

TEST_F(IniFile, CopesWithLargeAndLongLineFiles) {
  QByteArray big;
  // Section names repeat every 500 keys, so each of the 500 sections turns up 200 times. Key7 is
  // in the first [Sec7] and Key507 in the second, which reading does not search.
  for (int i = 0; i < 100000; ++i)
    big += "[Sec" + QByteArray::number(i % 500) + "]\nKey" + QByteArray::number(i) + "=v\n";
  // Three MiB of a UTF-8 lead byte that is never followed by its second byte: the value is both
  // very long and badly encoded, and the key after it must still be found.
  big += "[Final]\nLong=" + QByteArray(3 * 1024 * 1024, '\xd0') + "\nK=last\n";
  Put(big);
  SetIniSection("Final");
  EXPECT_EQ(ReadIniString("K", ""), "last");
  EXPECT_EQ(ReadIniString("Long", "").size(), MaxIniValueLength);
  SetIniSection("Sec7");
  EXPECT_EQ(ReadIniString("Key7", ""), "v");
  EXPECT_EQ(ReadIniString("Key507", ""), "");  // in a later duplicate of the section
  EXPECT_TRUE(WriteIniString("Key7", "w"));
  EXPECT_EQ(ReadIniString("Key7", ""), "w");
  // "v" and "w" are equally long, so an unchanged size shows that nothing else was lost or added.
  EXPECT_EQ(Get().size(), big.size());
}

// ---- Integers

struct IntCase {
  const char* name;
  const char* stored;  // nullptr: no key
  int def;
  int expected;
};
void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class IniIntegerTest : public IniFile, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IniIntegerTest, ConvertsDecimalText) {
  // Without a stored text no file is written, and the default has to come back unchanged, negative
  // ones included.
  if (GetParam().stored) Put(QByteArray("[Settings]\nK=") + GetParam().stored + "\n");
  EXPECT_EQ(ReadIniInteger("K", GetParam().def), GetParam().expected);
}

// Comments and blanks are cut off before the conversion. Leading zeros do not make a number octal,
// and both ends of the 32-bit range are accepted.
INSTANTIATE_TEST_SUITE_P(Values, IniIntegerTest,
                         ::testing::Values(IntCase{"Missing", nullptr, 128, 128},
                                           IntCase{"NegativeDefault", nullptr, -5, -5}, IntCase{"Plain", "42", 0, 42},
                                           IntCase{"Blanks", "  6 ", 0, 6}, IntCase{"Negative", "-12", 0, -12},
                                           IntCase{"Plus", "+7", 0, 7}, IntCase{"LeadingZeros", "007", 0, 7},
                                           IntCase{"Comment", "3 ; pixels", 0, 3},
                                           IntCase{"Largest", "2147483647", 0, INT_MAX},
                                           IntCase{"Smallest", "-2147483648", 0, INT_MIN}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadIntCase {
  const char* name;
  const char* stored;
  const char* message;
};
void PrintTo(const BadIntCase& c, std::ostream* os) { *os << c.name; }

class IniBadIntegerTest : public IniFile, public ::testing::WithParamInterface<BadIntCase> {};

TEST_P(IniBadIntegerTest, RaisesAConversionErrorInsteadOfTheDefault) {
  Put(QByteArray("[Settings]\nElementsUndoMaxCount=") + GetParam().stored + "\n");
  try {
    // The default 128 is for a missing key only; a key that is there but holds no number raises
    // the error.
    ReadIniInteger("ElementsUndoMaxCount", 128);
    FAIL() << "no conversion error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

// The message quotes the text as it was read, after trimming and comment cutting. ";128" keeps its
// semicolon because a leading one belongs to the value. The two range cases lie one step beyond
// INT_MAX and INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Values, IniBadIntegerTest,
    ::testing::Values(BadIntCase{"Letters", "abc", "'abc' is not a valid integer value"},
                      BadIntCase{"Empty", "", "'' is not a valid integer value"},
                      BadIntCase{"OnlyAComment", ";128", "';128' is not a valid integer value"},
                      BadIntCase{"TrailingLetters", "12px", "'12px' is not a valid integer value"},
                      BadIntCase{"InnerBlank", "1 2", "'1 2' is not a valid integer value"},
                      BadIntCase{"SignOnly", "-", "'-' is not a valid integer value"},
                      BadIntCase{"Hexadecimal", "0x10", "'0x10' is not a valid integer value"},
                      BadIntCase{"TooLarge", "2147483648", "'2147483648' is not a valid integer value"},
                      BadIntCase{"TooSmall", "-2147483649", "'-2147483649' is not a valid integer value"},
                      BadIntCase{"Fraction", "1.5", "'1.5' is not a valid integer value"},
                      BadIntCase{"Cyrillic", "пять", "'пять' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Writing

struct WriteCase {
  const char* name;
  QByteArray before;  // null: no file
  const char* section;
  const char* key;
  const char* value;
  QByteArray after;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class IniWriteTest : public IniFile, public ::testing::WithParamInterface<WriteCase> {};

// Compares the whole file, not only the written value, so any byte changed elsewhere shows up.
TEST_P(IniWriteTest, ChangesOnlyItsOwnLine) {
  const WriteCase& c = GetParam();
  if (!c.before.isNull()) Put(c.before);
  SetIniSection(QString::fromUtf8(c.section));
  ASSERT_TRUE(WriteIniString(QString::fromUtf8(c.key), QString::fromUtf8(c.value)));
  EXPECT_EQ(Get().toStdString(), c.after.toStdString());
}

// A new key goes after the last key of the first section of that name, ahead of blank lines and
// comments that follow: "A=1", blank line, "; next" becomes "A=1", "K=v", blank line, "; next". A
// new section is set off by one blank line, unless the file is empty or already ends in one. Added
// lines take over the file's own line ends. A kept comment follows the new value after a single
// blank, and blanks at its end are dropped. Text after a NUL in the replaced line is dropped too.
INSTANTIATE_TEST_SUITE_P(
    Files, IniWriteTest,
    ::testing::Values(
        WriteCase{"CreatesTheFile", kNoFile, "Settings", "ElementsUndoMaxCount", "128",
                  "[Settings]\nElementsUndoMaxCount=128\n"},
        WriteCase{"ReplacesInPlace", "[A]\nX=1\n[S]\nK=old\nL=2\n", "S", "K", "new", "[A]\nX=1\n[S]\nK=new\nL=2\n"},
        WriteCase{"KeepsTheComment", "[Picture_parameters]\r\nLineThick=5   ;  pen width  \r\n", "Picture_parameters",
                  "LineThick", "7", "[Picture_parameters]\r\nLineThick=7 ;  pen width\r\n"},
        WriteCase{"KeepsALeadingSemicolonAsComment", "[S]\nK=;c\n", "S", "K", "1", "[S]\nK=1 ;c\n"},
        WriteCase{"KeepsTheKeysSpellingAndBlanks", "[S]\n  kEy  =  5\n", "s", "KEY", "6", "[S]\n  kEy  =  6\n"},
        WriteCase{"KeepsCrLf", "[S]\r\nK=1\r\nL=2\r\n", "S", "K", "3", "[S]\r\nK=3\r\nL=2\r\n"},
        WriteCase{"LastLineWithoutLineEnd", "[S]\nK=1", "S", "K", "22", "[S]\nK=22"},
        WriteCase{"EmptyValue", "[S]\nK=1\n", "S", "K", "", "[S]\nK=\n"},
        WriteCase{"AddsTheKeyAfterTheSectionsLastKey", "[S]\nA=1\n\n; next\n[T]\nB=2\n", "S", "K", "v",
                  "[S]\nA=1\nK=v\n\n; next\n[T]\nB=2\n"},
        WriteCase{"AddsTheKeyToAnEmptySection", "[S]\n[T]\n", "S", "K", "v", "[S]\nK=v\n[T]\n"},
        WriteCase{"AddsTheKeyWithTheFilesLineEnds", "[S]\r\nA=1\r\n", "S", "K", "v", "[S]\r\nA=1\r\nK=v\r\n"},
        WriteCase{"AddsTheKeyAtTheEndWithoutLineEnd", "[S]\r\nA=1", "S", "K", "v", "[S]\r\nA=1\r\nK=v\r\n"},
        WriteCase{"AddsTheSection", "[A]\nX=1\n", "Colors", "ActiveColor", "255",
                  "[A]\nX=1\n\n[Colors]\nActiveColor=255\n"},
        WriteCase{"AddsTheSectionAfterABlankLine", "[A]\r\nX=1\r\n\r\n", "S", "K", "v",
                  "[A]\r\nX=1\r\n\r\n[S]\r\nK=v\r\n"},
        WriteCase{"AddsTheSectionWithoutFinalLineEnd", "[A]\nX=1", "S", "K", "v", "[A]\nX=1\n\n[S]\nK=v\n"},
        WriteCase{"AddsTheSectionToAnEmptyFile", "", "S", "K", "v", "[S]\nK=v\n"},
        WriteCase{"WritesTheFirstDuplicate", "[S]\nK=1\nK=2\n[S]\nK=3\n", "S", "K", "9", "[S]\nK=9\nK=2\n[S]\nK=3\n"},
        WriteCase{"NewKeyGoesToTheFirstDuplicateSection", "[S]\nA=1\n[S]\nK=3\n", "S", "K", "9",
                  "[S]\nA=1\nK=9\n[S]\nK=3\n"},
        WriteCase{"KeepsGarbageByteForByte", Bytes("\xff\xfe\0\x01\n[S]\r\nno equals\rhere\nK=1\0tail\n\x80"), "S", "K",
                  "2", Bytes("\xff\xfe\0\x01\n[S]\r\nno equals\rhere\nK=2\n\x80")},
        WriteCase{"LoneCarriageReturnAtTheEnd", "[S]\nK=1\r", "S", "L", "2", "[S]\nK=1\r\nL=2\n"},
        WriteCase{"KeepsTheByteOrderMark", "\xEF\xBB\xBF[S]\nK=1\n", "S", "K", "2", "\xEF\xBB\xBF[S]\nK=2\n"},
        WriteCase{"StoresUtf8", kNoFile, "Last_Opened_Flies", "LastAlloyFile", "/home/учитель/Сталь.bmp",
                  "[Last_Opened_Flies]\nLastAlloyFile=/home/учитель/Сталь.bmp\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFile, CommentSurvivesRepeatedWrites) {
  Put("[Picture_parameters]\nLineThick=5 ; pen width\n");
  SetIniSection("Picture_parameters");
  EXPECT_EQ(ReadIniInteger("LineThick", 3), 5);
  ASSERT_TRUE(WriteIniInteger("LineThick", 7));
  // The second write works on the result of the first, so a gap before the comment that grew with
  // each write would show here.
  ASSERT_TRUE(WriteIniInteger("LineThick", 8));
  EXPECT_EQ(Get(), "[Picture_parameters]\nLineThick=8 ; pen width\n");
  EXPECT_EQ(ReadIniInteger("LineThick", 3), 8);
}

TEST_F(IniFile, IntegersRoundTrip) {
  // Every round writes the same key, so the file keeps one line holding the last number of the
  // list.
  for (const int v : {0, 1, -1, 255, 16711680, INT_MAX, INT_MIN}) {
    ASSERT_TRUE(WriteIniInteger("V", v));
    EXPECT_EQ(ReadIniInteger("V", 12345), v);
  }
  EXPECT_EQ(Get(), "[Settings]\nV=-2147483648\n");
}

// Writing what the file already holds leaves it alone: the program stores its settings on
// every close, and replacing an unchanged file would flush the disk each time for nothing.
TEST_F(IniFile, WritingTheStoredValueLeavesTheFileAlone) {
  Put("[Picture_parameters]\nLineThick=5 ; pen width\n");
  const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
  {
    QFile f(path_);
    // ReadWrite, because WriteOnly would empty the file before its time is set.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
  }
  SetIniSection("Picture_parameters");
  // The comparison is with the value alone: the line reads "5 ; pen width" and still counts as
  // holding 5.
  ASSERT_TRUE(WriteIniInteger("LineThick", 5));
  EXPECT_EQ(QFileInfo(path_).lastModified(), old) << "the same value, comment kept";
  ASSERT_TRUE(WriteIniInteger("LineThick", 6));
  EXPECT_NE(QFileInfo(path_).lastModified(), old);
  EXPECT_EQ(Get(), "[Picture_parameters]\nLineThick=6 ; pen width\n");
}

TEST_F(IniFile, SectionsKeepTheirKeysApart) {
  SetIniSection("Picture_parameters");
  ASSERT_TRUE(WriteIniInteger("LineThick", 5));
  SetIniSection("Settings");
  // The 5 stored under the other section must not be found here, so the default 3 comes back.
  EXPECT_EQ(ReadIniInteger("LineThick", 3), 3);
  ASSERT_TRUE(WriteIniInteger("LineThick", 9));
  // Another spelling of the first section: its 5 is still there after 9 was written to the same
  // key in [Settings].
  SetIniSection("PICTURE_PARAMETERS");
  EXPECT_EQ(ReadIniInteger("linethick", 3), 5);
}

TEST_F(IniFile, ValueWithSemicolonReadsBackUpToIt) {
  ASSERT_TRUE(WriteIniString("DefaultDiagramFile", "/data/a;b.kri"));
  EXPECT_EQ(ReadIniString("DefaultDiagramFile", ""), "/data/a");
}

// The length limit applies to reading only: all 3000 characters reach the file, and 1023 of them
// are read back.
TEST_F(IniFile, LongValueIsWrittenWhole) {
  const QString value(3000, QLatin1Char('v'));
  ASSERT_TRUE(WriteIniString("K", value));
  EXPECT_EQ(Get(), "[Settings]\nK=" + value.toLatin1() + "\n");
  EXPECT_EQ(ReadIniString("K", "").size(), MaxIniValueLength);
}

// ---- Failed writes: false, and the file stays as it was

TEST_F(IniFile, WriteToAReadOnlyFileFails) {
  const QByteArray before = "[Settings]\nK=1\n";
  Put(before);
  // Replacing a file by renaming another over it needs rights to the folder only on Unix-like
  // systems, so the file's own permissions have to be respected for the write to fail. Both ways
  // of writing are tried, changing a line and adding one.
  ASSERT_TRUE(QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  EXPECT_FALSE(WriteIniString("K", "2"));
  EXPECT_FALSE(WriteIniString("New", "2"));
  QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(Get(), before);
}

TEST_F(IniFile, WriteIntoAMissingFolderFails) {
  testing_only::SetIniFileName(dir_.file("no/such/folder/EG.INI"));
  EXPECT_FALSE(WriteIniString("K", "1"));
  // Looks for the topmost missing folder, so even a partly created path would be noticed.
  EXPECT_FALSE(QFileInfo::exists(dir_.file("no")));
}

TEST_F(IniFile, WriteOverAFolderFails) {
  // A folder takes the place of the file. Reading then behaves as if there were no file and gives
  // the default.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("EG.INI"));
  testing_only::SetIniFileName(dir_.file("EG.INI"));
  EXPECT_FALSE(WriteIniString("K", "1"));
  EXPECT_EQ(ReadIniString("K", "d"), "d");
}

TEST_F(IniFile, WriteLeavesNoTemporaryFiles) {
  Put("[Settings]\nK=1\n");
  ASSERT_TRUE(WriteIniString("K", "2"));
  // Hidden entries are listed too, as temporary files often begin with a dot. The exact list also
  // shows that the file kept its name.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"EUTECTOGRAPHICS.INI"});
}

TEST_F(IniFile, WriteKeepsTheFilesPermissions) {
  Put("[Settings]\nK=1\n");
  // Group write access is a right that a newly created file usually lacks, so a write that
  // replaces the file without copying its permissions would fail the test.
  const QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                         QFileDevice::WriteGroup | QFileDevice::ReadOther;
  const QFileDevice::Permissions notUser(0xF0FF);  // the "current user" bits depend on who runs the test
  ASSERT_TRUE(QFile::setPermissions(path_, perms));
  ASSERT_TRUE(WriteIniString("K", "2"));
  // QFile::permissions also reports the bits of the current user, which perms does not contain;
  // without the mask the two could not be equal.
  EXPECT_EQ(QFile::permissions(path_) & notUser, perms);
}

TEST_F(IniFile, WriteThroughASymbolicLinkChangesItsTarget) {
  const QString target = dir_.file("real.ini");
  {
    // The block closes the file, so its content is on disk before the write goes through the link.
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Settings]\nK=1\n");
  }
  ASSERT_TRUE(QFile::link(target, path_));
  ASSERT_TRUE(WriteIniString("K", "2"));
  // A new file renamed onto path_ would take the place of the link and leave the target with its
  // old content. Both are checked, the link here and the target below.
  EXPECT_TRUE(QFileInfo(path_).isSymLink());
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "[Settings]\nK=2\n");
}

struct RefusedCase {
  const char* name;
  const char* section;
  // Key and value are QString and not const char*, since one case needs a NUL inside the text.
  QString key;
  QString value;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class IniRefusedWriteTest : public IniFile, public ::testing::WithParamInterface<RefusedCase> {};

// These would change other lines of the file (a new key or section smuggled in by a line
// break in a file name) or make a line that reads back as something else.
TEST_P(IniRefusedWriteTest, RefusesWhatAnIniLineCannotHold) {
  const QByteArray before = "[Settings]\nK=1\n";
  Put(before);
  SetIniSection(QString::fromUtf8(GetParam().section));
  EXPECT_FALSE(WriteIniString(GetParam().key, GetParam().value));
  // Refusing means leaving every byte alone, not writing a shortened or repaired line.
  EXPECT_EQ(Get(), before);
}

// Each case would change meaning once written. The line feed in the first value would start a
// second [Settings] section with a key of its own. "K=1" as a key would make the line "K=1=v",
// which reads back as key K with value "1=v". A key beginning with ";" would become a comment, and
// a key of blanks alone is empty after trimming.
INSTANTIATE_TEST_SUITE_P(Inputs, IniRefusedWriteTest,
                         ::testing::Values(RefusedCase{"LineFeedInValue", "Settings", "K",
                                                       "/a\n[Settings]\nElementsUndoMaxCount=x"},
                                           RefusedCase{"CarriageReturnInValue", "Settings", "K", "a\rb"},
                                           RefusedCase{"NulInValue", "Settings", "K", QString("a") + QChar(0) + "b"},
                                           RefusedCase{"EqualsInKey", "Settings", "K=1", "v"},
                                           RefusedCase{"LineBreakInKey", "Settings", "A\nB", "v"},
                                           RefusedCase{"EmptyKey", "Settings", "  ", "v"},
                                           RefusedCase{"KeyLikeASection", "Settings", "[K]", "v"},
                                           RefusedCase{"KeyLikeAComment", "Settings", ";K", "v"},
                                           RefusedCase{"BracketInSection", "Set]tings", "K", "v"},
                                           RefusedCase{"EmptySection", "", "K", "v"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Random files made of the pieces that trouble a line parser: whatever they hold, a write
// changes the bytes of one line only (or adds), and reading gives back what was written.
TEST_F(IniFile, WriteTouchesOneLineOfAnyFile) {
  // Whole and broken headers, both line ends and a lone carriage return, a byte that is invalid in
  // UTF-8, a whole two-byte letter and a byte order mark that may land anywhere. The null pointer
  // stands for a NUL byte, which append could not take from a C string.
  const char* pieces[] = {"[S]", "[s]", "[T]", "[",    "]", "K",    "k",        "=",     "==",  ";",           " ",
                          "\t",  "\r",  "\n",  "\r\n", "v", "\xff", "\xd0\x96", nullptr, "L=1", "\xEF\xBB\xBF"};
  // The fixed seed gives the same sequence of files on every run, so a failing round can be
  // repeated; the hex dump in the message shows its file.
  std::mt19937 rng(20261222);
  for (int round = 0; round < 400; ++round) {
    QByteArray before;
    // From 0 to 39 pieces, so an empty file may come up as well.
    const int n = static_cast<int>(rng() % 40);
    for (int i = 0; i < n; ++i) {
      const std::size_t p = rng() % std::size(pieces);
      if (!pieces[p])
        before.append('\0');
      else
        before.append(pieces[p]);
    }
    Put(before);
    SetIniSection("S");
    // No piece contains a "w", so the value is never in the file already and each write has
    // something to change.
    const QString value = QStringLiteral("w") + QString::number(round);
    ASSERT_TRUE(WriteIniString("K", value)) << before.toHex().toStdString();
    const QByteArray after = Get();
    EXPECT_EQ(ReadIniString("K", "default"), value) << before.toHex().toStdString();

    // Finds the changed stretch by stripping the common start and the common end. From
    // "[S]\nK=v\n" to "[S]\nK=w3\n" the prefix is 6 bytes and the suffix 1, which leaves "v" as
    // the removed part.
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    // The suffix may not reach back into the prefix: a byte counted in both would make the length
    // of the removed part negative.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
      ++suffix;
    const QByteArray removed = before.mid(prefix, before.size() - prefix - suffix);
    // A line feed among the removed bytes would mean that the write reached beyond its line. When
    // a line is only added, nothing is removed and the check holds as well.
    EXPECT_FALSE(removed.contains('\n')) << before.toHex().toStdString() << " -> " << after.toHex().toStdString();
  }
}

}  // namespace
}  // namespace eg
