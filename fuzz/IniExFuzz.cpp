// Any bytes as the settings file, then one write: reads never crash, the start's check of
// the settings either passes or names a key, a sample diagram then loads whole under those
// settings and draws, the write succeeds and reads back, and every byte of the file outside the
// written key's line is kept (a new key adds one line, a new section its header, a blank line
// before it and the key line).
#include <QFileInfo>
#include <QList>
#include <array>

#include "FuzzSupport.h"
#include "canvas/Picture.h"
#include "settings/IniKeys.h"

using namespace eg;
using namespace eg::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Environment(argc, argv);
  return 0;
}

namespace {

// The file's lines, each with its line end (the last may have none).
QList<QByteArray> Lines(const QByteArray& text) {
  QList<QByteArray> lines;
  qsizetype begin = 0;
  while (begin < text.size()) {
    qsizetype lf = text.indexOf('\n', begin);
    const qsizetype end = lf < 0 ? text.size() : lf + 1;
    lines.push_back(text.mid(begin, end - begin));
    begin = end;
  }
  return lines;
}

QByteArray WithoutLineEnd(QByteArray line) {
  if (line.endsWith('\n')) line.chop(1);
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

// A line the writer may add: blank, the section's header, or the key with its value.
bool IsAddedLine(const QByteArray& line, const QByteArray& section, const QByteArray& key, const QByteArray& value) {
  const QByteArray content = WithoutLineEnd(line);
  if (!line.endsWith('\n')) return false;
  return content.isEmpty() || content == '[' + section + ']' || content == key + '=' + value;
}

void CheckOnlyTheKeyChanged(const QByteArray& before, const QByteArray& after, const QByteArray& section,
                            const QByteArray& key, const QByteArray& value) {
  QList<QByteArray> b = Lines(before), a = Lines(after);
  qsizetype prefix = 0;
  while (prefix < b.size() && prefix < a.size() && b[prefix] == a[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < b.size() - prefix && suffix < a.size() - prefix &&
         b[b.size() - 1 - suffix] == a[a.size() - 1 - suffix])
    ++suffix;
  const QList<QByteArray> removed = b.mid(prefix, b.size() - prefix - suffix);
  QList<QByteArray> added = a.mid(prefix, a.size() - prefix - suffix);
  EG_FUZZ_CHECK(removed.size() <= 1);
  if (removed.isEmpty() && added.isEmpty()) return;  // the key held the value already
  if (removed.size() == 1) {
    const QByteArray& old = removed[0];
    EG_FUZZ_CHECK(!added.isEmpty());
    // The last line without a line end gets one before the new lines.
    const QByteArray tail = added[0].startsWith(old) ? added[0].mid(old.size()) : QByteArray();
    if (!old.endsWith('\n') && (tail == "\n" || tail == "\r\n")) {
      added.removeFirst();
    } else {
      // The key's own line: the same bytes up to the value, the new value, the same line end.
      EG_FUZZ_CHECK(added.size() == 1);
      const QByteArray& now = added[0];
      const qsizetype eq = old.indexOf('=');
      EG_FUZZ_CHECK(eq > 0 && now.left(eq + 1) == old.left(eq + 1));
      EG_FUZZ_CHECK(now.mid(eq + 1).trimmed().startsWith(value));
      const QByteArray oldEnd = old.endsWith("\r\n") ? "\r\n" : old.endsWith('\n') ? "\n" : "";
      EG_FUZZ_CHECK(now.endsWith(oldEnd));
      return;
    }
  }
  EG_FUZZ_CHECK(added.size() >= 1 && added.size() <= 3);
  for (const QByteArray& line : added) EG_FUZZ_CHECK(IsAddedLine(line, section, key, value));
}

// A small sample diagram, read from examples/ once and written beside the settings file.
struct TSample {
  QString Path;
  int Elements = 0;
};

const TSample& Sample(TFuzzEnvironment& env) {
  static const TSample sample = [&env] {
    // This file lives in fuzz/, the samples in examples/.
    const QString source =
        QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../examples/eutectic-pb-sn.kri");
    TSample s;
    s.Path = env.File("sample.kri");
    EG_FUZZ_CHECK(WriteFile(s.Path, ReadFile(source)));
    TDiagram d("");
    EG_FUZZ_CHECK(d.LoadFromFile(s.Path));
    s.Elements = d.GetElementCount();
    EG_FUZZ_CHECK(s.Elements > 0);
    return s;
  }();
  return sample;
}

// What the program does with these settings at start: the check, then (when it passes or
// after its message) the diagram's load and drawing, which no setting may stop.
void LoadAndDrawTheSample(TFuzzEnvironment& env) {
  try {
    CheckIniSettings();
  } catch (const EConvertError& e) {
    EG_FUZZ_CHECK(QString::fromUtf8(e.what()).startsWith(QStringLiteral("ключ ")));
  }
  const TSample& sample = Sample(env);
  TDiagram d("");
  EG_FUZZ_CHECK(d.LoadFromFile(sample.Path));
  EG_FUZZ_CHECK(d.GetElementCount() == sample.Elements);
  EG_FUZZ_CHECK(d.GetCanvasFont().Size >= 1 && d.GetCanvasFont().Size <= ini::CanvasFontSize.Max);
  TPicture picture(120, 90);
  AllowingLevelErrors([&] { d.Draw(&picture); });
  TPicture curve(60, 90);
  AllowingLevelErrors([&] { d.DrawCoolingCurve(&curve, TPoint{60, 45}); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzEnvironment& env = Environment();
  if (size < 3) return 0;
  // The first bytes choose the names and the value; the rest is the file.
  static const std::array<const char*, 8> sections = {"Settings", "Colors",           "Picture_parameters", "S",
                                                      "SETTINGS", "\xD0\xA6\xD0\xB2", "Last_Opened_Flies",  "a b"};
  static const std::array<const char*, 8> keys = {"LineThick", "K",   "linethick", "DefaultDiagramFile",
                                                  "\xD0\x9A",  "a b", "X1",        "MarkerSize"};
  static const std::array<const char*, 6> values = {"7",           "written",         "", "/tmp/a b.kri",
                                                    "-2147483648", "\xD0\xB4\xD0\xB0"};
  const QString section = QString::fromUtf8(sections[data[0] % sections.size()]);
  const QString key = QString::fromUtf8(keys[data[1] % keys.size()]);
  const QString value = QString::fromUtf8(values[data[2] % values.size()]);
  const QByteArray before(reinterpret_cast<const char*>(data) + 3, static_cast<qsizetype>(size - 3));
  const QString path = env.File("FUZZ.INI");
  EG_FUZZ_CHECK(WriteFile(path, before));
  testing_only::SetIniFileName(path);

  for (const QString& s : {section, QStringLiteral("Settings"), QStringLiteral("")}) {
    SetIniSection(s);
    EG_FUZZ_CHECK(ReadIniString(key, QStringLiteral("d")).size() <= MaxIniValueLength);
    try {
      (void)ReadIniInteger(key, 1);
    } catch (const EConvertError&) {
    }
  }
  LoadAndDrawTheSample(env);
  EG_FUZZ_CHECK(ReadFile(path) == before);  // reading never writes

  SetIniSection(section);
  EG_FUZZ_CHECK(WriteIniString(key, value));
  // An empty value before a kept comment reads as the comment: only other values read back.
  if (!value.isEmpty()) EG_FUZZ_CHECK(ReadIniString(key, QStringLiteral("d")) == value);
  CheckOnlyTheKeyChanged(before, ReadFile(path), section.toUtf8(), key.toUtf8(), value.toUtf8());
  testing_only::SetIniFileName(env.File("none.INI"));
  return 0;
}
