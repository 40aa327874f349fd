/*
 * Exercises saving and loading of TDiagram through real files in a temporary folder, checking the
 * bytes on disk, the elements in memory, the message boxes and the hook events. The usual path is
 * Fill, SaveToFile, then LoadFromFile into a second diagram; other tests join header and record
 * bytes by hand to get files with chosen faults. Sizes rest on a 166-byte header followed by
 * 688-byte records. A refused file must leave the diagram as it was, whereas damage after the
 * signature keeps what was read before it. Recorded boxes add up within a test, so loops that
 * expect a message clear them first.
 */
#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <optional>
#include <typeinfo>

#include "DiagramFixture.h"
#include "support/LanguageScope.h"
#ifdef __unix__
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace eg::test {
namespace {

using Event = HookLog::Event;

// Neither text has a %1 for the file's name, so tests compare them as they stand. They are the
// Russian wording, which applies where no TLanguageScope is set.
const QString kDamaged = QStringLiteral("Файл диаграммы повреждён или другой версии");
const QString kCannotSave = QStringLiteral("Не удаётся сохранить файл диаграммы");

// Tests count on what Fill leaves behind: four elements in the order line, point, marking line,
// bent line, which save to 166 + 4 * 688 = 2918 bytes. Adding or reordering elements here changes
// sizes, indices and kinds expected further down.
class DiagramFileTest : public DiagramTest {
 protected:
  // A diagram of every element kind, with texts that need Windows-1251.
  void Fill(TDiagram& d) {
    // Four different limits, so that two fields swapped in the header would show. The -100 also
    // serves as a marker in the load tests: while GetMinT still gives it, the limits of the old
    // diagram were not replaced.
    d.SetMinT(-100);
    d.SetMaxT(1200);
    d.SetMinX(10);
    d.SetMaxX(90);
    // The escapes give one Windows-1251 byte per letter, six in all. The same word typed as plain
    // text in this UTF-8 source would be twelve bytes and would not match the header.
    d.SetLeftSubstance("\xD1\xE2\xE8\xED\xE5\xF6");  // Свинец
    d.SetRightSubstance("Sn");
    d.AddLine("liquidus", {0, 20000}, {100000, 30000}, cckConvex, "L+\xC0", true, false, "C:\\alloy.bmp");
    d.AddPoint("eutectic", {61900, 70000}, cckStraight, "\xC0+\xC2", true, true, "");
    d.AddMarkLine("mark", {50000, 0}, {50000, 100000});
    auto* bent = d.AddLine("solidus", {0, 70000}, {100000, 70000}, cckStraight, "\xC0+\xC2", true, true, "");
    // Puts a third vertex between the two ends, so the round trip has a line whose vertex count is
    // 3 and not the 2 it was created with.
    bent->AddBend({40000, 65000});
  }

  void ExpectBox(const QString& text, int context) {
    // An ASSERT in a helper only leaves the helper: it guards the boxes[0] below, but the calling
    // test runs on. The count of exactly one also means that boxes from earlier steps must be
    // cleared before the step under test.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].Kind, TBoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].Text, text);
    EXPECT_EQ(boxes.boxes[0].HelpContext, context);
  }
};

// ---- save and load

TEST_F(DiagramFileTest, SaveWritesTheHeaderAndOneRecordPerElementInListOrder) {
  // The blanks around the name are gone in the header checked below. Loading does not trim the
  // diagram's name, so a name with blanks can only be tested with a header built by hand.
  TDiagram d("  Pb-Sn  ");
  Fill(d);
  const QString path = dir.file("pbsn.kri");
  // The path is padded with blanks and a tab to show that SaveToFile trims it: both the file on
  // disk and GetFileName have the bare path.
  ASSERT_TRUE(d.SaveToFile("  " + path + " \t"));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(d.GetFileName(), path);
  EXPECT_FALSE(d.IsModified());

  const QByteArray bytes = ReadAll(path);
  // Must stay an ASSERT: the memcpy and the record offsets below read up to byte 2230 and would
  // run past the end of a shorter file.
  ASSERT_EQ(bytes.size(), 166 + 4 * 688);
  // The signature is a length byte followed by its characters: 0x32 is 50, and 1 + 50 gives the 51
  // bytes compared.
  EXPECT_EQ(bytes.left(51), QByteArray("\x32Phase diagram file. Created by Eutectographics 1.0"));
  TDiagramFileHeader h;
  std::memcpy(&h, bytes.constData(), sizeof h);
  EXPECT_EQ(h.Name.View(), "Pb-Sn");
  EXPECT_EQ(h.MinT, -100);
  EXPECT_EQ(h.MaxT, 1200);
  EXPECT_EQ(h.MinX, 10);
  EXPECT_EQ(h.MaxX, 90);
  EXPECT_EQ(h.SubstanceA.View(), "\xD1\xE2\xE8\xED\xE5\xF6");
  EXPECT_EQ(h.SubstanceB.View(), "Sn");
  // A line is written as a line although it derives from the marking line.
  const std::uint8_t kinds[] = {ekLine, ekPoint, ekMarkLine, ekLine};
  // The kind is the first byte of a record, so the bytes looked at are 166, 854, 1542 and 2230.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<std::uint8_t>(bytes[166 + 688 * i]), kinds[i]) << i;
}

TEST_F(DiagramFileTest, SaveAndLoadRoundTripByteForByte) {
  TDiagram d("Pb-Sn");
  Fill(d);
  const QString first = dir.file("first.kri");
  ASSERT_TRUE(d.SaveToFile(first));

  // The log is declared before the diagram, so it is destroyed after it and the hooks never point
  // to a dead log. Binding waits until AddLineTo is done; otherwise the events of that line would
  // spoil the counts below.
  HookLog log;
  TDiagram loaded("other");
  AddLineTo(loaded);
  log.Bind(loaded);
  ASSERT_TRUE(loaded.LoadFromFile(first));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(loaded.GetName(), "Pb-Sn");
  EXPECT_EQ(loaded.GetMinT(), -100);
  EXPECT_EQ(loaded.GetMaxX(), 90);
  EXPECT_EQ(loaded.GetSubstanceA(), d.GetSubstanceA());
  EXPECT_EQ(loaded.GetFileName(), first);
  ASSERT_EQ(loaded.GetElementCount(), 4);
  EXPECT_NE(dynamic_cast<TDiagrLine*>(loaded.GetElement(0)), nullptr);
  EXPECT_NE(dynamic_cast<TDiagrPoint*>(loaded.GetElement(1)), nullptr);
  // This cast alone would also accept an ordinary line, because TDiagrLine derives from
  // TDiagrMarkLine; IsMarkLine is what tells the two apart.
  auto* mark = dynamic_cast<TDiagrMarkLine*>(loaded.GetElement(2));
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->IsMarkLine());
  auto* solidus = dynamic_cast<TDiagrLine*>(loaded.GetElement(3));
  ASSERT_NE(solidus, nullptr);
  EXPECT_EQ(solidus->GetName(), "solidus");
  EXPECT_EQ(solidus->GetVertexCount(), 3);
  // Compares the whole block, including vertex slots beyond the three in use, so leftovers in
  // unused slots count as a difference too.
  EXPECT_EQ(std::memcmp(&solidus->GetData(), &static_cast<TDiagrLine*>(d.GetElement(3))->GetData(), sizeof(TLineData)),
            0);
  // The last record's element is the active one, and the loaded diagram is unmodified.
  EXPECT_EQ(loaded.GetActiveElement(), solidus);
  EXPECT_EQ(loaded.GetActiveIndex(), 3);
  EXPECT_FALSE(loaded.IsModified());
  // A load ends in one change notification of the diagram.
  EXPECT_EQ(log.events.back(), (Event{"change", &loaded}));
  // There were four records and one replaced element, yet a single query and a single change: hook
  // users are asked once before the load and told once after it.
  EXPECT_EQ(log.Count("change"), 1);
  EXPECT_EQ(log.Count("query"), 1);

  const QString second = dir.file("second.kri");
  ASSERT_TRUE(loaded.SaveToFile(second));
  // Saving the loaded diagram again catches fields that the single checks above leave out, since a
  // value lost on loading would change the second file.
  EXPECT_EQ(ReadAll(second), ReadAll(first));
}

TEST_F(DiagramFileTest, LoadedElementsGetTheHooksAndTheLastBecomesActiveOnce) {
  TDiagram d("");
  Fill(d);
  const QString path = dir.file("d.kri");
  ASSERT_TRUE(d.SaveToFile(path));
  // The same records with a point last: it comes from its record inactive.
  TDiagram pointLast("");
  Fill(pointLast);
  pointLast.AddPoint("last", {10000, 10000}, cckStraight, "A", false, false, "");
  const QString pointPath = dir.file("p.kri");
  ASSERT_TRUE(pointLast.SaveToFile(pointPath));

  for (const QString& file : {path, pointPath}) {
    SCOPED_TRACE(file.toStdString());
    HookLog log;
    TDiagram loaded("");
    log.Bind(loaded);
    ASSERT_TRUE(loaded.LoadFromFile(file));
    // One activation of the last element for the whole file, not one per record (each of
    // those redrew the window: loading was quadratic). A line comes from its record active.
    const TDiagrElem* last = loaded.GetElement(loaded.GetElementCount() - 1);
    const bool lastIsPoint = dynamic_cast<const TDiagrPoint*>(last) != nullptr;
    // The diagram itself is the sender of these events. With a point last, the point adds an
    // activation of its own between the diagram's activate and deactivate; a line adds none, as it
    // is already active when it comes from its record.
    std::vector<Event> expected = {{"query", &loaded}, {"activate", &loaded}};
    if (lastIsPoint) expected.push_back({"activate", loaded.GetElement(loaded.GetElementCount() - 1)});
    expected.push_back({"deactivate", &loaded});
    expected.push_back({"change", &loaded});
    EXPECT_EQ(log.events, expected);

    // Every element has the hooks.
    for (int i = 0; i < loaded.GetElementCount(); ++i) {
      // Cleared for each element so that the comparison sees just the two events of this rename.
      // They arrive in the log although Bind was called on the diagram alone, which shows that the
      // load handed its hooks on to the element.
      log.events.clear();
      loaded.GetElement(i)->SetName("renamed");
      EXPECT_EQ(log.events, (std::vector<Event>{{"query", loaded.GetElement(i)}, {"change", loaded.GetElement(i)}}));
    }
  }
}

TEST_F(DiagramFileTest, LoadingGivesWhatAddingTheRecordsOneByOneGives) {
  TElemInternalData bent = LineRecord("bent", ekLine, {0, 70000}, {100000, 70000}, "A+B");
  // LineRecord fills two vertices, so raising the count to 3 means setting slot 1 to the bend and
  // moving the end point to slot 2.
  bent.Line.VertexCount = 3;
  bent.Line.Vertices[1] = {40000, 65000};
  bent.Line.Vertices[2] = {100000, 70000};
  const TElemInternalData line = LineRecord("line", ekLine, {0, 20000}, {100000, 30000}, "L");
  const TElemInternalData mark = LineRecord("mark", ekMarkLine, {50000, 0}, {50000, 100000});
  const TElemInternalData point = PointRecord("point", {61900, 70000}, "B");
  TElemInternalData unknown = PointRecord("unknown", {1, 1});
  // Turns a valid point record into one of a kind that neither the loader nor the loop building
  // the reference diagram handles, so both sides must end up without it.
  unknown.Kind = 7;

  const struct Case {
    const char* what;
    std::vector<TElemInternalData> records;
    bool damagedAfter;
  } cases[] = {
      {"a line last", {point, mark, bent, line}, false},
      {"a point last", {line, bent, mark, point}, false},
      {"a marking line last", {point, line, mark}, false},
      {"one element", {point}, false},
      {"an unknown record last", {line, point, unknown}, false},
      {"damaged after a marking line", {line, point, mark}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray bytes = HeaderBytes("d", 0, 1000, 0, 100);
    for (const auto& r : c.records) bytes += RecordBytes(r);
    // 100 bytes are less than a record of 688, so the file ends in a cut-off one. The load then
    // reports failure, but the records before it must match the reference as in the other cases.
    if (c.damagedAfter) bytes += QByteArray(100, 'x');
    const QString path = dir.file("bulk.kri");
    ASSERT_TRUE(WriteAll(path, bytes));

    // The reference diagram: the same records added through the public one-at-a-time calls. Any
    // state in which the bulk load differs from it, such as active element, modified flag or undo,
    // is a failure.
    TDiagram one("d");
    for (const auto& r : c.records) {
      if (r.Kind == ekLine) one.AddLineFromInternalData(r);
      if (r.Kind == ekPoint) one.AddPointFromInternalData(r);
      if (r.Kind == ekMarkLine) one.AddMarkLineFromInternalData(r);
    }
    TDiagram loaded("old");
    AddLineTo(loaded);
    EXPECT_EQ(loaded.LoadFromFile(path), !c.damagedAfter);

    ASSERT_EQ(loaded.GetElementCount(), one.GetElementCount());
    EXPECT_EQ(loaded.GetActiveIndex(), one.GetActiveIndex());
    EXPECT_EQ(loaded.IsModified(), one.IsModified());
    for (int i = 0; i < one.GetElementCount(); ++i) {
      SCOPED_TRACE(i);
      const TDiagrElem* a = one.GetElement(i);
      const TDiagrElem* b = loaded.GetElement(i);
      // typeid compares the exact types. A dynamic_cast to TDiagrMarkLine would let a line pass
      // for a marking line.
      EXPECT_EQ(typeid(*b), typeid(*a));
      EXPECT_EQ(b->GetName(), a->GetName());
      EXPECT_EQ(b->GetActive(), a->GetActive());
      EXPECT_EQ(b->GetModified(), a->GetModified());
      EXPECT_EQ(b->CanUndo(), a->CanUndo());
      // Both start zeroed, so bytes that GetInternalData does not fill are equal on both sides and
      // do not upset the comparison of the whole records.
      TElemInternalData da{}, db{};
      if (auto* p = dynamic_cast<const TDiagrPoint*>(a)) {
        p->GetInternalData(da);
        static_cast<const TDiagrPoint*>(b)->GetInternalData(db);
      } else {
        // Valid for marking lines and ordinary lines alike, since the latter derive from
        // TDiagrMarkLine; typeid has already compared the types of a and b.
        static_cast<const TDiagrMarkLine*>(a)->GetInternalData(da);
        static_cast<const TDiagrMarkLine*>(b)->GetInternalData(db);
      }
      EXPECT_EQ(RecordBytes(db), RecordBytes(da));
    }
  }
}

TEST_F(DiagramFileTest, AnEmptyDiagramIsA166ByteFile) {
  TDiagram d("empty");
  const QString path = dir.file("empty.kri");
  ASSERT_TRUE(d.SaveToFile(path));
  EXPECT_EQ(QFileInfo(path).size(), 166);
  TDiagram loaded("");
  // Something to remove: without it, a load that forgot to clear the old elements would still end
  // with a count of 0.
  AddLineTo(loaded);
  ASSERT_TRUE(loaded.LoadFromFile(path));
  EXPECT_EQ(loaded.GetElementCount(), 0);
  EXPECT_EQ(loaded.GetActiveElement(), nullptr);
  EXPECT_EQ(loaded.GetName(), "empty");
}

TEST_F(DiagramFileTest, NamesOnLoadingElementsAreTrimmedTheDiagramsIsNot) {
  // The two names take different ways. The diagram's name is kept exactly as the header has it,
  // while an element's name loses the blanks and the tab on the way in.
  QByteArray bytes = HeaderBytes("  spaced  ", 0, 2000, 0, 100);
  bytes += RecordBytes(LineRecord("  line one \t", ekLine, {0, 0}, {100000, 100000}));
  const QString path = dir.file("names.kri");
  ASSERT_TRUE(WriteAll(path, bytes));
  TDiagram d("");
  ASSERT_TRUE(d.LoadFromFile(path));
  EXPECT_EQ(d.GetName(), "  spaced  ");
  EXPECT_EQ(d.GetElement(0)->GetName(), "line one");
}

TEST_F(DiagramFileTest, ARecordOfUnknownKindIsSkippedSilently) {
  QByteArray bytes = HeaderBytes("d", 0, 2000, 0, 100);
  bytes += RecordBytes(PointRecord("p", {10000, 10000}));
  TElemInternalData odd = LineRecord("odd", ekLine, {0, 0}, {1, 1});
  // One unknown kind close to the known ones and one at the top of the byte's range. The skipped
  // records stand between two good ones, so the test also shows that reading goes on at the right
  // offset after a skip.
  odd.Kind = 3;
  bytes += RecordBytes(odd);
  odd.Kind = 255;
  bytes += RecordBytes(odd);
  bytes += RecordBytes(LineRecord("m", ekMarkLine, {0, 0}, {100000, 0}));
  const QString path = dir.file("kinds.kri");
  ASSERT_TRUE(WriteAll(path, bytes));
  TDiagram d("");
  ASSERT_TRUE(d.LoadFromFile(path));
  EXPECT_TRUE(boxes.boxes.empty());
  ASSERT_EQ(d.GetElementCount(), 2);
  EXPECT_EQ(d.GetElement(0)->GetName(), "p");
  EXPECT_EQ(d.GetElement(1)->GetName(), "m");
  // Indices count the elements kept, not the records in the file: the marking line is the fourth
  // record but element 1.
  EXPECT_EQ(d.GetActiveIndex(), 1);
}

TEST_F(DiagramFileTest, AVertexCountAboveSevenLoadsWithoutReachingPastTheVertices) {
  TElemInternalData r = LineRecord("many", ekLine, {0, 0}, {100000, 100000});
  // A count that the record's byte can hold but the vertex array cannot. The load accepts the
  // record, so the limit of 7 has to be applied before anything such as Draw walks the vertices.
  r.Line.VertexCount = 200;
  const QString path = dir.file("many.kri");
  ASSERT_TRUE(WriteAll(path, HeaderBytes("d", 0, 2000, 0, 100) + RecordBytes(r)));
  TDiagram d("");
  ASSERT_TRUE(d.LoadFromFile(path));
  auto* line = static_cast<TDiagrLine*>(d.GetElement(0));
  EXPECT_LE(line->GetVertexCount(), 7);
  TPicture pic(100, 100);
  d.Draw(&pic);  // must neither crash nor read beyond the block
}

// ---- files that are no diagram: nothing changes

// Each refusal names the file and says what is wrong with it; only a file that is read and
// found wrong is "damaged or of another version".
TEST_F(DiagramFileTest, AFileThatIsNoDiagramLeavesTheDiagramUntouched) {
  using E = TDiagram::TLoadError;
  // Two signatures with one wrong byte each. The length byte should be 50 and becomes 49; byte 10
  // is the tenth character, the g of "diagram", and becomes X. Everything else in the headers is
  // valid, so nothing but the signature check can refuse them.
  QByteArray wrongLength = HeaderBytes("d", 0, 2000, 0, 100);
  wrongLength[0] = 49;
  QByteArray wrongChar = HeaderBytes("d", 0, 2000, 0, 100);
  wrongChar[10] = 'X';
  enum TMake { mkNone, mkBytes, mkDir, mkFifo, mkUnreadable, mkHuge, mkDangling };
  const struct Case {
    const char* what;
    TMake make;
    QByteArray bytes;
    E error;
    QString message;  // %1 the file
  } cases[] = {
      {"missing file", mkNone, {}, E::NotFound, "Файл диаграммы %1 не найден"},
      {"a link to nothing", mkDangling, {}, E::NotFound, "Файл диаграммы %1 не найден"},
      {"a folder", mkDir, {}, E::Folder, "%1 — это папка, а не файл диаграммы"},
      {"a FIFO",
       mkFifo,
       {},
       E::SpecialFile,
       "%1 — не обычный файл (устройство, канал или сокет); диаграммы открываются только из обычных файлов"},
      {"no read permission", mkUnreadable, HeaderBytes("d", 0, 2000, 0, 100), E::NoReadPermission,
       "Нет прав на чтение файла диаграммы %1"},
      {"beyond 100 000 elements",
       mkHuge,
       {},
       E::TooLarge,
       QStringLiteral("Файл %1 слишком велик для диаграммы: в ней может быть не больше 100\u00A0000 элементов")},
      {"empty file", mkBytes, QByteArray(""), E::NotADiagram, kDamaged},
      {"shorter than the signature", mkBytes, HeaderBytes("d", 0, 2000, 0, 100).left(50), E::NotADiagram, kDamaged},
      {"wrong length byte", mkBytes, wrongLength, E::NotADiagram, kDamaged},
      {"wrong character", mkBytes, wrongChar, E::NotADiagram, kDamaged},
      {"another program's file", mkBytes, QByteArray("\x89PNG\r\n\x1a\n").repeated(40), E::NotADiagram, kDamaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.boxes.clear();
    // The index of the case makes each path new. The missing-file case needs a name that nothing
    // has used, and a folder, link or FIFO from one case must not stand in the way of the next.
    const QString path = dir.file(QString("case-%1").arg(&c - cases));
    switch (c.make) {
      case mkNone:
        break;
      case mkBytes:
        ASSERT_TRUE(WriteAll(path, c.bytes));
        break;
      case mkDir:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
      case mkDangling:
        // The link itself exists while its target does not, so the expected answer is the same as
        // for a missing file.
        ASSERT_TRUE(QFile::link(dir.file("nowhere.kri"), path));
        break;
      case mkFifo:
#ifdef __unix__
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
#else
        continue;
#endif
      case mkUnreadable:
#ifdef __unix__
        // Root reads every file: no refusal to see.
        if (geteuid() == 0) continue;
        // The content goes in first, and read permission is taken away afterwards. The bytes are a
        // valid empty diagram, so the refusal can only come from the permission.
        ASSERT_TRUE(WriteAll(path, c.bytes));
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
        break;
#else
        continue;
#endif
      case mkHuge: {
        // Sparse: one record beyond the limit takes no room on disk.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A valid header makes the size the only thing wrong with the file. The block around f
        // closes it before the load opens the same path.
        ASSERT_EQ(f.write(HeaderBytes("d", 0, 2000, 0, 100)), 166);
        ASSERT_TRUE(f.resize(TDiagram::MaxDiagramFileSize + 688));
        break;
      }
    }

    HookLog log;
    TDiagram d("current");
    Fill(d);
    const QString old = dir.file("old.kri");
    // Order matters: the save sets the file name and clears the modified flag, the rename sets the
    // flag again, and only then is the log bound. So the checks below can tell an untouched name
    // and flag from reset ones, and the rename's own change event is not counted.
    ASSERT_TRUE(d.SaveToFile(old));
    d.GetElement(1)->SetName("renamed");  // unsaved change
    log.Bind(d);
    EXPECT_FALSE(d.LoadFromFile(path));  // a FIFO would block here for good
    // The texts for damaged files have no %1, and QString::arg warns when there is no placeholder
    // to fill, so it is called only where there is one.
    ExpectBox(c.message.contains("%1") ? c.message.arg(QDir::toNativeSeparators(path)) : c.message, hc::DamagedFile);
    EXPECT_EQ(d.GetLoadError(), c.error);
    EXPECT_EQ(d.GetElementCount(), 4);
    EXPECT_EQ(d.GetName(), "current");
    EXPECT_EQ(d.GetMinT(), -100);
    EXPECT_EQ(d.GetFileName(), old);
    EXPECT_TRUE(d.IsModified());
    EXPECT_FALSE(d.IsLoadedPartially());
    EXPECT_EQ(log.Count("change"), 0);
  }
}

// What the refusals say in either language. The file's name is data: a "%2" in it stays as
// it is, whatever the placeholders of the sentence.
TEST_F(DiagramFileTest, TheFileErrorsReadInBothLanguages) {
  enum TMake { mkNothing, mkFolder, mkEmpty, mkHuge, mkSaveIntoNoFolder };
  const struct Case {
    const char* what;
    TMake make;
    const char* russian;  // %1 the file
    const char* english;
  } cases[] = {
      {"missing file", mkNothing, "Файл диаграммы %1 не найден", "The diagram file %1 was not found"},
      {"a folder", mkFolder, "%1 — это папка, а не файл диаграммы", "%1 is a folder, not a diagram file"},
      {"no diagram", mkEmpty, "Файл диаграммы повреждён или другой версии",
       "The diagram file is damaged or of another version"},
      {"too many elements", mkHuge,
       "Файл %1 слишком велик для диаграммы: в ней может быть не больше 100\u00A0000 элементов",
       "The file %1 is too large for a diagram: a diagram can hold at most 100,000 elements"},
      {"save into a missing folder", mkSaveIntoNoFolder, "Не удаётся сохранить файл диаграммы",
       "The diagram file cannot be saved"},
  };
  for (const bool english : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (english ? " in English" : " in Russian"));
      // Russian is the default and needs no scope. The optional lives for one pass of the loop, so
      // English ends with the case that asked for it, and it is set before the load or save that
      // builds the message.
      std::optional<TLanguageScope> language;
      if (english) language.emplace(ELanguage::English);
      // Case index and language together make the path unique; mkdir would fail on the second
      // language otherwise. The save case uses one path for both, as its folder is never created
      // and nothing is written.
      const QString path =
          dir.file(QStringLiteral("%2-") + (c.make == mkSaveIntoNoFolder
                                                ? QStringLiteral("none/d.kri")
                                                : QString::number(&c - cases) + (english ? "-en.kri" : "-ru.kri")));
      switch (c.make) {
        case mkNothing:
        case mkSaveIntoNoFolder:
          break;
        case mkFolder:
          ASSERT_TRUE(QDir().mkdir(path));
          break;
        case mkEmpty:
          ASSERT_TRUE(WriteAll(path, QByteArray()));
          break;
        case mkHuge: {
          QFile f(path);
          ASSERT_TRUE(f.open(QIODevice::WriteOnly));
          ASSERT_EQ(f.write(HeaderBytes("d", 0, 2000, 0, 100)), 166);
          ASSERT_TRUE(f.resize(TDiagram::MaxDiagramFileSize + 688));
          break;
        }
      }
      boxes.boxes.clear();
      TDiagram d("d");
      if (c.make == mkSaveIntoNoFolder) {
        Fill(d);
        EXPECT_FALSE(d.SaveToFile(path));
      } else {
        EXPECT_FALSE(d.LoadFromFile(path));
      }
      // The table holds UTF-8 bytes, so they must be decoded as such before %1 is replaced.
      const QString text = QString::fromUtf8(english ? c.english : c.russian);
      ASSERT_EQ(boxes.boxes.size(), 1u);
      // The expected text is made with a single arg call, which leaves the %2 of the file name
      // alone. Converting to std::string makes a mismatch readable in the test output.
      EXPECT_EQ(boxes.boxes[0].Text.toStdString(),
                (text.contains("%1") ? text.arg(QDir::toNativeSeparators(path)) : text).toStdString());
    }
  }
}

TEST_F(DiagramFileTest, ALinkToADiagramAndAFileAtTheElementLimitLoad) {
  TDiagram d("d");
  Fill(d);
  const QString target = dir.file("target.kri");
  ASSERT_TRUE(d.SaveToFile(target));
  const QString link = dir.file("link.kri");
  ASSERT_TRUE(QFile::link(target, link));
  TDiagram loaded("");
  EXPECT_TRUE(loaded.LoadFromFile(link));
  EXPECT_EQ(loaded.GetElementCount(), 4);

  // Exactly at the limit is no refusal: the file is read (here it is all zero records, which
  // are lines without vertices, so the first one stops the load as damaged).
  const QString full = dir.file("full.kri");
  {
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(HeaderBytes("d", 0, 2000, 0, 100)), 166);
    // Together with the refusal one record above this size, this pins the limit from both sides:
    // MaxDiagramFileSize itself is still allowed.
    ASSERT_TRUE(f.resize(TDiagram::MaxDiagramFileSize));
  }
  boxes.boxes.clear();
  EXPECT_FALSE(loaded.LoadFromFile(full));
  EXPECT_EQ(loaded.GetLoadError(), TDiagram::TLoadError::Damaged);
  ExpectBox(kDamaged, hc::DamagedFile);
  // The first record already stops the load, and the record that stops it counts as unread, so the
  // number is that of the whole file.
  EXPECT_EQ(loaded.GetUnreadRecordCount(), TDiagram::MaxElementRecords);
}

