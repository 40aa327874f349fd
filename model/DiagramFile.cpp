// Reading and writing the diagram file: a 166-byte header and one 688-byte record per element.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <new>

#include "boxes/BoxesEx.h"
#include "canvas/Globals.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "model/DiagrmsCodec.h"
#include "model/UserInput.h"
#include "settings/Language.h"

namespace eg {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("eg::DiagramFile", text); }

QString DamagedFileText() {
  return Tr(QT_TRANSLATE_NOOP("eg::DiagramFile", "Файл диаграммы повреждён или другой версии"));
}
QString CannotSaveText() { return Tr(QT_TRANSLATE_NOOP("eg::DiagramFile", "Не удаётся сохранить файл диаграммы")); }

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

  // The old file is replaced only once the new one is complete on disk.
  bool ok = false;
  try {
    const QByteArray bytes = Serialize();
    QSaveFile f(name);
    f.setDirectWriteFallback(false);
    ok = f.open(QIODevice::WriteOnly);
    ok = ok && f.write(bytes) == bytes.size();
    // A small file can still sit in the buffer: a full disk shows only here.
    ok = ok && f.flush();
    ok = ok && f.commit();
    if (!ok) f.cancelWriting();
  } catch (const std::bad_alloc&) {
    ok = false;  // too little memory for the bytes: nothing was written
  }
  if (!ok) {
    // The name stays the previous one: a later Save must not aim at a file never written.
    ErrorBox(CannotSaveText(), hc::CannotSave);
    return false;
  }
  FileName = name;
  LoadedPartially = false;
  UnreadRecords = 0;
  ClearModified();
  return true;
}

namespace {

QString Shown(const QString& fileName) { return QDir::toNativeSeparators(fileName); }

// Digits grouped as Russian groups them ("100 000"), or as English does ("100,000").
QString ShownNumber(std::int64_t n) {
  const QLocale locale = CurrentLanguage() == ELanguage::English ? UserTextLocale() : QLocale(QLocale::Russian);
  return locale.toString(static_cast<qlonglong>(n));
}

// Refuses what cannot be read as a diagram without opening it: opening a FIFO blocks until a
// writer comes, a device may never end, and a huge file would not fit in memory.
TDiagram::TLoadError CheckDiagramFile(const QFileInfo& info) {
  using E = TDiagram::TLoadError;
  if (!info.exists()) return E::NotFound;  // a dangling symlink too
  if (info.isDir()) return E::Folder;
  if (!info.isFile()) return E::SpecialFile;
  if (info.size() > TDiagram::MaxDiagramFileSize) return E::TooLarge;
  return E::None;
}

QString LoadErrorText(TDiagram::TLoadError error, const QString& fileName, std::int64_t failedRecord) {
  using E = TDiagram::TLoadError;
  switch (error) {
    case E::NotFound:
      return QCoreApplication::translate("eg::DiagramFile", "Файл диаграммы %1 не найден").arg(Shown(fileName));
    case E::NoReadPermission:
      return QCoreApplication::translate("eg::DiagramFile", "Нет прав на чтение файла диаграммы %1")
          .arg(Shown(fileName));
    case E::Folder:
      return QCoreApplication::translate("eg::DiagramFile", "%1 — это папка, а не файл диаграммы").arg(Shown(fileName));
    case E::SpecialFile:
      return QCoreApplication::translate(
                 "eg::DiagramFile",
                 "%1 — не обычный файл (устройство, канал или сокет); диаграммы открываются только из обычных файлов")
          .arg(Shown(fileName));
    case E::TooLarge:
      //: %2 the largest number of elements
      return QCoreApplication::translate("eg::DiagramFile",
                                         "Файл %1 слишком велик для диаграммы: в ней может быть не больше %2 элементов")
          .arg(Shown(fileName), ShownNumber(TDiagram::MaxElementRecords));
    case E::CannotOpen:
      return QCoreApplication::translate("eg::DiagramFile", "Не удаётся открыть файл диаграммы %1")
          .arg(Shown(fileName));
    case E::ElementFailed:
      //: %2 the number of the element's record in the file
      return QCoreApplication::translate("eg::DiagramFile",
                                         "Файл диаграммы %1 прочитан не полностью: не удалось создать элемент № %2")
          .arg(Shown(fileName), QString::number(failedRecord));
    case E::Aborted:
      return QCoreApplication::translate("eg::DiagramFile", "Чтение файла диаграммы %1 прервано ошибкой")
          .arg(Shown(fileName));
    case E::OutOfMemory:
      return QCoreApplication::translate("eg::DiagramFile", "Не хватает памяти, чтобы прочитать файл диаграммы %1")
          .arg(Shown(fileName));
    case E::None:
    case E::NotADiagram:
    case E::Damaged:
      break;
  }
  return DamagedFileText();
}

}  // namespace

