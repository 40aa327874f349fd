// The teacher's lock: PBKDF2-HMAC-SHA-256 (RFC 8018), the stored form, the check.

#include "session/TeacherLock.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <array>

#include "settings/IniEx.h"

namespace eg {

namespace {

// First field of the stored form. Parse compares it exactly, so changing this text turns every
// hash already stored into a damaged one.
const QString Scheme = QStringLiteral("pbkdf2-sha256");

// PBKDF2 over QtCore's HMAC: the network module, which offers the same, costs the start a
// dozen libraries to load.
QByteArray Derive(const QString& password, const QByteArray& salt, int iterations) {
  // The password is the HMAC key and the salt only message data, so one object serves the whole
  // derivation: reset() drops the message and keeps the key.
  QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password.toUtf8());
  QByteArray key;
  // Blocks count from 1. SHA-256 yields 32 bytes and TeacherLockHashBytes is 32, so a single block
  // is enough; a longer hash would take more blocks, cut to length at the end.
  for (quint32 block = 1; key.size() < TeacherLockHashBytes; ++block) {
    // The block number goes in big-endian, independent of the machine's byte order: block 1 is the
    // bytes 0, 0, 0, 1.
    const char index[4] = {static_cast<char>(block >> 24), static_cast<char>(block >> 16),
                           static_cast<char>(block >> 8), static_cast<char>(block)};
    hmac.reset();
    hmac.addData(salt);
    hmac.addData(index, 4);
    QByteArray u = hmac.result();
    QByteArray t = u;
    // t shares its bytes with u until data() detaches it; XORing through sum therefore leaves u
    // intact as the next round's input.
    char* const sum = t.data();
    // Starts at 1 because the salted HMAC above is already the first iteration; with iterations =
    // 1 the loop is skipped.
    for (int i = 1; i < iterations; ++i) {
      hmac.reset();
      hmac.addData(u);
      u = hmac.result();
      const char* const next = u.constData();
      for (qsizetype j = 0; j < t.size(); ++j) sum[j] = static_cast<char>(sum[j] ^ next[j]);
    }
    key += t;
  }
  key.truncate(TeacherLockHashBytes);
  return key;
}

// Meaningful only after Parse answered true: a failed parse may leave some fields filled.
struct TParsed {
  int Iterations = 0;
  QByteArray Salt;
  QByteArray Hash;
};

// Strict decoding: one foreign character fails the whole text, and out is then left untouched.
bool DecodeBase64(const QString& text, QByteArray& out) {
  if (text.isEmpty()) return false;
  auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return false;
  out = *decoded;
  return true;
}

// Base64 never contains '$', so a proper value splits into exactly four parts. Blanks around the
// whole value are tolerated.
bool Parse(const QString& stored, TParsed& p) {
  const QStringList parts = stored.trimmed().split(QLatin1Char('$'));
  if (parts.size() != 4 || parts[0] != Scheme) return false;
  bool ok = false;
  p.Iterations = parts[1].toInt(&ok);
  if (!ok || p.Iterations < 1 || p.Iterations > TeacherLockMaxIterations) return false;
  if (!DecodeBase64(parts[2], p.Salt) || p.Salt.isEmpty()) return false;
  return DecodeBase64(parts[3], p.Hash) && p.Hash.size() == TeacherLockHashBytes;
}

}  // namespace

bool ConstantTimeEqual(const QByteArray& a, const QByteArray& b) {
  // Only the lengths may leak; ours are fixed.
  if (a.size() != b.size()) return false;
  // Differences are gathered by OR with no early exit; diff stays 0 only when every pair of bytes
  // agrees.
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i)
    diff |= static_cast<unsigned char>(static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
  return diff == 0;
}

QString MakePasswordHash(const QString& password, int iterations) {
  // 16 bytes of salt make four 32-bit words.
  std::array<quint32, TeacherLockSaltBytes / sizeof(quint32)> words{};
  QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
  const QByteArray salt(reinterpret_cast<const char*>(words.data()), TeacherLockSaltBytes);
  return QStringLiteral("%1$%2$%3$%4")
      .arg(Scheme)
      .arg(iterations)
      .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(Derive(password, salt, iterations).toBase64()));
}

bool IsPasswordHashValid(const QString& stored) {
  TParsed p;
  return Parse(stored, p);
}

// Salt and count come from the stored value, so hashes made with another iteration count still
// verify after the default changes.
TPasswordCheck CheckPasswordHash(const QString& stored, const QString& password) {
  TParsed p;
  if (!Parse(stored, p)) return pcDamaged;
  return ConstantTimeEqual(Derive(password, p.Salt, p.Iterations), p.Hash) ? pcRight : pcWrong;
}

QString TTeacherLock::Stored() const {
  // Must be constructed before SetIniSection, so that it holds the caller's section.
  const TIniSectionGuard keep;
  SetIniSection(QLatin1String(Section()));
  return ReadIniString(QLatin1String(Key()), QString());
}

bool TTeacherLock::IsSet() const { return !Stored().isEmpty(); }

bool TTeacherLock::IsDamaged() const {
  const QString stored = Stored();
  return !stored.isEmpty() && !IsPasswordHashValid(stored);
}

// Without a lock any password gives pcRight, even an empty one. A damaged value is reported as
// pcDamaged for an empty password too.
TPasswordCheck TTeacherLock::Check(const QString& password) const {
  const QString stored = Stored();
  if (stored.isEmpty()) return pcRight;
  // An empty password never opens, whatever is stored.
  const TPasswordCheck result = CheckPasswordHash(stored, password);
  return result == pcRight && password.isEmpty() ? pcWrong : result;
}

bool TTeacherLock::Set(const QString& password) {
  if (password.isEmpty()) return false;
  const TIniSectionGuard keep;
  SetIniSection(QLatin1String(Section()));
  if (!WriteIniString(QLatin1String(Key()), MakePasswordHash(password))) return false;
  // Only after a successful write: a failed one leaves the run's state as it was.
  FUnlocked = true;
  return true;
}

// Writes an empty value, which IsSet takes as no lock; IsOpen then answers true whatever FUnlocked
// holds.
bool TTeacherLock::Clear() {
  const TIniSectionGuard keep;
  SetIniSection(QLatin1String(Section()));
  return WriteIniString(QLatin1String(Key()), QString());
}

// A wrong password does not close a run that is already open; only Relock does.
TPasswordCheck TTeacherLock::Unlock(const QString& password) {
  const TPasswordCheck result = Check(password);
  if (result == pcRight) FUnlocked = true;
  return result;
}

}  // namespace eg
