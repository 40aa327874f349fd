// The command-line tool, run as a separate process on files the model saved.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <functional>
#include <optional>
#include <utility>
#ifdef __unix__
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "AnalysisFixture.h"
#include "StraightEutectic.h"
#include "bench/SampleDiagrams.h"
#include "canvas/Picture.h"
#include "model/DiagrLine.h"
#include "model/Diagram.h"
#include "model/DiagramAnalysis.h"
#include "model/DiagramCheck.h"
#include "model/DiagrmsCodec.h"
#include "records/ExamRecord.h"
#include "support/LanguageScope.h"
#include "support/PdfTools.h"

#ifndef EG_TOOL_PATH
#error "EG_TOOL_PATH names the egtool binary"
#endif

namespace eg::test {
namespace {

// The outcome of one run of the tool. Status is the process's exit code, or -1 when it crashed, so
// a crash matches no status the tests ask for.
struct TRun {
  int status = -1;
  QByteArray out, err;
  // Output that is not a JSON object parses to an empty one, whose missing keys read as 0, false
  // or an empty string. Tests therefore assert the status first. The check command prints an
  // array, so its test parses out itself.
  QJsonObject Json() const { return QJsonDocument::fromJson(out).object(); }
};

// Gives each test a freshly saved diagram in file_ and two ways to look at it: Run asks the tool,
// Loaded asks the model in this process. Most comparisons put the two answers side by side, so
// that the expected values follow the model.
class Egtool : public AnalysisTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may take file_ as written.
  void SetUp() override {
    AnalysisTest::SetUp();
    auto d = samples::MakeTypicalDiagram();
    // Cyrillic texts travel as UTF-8.
    d->SetName(ToWin1251(QStringLiteral("Диаграмма Pb–Sn").replace(QChar(0x2013), QLatin1Char('-'))));
    // Appended last, this line becomes element 10 of the file, where InfoListsHeaderAndElements
    // looks for its Cyrillic text. It spans only abscissas 0 to 1000, so it touches just a narrow
    // strip at the left edge.
    d->AddLine("line-ru", {0, 90000}, {1000, 90000}, cckConcave, ToWin1251(QStringLiteral("Жидкость")), false, false,
               "");
    file_ = dir_.file(QStringLiteral("sample.kri"));
    ASSERT_TRUE(d->SaveToFile(file_));
  }

  // language: the system's language the tool finds (LANGUAGE); the test environment's when empty.
  static TRun Run(const QStringList& args, const std::function<void()>& inChild = {}, const QString& language = {}) {
    QProcess p;
#ifdef __unix__
    // The modifier runs in the child between fork and exec, so a limit set there binds the tool
    // and leaves the test process alone. Only async-signal-safe calls belong in it. Elsewhere than
    // on Unix inChild is ignored.
    if (inChild) p.setChildProcessModifier(inChild);
#endif
    // A copy of the environment: changes to it reach the tool only, not this process or later
    // runs.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool must not need a display: leave the platform to it.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!language.isEmpty()) env.insert(QStringLiteral("LANGUAGE"), language);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(EG_TOOL_PATH), args);
    // Output is read after the process ends. A run of more than 60 s counts as a failure, which is
    // what catches a tool that hangs.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
  }

  // The file as the program has it: loaded and drawn on the teaching picture.
  std::unique_ptr<TDiagram> Loaded() {
    // Drawing also fills picture_ as a side effect, and tests rely on it: they compare
    // picture_.Image() with the tool's PNG and convert pixels through picture_. EXPECT is used
    // since ASSERT cannot stand in a function that returns a value.
    auto d = std::make_unique<TDiagram>("");
    EXPECT_TRUE(d->LoadFromFile(file_));
    d->Draw(&picture_);
    return d;
  }