TEST_F(DiagramFileTest, BlankNamesAndAVetoDoNothing) {
  TDiagram d("d");
  Fill(d);
  // A blank name is refused quietly: both calls return false, but no box appears, no file name is
  // set and the modified flag left by Fill stays.
  for (const QString& blank : {QString(), QString("   "), QString(" \t\r\n")}) {
    EXPECT_FALSE(d.SaveToFile(blank));
    EXPECT_FALSE(d.LoadFromFile(blank));
  }
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(d.GetFileName().isEmpty());
  EXPECT_TRUE(d.IsModified());

  const QString path = dir.file("d.kri");
  ASSERT_TRUE(d.SaveToFile(path));
  HookLog log;
  TDiagram other("other");
  log.Bind(other);
  // Can be set after Bind, because the hook reads allow at the time of the query. The veto comes
  // from the user of the diagram and not from the file, so the load fails without a message.
  log.allow = false;
  EXPECT_FALSE(other.LoadFromFile(path));
  EXPECT_EQ(other.GetElementCount(), 0);
  EXPECT_EQ(other.GetName(), "other");
  EXPECT_TRUE(other.GetFileName().isEmpty());
  EXPECT_TRUE(boxes.boxes.empty());
}

// ---- damaged after the signature: what was read stays, the diagram counts as unmodified

