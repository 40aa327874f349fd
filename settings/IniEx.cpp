#include "settings/IniEx.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

bool SameName(QByteArrayView stored, const QString& wanted) {
  // A UTF-16 unit takes at most 3 bytes in UTF-8 (a surrogate pair 4): longer can't match.
  if (stored.size() > 3 * wanted.size() + 4) return false;
  return QString::fromLocal8Bit(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

struct TIniLookup {
  std::optional<std::size_t> SectionLine;  // header of the first matching section
  std::optional<std::size_t> LastKeyLine;  // last key line of that section
  std::optional<std::size_t> KeyLine;      // first matching key in that section
};

TIniLookup Find(const std::vector<TIniLine>& lines, const QString& section, const QString& key) {
  TIniLookup found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TIniLine& line = lines[i];
    if (line.Kind == TIniLine::Section) {
      if (found.SectionLine) break;  // only the first matching section counts
      if (SameName(line.Name, section)) found.SectionLine = i;
    } else if (line.Kind == TIniLine::Key && found.SectionLine) {
      found.LastKeyLine = i;
      if (!found.KeyLine && SameName(line.Name, key)) found.KeyLine = i;
    }
  }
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

// The profile reader: the stored text of key in section, or def; trimmed, at most 1023
// characters.
QString ProfileString(const QString& section, const QString& key, const QString& def) {
  const QString fallback = TruncateValue(def.trimmed()).trimmed();
  const QString name = IniFileName();
  if (name.isEmpty()) return fallback;
  const std::optional<QByteArray> text = ReadFile(name);
  if (!text) return fallback;
  const std::vector<TIniLine> lines = SplitLines(*text);
  const TIniLookup found = Find(lines, section.trimmed(), key.trimmed());
  if (!found.KeyLine) return fallback;
  return ValueOf(*text, lines[*found.KeyLine]);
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

  QByteArray text;
  const QFileInfo info(name);
  if (info.exists()) {
    // A read-only file stays untouched, also for a user whom the system would let write it.
    if (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)) return false;
    std::optional<QByteArray> old = ReadFile(name);
    if (!old) return false;  // never replace a file whose content could not be kept
    text = std::move(*old);
  }

  const std::vector<TIniLine> lines = SplitLines(text);
  const TIniLookup found = Find(lines, section, key);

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
  return SaveFile(name, out);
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

void SetIniFileNameOverride(const QString& path) { gOverrideFileName = path; }

namespace testing_only {
void SetIniFileName(const QString& path) { gTestFileName = path; }
}  // namespace testing_only

}  // namespace eg
