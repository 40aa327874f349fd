#include "settings/IniEx.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

namespace eg {
namespace {

QString gFileName;  // empty until the executable's path is known
QString gTestFileName;
std::optional<QString> gOverrideFileName;
QString gSection = QStringLiteral("Settings");

QString ExecutablePath() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
  // Before the application object exists: Linux can still name the executable.
  const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
  return self;
}

// Where the settings live; everything else only asks IniFileName(). An installed program
// cannot write beside its executable: its settings go to the user's configuration folder.
QString ResolveIniFileName() {
  const QString exe = ExecutablePath();
  if (exe.isEmpty()) return QString();
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QString userFolder = config.isEmpty() ? QString() : config + QStringLiteral("/eutectographics");
  return IniFileNameFor(exe, CanWriteBeside(IniFileNameBeside(exe)), userFolder);
}

// ---- Parsing. Everything works on the raw bytes so that a write can keep every byte of the
// other lines, whatever they hold.

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

QByteArrayView TrimBytes(QByteArrayView v) {
  qsizetype b = 0, e = v.size();
  while (b < e && IsBlank(v[b])) ++b;
  while (e > b && IsBlank(v[e - 1])) --e;
  return v.sliced(b, e - b);
}

struct TIniLine {
  enum TKind { Other, Section, Key };
  qsizetype Begin = 0;       // first byte of the line
  qsizetype ContentEnd = 0;  // end of the line without its CR/LF
  qsizetype End = 0;         // after the LF or CR LF (== ContentEnd on a last line without one)
  TKind Kind = Other;
  QByteArrayView Name;       // section or key name, trimmed
  qsizetype ValueBegin = 0;  // key lines: first byte of the value after the blanks
  qsizetype ValueEnd = 0;    // key lines: end of the value as the reader sees it
};

TIniLine ClassifyLine(const QByteArray& text, qsizetype begin, qsizetype contentEnd, qsizetype end) {
  TIniLine line;
  line.Begin = begin;
  line.ContentEnd = contentEnd;
  line.End = end;
  // A NUL ends what the reader sees of a line; the bytes stay in the file.
  const QByteArrayView whole(text.constData() + begin, contentEnd - begin);
  const void* nul = std::memchr(whole.data(), '\0', static_cast<std::size_t>(whole.size()));
  const qsizetype visibleEnd = nul ? begin + (static_cast<const char*>(nul) - whole.data()) : contentEnd;
  qsizetype p = begin;
  if (begin == 0 && QByteArrayView(text).startsWith("\xEF\xBB\xBF")) p = qMin<qsizetype>(3, visibleEnd);
  while (p < visibleEnd && IsBlank(text[p])) ++p;
  if (p >= visibleEnd) return line;
  const QByteArrayView rest(text.constData() + p, visibleEnd - p);
  if (rest[0] == '[') {
    const qsizetype close = rest.indexOf(']');
    if (close < 0) return line;
    line.Kind = TIniLine::Section;
    line.Name = TrimBytes(rest.sliced(1, close - 1));
    return line;
  }
  if (rest[0] == ';') return line;
  const qsizetype eq = rest.indexOf('=');
  if (eq < 0) return line;
  line.Name = TrimBytes(rest.first(eq));
  if (line.Name.isEmpty()) return line;
  line.Kind = TIniLine::Key;
  qsizetype v = p + eq + 1;
  while (v < visibleEnd && (text[v] == ' ' || text[v] == '\t')) ++v;
  line.ValueBegin = v;
  line.ValueEnd = visibleEnd;
  return line;
}

std::vector<TIniLine> SplitLines(const QByteArray& text) {
  std::vector<TIniLine> lines;
  qsizetype begin = 0;
  const qsizetype size = text.size();
  while (begin < size) {
    const void* lf = std::memchr(text.constData() + begin, '\n', static_cast<std::size_t>(size - begin));
    const qsizetype end = lf ? static_cast<const char*>(lf) - text.constData() + 1 : size;
    qsizetype contentEnd = lf ? end - 1 : end;
    // A CR counts as part of the line end only before a LF.
    if (lf && contentEnd > begin && text[contentEnd - 1] == '\r') --contentEnd;
    lines.push_back(ClassifyLine(text, begin, contentEnd, end));
    begin = end;
  }
  return lines;
}

struct TIniLookup {
  std::optional<std::size_t> SectionLine;  // header of the first matching section
  std::optional<std::size_t> LastKeyLine;  // last key line of that section
  std::optional<std::size_t> KeyLine;      // first matching key in that section
};

// Names compare without regard to case: the index holds them case-folded.
QString Folded(QByteArrayView name) { return QString::fromLocal8Bit(name).toCaseFolded(); }

// The first section of each name, and in it the first key line of each name. A later section
// of the same name is never read.
struct TSectionIndex {
  std::size_t Header = 0;
  std::optional<std::size_t> LastKey;
  QHash<QString, std::size_t> Keys;
};
using TIniIndex = QHash<QString, TSectionIndex>;

TIniIndex IndexLines(const std::vector<TIniLine>& lines) {
  TIniIndex index;
  TSectionIndex* current = nullptr;  // null outside a first section
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TIniLine& line = lines[i];
    if (line.Kind == TIniLine::Section) {
      const QString name = Folded(line.Name);
      if (index.contains(name)) {
        current = nullptr;
      } else {
        current = &index[name];
        current->Header = i;
      }
    } else if (line.Kind == TIniLine::Key && current) {
      current->LastKey = i;
      const QString name = Folded(line.Name);
      if (!current->Keys.contains(name)) current->Keys.insert(name, i);
    }
  }
  return index;
}