TEST_F(DiagramFileTest, ADamagedFileKeepsWhatWasReadBeforeTheDamage) {
  const QByteArray header = HeaderBytes("damaged", 100, 900, 5, 95, "Cu", "Ni");
  const QByteArray line = RecordBytes(LineRecord("l", ekLine, {0, 50000}, {100000, 40000}, "A"));
  const QByteArray point = RecordBytes(PointRecord("p", {30000, 30000}, "B"));
  TElemInternalData one = LineRecord("one vertex", ekMarkLine, {0, 0}, {1, 1});
  // The count is lowered after the record is built, so one.Line still has two vertices stored and
  // only the number is wrong. A marking line needs more than one vertex, and the next record tests
  // zero for an ordinary line.
  one.Line.VertexCount = 1;
  TElemInternalData none = LineRecord("no vertex", ekLine, {0, 0}, {1, 1});
  none.Line.VertexCount = 0;

  const struct Case {
    const char* what;
    QByteArray bytes;
    std::vector<std::string> names;  // the elements that stay
    std::string name;                // the diagram's name afterwards
    std::int32_t minT;
    std::int64_t unread;  // records by the file's size, a cut-off one included, less those read
  } cases[] = {
      {"ends inside the name", header.left(80), {}, "old", -100, 0},
      {"ends inside the limits", header.left(122), {}, "damaged", 100, 0},
      {"ends inside a substance", header.left(140), {}, "damaged", 100, 0},
      {"ends inside the first record", header + line.left(300), {}, "damaged", 100, 1},
      {"bytes after the last record", header + line + point + QByteArray(10, 'x'), {"l", "p"}, "damaged", 100, 1},
      {"marking line with one vertex", header + line + RecordBytes(one) + point, {"l"}, "damaged", 100, 2},
      {"line without vertices", header + point + RecordBytes(none) + line, {"p"}, "damaged", 100, 2},
  };
  // The header takes effect field by field. Cut at byte 80, inside the name, the old name and
  // limits stay; cut at 122, name and MinT are already the file's. The four elements of Fill are
  // gone in either case, since the signature was accepted. For unread, a file with three records
  // of which the second is bad gives 3 - 1 = 2, because the good third one is not reached.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.boxes.clear();
    const QString path = dir.file("damaged.kri");
    ASSERT_TRUE(WriteAll(path, c.bytes));

    HookLog log;
    TDiagram d("old");
    Fill(d);
    log.Bind(d);
    EXPECT_FALSE(d.LoadFromFile(path));
    ExpectBox(kDamaged, hc::DamagedFile);
    // Unlike a refused file, a damaged one becomes the diagram's file, even when nothing but part
    // of the header could be read.
    EXPECT_EQ(d.GetFileName(), path);
    EXPECT_EQ(d.GetName(), c.name);
    EXPECT_EQ(d.GetMinT(), c.minT);
    std::vector<std::string> names;
    for (int i = 0; i < d.GetElementCount(); ++i) names.push_back(d.GetElement(i)->GetName());
    // With two elements this gives index 1, with none -1, meaning nothing is active. The cast
    // comes before the subtraction because size() is unsigned and would wrap around at zero.
    EXPECT_EQ(names, c.names);
    // The last element read is active, and the diagram counts as unmodified.
    EXPECT_EQ(d.GetActiveIndex(), static_cast<int>(c.names.size()) - 1);
    EXPECT_FALSE(d.IsModified());
    EXPECT_EQ(log.events.back(), (Event{"change", &d}));
    EXPECT_EQ(d.GetLoadError(), TDiagram::TLoadError::Damaged);
    EXPECT_TRUE(d.IsLoadedPartially());
    EXPECT_EQ(d.GetUnreadRecordCount(), c.unread);
  }
}