  QString file_;
  // The size the tool renders at when --size is not given; PicturesAreThoseOfTheModel compares
  // pixel for pixel and fails if the two sizes part.
  TPicture picture_{377, 417};
};

TEST_F(Egtool, InfoListsHeaderAndElements) {
  const TRun r = Run({"info", file_});
  ASSERT_EQ(r.status, 0) << r.err.constData();
  const QJsonObject o = r.Json();
  EXPECT_EQ(o["name"].toString(), QStringLiteral("Диаграмма Pb-Sn"));
  EXPECT_EQ(o["minT"].toInt(), 0);
  EXPECT_EQ(o["maxT"].toInt(), 2000);
  EXPECT_EQ(o["substanceA"].toString(), "A");
  const QJsonArray elements = o["elements"].toArray();
  // Ten elements come from the sample diagram and one from SetUp. A change to either moves the
  // indices used below.
  ASSERT_EQ(elements.size(), 11);
  const QJsonObject first = elements[0].toObject();
  EXPECT_EQ(first["kind"].toString(), "line");
  EXPECT_EQ(first["matterUnder"].toString(), "L+A");
  EXPECT_EQ(first["vertices"].toArray().size(), 3);
  EXPECT_EQ(first["vertices"].toArray()[1].toArray()[1].toInt(), 36000);
  EXPECT_TRUE(first["twoPhases"].toBool());
  EXPECT_EQ(elements[7].toObject()["kind"].toString(), "point");
  EXPECT_EQ(elements[7].toObject()["position"].toArray()[1].toInt(), 58750);
  EXPECT_EQ(elements[8].toObject()["kind"].toString(), "markline");
  // A mark line has no matter under it, and the key must be absent rather than hold an empty text.
  EXPECT_FALSE(elements[8].toObject().contains("matterUnder"));
  EXPECT_EQ(elements[10].toObject()["matterUnder"].toString(), QStringLiteral("Жидкость"));
}

TEST_F(Egtool, ProbeAnswersAsTheModel) {
  auto d = Loaded();
  // The points are in diagram units. The third, (500, 95000), lies within the 0 to 1000 span of
  // SetUp's Cyrillic line and past its level of 90000, as ordinates grow downwards.
  for (const TPoint p : {samples::TypicalProbe, TPoint{25000, 60000}, TPoint{500, 95000}, TPoint{50000, 1000}}) {
    const TRun r = Run({"probe", file_, QString::number(p.X), QString::number(p.Y)});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    AnsiString text, composition;
    int level;
    bool two = false;
    const int kind = d->GetRegionInfo(p, text, level, two);
    // The composition is a separate query of the model. Both texts come back in Windows-1251 and
    // are converted before they are compared with the JSON.
    d->GetPhaseComposition(p, composition);
    const QJsonObject o = r.Json();
    EXPECT_EQ(o["kind"].toInt(), kind);
    EXPECT_EQ(o["text"].toString(), FromWin1251(text));
    EXPECT_EQ(o["level"].toInt(), level);
    EXPECT_EQ(o["twoPhase"].toBool(), two);
    EXPECT_EQ(o["composition"].toString(), FromWin1251(composition));
  }
}

// The tie line's ends in diagram units where the lever rule found them; no field where it
// found none (one phase, or a region open at an edge). The other fields stay as they were.
TEST_F(Egtool, ProbeGivesTheTieLineOfATwoPhaseRegion) {
  // Straight lines make the expected ends and shares computable by hand, so this test checks fixed
  // numbers instead of asking the model again.
  TDiagram straight("Straight");
  BuildStraightEutectic(straight);
  // A region open at the right edge: no single phase to end the walk there.
  straight.AddLine("open", {0, 90000}, {100000, 90000}, cckStraight, "C+D", true, false, "");
  const QString path = dir_.file(QStringLiteral("straight.kri"));
  ASSERT_TRUE(straight.SaveToFile(path));
  // The shares follow from the ends by the lever rule, each phase weighted by the opposite arm.
  // For "liquid and A" the probe is at 20000 between 7499 and 37500: A is 17500 / 30001, about
  // 58%, and L the other 42%. For "A and B" it is (90000 - 30000) / 80000 = 75% A.
  const struct {
    const char* name;
    TPoint probe;
    const char* composition;
    std::optional<std::pair<TPoint, TPoint>> tieLine;
  } cases[] = {
      {"liquid and A", {20000, 50000}, "58% A / 42% L", std::pair{TPoint{7499, 50000}, TPoint{37500, 50000}}},
      {"A and B", {30000, 80000}, "75% A / 25% B", std::pair{TPoint{10000, 80000}, TPoint{90000, 80000}}},
      {"one phase", {2000, 50000}, "100% A", std::nullopt},
      {"liquid", {50000, 10000}, "100% L", std::nullopt},
      {"open", {50000, 95000}, "???", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TRun r = Run({"probe", path, QString::number(c.probe.X), QString::number(c.probe.Y)});
    ASSERT_EQ(r.status, 0) << r.err.constData();
    const QJsonObject o = r.Json();
    EXPECT_EQ(o["composition"].toString(), QLatin1String(c.composition));
    // QJsonObject returns its keys sorted, so the lists must be alphabetical. Comparing whole
    // lists shows both that tieLine is absent where expected and that no other field has slipped
    // in.
    EXPECT_EQ(o.keys(), c.tieLine ? QStringList({"composition", "kind", "level", "text", "tieLine", "twoPhase"})
                                  : QStringList({"composition", "kind", "level", "text", "twoPhase"}));
    if (!c.tieLine) continue;
    const QJsonArray ends = o["tieLine"].toArray();
    ASSERT_EQ(ends.size(), 2);
    // The left end comes first, and both ends carry the probe's own ordinate, since a tie line is
    // horizontal.
    EXPECT_EQ(ends[0].toArray(), (QJsonArray{c.tieLine->first.X, c.tieLine->first.Y}));
    EXPECT_EQ(ends[1].toArray(), (QJsonArray{c.tieLine->second.X, c.tieLine->second.Y}));
  }
}

TEST_F(Egtool, CurveListsSegmentsAndVertices) {
  auto d = Loaded();
  // The position 94, 200 is a pixel of a picture of the --diagram size, not a point in diagram
  // units. --curve sets the size the curve's vertices are scaled to.
  const TRun r = Run({"curve", file_, "94", "200", "--diagram", "377x417", "--curve", "350x280"});
  ASSERT_EQ(r.status, 0) << r.err.constData();
  // Only the abscissa, the alloy's composition, goes into the scan; the pixel's height plays no
  // part in the expected curve.
  const TCoolingCurveScan scan = ScanCoolingCurve(*d, PixelToDiagram(picture_, {94, 200}).X, 350, 280);
  const QJsonArray segments = r.Json()["segments"].toArray(), vertices = r.Json()["vertices"].toArray();
  // The sizes are asserted first because the loops index the scan's vectors by the JSON's lengths.
  ASSERT_EQ(segments.size(), static_cast<int>(scan.Kinds.size()));
  ASSERT_EQ(vertices.size(), static_cast<int>(scan.V.size()));
  for (int i = 0; i < segments.size(); ++i) {
    EXPECT_EQ(segments[i].toObject()["kind"].toInt(), scan.Kinds[i]);
    EXPECT_EQ(segments[i].toObject()["text"].toString(), FromWin1251(scan.Texts[i]));
  }
  for (int i = 0; i < vertices.size(); ++i) {
    EXPECT_EQ(vertices[i].toArray()[0].toInt(), scan.V[i].X);
    EXPECT_EQ(vertices[i].toArray()[1].toInt(), scan.V[i].Y);
  }
  // A literal text besides the comparison with the model, so that an error shared by the tool and
  // the model in this segment still shows.
  EXPECT_EQ(segments[1].toObject()["text"].toString(), "L+A  ->  A+B");
}

// The curve's time axis follows the settings file, as the program's does: no option of its own.
TEST_F(Egtool, CurveTimesThePlateausByTheLeverRuleOfTheSettings) {
  const QString ini = dir_.file(QStringLiteral("lever.INI"));
  {
    // The inner block closes the file at its end, which flushes it before the tool reads it.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Elements_and_Cooling_Curves]\nCCPlateausByLeverRule=1\n");
  }
  const TRun plain = Run({"curve", file_, "94", "200"});
  const TRun lever = Run({"curve", file_, "94", "200", "--settings", ini});
  ASSERT_EQ(lever.status, 0) << lever.err.constData();
  // The model in this process must read the same settings as the tool. The name is set before
  // Loaded makes the diagram, and the assertion after it confirms that the option took effect.
  testing_only::SetIniFileName(ini);
  auto d = Loaded();
  ASSERT_TRUE(d->GetPlateausByLeverRule());
  // 201x417 is the tool's curve size when --curve is not given, as in the runs above.
  const TCoolingCurveScan scan = ScanCoolingCurve(*d, PixelToDiagram(picture_, {94, 200}).X, 201, 417);
  const QJsonArray vertices = lever.Json()["vertices"].toArray();
  ASSERT_EQ(vertices.size(), static_cast<int>(scan.V.size()));
  for (int i = 0; i < vertices.size(); ++i) {
    EXPECT_EQ(vertices[i].toArray()[0].toInt(), scan.V[i].X) << i;
    EXPECT_EQ(vertices[i].toArray()[1].toInt(), scan.V[i].Y) << i;
  }
  // The option must change something for this alloy; otherwise the equality above would also hold
  // for a tool that ignored --settings.
  EXPECT_NE(vertices, plain.Json()["vertices"].toArray());
}

TEST_F(Egtool, PicturesAreThoseOfTheModel) {
  auto d = Loaded();
  const QString diagramPng = dir_.file("d.png"), curvePng = dir_.file("c.png");
  TRun r = Run({"render", file_, diagramPng});
  ASSERT_EQ(r.status, 0) << r.err.constData();
  // QImage equality also compares the pixel format, and a decoded PNG may come back in another
  // one, so both sides are brought to RGB32.
  EXPECT_EQ(QImage(diagramPng).convertToFormat(QImage::Format_RGB32), picture_.Image());

  r = Run({"render-curve", file_, "94", "200", curvePng});
  ASSERT_EQ(r.status, 0) << r.err.constData();
  TPicture curve(201, 417);
  d->DrawCoolingCurve(&curve, {94, 200});
  EXPECT_EQ(QImage(curvePng).convertToFormat(QImage::Format_RGB32), curve.Image());

  r = Run({"render", file_, diagramPng, "--size", "120x90"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(QImage(diagramPng).size(), QSize(120, 90));
}

TEST_F(Egtool, VectorPicturesByTheExtension) {
  // The upper-case extension is deliberate: the format is chosen without regard to case.
  const QString svg = dir_.file("d.svg"), pdf = dir_.file("c.PDF");
  TRun r = Run({"render", file_, svg, "--size", "300x200"});
  ASSERT_EQ(r.status, 0) << r.err.constData();
  QFile f(svg);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("<?xml")) << bytes.left(40).constData();
  EXPECT_TRUE(bytes.contains("<path") || bytes.contains("<polyline"));
  // The axes come with the vector picture.
  EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("T, °C")));

  r = Run({"render-curve", file_, "94", "200", pdf});
  ASSERT_EQ(r.status, 0) << r.err.constData();
  const std::optional<TPdfInfo> info = PdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Pages, 1);
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("время")));

  // The arguments are well formed but the folder does not exist, so this is a file error, 2, and
  // not wrong usage, 1.
  r = Run({"render", file_, dir_.file("missing/d.svg")});
  EXPECT_EQ(r.status, 2);
}

