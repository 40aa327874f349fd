// Reading and writing the diagram file: a 166-byte header and one 688-byte record per element.
#include <QFile>
#include <QSaveFile>

#include "canvas/Globals.h"
#include "dialogs/BoxesEx.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "model/DiagrmsCodec.h"

namespace eg {

namespace {

const QString kDamagedFile = QStringLiteral("Файл диаграммы повреждён или другой версии");
const QString kCannotSave = QStringLiteral("Не удаётся сохранить файл диаграммы");

}  // namespace

TDiagramFileHeader TDiagram::Header() const {
  TDiagramFileHeader h = NewDiagramFileHeader();
  h.Name.Assign(Name);
  h.MinT = MinT;
  h.MaxT = MaxT;
  h.MinX = MinX;
  h.MaxX = MaxX;
  h.SubstanceA.Assign(SubstanceA);
  h.SubstanceB.Assign(SubstanceB);
  return h;
}

void TDiagram::TakeHeader(const TDiagramFileHeader& h) {
  Name = h.Name.Str();
  MinT = h.MinT;
  MaxT = h.MaxT;
  MinX = h.MinX;
  MaxX = h.MaxX;
  SubstanceA = h.SubstanceA.Str();
  SubstanceB = h.SubstanceB.Str();
}

QByteArray TDiagram::Serialize() const {
  QByteArray out = EncodeDiagramFileHeader(Header());
  out.reserve(static_cast<qsizetype>(DiagramFileHeaderSize + ElemRecordSize * Elements.size()));
  for (const auto& e : Elements) {
    if (!e) continue;
    TElemInternalData d{};
    // A line derives from the marking line; its own writer gives it kind 0.
    if (auto* point = dynamic_cast<const TDiagrPoint*>(e.get()))
      point->GetInternalData(d);
    else if (auto* line = dynamic_cast<const TDiagrMarkLine*>(e.get()))
      line->GetInternalData(d);
    else
      continue;
    out += EncodeElemRecord(d);
  }
  return out;
}

bool TDiagram::SaveToFile(const QString& fileName) {
  const QString name = TrimmedText(fileName);
  if (name.isEmpty()) return false;
  FileName = name;

  // The old file is replaced only once the new one is complete on disk.
  const QByteArray bytes = Serialize();
  QSaveFile f(name);
  f.setDirectWriteFallback(false);
  bool ok = f.open(QIODevice::WriteOnly);
  ok = ok && f.write(bytes) == bytes.size();
  // A small file can still sit in the buffer: a full disk shows only here.
  ok = ok && f.flush();
  ok = ok && f.commit();
  if (!ok) {
    f.cancelWriting();
    ErrorBox(kCannotSave, hc::CannotSave);
    return false;
  }
  ClearModified();
  return true;
}

TDiagram::TLoadResult TDiagram::ReadFile(const QString& fileName) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return TLoadResult::NotADiagram;
  const QByteArray head = f.read(DiagramFileSignatureSize);
  if (!HasDiagramFileSignature(head)) return TLoadResult::NotADiagram;

  FileName = fileName;
  DestroyElements();

  // The header fields go straight into the diagram, as stored; those the file does not hold
  // whole keep their values.
  TDiagramFileHeader h = Header();
  const bool whole = DecodeDiagramFileHeader(head + f.read(DiagramFileHeaderSize - head.size()), h);
  TakeHeader(h);
  if (!whole) return TLoadResult::Damaged;

  while (!f.atEnd()) {
    TElemInternalData d;
    if (!DecodeElemRecord(f.read(ElemRecordSize), d)) return TLoadResult::Damaged;
    try {
      switch (d.Kind) {
        case ekPoint:
          AddPointFromInternalData(d);
          break;
        case ekLine:
          AddLineFromInternalData(d);
          break;
        case ekMarkLine:
          AddMarkLineFromInternalData(d);
          break;
        default:
          break;  // an unknown kind is skipped
      }
    } catch (const EInternalDataFailed&) {
      return TLoadResult::Damaged;
    }
  }
  if (f.error() != QFileDevice::NoError) return TLoadResult::Damaged;
  return TLoadResult::Loaded;
}

bool TDiagram::LoadFromFile(const QString& fileName) {
  const QString name = TrimmedText(fileName);
  if (name.isEmpty()) return false;
  if (!DoQueryChange()) return false;
  const TLoadResult r = ReadFileInBulk(name);
  if (r != TLoadResult::Loaded) ErrorBox(kDamagedFile, hc::DamagedFile);
  if (r == TLoadResult::NotADiagram) return false;
  // A freshly loaded diagram, whole or in part, counts as unmodified.
  DoChange();
  ClearModified();
  return r == TLoadResult::Loaded;
}

}  // namespace eg