// A failure that is not the file's (a hook of the diagram) is told in Russian with the file's
// name, never with the exception's own English text. The records are appended quietly, so the
// hook first runs when the last one becomes active: everything was read.
TEST_F(DiagramFileTest, AFailingHookIsToldInRussianAndLeavesTheRecordsRead) {
  TDiagram source("src");
  Fill(source);
  const QString path = dir.file("five.kri");
  source.AddMarkLine("fifth", {0, 1000}, {100000, 1000});
  ASSERT_TRUE(source.SaveToFile(path));

  TDiagram d("d");
  auto fail = [](TDiagrElem*) { throw std::runtime_error("boom: internal English text"); };
  // Set on the target after the source is saved, so the exception can only come from the load.
  // Both hooks throw, so whichever the load calls first fails.
  d.OnActivate = fail;
  d.OnDeactivate = fail;
  EXPECT_FALSE(d.LoadFromFile(path));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  const QString text = boxes.boxes[0].Text;
  EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
  // "прочитан" is "read" and "прервано" is "interrupted"; either wording is accepted, so the test
  // fixes the language and the file name but not the sentence.
  EXPECT_TRUE(text.contains(QStringLiteral("прочитан")) || text.contains(QStringLiteral("прервано")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("boom")));
  EXPECT_EQ(d.GetElementCount(), 5);
  // The load returns false and yet is not partial: that flag speaks of records missing from the
  // diagram, and all five are in it.
  EXPECT_FALSE(d.IsLoadedPartially()) << "every record is in the diagram: a save loses nothing";
  EXPECT_EQ(d.GetUnreadRecordCount(), 0);
  EXPECT_FALSE(d.IsModified());
}