TEST_F(Egtool, WorksheetFromASeedAgain) {
  auto d = Loaded();
  const QString first = dir_.file("w1.pdf"), second = dir_.file("w2.pdf");
  const TRun a = Run({"worksheet", file_, first, "--alloys", "4", "--seed", "31337"});
  ASSERT_EQ(a.status, 0) << a.err.constData();
  // The options come in the other order and the output goes to another file, yet the printed JSON
  // must be identical. It may therefore depend on neither.
  const TRun b = Run({"worksheet", file_, second, "--seed", "31337", "--alloys", "4"});
  ASSERT_EQ(b.status, 0) << b.err.constData();
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(a.Json()["seed"].toInteger(), 31337);
  const QJsonArray alloys = a.Json()["alloys"].toArray();
  ASSERT_EQ(alloys.size(), 4);
  // Each alloy's stated answer is worked out again from its point, so the answers cannot drift
  // from the diagram even though the points are drawn at random.
  for (const QJsonValue& v : alloys) {
    const QJsonObject o = v.toObject();
    const TPoint p{o["point"].toArray()[0].toInt(), o["point"].toArray()[1].toInt()};
    AnsiString text;
    int level = -1;
    bool two = false;
    d->GetRegionInfo(p, text, level, two);
    EXPECT_EQ(o["region"].toString(), FromWin1251(text));
    AnsiString fractions;
    d->GetPhaseComposition(p, fractions);
    EXPECT_EQ(o["fractions"].toString(), FromWin1251(fractions));
  }
  // The texts are compared and not the bytes, because a PDF can carry data such as its creation
  // time that differs between equal worksheets.
  EXPECT_EQ(PdfText(first), PdfText(second));
  // Without a seed one is drawn and told.
  const TRun c = Run({"worksheet", file_, dir_.file("w3.pdf")});
  ASSERT_EQ(c.status, 0) << c.err.constData();
  EXPECT_TRUE(c.Json().contains("seed"));
  // All four are refused as usage: an output that is no PDF, a count of zero, a negative seed, and
  // an option that belongs to another command.
  EXPECT_EQ(Run({"worksheet", file_, dir_.file("w.png")}).status, 1);
  EXPECT_EQ(Run({"worksheet", file_, first, "--alloys", "0"}).status, 1);
  EXPECT_EQ(Run({"worksheet", file_, first, "--seed", "-1"}).status, 1);
  EXPECT_EQ(Run({"render", file_, first, "--seed", "1"}).status, 1);
}

