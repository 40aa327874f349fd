// Writes the seed corpora of the fuzz targets into the folder given as the only argument:
// diagrams saved by the model, damaged variants of them, settings files and analysis inputs.
// Run it again after a format change; the files it writes are small and kept in the repository.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>

#include "boxes/BoxesEx.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/Diagram.h"
#include "model/DiagrmsCodec.h"
#include "settings/IniEx.h"

using namespace eg;

namespace {

QDir gRoot;

void Put(const char* target, const char* name, const QByteArray& bytes) {
  gRoot.mkpath(QString::fromLatin1(target));
  QFile f(gRoot.filePath(QString::fromLatin1(target) + '/' + QString::fromLatin1(name)));
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s/%s\n", target, name);
    std::exit(1);
  }
}

QByteArray Saved(const std::function<void(TDiagram&)>& build, const QString& tmp) {
  TDiagram d("Pb - Sn");
  build(d);
  const QString path = tmp + QStringLiteral("/d.kri");
  if (!d.SaveToFile(path)) std::exit(1);
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

void Eutectic(TDiagram& d) {
  d.SetLeftSubstance("Pb");
  d.SetRightSubstance("Sn");
  d.AddLine("liquidusA", {0, 20000}, {50000, 60000}, cckConvex, "L+A", true, false, "");
  d.AddLine("liquidusB", {50000, 60000}, {100000, 30000}, cckConvex, "L+B", true, false, "");
  d.AddLine("solidusA", {0, 20000}, {10000, 60000}, cckConcave, "A", false, false, "a.bmp");
  d.AddLine("solidusB", {90000, 60000}, {100000, 30000}, cckConcave, "B", false, false, "");
  d.AddLine("eutectic", {10000, 60000}, {90000, 60000}, cckStraight, "A+B", true, true, "");
}

void Mixed(TDiagram& d) {
  d.SetLeftSubstance("\xC0");  // Cyrillic А
  d.SetRightSubstance("\xC1");
  TDiagrLine* l = d.AddLine("bent", {0, 40000}, {100000, 40000}, cckConcave, "L+\xC0", true, false, "");
  l->AddBend({50000, 70000});
  l->AddBend({25000, 50000});
  d.AddPoint("eut", {50000, 70000}, cckStraight, "\xC0+\xC1", true, true, "");
  d.AddMarkLine("mark", {0, 90000}, {100000, 90000});
}

// Byte offsets inside a file (header 166, records of 688).
constexpr int kRecord = 166;
constexpr int kLine = kRecord + 352;

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_corpus <fuzz/corpus>\n");
    return 2;
  }
  gRoot = QDir(QString::fromLocal8Bit(argv[1]));
  QTemporaryDir tmp;
  testing_only::SetIniFileName(tmp.filePath(QStringLiteral("none.INI")));

  const QByteArray empty = Saved([](TDiagram&) {}, tmp.path());
  const QByteArray eutectic = Saved(Eutectic, tmp.path());
  const QByteArray mixed = Saved(Mixed, tmp.path());
  const char* load = "DiagramLoadFuzz";
  Put(load, "empty.kri", empty);
  Put(load, "eutectic.kri", eutectic);
  Put(load, "mixed.kri", mixed);
  Put(load, "header-cut.kri", empty.left(100));
  Put(load, "signature-only.kri", empty.left(51));
  Put(load, "record-cut.kri", eutectic.left(kRecord + 688 + 300));
  QByteArray bad = empty;
  bad[0] = 49;
  Put(load, "signature-length.kri", bad);
  bad = mixed;
  bad[kRecord] = 3;  // unknown kind: skipped
  Put(load, "unknown-kind.kri", bad);
  bad = eutectic;
  bad[kLine] = 1;  // one vertex
  Put(load, "one-vertex.kri", bad);
  bad = eutectic;
  bad[kLine] = char(200);
  Put(load, "many-vertices.kri", bad);
  bad = mixed;
  bad[51] = char(255);           // name length above 64
  bad[kRecord + 1] = char(255);  // element name length
  bad[kLine + 60] = char(255);   // MatterUnder length
  bad[kLine + 77] = char(9);     // cooling-curve kind out of range
  bad[kLine + 78] = char(7);     // Boolean byte neither 0 nor 1
  Put(load, "lengths.kri", bad);
  bad = eutectic;
  const std::int32_t same = 500;
  std::memcpy(bad.data() + 116, &same, 4);
  std::memcpy(bad.data() + 120, &same, 4);
  Put(load, "equal-limits.kri", bad);
  bad = eutectic;
  const std::int32_t extremes[4] = {INT_MAX, INT_MIN, INT_MIN, INT_MAX};
  std::memcpy(bad.data() + 116, extremes, sizeof extremes);
  const std::int32_t far[2] = {INT_MIN, INT_MAX};
  std::memcpy(bad.data() + kLine + 4, far, sizeof far);
  Put(load, "extremes.kri", bad);
  Put(load, "not-a-diagram.kri", QByteArray("BM\x36\x00\x00\x00", 6));

  // Analysis: structured bytes; a few lengths and patterns are enough to start from.
  const char* analysis = "AnalysisFuzz";
  Put(analysis, "zero", QByteArray(64, '\0'));
  Put(analysis, "ones", QByteArray(400, '\x01'));
  Put(analysis, "pattern",
      QByteArray("\x05\x00\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0\xD0\xE0\xF0", 17).repeated(30));
  Put(analysis, "eutectic-bytes", eutectic.mid(kRecord));

  // Settings: three selector bytes (section, key, value), then the file.
  const char* ini = "IniExFuzz";
  Put(ini, "empty", QByteArray("\x00\x00\x00", 3));
  Put(ini, "typical",
      QByteArray("\x02\x00\x00", 3) +
          "[Settings]\nElementsUndoMaxCount=128\nDefaultDiagramFile=/home/u/a.kri\n\n"
          "[Picture_parameters]\nLineThick=3 ;pen width\nMarkerSize = 6 \n");
  Put(ini, "crlf-no-end", QByteArray("\x00\x01\x01", 3) + "[Settings]\r\nA=1\r\n[Colors]\r\nK=5");
  Put(ini, "bom-duplicates",
      QByteArray("\x04\x02\x04", 3) + "\xEF\xBB\xBF[settings]\nlinethick=1\nLINETHICK=2\n[SETTINGS]\nLineThick=3\n");
  Put(ini, "odd-lines",
      QByteArray("\x03\x01\x05", 3) +
          QByteArray("[S\n=v\n;c=1\n[S]\nK\0=x\nK=;only comment\n[Cv]\n\xFF\xFE=\x80\n", 47));
  Put(ini, "cyrillic", QByteArray("\x05\x04\x05", 3) + "[\xD0\xA6\xD0\xB2]\n\xD0\x9A=\xD0\xB4 ; \xD0\xBA\n");
  std::printf("corpus written to %s\n", argv[1]);
  return 0;
}
