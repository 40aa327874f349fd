/*
 * Exercises password hashing and the lock built on it, first as plain functions on strings and
 * then through a settings file. The hash tests take a value from MakePasswordHash, or assemble one
 * by hand from known parts, and hand it to CheckPasswordHash and IsPasswordHashValid. The file
 * tests point the settings code at a file in a temporary folder, where each newly built
 * TTeacherLock plays a new run of the program that knows only what the file holds. The settings
 * file name and the current section are state outside the fixture, so it sets both before a test
 * and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <string>

#include "session/TeacherLock.h"
#include "settings/IniEx.h"
#include "support/TempDir.h"
#include "text/Win1251.h"

namespace eg {
namespace {

// Few iterations: the format is the same, the tests stay quick.
constexpr int QuickIterations = 1000;
// Cyrillic letters, a blank and digits in one constant let the cases vary letter case, trailing
// blanks and text encoding.
const QString Password = QStringLiteral("Секрет 42");

// ---- The stored form

struct TCheckCase {
  const char* Name;
  // UTF-8; the test decodes it with fromUtf8, so the source file has to stay in that encoding.
  const char* Typed;
  TPasswordCheck Expected;
};

class PasswordCheck : public ::testing::TestWithParam<TCheckCase> {};

TEST_P(PasswordCheck, OpensOnlyOnTheExactPassword) {
  const QString stored = MakePasswordHash(Password, QuickIterations);
  EXPECT_EQ(CheckPasswordHash(stored, QString::fromUtf8(GetParam().Typed)), GetParam().Expected);
}

// Each wrong case departs from the password in one way: the last digit, the letter case, one added
// blank, a missing tail or no text. A check that trimmed, folded case or compared only a prefix
// would fail one of them. The names become part of the test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TeacherLock, PasswordCheck,
                         ::testing::Values(TCheckCase{"Right", "Секрет 42", pcRight},
                                           TCheckCase{"Wrong", "Секрет 43", pcWrong}, TCheckCase{"Empty", "", pcWrong},
                                           TCheckCase{"OtherCase", "СЕКРЕТ 42", pcWrong},
                                           TCheckCase{"TrailingBlank", "Секрет 42 ", pcWrong},
                                           TCheckCase{"Prefix", "Секрет", pcWrong}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TeacherLockFormat, HoldsSchemeIterationsSaltAndHashButNoPassword) {
  const QString stored = MakePasswordHash(Password, QuickIterations);
  // The 1000 in the pattern is QuickIterations written out; change the two together.
  const QRegularExpression form(QStringLiteral("^pbkdf2-sha256\\$1000\\$([A-Za-z0-9+/=]+)\\$([A-Za-z0-9+/=]+)$"));
  const QRegularExpressionMatch m = form.match(stored);
  ASSERT_TRUE(m.hasMatch()) << stored.toStdString();
  // The sizes are those of the decoded bytes, as Base64 text is longer: 32 bytes take 44
  // characters.
  EXPECT_EQ(QByteArray::fromBase64(m.captured(1).toLatin1()).size(), TeacherLockSaltBytes);
  EXPECT_EQ(QByteArray::fromBase64(m.captured(2).toLatin1()).size(), TeacherLockHashBytes);
  EXPECT_FALSE(stored.contains(QStringLiteral("Секрет"), Qt::CaseInsensitive));
  // Base64 of the password would slip past the plain text search above, so it is looked for
  // separately.
  EXPECT_FALSE(stored.contains(QString::fromLatin1(Password.toUtf8().toBase64())));
  EXPECT_TRUE(IsPasswordHashValid(stored));
}

TEST(TeacherLockFormat, TheSamePasswordTwiceGetsTwoSalts) {
  const QStringList a = MakePasswordHash(Password, QuickIterations).split(QLatin1Char('$'));
  const QStringList b = MakePasswordHash(Password, QuickIterations).split(QLatin1Char('$'));
  // The parts are scheme, iterations, salt and hash, at indexes 0 to 3. The fatal size checks
  // guard the indexing below.
  ASSERT_EQ(a.size(), 4);
  ASSERT_EQ(b.size(), 4);
  EXPECT_NE(a[2], b[2]);
  // The salt enters the hash, so the same password under another salt must also give another hash.
  EXPECT_NE(a[3], b[3]);
}

// The stored hash is plain PBKDF2-HMAC-SHA-256: the first 32 bytes of the RFC 7914 vector
// ("passwd", salt "salt", one iteration).
TEST(TeacherLockFormat, IsStandardPbkdf2Sha256) {
  const QByteArray expected = QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
  // Only %1 and %2 are place markers; the 1 between the dollar signs is the iteration count. A
  // count of one must therefore pass as valid.
  const QString stored =
      QStringLiteral("pbkdf2-sha256$1$%1$%2")
          .arg(QString::fromLatin1(QByteArray("salt").toBase64()), QString::fromLatin1(expected.toBase64()));
  EXPECT_EQ(CheckPasswordHash(stored, QStringLiteral("passwd")), pcRight);
  EXPECT_EQ(CheckPasswordHash(stored, QStringLiteral("passwe")), pcWrong);
}

// Many iterations: the first 32 bytes of the RFC 7914 vector ("Password", salt "NaCl", 80 000).
TEST(TeacherLockFormat, IteratesAsPbkdf2Does) {
  const QByteArray expected = QByteArray::fromHex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
  const QString stored =
      QStringLiteral("pbkdf2-sha256$80000$%1$%2")
          .arg(QString::fromLatin1(QByteArray("NaCl").toBase64()), QString::fromLatin1(expected.toBase64()));
  EXPECT_EQ(CheckPasswordHash(stored, QStringLiteral("Password")), pcRight);
  EXPECT_EQ(CheckPasswordHash(stored, QStringLiteral("password")), pcWrong);
}

// A hand-edited value: damaged, never right, whatever is typed.
struct TDamagedCase {
  const char* Name;
  // Gets the four parts of a freshly made, valid hash and returns the damaged text; a case may
  // ignore the parts.
  std::function<QString(const QStringList& parts)> Make;
};

class DamagedHash : public ::testing::TestWithParam<TDamagedCase> {};

TEST_P(DamagedHash, IsRefusedAsDamaged) {
  const QStringList parts = MakePasswordHash(Password, QuickIterations).split(QLatin1Char('$'));
  const QString stored = GetParam().Make(parts);
  EXPECT_FALSE(IsPasswordHashValid(stored)) << stored.toStdString();
  // Even the right password gives pcDamaged and not pcWrong, so a caller can tell a broken value
  // from a mistyped password.
  EXPECT_EQ(CheckPasswordHash(stored, Password), pcDamaged);
  EXPECT_EQ(CheckPasswordHash(stored, QString()), pcDamaged);
}

// Works on its own copy of the list, so the caller's parts stay intact. Join(p, 1, "0") gives
// "pbkdf2-sha256$0$salt$hash"; the index must exist in the list.
QString Join(QStringList parts, int index, const QString& value) {
  parts[index] = value;
  return parts.join(QLatin1Char('$'));
}

// The cases damage the whole text, the number of parts, the iteration count, the salt and the hash
// in turn, leaving the other parts valid. The cap plus one is the smallest count above the limit.
// The star in HashNoBase64 stands before an intact hash: a decoder that skips foreign characters,
// as Qt's does by default, would still arrive at the right bytes, so the text itself has to be
// checked.
INSTANTIATE_TEST_SUITE_P(
    TeacherLock, DamagedHash,
    ::testing::Values(
        TDamagedCase{"Text", [](const QStringList&) { return QStringLiteral("secret"); }},
        TDamagedCase{"PasswordInClear", [](const QStringList&) { return QStringLiteral("Секрет 42"); }},
        TDamagedCase{"OtherScheme", [](const QStringList& p) { return Join(p, 0, QStringLiteral("pbkdf2-sha1")); }},
        TDamagedCase{"ThreeParts", [](const QStringList& p) { return p.mid(0, 3).join(QLatin1Char('$')); }},
        TDamagedCase{"FiveParts", [](const QStringList& p) { return p.join(QLatin1Char('$')) + QStringLiteral("$x"); }},
        TDamagedCase{"ZeroIterations", [](const QStringList& p) { return Join(p, 1, QStringLiteral("0")); }},
        TDamagedCase{"NegativeIterations", [](const QStringList& p) { return Join(p, 1, QStringLiteral("-5")); }},
        TDamagedCase{"IterationsNoNumber", [](const QStringList& p) { return Join(p, 1, QStringLiteral("many")); }},
        TDamagedCase{"IterationsTooMany", [](const QStringList& p) { return Join(p, 1, QStringLiteral("99999999")); }},
        TDamagedCase{"IterationsOverTheCap",
                     [](const QStringList& p) { return Join(p, 1, QString::number(TeacherLockMaxIterations + 1)); }},
        TDamagedCase{"EmptySalt", [](const QStringList& p) { return Join(p, 2, QString()); }},
        TDamagedCase{"SaltNoBase64", [](const QStringList& p) { return Join(p, 2, QStringLiteral("!!!!")); }},
        TDamagedCase{"EmptyHash", [](const QStringList& p) { return Join(p, 3, QString()); }},
        TDamagedCase{"HashNoBase64", [](const QStringList& p) { return Join(p, 3, QStringLiteral("*") + p[3]); }},
        TDamagedCase{"HashShort",
                     [](const QStringList& p) {
                       // Decoded, cut to 31 bytes and encoded again, so the text is proper Base64
                       // and only its length is wrong.
                       return Join(p, 3,
                                   QString::fromLatin1(QByteArray::fromBase64(p[3].toLatin1()).left(31).toBase64()));
                     }}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TEqualCase {
  const char* Name;
  const char* A;
  const char* B;
  bool Equal;
};

class ConstantTimeEquality : public ::testing::TestWithParam<TEqualCase> {};

TEST_P(ConstantTimeEquality, ComparesWholeStrings) {
  EXPECT_EQ(ConstantTimeEqual(QByteArray(GetParam().A), QByteArray(GetParam().B)), GetParam().Equal);
}

// The differences lie at the first byte, at the last byte and in the length, so a comparison that
// stops early or looks only at the shorter length gives a wrong result.
INSTANTIATE_TEST_SUITE_P(TeacherLock, ConstantTimeEquality,
                         ::testing::Values(TEqualCase{"Same", "abcdef", "abcdef", true},
                                           TEqualCase{"BothEmpty", "", "", true},
                                           TEqualCase{"FirstDiffers", "xbcdef", "abcdef", false},
                                           TEqualCase{"LastDiffers", "abcdex", "abcdef", false},
                                           TEqualCase{"Prefix", "abc", "abcdef", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- The lock in the settings file

class TeacherLockFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    path_ = dir_.file(QStringLiteral("EUTECTOGRAPHICS.INI"));
    testing_only::SetIniFileName(path_);
    // Differs from the lock's own section on purpose: the tests can then see that the lock puts
    // the caller's section back.
    SetIniSection(QStringLiteral("Colors"));
  }
  // Runs after a failed test as well, so the next one does not inherit this file name or section.
  void TearDown() override {
    testing_only::SetIniFileName(QString());
    SetIniSection(QStringLiteral("Settings"));
  }

  // A file that cannot be opened gives the same empty result as an empty one.
  QByteArray FileBytes() const {
    QFile f(path_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Writes past the settings code, so a test can plant values that Set would not produce. The file
  // is closed on return, before a lock reads it.
  void PutStored(const QString& value) {
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[TeacherLock]\nPasswordHash=%1\n").arg(value).toUtf8());
  }

  test::TempDir dir_;
  QString path_;
};

TEST_F(TeacherLockFile, WithoutAPasswordEverythingIsOpen) {
  TTeacherLock lock;
  EXPECT_FALSE(lock.IsSet());
  EXPECT_FALSE(lock.IsDamaged());
  EXPECT_TRUE(lock.IsOpen());
  EXPECT_EQ(lock.Check(QStringLiteral("anything")), pcRight);
  // Building a lock and checking against it must not create the file.
  EXPECT_TRUE(FileBytes().isEmpty());
}

TEST_F(TeacherLockFile, StoresOnlyTheHashAndOpensANewRunOnlyOnTheRightPassword) {
  TTeacherLock teacher;
  ASSERT_TRUE(teacher.Set(Password));
  // The teacher who set it stays in; the section the caller had is kept.
  EXPECT_TRUE(teacher.IsOpen());
  EXPECT_EQ(IniSection(), QStringLiteral("Colors"));

  const QByteArray bytes = FileBytes();
  EXPECT_TRUE(bytes.contains("[TeacherLock]\n"));
  // This count is the one Set uses by itself, not QuickIterations.
  EXPECT_TRUE(bytes.contains("PasswordHash=pbkdf2-sha256$100000$"));
  // The password is searched for as UTF-8, as Windows-1251, as Base64 and by its first word alone.
  for (const QByteArray& clear :
       {Password.toUtf8(), QByteArray(ToWin1251(Password).c_str()), Password.toUtf8().toBase64(), QByteArray("Секрет")})
    EXPECT_FALSE(bytes.contains(clear)) << clear.toStdString();
  // A short part of the password may turn up by chance in the random salt and hash: only the
  // rest of the file must not hold it.
  const QByteArray outsideDigest =
      QString::fromUtf8(bytes).remove(QRegularExpression(QStringLiteral("\\$[A-Za-z0-9+/=]+"))).toUtf8();
  // The pattern also takes out "$100000", so of the stored value only "pbkdf2-sha256" is left to
  // search.
  EXPECT_FALSE(outsideDigest.contains("42")) << outsideDigest.toStdString();

  // A second lock on the same file starts closed, though the first is still open: being open
  // belongs to the object and is not stored.
  TTeacherLock student;
  EXPECT_TRUE(student.IsSet());
  EXPECT_FALSE(student.IsOpen());
  EXPECT_EQ(student.Unlock(QStringLiteral("секрет 42")), pcWrong);
  EXPECT_EQ(student.Unlock(QString()), pcWrong);
  EXPECT_FALSE(student.IsOpen());
  EXPECT_EQ(student.Unlock(Password), pcRight);
  EXPECT_TRUE(student.IsOpen());
}

TEST_F(TeacherLockFile, ChangingAndRemovingThePassword) {
  TTeacherLock lock;
  ASSERT_TRUE(lock.Set(Password));
  ASSERT_TRUE(lock.Set(QStringLiteral("новый")));
  EXPECT_EQ(lock.Check(Password), pcWrong);
  EXPECT_EQ(lock.Check(QStringLiteral("новый")), pcRight);
  ASSERT_TRUE(lock.Clear());
  EXPECT_FALSE(lock.IsSet());
  // A fresh lock reads the file again, which shows that Clear reached the file and not just this
  // object.
  EXPECT_TRUE(TTeacherLock().IsOpen());
  EXPECT_EQ(IniSection(), QStringLiteral("Colors"));
}

TEST_F(TeacherLockFile, AnEmptyPasswordIsNotStored) {
  TTeacherLock lock;
  EXPECT_FALSE(lock.Set(QString()));
  EXPECT_FALSE(lock.IsSet());
  EXPECT_FALSE(FileBytes().contains("PasswordHash"));
}

TEST_F(TeacherLockFile, ADamagedValueLocksAndNothingOpensIt) {
  // Three parts instead of four: the hash is missing.
  PutStored(QStringLiteral("pbkdf2-sha256$100000$broken"));
  TTeacherLock lock;
  // A damaged value still counts as a set password; taken as none, it would leave the lock open.
  EXPECT_TRUE(lock.IsSet());
  EXPECT_TRUE(lock.IsDamaged());
  EXPECT_FALSE(lock.IsOpen());
  EXPECT_EQ(lock.Unlock(QStringLiteral("broken")), pcDamaged);
  EXPECT_EQ(lock.Unlock(QString()), pcDamaged);
  EXPECT_FALSE(lock.IsOpen());
}

TEST_F(TeacherLockFile, AHandMadeHashOfFewIterationsOpens) {
  // The check must use the count stored in the value, here 1000, not the one Set writes.
  PutStored(MakePasswordHash(Password, QuickIterations));
  TTeacherLock lock;
  EXPECT_FALSE(lock.IsDamaged());
  EXPECT_EQ(lock.Unlock(Password), pcRight);
}

TEST_F(TeacherLockFile, AFailedWriteDoesNotOpenTheRun) {
  PutStored(MakePasswordHash(Password, QuickIterations));
  // Built before the name is redirected, so it holds the hash from the good file.
  TTeacherLock lock;
  testing_only::SetIniFileName(dir_.file(QStringLiteral("missing/folder/EUTECTOGRAPHICS.INI")));
  EXPECT_FALSE(lock.Set(QStringLiteral("новый")));
  testing_only::SetIniFileName(path_);
  EXPECT_FALSE(lock.IsOpen());
  // The failed Set must also leave the hash in memory alone: the old password still fits.
  EXPECT_EQ(lock.Check(Password), pcRight);
}

}  // namespace
}  // namespace eg