TEST_F(Egtool, SettingsComeFromTheNamedFileOnly) {
  const QString ini = dir_.file("curves.INI");
  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // 16711935 is 0xFF00FF, magenta. Red and blue are equal, so the value reads the same in either
  // byte order.
  f.write("[Colors]\nConcaveCoolingCurveColor=16711935\n");
  f.close();
  const QString plain = dir_.file("plain.png"), magenta = dir_.file("magenta.png");
  ASSERT_EQ(Run({"render-curve", file_, "94", "200", plain}).status, 0);
  ASSERT_EQ(Run({"render-curve", file_, "94", "200", magenta, "--settings", ini}).status, 0);
  // Counts the pixels of exactly one colour. The mask drops the top byte, the alpha, which qRgb
  // sets to 255.
  auto count = [](const QString& png, QRgb c) {
    const QImage img = QImage(png).convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
    return n;
  };
  // The four counts go together: the default green gives way to magenta completely, and only in
  // the run that names the settings file.
  EXPECT_EQ(count(plain, qRgb(255, 0, 255)), 0);
  EXPECT_GT(count(plain, qRgb(0, 128, 0)), 0);
  EXPECT_GT(count(magenta, qRgb(255, 0, 255)), 0);
  EXPECT_EQ(count(magenta, qRgb(0, 128, 0)), 0);
  // A value that is no integer: the settings file cannot be read.
  const QString bad = dir_.file("bad.INI");
  // The same file is reopened for the later cases; opening it for writing only truncates it, so
  // each case sees just its own key.
  QFile b(bad);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  b.write("[Picture_parameters]\nPointVisibleSize=big\n");
  b.close();
  const TRun r = Run({"render", file_, dir_.file("bad.png"), "--settings", bad});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.contains("bad.INI")) << r.err.constData();
  // The settings are refused before any picture is written, so a failed run leaves no output file
  // behind.
  EXPECT_FALSE(QFileInfo::exists(dir_.file("bad.png")));
  // Any key, checked before the diagram loads, also for a command that draws nothing.
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  b.write("[Colors]\nActiveColor=abc\n");
  b.close();
  const TRun info = Run({"info", file_, "--settings", bad});
  EXPECT_EQ(info.status, 2);
  EXPECT_TRUE(info.err.contains("ActiveColor") && info.err.contains("abc")) << info.err.constData();
  EXPECT_TRUE(info.out.isEmpty());
  // A font size whose pixel height overflowed an int is used as the largest size.
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  b.write("[Picture_parameters]\nCanvasFontSize=1610612736\n");
  b.close();
  // Unlike the two values before it, this one is a valid integer, so it is not refused and the run
  // succeeds.
  EXPECT_EQ(Run({"render-curve", file_, "94", "200", dir_.file("font.png"), "--settings", bad}).status, 0);
  // Without --settings nothing is read or made beside the tool.
  const QFileInfo tool(QStringLiteral(EG_TOOL_PATH));
  EXPECT_FALSE(QFileInfo::exists(tool.absolutePath() + "/egtool.INI"));
}