// Settings are checked at start; a value spoilt while the program runs cannot stop a load: the
// elements take the default.
TEST_F(DiagramFileTest, ASettingSpoiltWhileRunningDoesNotStopALoad) {
  TDiagram source("src");
  Fill(source);
  const QString path = dir.file("four.kri");
  ASSERT_TRUE(source.SaveToFile(path));
  TDiagram d("d");
  SetIniSection(QStringLiteral("Settings"));
  // Written after d is constructed and source is saved, so the unreadable number is first met
  // while elements are created during the load. It goes to the settings file that SetUp named, not
  // to the user's own.
  ASSERT_TRUE(WriteIniString(QStringLiteral("ElementsUndoMaxCount"), QStringLiteral("many")));
  EXPECT_TRUE(d.LoadFromFile(path));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(d.GetElementCount(), 4);
  EXPECT_FALSE(d.IsLoadedPartially());
}

// What the diagram knows of a partial load lasts until a save succeeds or a load completes.
TEST_F(DiagramFileTest, APartialLoadIsClearedByASuccessfulSaveOrAWholeLoad) {
  TDiagram source("src");
  Fill(source);
  const QString whole = dir.file("whole.kri");
  ASSERT_TRUE(source.SaveToFile(whole));
  const QString cut = dir.file("cut.kri");
  // 166 + 688 + 100 = 954 bytes: the header, one whole record and the start of a second. The
  // unread count is therefore 1 and not 3, as it is worked out from the size of the cut file and
  // not from the four elements once saved.
  ASSERT_TRUE(WriteAll(cut, ReadAll(whole).left(166 + 688 + 100)));

  TDiagram d("d");
  EXPECT_FALSE(d.IsLoadedPartially());
  EXPECT_FALSE(d.LoadFromFile(cut));
  ASSERT_TRUE(d.IsLoadedPartially());
  EXPECT_EQ(d.GetUnreadRecordCount(), 1);
  // A failed save keeps it.
  d.SetName("changed");
  EXPECT_FALSE(d.SaveToFile(dir.file("missing/x.kri")));
  EXPECT_TRUE(d.IsLoadedPartially());
  EXPECT_EQ(d.GetFileName(), cut);
  EXPECT_TRUE(d.SaveToFile(dir.file("elsewhere.kri")));
  EXPECT_FALSE(d.IsLoadedPartially());
  EXPECT_EQ(d.GetUnreadRecordCount(), 0);

  // The save has cleared the partial state, so the cut file is loaded again to set it up for the
  // second way out, a complete load.
  EXPECT_FALSE(d.LoadFromFile(cut));
  ASSERT_TRUE(d.IsLoadedPartially());
  EXPECT_TRUE(d.LoadFromFile(whole));
  EXPECT_FALSE(d.IsLoadedPartially());
  EXPECT_EQ(d.GetLoadError(), TDiagram::TLoadError::None);
}