TIniLookup Find(const TIniIndex& index, const QString& section, const QString& key) {
  TIniLookup found;
  const auto s = index.constFind(section.toCaseFolded());
  if (s == index.constEnd()) return found;
  found.SectionLine = s->Header;
  found.LastKeyLine = s->LastKey;
  const auto k = s->Keys.constFind(key.toCaseFolded());
  if (k != s->Keys.constEnd()) found.KeyLine = *k;
  return found;
}

QString TruncateValue(QString s) {
  if (s.size() > MaxIniValueLength) {
    qsizetype n = MaxIniValueLength;
    if (s[n - 1].isHighSurrogate()) --n;  // never split a character
    s.truncate(n);
  }
  return s;
}

QString ValueOf(const QByteArray& text, const TIniLine& line) {
  // Decode no more than the longest value needs: a value may be megabytes of garbage.
  constexpr qsizetype maxBytes = 4 * (MaxIniValueLength + 1) + 8;
  const qsizetype n = qMin(line.ValueEnd - line.ValueBegin, maxBytes);
  return TruncateValue(QString::fromLocal8Bit(QByteArrayView(text.constData() + line.ValueBegin, n)).trimmed())
      .trimmed();
}

std::optional<QByteArray> ReadFile(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

// ---- The kept copy. The file is read once and kept with its lines split; a read checks only
// the file's size and time. A change within the file system's time resolution could keep both,
// so a copy read while its file was that fresh is compared with the file again at every use
// until the file has aged (the way version control tools treat "racily clean" files).

constexpr qint64 FreshFileMs = 3000;  // covers even FAT's two-second times

struct TStamp {
  bool Exists = false;
  qint64 Size = -1;
  qint64 ModifiedMs = 0;
  bool operator==(const TStamp&) const = default;
};

TStamp StampOf(const QString& name) {
  const QFileInfo info(name);
  if (!info.exists()) return {};
  return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

struct TKeptFile {
  QString Name;
  TStamp Stamp;
  bool Readable = false;  // false: the file exists but could not be read
  bool Settled = false;   // the stamp alone tells a change
  QByteArray Text;
  std::vector<TIniLine> Lines;  // views into Text, which is never changed in place
  TIniIndex Index;
};

std::optional<TKeptFile> gKept;

int gBatchDepth = 0;
bool gBatchChecked = false;  // the file was looked at within the open batch

void DropKeptFile() {
  gKept.reset();
  gBatchChecked = false;
}

void Keep(const QString& name, const TStamp& stamp, bool readable, QByteArray text, bool settled) {
  if (gKept && gKept->Name == name && gKept->Readable == readable && gKept->Text == text) {
    gKept->Stamp = stamp;  // the same bytes: the split lines stay
    gKept->Settled = settled;
    return;
  }
  gKept.emplace();
  gKept->Name = name;
  gKept->Stamp = stamp;
  gKept->Readable = readable;
  gKept->Settled = settled;
  gKept->Text = std::move(text);
  gKept->Lines = SplitLines(gKept->Text);
  gKept->Index = IndexLines(gKept->Lines);
}

// The file's content as last read or written, read again only when it may have changed.
// forWrite: a write builds the new file from the copy, so it never takes one unchecked.
const TKeptFile& KeptFile(const QString& name, bool forWrite = false) {
  if (!forWrite && gBatchDepth > 0 && gBatchChecked && gKept && gKept->Name == name) return *gKept;
  gBatchChecked = gBatchDepth > 0;
  const TStamp stamp = StampOf(name);
  if (gKept && gKept->Name == name && gKept->Settled && gKept->Stamp == stamp) return *gKept;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const bool settled = !stamp.Exists || now - stamp.ModifiedMs > FreshFileMs;
  if (!stamp.Exists) {
    Keep(name, stamp, true, QByteArray(), settled);
  } else {
    std::optional<QByteArray> text = ReadFile(name);
    Keep(name, stamp, text.has_value(), text ? std::move(*text) : QByteArray(), settled && text.has_value());
  }
  return *gKept;
}

// The profile reader: the stored text of key in section, or def; trimmed, at most 1023
// characters.
QString ProfileString(const QString& section, const QString& key, const QString& def) {
  const QString fallback = TruncateValue(def.trimmed()).trimmed();
  const QString name = IniFileName();
  if (name.isEmpty()) return fallback;
  const TKeptFile& kept = KeptFile(name);
  if (!kept.Readable) return fallback;
  const TIniLookup found = Find(kept.Index, section.trimmed(), key.trimmed());
  if (!found.KeyLine) return fallback;
  return ValueOf(kept.Text, kept.Lines[*found.KeyLine]);
}

bool HasLineBreakOrNul(const QString& s) {
  return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')) || s.contains(QChar(0));
}

bool CanStoreNames(const QString& section, const QString& key) {
  if (section.isEmpty() || key.isEmpty()) return false;
  if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key)) return false;
  if (section.contains(QLatin1Char(']'))) return false;
  if (key.contains(QLatin1Char('=')) || key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')))
    return false;
  return true;
}

QByteArray LineEndOf(const QByteArray& text, const TIniLine& line) {
  if (line.End > line.ContentEnd) return text.mid(line.ContentEnd, line.End - line.ContentEnd);
  const qsizetype lf = text.indexOf('\n');
  if (lf > 0 && text[lf - 1] == '\r') return QByteArrayLiteral("\r\n");
  if (lf >= 0) return QByteArrayLiteral("\n");
#ifdef Q_OS_WIN
  return QByteArrayLiteral("\r\n");
#else
  return QByteArrayLiteral("\n");
#endif
}

bool SaveFile(const QString& name, const QByteArray& bytes) {
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The explicit flush catches a full disk that commit() would not report for a small file.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// The profile writer: sets key in section to text, keeping every other byte of the file.
bool WriteProfileString(const QString& rawSection, const QString& rawKey, const QString& value) {
  const QString section = rawSection.trimmed();
  const QString key = rawKey.trimmed();
  if (!CanStoreNames(section, key) || HasLineBreakOrNul(value)) return false;
  const QString name = IniFileName();
  if (name.isEmpty()) return false;

  const QFileInfo info(name);
  if (info.exists()) {
    // A read-only file stays untouched, also for a user whom the system would let write it.
    if (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)) return false;
  }
  const TKeptFile& kept = KeptFile(name, true);
  if (!kept.Readable) return false;  // never replace a file whose content could not be kept
  // The kept copy is replaced only after the new text has been built from it.
  const QByteArray& text = kept.Text;
  const std::vector<TIniLine>& lines = kept.Lines;
  const TIniLookup found = Find(kept.Index, section, key);

  QString stored;
  if (found.KeyLine) stored = ValueOf(text, lines[*found.KeyLine]);
  QString newValue = value;
  const qsizetype semicolon = stored.indexOf(QLatin1Char(';'));
  if (semicolon >= 0) newValue += QLatin1Char(' ') + stored.mid(semicolon).trimmed();
  const QByteArray valueBytes = newValue.toLocal8Bit();
  const QByteArray keyLine = key.toLocal8Bit() + '=' + valueBytes;

  QByteArray out;
  if (found.KeyLine) {
    const TIniLine& line = lines[*found.KeyLine];
    out.reserve(text.size() + valueBytes.size());
    out.append(text.constData(), line.ValueBegin);
    out.append(valueBytes);
    out.append(text.constData() + line.ContentEnd, text.size() - line.ContentEnd);
  } else if (found.SectionLine) {
    const TIniLine& after = lines[found.LastKeyLine ? *found.LastKeyLine : *found.SectionLine];
    const QByteArray eol = LineEndOf(text, after);
    out.reserve(text.size() + keyLine.size() + 2 * eol.size());
    out.append(text.constData(), after.End);
    if (after.End == after.ContentEnd) out.append(eol);  // the file ended without a line end
    out.append(keyLine);
    out.append(eol);
    out.append(text.constData() + after.End, text.size() - after.End);
  } else {
    const QByteArray eol = lines.empty() ? LineEndOf(text, TIniLine{}) : LineEndOf(text, lines.back());
    out = text;
    if (!lines.empty()) {
      const TIniLine& last = lines.back();
      if (last.End == last.ContentEnd) out.append(eol);
      if (!TrimBytes(QByteArrayView(text.constData() + last.Begin, last.ContentEnd - last.Begin)).isEmpty())
        out.append(eol);  // a blank line between sections
    }
    out.append('[' + section.toLocal8Bit() + ']' + eol + keyLine + eol);
  }
  // The same bytes again: nothing to write, and no disk flush on every close.
  if (out == text) return true;
  if (!SaveFile(name, out)) {
    DropKeptFile();  // whatever the file now holds is read again
    return false;
  }
  // Kept as read: someone may write the file again within the same tick of its time.
  Keep(name, StampOf(name), true, std::move(out), false);
  return true;
}

QString StripComment(const QString& stored) {
  const qsizetype semicolon = stored.indexOf(QLatin1Char(';'));
  if (semicolon >= 1) return stored.left(semicolon).trimmed();
  return stored.trimmed();
}

std::optional<int> ParseDecimal(const QString& s) {
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) negative = s[i++] == QLatin1Char('-');
  if (i == s.size()) return std::nullopt;
  long long v = 0;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c - u'0');
    if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