TEST_F(Egtool, ResultsListsTheFolderAndWritesItsCsv) {
  const QString folder = dir_.file(QStringLiteral("results"));
  TExamRecord r;
  r.Student = QStringLiteral("Иванов Пётр");
  r.Group = QStringLiteral("МТ-21");
  r.Finished = QDateTime(QDate(2026, 12, 24), QTime(10, 5, 33), Qt::UTC);
  r.DiagramName = QStringLiteral("Свинец - олово");
  r.Counts = TExamCounts{2, 2, 2, 2, 1};
  // 3.75 is exact in binary, so the mark goes through the file without rounding and prints as
  // "3,75", with the Russian decimal comma.
  r.Mark = 3.75f;
  r.Verdict = QStringLiteral("Желательно повторить материал.");
  ASSERT_TRUE(WriteExamRecord(folder, r).Ok());
  QFile damaged(folder + QStringLiteral("/damaged.json"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // The JSON breaks off inside a string, as in a file that was only partly written.
  damaged.write("{\"format\": \"eutectographics-exam-rec");
  damaged.close();

  const QString csv = dir_.file(QStringLiteral("class.csv"));
  const TRun run = Run({"results", folder, "--csv", csv});
  // One unreadable record does not fail the command: it gets a line of its own in the listing and
  // the status stays 0.
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  // Sorted by file name: the record's date comes before "damaged".
  const QStringList good = lines[0].split(QLatin1Char('\t'));
  ASSERT_EQ(good.size(), 7);
  EXPECT_EQ(good[1], QStringLiteral("Иванов Пётр"));
  EXPECT_EQ(good[2], QStringLiteral("МТ-21"));
  EXPECT_EQ(good[5], QStringLiteral("3,75"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("damaged.json\t"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("не читается: файл повреждён")));

  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  // The CSV starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
  // encoding. Fields are quoted and parted by semicolons, which keeps a decimal comma from
  // splitting one.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\"Студент\";"));
  EXPECT_TRUE(bytes.contains("\"Иванов Пётр\";\"МТ-21\""));

  EXPECT_EQ(Run({"results", dir_.file(QStringLiteral("absent"))}).status, 2);
  EXPECT_EQ(Run({"results", folder, "--size", "10x10"}).status, 1);
  EXPECT_EQ(Run({"info", file_, "--csv", csv}).status, 1);
}

TEST_F(Egtool, FilesThatDoNotLoad) {
  QFile src(file_);
  ASSERT_TRUE(src.open(QIODevice::ReadOnly));
  const QByteArray bytes = src.readAll();
  struct Case {
    const char* name;
    QByteArray content;
  };
  // The header takes 166 bytes and each record 688. The second case keeps 166 + 2 * 688 + 100 =
  // 1642 bytes, two whole records and 100 bytes of the third. A change to the record layout must
  // be followed here.
  const Case cases[] = {
      {"not a diagram", QByteArray("hello, world")},
      {"cut in a record", bytes.left(166 + 688 * 2 + 100)},
      {"line of one vertex",
       [&] {
         QByteArray b = bytes;
         // The first line has three vertices, so writing 1 into the low byte makes the whole
         // little-endian count 1, too few for a line. The file's length stays right, so only a
         // check of the contents can refuse it.
         b[166 + 352] = 1;  // the vertex count of the first record, a line
         return b;
       }()},
  };
  for (const Case& c : cases) {
    const QString path = dir_.file(QString::fromLatin1(c.name) + ".kri");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.content);
    f.close();
    const TRun r = Run({"probe", path, "100", "100"});
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("Файл диаграммы повреждён"))) << c.name;
    EXPECT_TRUE(r.out.isEmpty()) << c.name;
  }
  EXPECT_EQ(Run({"info", dir_.file("absent.kri")}).status, 2);
}