// ---- failed saves never harm the file that was there

class FailedSaveTest : public DiagramFileTest {
 protected:
  // Saves a first diagram to kept (where possible), then lets save() of a larger, changed
  // diagram fail on target: the message, the modified diagram, the kept file unchanged and
  // no temporary file left beside the target.
  void ExpectFailedSave(const QString& kept, const QString& target, const std::function<bool(TDiagram&)>& save) {
    TDiagram first("first");
    Fill(first);
    // This save may fail, as it does for a missing folder or when kept is a folder. Then there is
    // no old content to compare, and the box it raised must be cleared before the save under test.
    const bool hadFile = first.SaveToFile(kept);
    const QByteArray before = ReadAll(kept);
    boxes.boxes.clear();

    TDiagram d("second");
    Fill(d);
    const QString previous = dir.file("previous.kri");
    ASSERT_TRUE(d.SaveToFile(previous));
    // Makes d modified again after the save to previous, and larger than the first diagram: 34
    // elements, 166 + 34 * 688 = 23558 bytes. A target overwritten in part would thus differ from
    // its earlier content.
    for (int i = 0; i < 30; ++i) d.AddMarkLine("more", {0, i * 1000}, {100000, i * 1000});
    // The save is passed in as a function so that a test can impose its obstacle, such as
    // permissions or a size limit, around this one call and not around the saves that prepare it.
    EXPECT_FALSE(save(d));
    ExpectBox(kCannotSave, hc::CannotSave);
    EXPECT_TRUE(d.IsModified());
    // The name the diagram had stays: a later Save goes there, not to the failed target.
    EXPECT_EQ(d.GetFileName(), previous);
    if (hadFile) {
      EXPECT_EQ(ReadAll(kept), before);
    }
    const QFileInfo info(target);
    if (info.dir().exists()) {
      // Looks for the target's name with something appended, for example d.kri.abc, hidden files
      // included. The target itself does not match because the pattern wants a further dot.
      const QStringList left = info.dir().entryList({info.fileName() + ".*"}, QDir::Files | QDir::Hidden);
      EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
    }
  }
  void ExpectFailedSave(const QString& target) {
    ExpectFailedSave(target, target, [&](TDiagram& d) { return d.SaveToFile(target); });
  }
};