QString IniFileNameBeside(const QString& executablePath) {
  const qsizetype slash =
      qMax(executablePath.lastIndexOf(QLatin1Char('/')), executablePath.lastIndexOf(QLatin1Char('\\')));
  const qsizetype dot = executablePath.lastIndexOf(QLatin1Char('.'));
  // A dot in a folder's name or at the start of the file name is no extension.
  if (dot > slash + 1) return executablePath.left(dot) + QStringLiteral(".INI");
  return executablePath + QStringLiteral(".INI");
}

bool CanWriteBeside(const QString& iniFileName) {
  // A write replaces the file through a temporary one in its folder, so the folder decides.
  // A probe file made and removed at once tells what permission bits do not (access lists,
  // read-only media).
  QTemporaryFile probe(QFileInfo(iniFileName).absolutePath() + QStringLiteral("/.eutectographics-XXXXXX"));
  return probe.open();
}

QString IniFileNameFor(const QString& executablePath, bool besideWritable, const QString& userFolder) {
  const QString beside = IniFileNameBeside(executablePath);
  // Without a user folder the file stays beside: reads give defaults, writes fail as before.
  if (besideWritable || userFolder.isEmpty()) return beside;
  // The folder is made now, so that the first write can create the file like anywhere else.
  QDir().mkpath(userFolder);
  const qsizetype slash = qMax(beside.lastIndexOf(QLatin1Char('/')), beside.lastIndexOf(QLatin1Char('\\')));
  return QDir(userFolder).filePath(beside.mid(slash + 1));
}