// Refused files say what they are, in Russian, and never block (a FIFO would wait for a writer).
TEST_F(Egtool, RefusedFilesNameTheirTrouble) {
  const QString folder = dir_.file("folder.kri");
  ASSERT_TRUE(QDir().mkdir(folder));
  TRun r = Run({"info", folder});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("это папка"))) << r.err.constData();
  r = Run({"info", dir_.file("absent.kri")});
  EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("не найден"))) << r.err.constData();
#ifdef __unix__
  const QString fifo = dir_.file("fifo.kri");
  // Nothing ever opens the other end, so a tool that opened the FIFO for reading in the ordinary
  // way would hang until Run's time limit.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  r = Run({"info", fifo});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("не обычный файл"))) << r.err.constData();
#endif
}

// The sanitizers' shadow memory does not live within a data limit.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define EG_EGTOOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
// Clang tells its sanitizers through __has_feature. The test of it is nested because a
// preprocessor without __has_feature could not parse the call, even behind a defined() in the same
// condition.
#define EG_EGTOOL_SANITIZED 1
#endif
#endif
#if defined(__unix__) && !defined(EG_EGTOOL_SANITIZED)
// Memory that runs out is its own status, not "cannot be evaluated" (3): a data limit of 32 MB
// lets the tool start and read a small file, not make the 100 000 elements of a full one.
TEST_F(Egtool, MemoryThatRunsOutIsStatusFive) {
  const auto limitData = [] {
    rlimit l{};
    // Both the soft and the hard limit are set, to 32 * 1048576 = 33554432 bytes. The type is
    // widened before the shift.
    l.rlim_cur = l.rlim_max = rlim_t{32} << 20;
    setrlimit(RLIMIT_DATA, &l);
  };
  // A control run under the same limit: without it, a tool too large even to start could be
  // mistaken for one that ran out while loading.
  ASSERT_EQ(Run({"info", file_}, limitData).status, 0) << "the limit leaves no room to start";

  const QString path = dir_.file("full.kri");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QByteArray bytes = EncodeDiagramFileHeader(NewDiagramFileHeader());
  // The rest of the record stays zero, so the first vertex is (0, 0) and the mark line crosses the
  // full width. It must be a valid record, or the file would be refused as damaged with status 2.
  TElemInternalData rec{};
  rec.Kind = ekMarkLine;
  rec.Name.Assign("m");
  rec.Line.VertexCount = 2;
  rec.Line.Vertices[1] = {100000, 0};
  const QByteArray one = EncodeElemRecord(rec);
  bytes.reserve(bytes.size() + one.size() * TDiagram::MaxElementRecords);
  // At 688 bytes a record, 100 000 records make about 68.8 MB, more than twice the data limit, and
  // exactly as many as a file may hold.
  for (std::int64_t i = 0; i < TDiagram::MaxElementRecords; ++i) bytes += one;
  ASSERT_EQ(f.write(bytes), bytes.size());
  f.close();

  const TRun r = Run({"info", path}, limitData);
  EXPECT_EQ(r.status, 5) << r.err.constData();
  EXPECT_FALSE(r.err.isEmpty());
  // Nothing may reach the standard output on failure, so a caller never takes half a listing for a
  // whole one.
  EXPECT_TRUE(r.out.isEmpty());
}
#endif