TEST_F(FailedSaveTest, IntoAFolderThatDoesNotExist) { ExpectFailedSave(dir.file("missing/d.kri")); }

TEST_F(FailedSaveTest, OverAFolder) {
  const QString target = dir.file("folder.kri");
  ASSERT_TRUE(QDir().mkdir(target));
  // A file inside shows that the failed save neither replaced nor emptied the folder; its mere
  // existence afterwards would not prove that.
  ASSERT_TRUE(WriteAll(target + "/inside", "kept"));
  ExpectFailedSave(target);
  EXPECT_TRUE(QFileInfo(target).isDir());
  EXPECT_EQ(ReadAll(target + "/inside"), "kept");
}

TEST_F(FailedSaveTest, BelowAFileInsteadOfAFolder) {
  const QString notAFolder = dir.file("plain.kri");
  // The kept file is the one that stands where the target's folder would have to be, so it must
  // come through the failed save unchanged.
  ExpectFailedSave(notAFolder, notAFolder + "/d.kri", [&](TDiagram& d) { return d.SaveToFile(notAFolder + "/d.kri"); });
}

#ifdef __unix__
TEST_F(FailedSaveTest, IntoAReadOnlyFolder) {
  const QString folder = dir.file("ro");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString path = folder + "/d.kri";
  const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  // A try-out write: some users, root above all, can write in spite of the permissions, and then
  // the save would not fail. The permissions are put back before the skip so that the folder can
  // be cleaned up.
  if (WriteAll(folder + "/probe", "x")) {
    QFile::remove(folder + "/probe");
    QFile::setPermissions(folder, writable);
    GTEST_SKIP() << "folder permissions do not bind this user";
  }
  QFile::setPermissions(folder, writable);
  // The folder has to be writable while ExpectFailedSave stores the first diagram there. It is
  // closed only for the save under test and opened again before the result is returned.
  ExpectFailedSave(path, path, [&](TDiagram& d) {
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = d.SaveToFile(path);
    QFile::setPermissions(folder, writable);
    return saved;
  });
}

