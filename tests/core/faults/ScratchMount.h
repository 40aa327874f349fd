#pragma once
// Real file-system faults for the save paths: a small RAM file system mounted on a temporary
// folder, which can be filled to the last byte or remounted read-only. Mounting needs the
// right to mount (root on Linux, outside most containers' restrictions); a test that cannot
// mount skips with the reason.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

#ifdef __linux__
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace eg::test {

class ScratchMount {
 public:
  // A tmpfs of the given size (rounded up to pages by the kernel) on folder.
  ScratchMount(const QString& folder, int kilobytes) : folder_(folder) {
#ifdef __linux__
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", folder_.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      why_ = std::string("cannot mount a tmpfs here (") + std::strerror(errno) +
             "); run as root outside a restricted container";
    }
#else
    (void)kilobytes;
    why_ = "small RAM file systems are mounted only on Linux";
#endif
  }
  ~ScratchMount() {
#ifdef __linux__
    if (mounted_) ::umount2(folder_.toLocal8Bit().constData(), MNT_DETACH);
#endif
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool Mounted() const { return mounted_; }
  // Why the mount failed, for the skip message.
  const std::string& Why() const { return why_; }

  bool SetReadOnly(bool readOnly) {
#ifdef __linux__
    const unsigned long flags = readOnly ? MS_REMOUNT | MS_RDONLY : static_cast<unsigned long>(MS_REMOUNT);
    return mounted_ && ::mount("tmpfs", folder_.toLocal8Bit().constData(), "tmpfs", flags, nullptr) == 0;
#else
    (void)readOnly;
    return false;
#endif
  }

  // Writes a filler file until the file system has no byte left; true when it is full.
  bool Fill() {
    QFile filler(folder_ + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray chunk(4096, 'f');
    while (filler.write(chunk) == chunk.size()) {
    }
    // The last page may still take single bytes.
    const QByteArray one(1, 'f');
    while (filler.write(one) == 1) {
    }
    return true;
  }
  bool Unfill() { return QFile::remove(folder_ + QStringLiteral("/filler")); }

 private:
  QString folder_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace eg::test