QString IniFileName() {
  if (!gTestFileName.isEmpty()) return gTestFileName;
  if (gOverrideFileName) return *gOverrideFileName;
  if (gFileName.isEmpty()) gFileName = ResolveIniFileName();  // kept once known
  return gFileName;
}

TIniReadBatch::TIniReadBatch() { ++gBatchDepth; }
TIniReadBatch::~TIniReadBatch() {
  if (--gBatchDepth == 0) gBatchChecked = false;
}

QString IniSection() { return gSection; }
void SetIniSection(const QString& section) { gSection = section; }

QString ReadIniString(const QString& key, const QString& def) {
  return StripComment(ProfileString(gSection, key, def));
}

int ReadIniInteger(const QString& key, int def) {
  const QString text = ReadIniString(key, QString::number(def));
  const std::optional<int> v = ParseDecimal(text);
  if (!v) throw EConvertError("'" + text.toStdString() + "' is not a valid integer value");
  return *v;
}

bool WriteIniString(const QString& key, const QString& value) { return WriteProfileString(gSection, key, value); }

bool WriteIniInteger(const QString& key, int value) { return WriteIniString(key, QString::number(value)); }

void SetIniFileNameOverride(const QString& path) {
  gOverrideFileName = path;
  DropKeptFile();
}

namespace testing_only {
void SetIniFileName(const QString& path) {
  gTestFileName = path;
  DropKeptFile();
}
}  // namespace testing_only

}  // namespace eg