TDiagram::TLoadError TDiagram::ReadFile(const QString& fileName, TReadProgress& progress) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly))
    return QFileInfo(fileName).isReadable() ? TLoadError::CannotOpen : TLoadError::NoReadPermission;
  const QByteArray head = f.read(DiagramFileSignatureSize);
  if (!HasDiagramFileSignature(head)) return TLoadError::NotADiagram;

  progress.PastSignature = true;
  FileName = fileName;
  DestroyElements();

  // The header fields go straight into the diagram, as stored; those the file does not hold
  // whole keep their values.
  TDiagramFileHeader h = Header();
  const bool whole = DecodeDiagramFileHeader(head + f.read(DiagramFileHeaderSize - head.size()), h);
  TakeHeader(h);
  if (!whole) return TLoadError::Damaged;

  while (!f.atEnd()) {
    // The size was checked before opening; a file that grows meanwhile stops here.
    if (progress.RecordsRead >= MaxElementRecords) return TLoadError::TooLarge;
    TElemInternalData d;
    if (!DecodeElemRecord(f.read(ElemRecordSize), d)) return TLoadError::Damaged;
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
      return TLoadError::Damaged;
    } catch (const std::bad_alloc&) {
      return TLoadError::OutOfMemory;
    } catch (const std::exception&) {
      // Its text is English and names no file; the message below says which record failed.
      return TLoadError::ElementFailed;
    }
    ++progress.RecordsRead;
  }
  if (f.error() != QFileDevice::NoError) return TLoadError::Damaged;
  return TLoadError::None;
}

bool TDiagram::LoadFromFile(const QString& fileName) {
  const QString name = TrimmedText(fileName);
  if (name.isEmpty()) return false;
  if (!DoQueryChange()) return false;

  const QFileInfo info(name);
  LoadError = CheckDiagramFile(info);
  TReadProgress progress;
  if (LoadError == TLoadError::None) {
    try {
      LoadError = ReadFileInBulk(name, progress);
    } catch (const std::bad_alloc&) {
      LoadError = TLoadError::OutOfMemory;
    } catch (const std::exception&) {
      // A hook of the diagram failed between the records; its text is not for the user.
      LoadError = TLoadError::Aborted;
    }
  }
  if (LoadError != TLoadError::None)
    ErrorBox(LoadErrorText(LoadError, name, progress.RecordsRead + 1), hc::DamagedFile);
  if (!progress.PastSignature) return false;

  // Counted from the size: a record cut off at the end counts as one not read.
  const std::int64_t bodySize = info.size() - static_cast<std::int64_t>(DiagramFileHeaderSize);
  const std::int64_t records = bodySize > 0 ? (bodySize + static_cast<std::int64_t>(ElemRecordSize) - 1) /
                                                  static_cast<std::int64_t>(ElemRecordSize)
                                            : 0;
  UnreadRecords = LoadError != TLoadError::None ? std::max<std::int64_t>(0, records - progress.RecordsRead) : 0;
  // A hook that failed once the last record was in leaves nothing of the file behind.
  LoadedPartially = LoadError != TLoadError::None && (UnreadRecords > 0 || LoadError != TLoadError::Aborted);
  // A freshly loaded diagram, whole or in part, counts as unmodified.
  DoChange();
  ClearModified();
  return LoadError == TLoadError::None;
}

}  // namespace eg
