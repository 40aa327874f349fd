#pragma once
// The teacher's lock: a password that keeps students out of the constructor, the settings
// page and the exam results. Only a salted PBKDF2-SHA-256 hash of it is stored, in the
// settings file as
//   [TeacherLock]
//   PasswordHash=pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>
// An empty or missing value means no lock. A value that does not parse is damaged: it still
// locks (a hand edit must not open the door) and no password opens it; the teacher resets
// the lock by deleting that line.

#include <QByteArray>
#include <QString>

namespace eg {

// The iterations a new hash takes; a check costs about as much as making one.
inline constexpr int TeacherLockIterations = 100000;
// A stored count outside 1 .. this is damaged: a hand-edited huge count would hang the check
// (this one costs about two seconds).
inline constexpr int TeacherLockMaxIterations = 1000000;
inline constexpr int TeacherLockSaltBytes = 16;
inline constexpr int TeacherLockHashBytes = 32;

enum TPasswordCheck { pcRight, pcWrong, pcDamaged };

// The stored form of password with a new random salt.
QString MakePasswordHash(const QString& password, int iterations = TeacherLockIterations);
// Whether password matches the stored form; pcDamaged when stored does not parse.
TPasswordCheck CheckPasswordHash(const QString& stored, const QString& password);
// Whether stored parses as a hash of ours.
bool IsPasswordHashValid(const QString& stored);
// Equality of two byte strings whose time does not depend on where they differ.
bool ConstantTimeEqual(const QByteArray& a, const QByteArray& b);

// The lock as the settings file holds it, and whether this run has been unlocked. Reads and
// writes leave the settings module's current section as they found it.
class TTeacherLock {
 public:
  static const char* Section() { return "TeacherLock"; }
  static const char* Key() { return "PasswordHash"; }

  // A password is stored (also a damaged one: it locks).
  bool IsSet() const;
  bool IsDamaged() const;
  // pcRight also when no lock is set: there is nothing to open.
  TPasswordCheck Check(const QString& password) const;
  // Stores a new password (an empty one is refused); false when it could not be written.
  // The teacher who sets it stays in.
  bool Set(const QString& password);
  // Removes the lock; false when the file could not be written.
  bool Clear();

  // The run may pass: no lock, or the right password was given once.
  bool IsOpen() const { return FUnlocked || !IsSet(); }
  // Checks password and, when right, keeps the run open until the program ends or Relock.
  TPasswordCheck Unlock(const QString& password);
  // Closes the run again: the next entry asks the password.
  void Relock() { FUnlocked = false; }

 private:
  QString Stored() const;
  bool FUnlocked = false;
};

}  // namespace eg