// A full disk, imitated with a file-size limit: the writes or the final flush fail part-way.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it makes the
    // write fail with an error instead, which is what SaveToFile has to handle, so this must come
    // before setrlimit.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit l = previous_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without special rights.
    l.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &l) == 0;
  }
  ~FileSizeLimit() {
    // Undone in reverse order: the limit goes first, so that no write can meet it with the old
    // signal handling back in place. The limit holds for the whole process, hence the object
    // should live no longer than the save.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
  bool ok_ = false;
};

TEST_F(FailedSaveTest, OnAFullDiskWhenTheDataStillFitsTheWriteBuffer) {
  const QString path = dir.file("full.kri");
  ExpectFailedSave(path, path, [&](TDiagram& d) {
    // 1542 bytes, far below the device buffer: only the flush meets the full disk.
    while (d.GetElementCount() > 2) d.DeleteElement(d.GetElement(d.GetElementCount() - 1));
    // 200 bytes leave room for the header of 166 but not for the first record. The limit is set
    // after the elements are removed and ends when the lambda returns.
    FileSizeLimit full(200);
    EXPECT_TRUE(full.ok());
    return d.SaveToFile(path);
  });
}

TEST_F(FailedSaveTest, OnAFullDiskInTheMiddleOfTheWrites) {
  const QString path = dir.file("full.kri");
  ExpectFailedSave(path, path, [&](TDiagram& d) {
    // 23558 bytes, more than the device buffer, cut off at 20000.
    FileSizeLimit full(20000);
    EXPECT_TRUE(full.ok());
    return d.SaveToFile(path);
  });
}
#endif

TEST_F(FailedSaveTest, ASaveAfterAFailureWorksAndClearsModified) {
  TDiagram d("d");
  Fill(d);
  EXPECT_FALSE(d.SaveToFile(dir.file("missing/d.kri")));
  EXPECT_EQ(d.GetFileName(), QString());
  EXPECT_TRUE(d.IsModified());
  EXPECT_TRUE(d.SaveToFile(dir.file("d.kri")));
  EXPECT_FALSE(d.IsModified());
  EXPECT_EQ(d.GetFileName(), dir.file("d.kri"));
  // One box for the failed save and none for the one that worked.
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
}  // namespace eg::test