TEST_F(Egtool, ALineThatCannotBeEvaluatedIsReported) {
  TDiagram d("Broken");
  // Two bends share an abscissa off a vertical segment: the interpolation divides by zero.
  TDiagrLine* l = d.AddLine("l", {0, 50000}, {100000, 50000}, cckConvex, "A", true, false, "");
  // Both bends are at abscissa 50000, so the segment between them has a width of 0. The file still
  // saves and loads; the trouble appears only when the line is evaluated, hence status 3 and not
  // 2.
  l->AddBend({50000, 40000});
  l->AddBend({50000, 45000});
  const QString path = dir_.file("broken.kri");
  ASSERT_TRUE(d.SaveToFile(path));
  const TRun r = Run({"probe", path, "25000", "60000"});
  EXPECT_EQ(r.status, 3);
  EXPECT_TRUE(r.err.contains("cannot be evaluated")) << r.err.constData();
  EXPECT_TRUE(r.out.isEmpty());
}

// The checker's findings as a list of objects, as the model finds them on the picture egtool
// draws; status 4 with findings, 0 and an empty list without.
TEST_F(Egtool, CheckListsTheFindingsOfTheModel) {
  TDiagram sound("Sound");
  BuildStraightEutectic(sound);
  const QString soundPath = dir_.file(QStringLiteral("sound.kri"));
  ASSERT_TRUE(sound.SaveToFile(soundPath));
  const TRun clean = Run({"check", soundPath});
  EXPECT_EQ(clean.status, 0) << clean.err.constData();
  EXPECT_EQ(QJsonDocument::fromJson(clean.out).array(), QJsonArray());

  TDiagram faulty("Faulty");
  BuildStraightEutectic(faulty);
  // Liquid is declared under a line at 80000, where the straight eutectic already has solid A+B;
  // this gives the liquid-below-solid finding. The Cyrillic name also tests the encoding of names
  // in the output.
  faulty.AddLine(ToWin1251(QStringLiteral("Ошибка")), {20000, 80000}, {80000, 80000}, cckConcave, "L", false, false,
                 "");
  TDiagrLine* bent = faulty.AddLine("bent", {0, 90000}, {100000, 95000}, cckConcave, "A+B", true, false, "");
  // The bend shares abscissa 100000 with the line's end at (100000, 95000), which makes the last
  // segment vertical.
  bent->AddBend({100000, 92000});
  const QString path = dir_.file(QStringLiteral("faulty.kri"));
  ASSERT_TRUE(faulty.SaveToFile(path));
  const TRun r = Run({"check", path});
  EXPECT_EQ(r.status, 4) << r.err.constData();
  // The expected findings come from the saved file, not from the diagram in memory, so both sides
  // judge the same data. It is drawn before the check, as the tool does.
  TDiagram loaded("");
  ASSERT_TRUE(loaded.LoadFromFile(path));
  loaded.Draw(&picture_);
  const std::vector<TDiagramFinding> expected = CheckDiagram(loaded);
  const QJsonArray list = QJsonDocument::fromJson(r.out).array();
  ASSERT_EQ(list.size(), static_cast<int>(expected.size())) << r.out.constData();
  QStringList kinds;
  for (int i = 0; i < list.size(); ++i) {
    const QJsonObject o = list[i].toObject();
    kinds << o["kind"].toString();
    EXPECT_EQ(o["kind"].toString(), QString::fromStdString(expected[i].Kind));
    EXPECT_EQ(o["element"].toString(), FromWin1251(expected[i].ElementName));
    EXPECT_EQ(o["index"].toInt(), expected[i].ElementIndex);
    EXPECT_EQ(o["text"].toString(), expected[i].Text);
    EXPECT_EQ(o.contains("range"), expected[i].Range.has_value());
  }
  // The two faults planted above must be named, so that a checker that found neither could not
  // pass merely by agreeing with itself.
  EXPECT_TRUE(kinds.contains("liquid-below-solid")) << r.out.constData();
  EXPECT_TRUE(kinds.contains("vertical-segment")) << r.out.constData();
  EXPECT_TRUE(r.out.contains(QStringLiteral("«Ошибка»").toUtf8())) << r.out.constData();
}

TEST_F(Egtool, WrongUsage) {
  // Each of these must fail with 1 and print the usage. Ordinate 100001 is one past the diagram's
  // edge at 100000, and "0x10" has a width of zero. A settings file that is missing counts as
  // usage, while one that exists with a bad value gives 2.
  const QStringList cases[] = {
      {},
      {"explode", file_},
      {"info"},
      {"probe", file_, "12", "x"},
      {"probe", file_, "-2000000000", "-1"},
      {"probe", file_, "50000", "100001"},
      {"curve", file_, "1", "2", "--curve", "0x10"},
      {"render", file_, "out.png", "--diagram", "10x10"},
      {"info", file_, "--bogus"},
      {"check"},
      {"check", file_, "--size", "10x10"},
      {"info", file_, "--settings", dir_.file("missing.INI")},
  };
  for (const QStringList& args : cases) {
    const TRun r = Run(args);
    EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("Использование:"))) << args.join(' ').toStdString();
  }
  // Help that was asked for goes to the standard output with status 0; the usage after an error
  // goes to the standard error.
  const TRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains("egtool probe FILE.kri X Y"));
}

// On an English system the tool speaks English: its usage and errors, and the texts of the
// layers below it (the results' marks with a point); the JSON's keys and data stay as they are.
TEST_F(Egtool, SpeaksTheSystemsLanguage) {
  const QString folder = dir_.file(QStringLiteral("results"));
  TExamRecord record;
  // The name must be in Latin letters: the tool prints a record's data unchanged, and the loop
  // below allows no Cyrillic in its output.
  record.Student = QStringLiteral("Ann Lee");
  record.Finished = QDateTime(QDate(2026, 12, 24), QTime(10, 5, 33), Qt::UTC);
  record.Mark = 3.75f;
  record.Verdict = TExamSession::RecordedVerdict(3.75f);
  ASSERT_TRUE(WriteExamRecord(folder, record).Ok());
  QFile damaged(folder + QStringLiteral("/damaged.json"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("{");
  damaged.close();
  const struct {
    const char* Name;
    QStringList Args;
    int Status;
    const char* Err;  // in the standard error ("" for none)
    const char* Out;  // in the standard output
  } cases[] = {
      {"usage", {}, 1, "Usage:\n  egtool info FILE.kri", ""},
      {"help", {"--help"}, 0, "", "Exit status: 0 done"},
      {"bad size",
       {"curve", file_, "1", "2", "--curve", "0x10"},
       1,
       "egtool: --curve expects WIDTHxHEIGHT, each 1..10000, not \"0x10\"",
       ""},
      {"not an integer", {"probe", file_, "12", "x"}, 1, "egtool: Y must be an integer, not \"x\"", ""},
      {"unknown command", {"explode", file_}, 1, "egtool: unknown command \"explode\"", ""},
      {"worksheet not a pdf", {"worksheet", file_, "w.png"}, 1, "egtool: a worksheet is written as a .pdf", ""},
      {"no folder", {"results", dir_.file(QStringLiteral("absent"))}, 2, "egtool: cannot read the folder", ""},
      {"results",
       {"results", folder},
       0,
       "",
       "\t3.75\tAfter revising the material covered, you can move on to more complex diagrams.\n"},
      {"unreadable record", {"results", folder}, 0, "", "\tunreadable\tunreadable: the file is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Only the tool's LANGUAGE changes; the language of the test process stays as it was.
    const TRun r = Run(c.Args, {}, QStringLiteral("en"));
    EXPECT_EQ(r.status, c.Status) << r.err.constData();
    EXPECT_TRUE(r.err.contains(c.Err)) << r.err.constData();
    EXPECT_TRUE(r.out.contains(c.Out)) << r.out.constData();
    // Looks at both streams whole, so a single message left in Russian fails the case even when
    // the expected fragment is there.
    EXPECT_FALSE(HasCyrillic(QString::fromUtf8(r.err + r.out))) << r.err.constData() << r.out.constData();
  }
}

}  // namespace
}  // namespace eg::test
