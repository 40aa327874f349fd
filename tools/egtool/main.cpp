// egtool: the diagram model on the command line. Reads a diagram file and prints what the
// program would show (its contents, the region and composition at a point, the cooling curve
// of an alloy) as JSON, writes the pictures the program draws as PNG, SVG or PDF files, or a
// worksheet with its answer key. Runs without a display and, unless told otherwise, with the
// default settings and no settings file.

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>

#include "boxes/BoxesEx.h"
#include "canvas/Globals.h"
#include "canvas/Picture.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "model/DiagramAnalysis.h"
#include "model/DiagramCheck.h"
#include "records/ResultsList.h"
#include "session/Render.h"
#include "session/Worksheet.h"
#include "settings/IniEx.h"
#include "settings/IniKeys.h"
#include "settings/Language.h"

namespace eg {
namespace {

// Exit statuses. The command functions return them through Run to main, and main adds its own for
// each exception it catches. UsageText lists the same numbers in words, so a change here needs the
// same change there.
constexpr int kOk = 0;
constexpr int kUsage = 1;
constexpr int kFileError = 2;
constexpr int kAnalysisError = 3;
// check: the diagram has findings.
constexpr int kFindings = 4;
// Memory ran out: not a diagram that cannot be evaluated (3).
constexpr int kOutOfMemory = 5;

// The synopsis and the option names are the same in every language.
QString UsageText() {
  // The Russian text is itself the key Qt looks translations up by, and it is what appears when
  // none is found. Editing even one character here detaches the existing translations of this
  // text.
  return QCoreApplication::translate(
      "eg::Egtool",
      "Использование:\n"
      "  egtool info FILE.kri\n"
      "  egtool check FILE.kri\n"
      "  egtool probe FILE.kri X Y [--diagram WxH]\n"
      "  egtool curve FILE.kri QX QY [--diagram WxH] [--curve WxH]\n"
      "  egtool render FILE.kri OUT.png|OUT.svg|OUT.pdf [--size WxH]\n"
      "  egtool render-curve FILE.kri QX QY OUT.png|OUT.svg|OUT.pdf [--diagram WxH] [--curve WxH]\n"
      "  egtool worksheet FILE.kri OUT.pdf [--alloys N] [--seed S] [--size WxH]\n"
      "  egtool results FOLDER [--csv OUT.csv]\n"
      "Параметры (любой команды):\n"
      "  --settings FILE  рисовать с настройками файла FILE (по умолчанию: встроенные значения)\n"
      "X и Y: единицы диаграммы (0..100000); QX и QY: пиксели рисунка диаграммы.\n"
      "Файл .svg или .pdf рисуется векторами, с осями; файл с любым другим именем записывается\n"
      "как рисунок PNG.\n"
      "worksheet: N сплавов (1..20, по умолчанию по одному в каждой области); одно и то же число S\n"
      "(0..4294967295) даёт тот же лист; печатает число и сплавы с ответами в JSON.\n"
      "results перечисляет записи экзаменов из FOLDER (и нечитаемые файлы), по одной в строке,\n"
      "через табуляцию; --csv также записывает их в CSV для электронной таблицы (UTF-8 с BOM,\n"
      "\";\" между полями).\n"
      "Размеры рисунков по умолчанию: 377x417 (диаграмма) и 201x417 (кривая).\n"
      "Код завершения: 0 готово, 1 неверный вызов, 2 файл (диаграмму, рисунок, настройки) не удалось\n"
      "прочитать или записать, 3 диаграмму нельзя вычислить в этой точке (линию не удаётся\n"
      "интерполировать), 4 check нашёл ошибки в диаграмме, 5 не хватило памяти.\n");
}

// Writes raw UTF-8 by length, so the output does not depend on the locale and a percent sign in a
// name is not taken for a format. lineEnd is false for text that already ends in a line break,
// such as the synopsis.
void Print(std::FILE* to, const QString& text, bool lineEnd) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
  if (lineEnd) std::fputc('\n', to);
}

// Diagnostics go to standard error and results to standard output, so the JSON or the
// tab-separated lines can be piped while messages still reach the user.
void PrintErr(const QString& text, bool lineEnd = true) { Print(stderr, text, lineEnd); }
void PrintOut(const QString& text, bool lineEnd = true) { Print(stdout, text, lineEnd); }

// The message goes through arg only once, so a path that holds a sequence like %1 is shown as it
// is.
QString CannotWrite(const QString& path) {
  return QStringLiteral("egtool: ") + QCoreApplication::translate("eg::Egtool", "не удаётся записать %1").arg(path);
}

// Every message the model shows goes to standard error; questions are answered "no".
class TStderrPresenter final : public TBoxPresenter {
 public:
  // Never waits for a person: a yes/no/cancel request gets cancel, and every other kind, plain
  // messages included, gets no.
  int Present(const TBoxRequest& request) override {
    PrintErr(request.Text);
    return request.Kind == TBoxKind::YesNoCancel ? mrCancel : mrNo;
  }
};

// Thrown for a wrong call and caught in main, which prints the text followed by the synopsis and
// ends with kUsage. An empty text means that the synopsis alone is enough.
struct TUsageError {
  QString text;
};

// Width and height in pixels. Values that come from ParseSize are within 1..10000 on both sides.
struct TSize {
  int W = 0, H = 0;
};

// The parsed command line. An empty optional means that the option was not given: ParseArgs uses
// this to refuse options a command does not take, and the commands use it to choose their
// defaults.
struct TArgs {
  QString command;
  QStringList positional;
  std::optional<QString> settings;
  std::optional<TSize> size, diagram, curve;
  std::optional<QString> csv;
  std::optional<int> alloys;
  std::optional<std::uint32_t> seed;
};

// Lower-casing first lets "640X480" pass as "640x480", which splits into "640" and "480" and gives
// {640, 480}. "640" has one part and "1x2x3" has three, so both are refused. The part count has to
// be tested first, because the tests after it index parts[0] and parts[1].
TSize ParseSize(const QString& option, const QString& text) {
  const QStringList parts = text.toLower().split(QLatin1Char('x'));
  std::int32_t w = 0, h = 0;
  // Pictures up to 10000 pixels a side: enough for any print, small enough to allocate.
  if (parts.size() != 2 || !TryStrToInt(parts[0], w) || !TryStrToInt(parts[1], h) || w < 1 || h < 1 || w > 10000 ||
      h > 10000)
    throw TUsageError{
        // The two-argument form of arg fills both places in one pass, so a %2 inside the option or
        // the typed text is not substituted again.
        QCoreApplication::translate("eg::Egtool", "%1: ожидается ШИРИНАxВЫСОТА, каждое от 1 до 10000, а не \"%2\"")
            .arg(option, text)};
  return {w, h};
}

// The parameter what is the name shown in the error message: an option such as --alloys, or X or Y
// for a coordinate. No range is checked here; callers do that where they need it.
int ParseInt(const QString& what, const QString& text) {
  std::int32_t v = 0;
  if (!TryStrToInt(text, v))
    throw TUsageError{
        QCoreApplication::translate("eg::Egtool", "%1 должно быть целым числом, а не \"%2\"").arg(what, text)};
  return v;
}

// Works in two passes: first it sorts the arguments into options and positional values, then it
// checks both against the shape of the command. Run relies on the second pass and indexes
// positional without checking its size. When an option is repeated, the last value wins.
TArgs ParseArgs(const QStringList& args) {
  TArgs a;
  if (args.size() < 2) throw TUsageError{};
  a.command = args[1];
  for (int i = 2; i < args.size(); ++i) {
    const QString& s = args[i];
    // Takes the argument after the option and moves the loop index past it, so the value is not
    // read again as a positional argument. s stays bound to the option itself, so messages still
    // name the option after i has moved. The value is taken whatever it looks like, even if it
    // starts with "--".
    auto value = [&]() -> QString {
      if (i + 1 >= args.size())
        throw TUsageError{QCoreApplication::translate("eg::Egtool", "%1: нужно значение").arg(s)};
      return args[++i];
    };
    if (s == QLatin1String("--settings"))
      a.settings = value();
    else if (s == QLatin1String("--size"))
      a.size = ParseSize(s, value());
    else if (s == QLatin1String("--diagram"))
      a.diagram = ParseSize(s, value());
    else if (s == QLatin1String("--curve"))
      a.curve = ParseSize(s, value());
    else if (s == QLatin1String("--csv"))
      a.csv = value();
    else if (s == QLatin1String("--alloys")) {
      const int n = ParseInt(s, value());
      if (n < 1 || n > MaxWorksheetAlloys)
        throw TUsageError{QCoreApplication::translate("eg::Egtool", "--alloys: ожидается число от 1 до 20")};
      a.alloys = n;
    } else if (s == QLatin1String("--seed")) {
      bool ok = false;
      const QString v = value();
      // Parsed as 64 bits so that a number too large for the seed is still seen as too large:
      // 4294967296 is refused here, while a direct cast to 32 bits would turn it into 0.
      const qulonglong n = v.toULongLong(&ok);
      if (!ok || n > 0xFFFFFFFFull)
        throw TUsageError{
            QCoreApplication::translate("eg::Egtool", "--seed: ожидается число от 0 до 4294967295, а не \"%1\"")
                .arg(v)};
      a.seed = static_cast<std::uint32_t>(n);
    } else if (s.startsWith(QLatin1String("--")))
      throw TUsageError{QCoreApplication::translate("eg::Egtool", "неизвестный параметр %1").arg(s)};
    else
      a.positional << s;
  }
  // What one command accepts: the exact number of positional arguments after the command name, and
  // which options it allows. sheet covers --alloys and --seed together. --settings has no flag
  // because no command refuses it.
  struct TShape {
    const char* name;
    int count;
    bool size, diagram, curve, csv = false, sheet = false;
  };
  // The columns follow the field order of TShape, and trailing flags left out are false. For
  // example, render-curve has count 4 for the file, QX, QY and the output, and takes --diagram and
  // --curve. A new command needs a row here as well as a branch in Run.
  static const TShape shapes[] = {
      {"info", 1, false, false, false},          {"check", 1, false, false, false},
      {"probe", 3, false, true, false},          {"curve", 3, false, true, true},
      {"render", 2, true, false, false},         {"render-curve", 4, false, true, true},
      {"results", 1, false, false, false, true}, {"worksheet", 2, true, false, false, false, true}};
  for (const TShape& sh : shapes) {
    if (a.command != QLatin1String(sh.name)) continue;
    if (a.positional.size() != sh.count)
      throw TUsageError{
          QCoreApplication::translate("eg::Egtool", "неверное число аргументов команды %1").arg(a.command)};
    // An option the command would ignore is an error, so "info F --size 100x100" stops here
    // instead of silently doing nothing with the size.
    if ((a.size && !sh.size) || (a.diagram && !sh.diagram) || (a.curve && !sh.curve) || (a.csv && !sh.csv) ||
        ((a.alloys || a.seed) && !sh.sheet))
      throw TUsageError{
          QCoreApplication::translate("eg::Egtool", "параметр, которого команда %1 не принимает").arg(a.command)};
    return a;
  }
  throw TUsageError{QCoreApplication::translate("eg::Egtool", "неизвестная команда \"%1\"").arg(a.command)};
}

// The model holds Windows-1251 bytes, so each of its byte strings has to pass through here before
// it goes into JSON; taken as UTF-8, its Cyrillic letters would be garbled.
QString Text(const AnsiString& s) { return FromWin1251(s); }

QJsonArray PointJson(TPoint p) { return QJsonArray{p.X, p.Y}; }

// The compact form holds no line breaks, so a result is exactly one line of output.
void PrintJson(const QJsonObject& o) {
  const QByteArray bytes = QJsonDocument(o).toJson(QJsonDocument::Compact);
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
}

// The name is written for every element, and the rest depends on the dynamic type. An element that
// is neither a point nor a TDiagrMarkLine keeps only its name, with no "kind".
QJsonObject ElementJson(const TDiagrElem& e) {
  QJsonObject o;
  o["name"] = Text(e.GetName());
  // A generic lambda, because points and lines are read through the same getters but reach it as
  // different static types.
  auto attributes = [&o](const auto& x) {
    o["matterUnder"] = Text(x.GetMatterUnder());
    o["coolingCurve"] = static_cast<int>(x.GetCoolingCurve());
    o["solidus"] = x.GetSolidus();
    o["twoPhases"] = x.GetTwoPhases();
    o["alloyFile"] = Text(x.GetAlloyFile());
  };
  if (const auto* p = dynamic_cast<const TDiagrPoint*>(&e)) {
    o["kind"] = "point";
    o["position"] = PointJson(p->GetPosition());
    attributes(*p);
  } else if (const auto* l = dynamic_cast<const TDiagrMarkLine*>(&e)) {
    // Ordinary lines and mark lines both arrive through this cast, and IsMarkLine tells them
    // apart. A mark line gets its vertices but none of the shared attributes.
    o["kind"] = l->IsMarkLine() ? "markline" : "line";
    QJsonArray v;
    // Vertices are numbered from 1 up to and including the count, unlike the elements in Info,
    // which are numbered from 0.
    for (int i = 1; i <= l->GetVertexCount(); ++i) v.append(PointJson(l->GetVertex(i)));
    o["vertices"] = v;
    if (!l->IsMarkLine()) attributes(*l);
  }
  return o;
}

// Reads only stored values, which is why Run can call it before the diagram is drawn.
int Info(const TDiagram& d) {
  QJsonObject o;
  o["name"] = Text(d.GetName());
  o["minT"] = d.GetMinT();
  o["maxT"] = d.GetMaxT();
  o["minX"] = d.GetMinX();
  o["maxX"] = d.GetMaxX();
  o["substanceA"] = Text(d.GetSubstanceA());
  o["substanceB"] = Text(d.GetSubstanceB());
  QJsonArray elements;
  for (int i = 0; i < d.GetElementCount(); ++i) elements.append(ElementJson(*d.GetElement(i)));
  o["elements"] = elements;
  PrintJson(o);
  return kOk;
}

// The checker's findings as a list; status 4 when there are any.
int Check(const TDiagram& d) {
  QJsonArray list;
  for (const TDiagramFinding& f : CheckDiagram(d)) {
    QJsonObject o;
    o["kind"] = QString::fromStdString(f.Kind);
    o["index"] = f.ElementIndex;
    o["element"] = Text(f.ElementName);
    o["text"] = f.Text;
    // The key is absent, not null, when a finding has no range.
    if (f.Range) o["range"] = QJsonArray{f.Range->first, f.Range->second};
    list.append(o);
  }
  // The result is an array at the top level, which PrintJson does not take, so it is written here.
  // With no findings the output is "[]" and the status is kOk.
  const QByteArray bytes = QJsonDocument(list).toJson(QJsonDocument::Compact);
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
  return list.isEmpty() ? kOk : kFindings;
}

// p is in diagram units, unlike the pixel that Curve takes. Run draws the diagram before this
// call, and the region and composition lookups need that.
int Probe(const TDiagram& d, TPoint p) {
  AnsiString text;
  int level = -1;
  bool two = false;
  const TCoolingCurveKind kind = d.GetRegionInfo(p, text, level, two);
  TPhaseComposition composition;
  d.GetPhaseComposition(p, composition);
  QJsonObject o;
  o["kind"] = static_cast<int>(kind);
  o["text"] = Text(text);
  o["level"] = level;
  o["twoPhase"] = two;
  o["composition"] = Text(composition.Text);
  // Only where the lever rule found both ends.
  if (composition.TieLine)
    o["tieLine"] = QJsonArray{PointJson(composition.TieLine->Left), PointJson(composition.TieLine->Right)};
  PrintJson(o);
  return kOk;
}

// q is a pixel of diagramPicture, and only its horizontal position counts: it is converted to the
// diagram's X, which selects the alloy. QY is still required on the command line but does not
// affect this result. Kinds and Texts are parallel, one entry per segment, so one index serves
// both.
int Curve(const TDiagram& d, const TPicture& diagramPicture, TPoint q, TSize curve) {
  const TCoolingCurveScan scan = ScanCoolingCurve(d, PixelToDiagram(diagramPicture, q).X, curve.W, curve.H);
  QJsonArray segments, vertices;
  for (std::size_t i = 0; i < scan.Kinds.size(); ++i)
    segments.append(QJsonObject{{"kind", static_cast<int>(scan.Kinds[i])}, {"text", Text(scan.Texts[i])}});
  for (const TPoint& v : scan.V) vertices.append(PointJson(v));
  PrintJson(QJsonObject{{"segments", segments}, {"vertices", vertices}});
  return kOk;
}

int Save(const TPicture& picture, const QString& path) {
  if (!picture.Image().save(path, "PNG")) {
    PrintErr(CannotWrite(path));
    return kFileError;
  }
  return kOk;
}

// The records of a results folder, one a line: the file, the student, the group, the end,
// the diagram, the mark and the verdict (or why the file cannot be read).
int Results(const TArgs& a) {
  std::vector<TResultsEntry> entries;
  if (!ReadResultsFolder(a.positional[0], entries)) {
    PrintErr(QStringLiteral("egtool: ") +
             QCoreApplication::translate("eg::Egtool", "не удаётся прочитать папку %1").arg(a.positional[0]));
    return kFileError;
  }
  for (const TResultsEntry& e : entries) {
    // Both branches add six fields after the file name, so every line has seven columns. An
    // unreadable file leaves the four record columns empty and gives the reason in the last one;
    // it does not change the exit status.
    QStringList fields{e.FileName};
    if (e.Record)
      fields << e.Record->Student << e.Record->Group << e.Record->Finished.toString(Qt::ISODate)
             << e.Record->DiagramName << EntryMarkText(e) << EntryOutcomeText(e);
    else
      fields << QString() << QString() << QString() << QString() << EntryMarkText(e) << EntryProblemText(e);
    // A tab or a line break typed into a name must not split the line.
    for (QString& f : fields)
      f.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    PrintOut(fields.join(QLatin1Char('\t')));
  }
  if (a.csv) {
    const QByteArray csv = ResultsCsv(entries);
    QSaveFile f(*a.csv);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier CSV intact. With the fallback off, a folder that allows no temporary file
    // makes open fail instead of overwriting the target directly.
    f.setDirectWriteFallback(false);
    // The steps run in order and stop at the first failure; comparing the written count with the
    // size also catches a short write. The listing has already been printed by then, so a failure
    // here affects only the file and the status.
    if (!(f.open(QIODevice::WriteOnly) && f.write(csv) == csv.size() && f.flush() && f.commit())) {
      f.cancelWriting();
      PrintErr(CannotWrite(*a.csv));
      return kFileError;
    }
  }
  return kOk;
}

// A .svg or .pdf as vectors with the axes; anything else as the PNG of the picture, as always.
int SaveFigure(const TPicture& picture, const QString& path, TDiagram& d, const TFigure& figure) {
  // The picture is used only on the PNG path; the vector formats are produced from d and figure.
  // Callers therefore have to fill both so that they describe the same drawing.
  const TPictureFormat format = PictureFormatOf(path);
  if (format != pfSvg && format != pfPdf) return Save(picture, path);
  if (!WriteFigure(path, d, figure)) {
    PrintErr(CannotWrite(path));
    return kFileError;
  }
  return kOk;
}

int Worksheet(TDiagram& d, const TArgs& a) {
  // The blank diagram: no element's vertex marks.
  d.DeselectElement(d.GetActiveElement());
  const TSize size = a.size ? *a.size : TSize{377, 417};
  // The seed is passed on as an optional. The one actually used comes back in sheet.Seed and is
  // printed below, so that a sheet made without --seed can be repeated.
  const TWorksheet sheet = MakeWorksheet(d, a.alloys ? *a.alloys : OneAlloyPerRegion, a.seed, QSize(size.W, size.H));
  if (!WriteWorksheet(a.positional[1], d, sheet)) {
    PrintErr(CannotWrite(a.positional[1]));
    return kFileError;
  }
  QJsonArray alloys;
  for (const TWorksheetAlloy& x : sheet.Alloys)
    alloys.append(QJsonObject{{"number", x.Number},
                              {"pixel", PointJson(x.Pixel)},
                              {"point", PointJson(x.Point)},
                              {"region", x.Region},
                              {"kind", static_cast<int>(x.Kind)},
                              {"fractions", x.Fractions},
                              {"phases", x.Phases}});
  // Widened to qint64 because a seed can go up to 4294967295, beyond the range of int. The JSON is
  // printed only after the PDF has been written, so a failed write leaves standard output empty.
  PrintJson(QJsonObject{{"seed", static_cast<qint64>(sheet.Seed)}, {"alloys", alloys}});
  return kOk;
}

// Goes from cheap checks to costly work: settings, then coordinates and output type, then loading,
// then drawing. ParseArgs must have accepted a, since positional is indexed here by the count each
// command requires.
int Run(const TArgs& a) {
  if (a.command == QLatin1String("results")) return Results(a);
  if (a.settings) {
    // A missing settings file counts as wrong usage and ends with kUsage, while a file whose value
    // is not an integer raises EConvertError and ends with kFileError in main.
    if (!QFileInfo(*a.settings).isFile())
      throw TUsageError{QCoreApplication::translate("eg::Egtool", "нет файла настроек %1").arg(*a.settings)};
    SetIniFileNameOverride(*a.settings);
    // As the program does: every value checked before the diagram reads any.
    CheckIniSettings();
  } else {
    SetIniFileNameOverride(QString());
  }
  // The values the command reads first, so that wrong usage is told before any loading.
  std::optional<TPoint> point;
  // For probe the two numbers are diagram units, for the curve commands they are pixels. Braces
  // evaluate from left to right, so when both are bad it is X that gets reported.
  if (a.command == QLatin1String("probe") || a.command == QLatin1String("curve") ||
      a.command == QLatin1String("render-curve"))
    point = TPoint{ParseInt(QStringLiteral("X"), a.positional[1]), ParseInt(QStringLiteral("Y"), a.positional[2])};
  // A probe lies on the diagram: far outside it the composition walk has nothing to find and
  // could take billions of steps.
  if (a.command == QLatin1String("probe") && (point->X < 0 || point->X > 100000 || point->Y < 0 || point->Y > 100000))
    throw TUsageError{
        QCoreApplication::translate("eg::Egtool", "X и Y команды probe: единицы диаграммы, от 0 до 100000")};

  // Checked before loading because WriteWorksheet is meant for a PDF only; the other drawing
  // commands accept any name and fall back to PNG.
  if (a.command == QLatin1String("worksheet") && PictureFormatOf(a.positional[1]) != pfPdf)
    throw TUsageError{QCoreApplication::translate("eg::Egtool", "рабочий лист записывается в файл .pdf")};

  TDiagram d("");
  if (a.positional[0].isEmpty() || !d.LoadFromFile(a.positional[0])) {
    if (a.positional[0].isEmpty())
      PrintErr(QStringLiteral("egtool: ") + QCoreApplication::translate("eg::Egtool", "не указано имя файла"));
    // The load said why on standard error already.
    return d.GetLoadError() == TDiagram::TLoadError::OutOfMemory ? kOutOfMemory : kFileError;
  }
  if (a.command == QLatin1String("info")) return Info(d);
  if (a.command == QLatin1String("worksheet")) return Worksheet(d, a);

  // At most one of size and diagram is set here, because no command accepts both: render takes
  // --size, the others --diagram. check takes neither and gets 377x417.
  const TSize diagramSize = a.size ? *a.size : a.diagram ? *a.diagram : TSize{377, 417};
  const TSize curveSize = a.curve ? *a.curve : TSize{201, 417};
  // The analysis reads positions against the picture the diagram was drawn on.
  TPicture picture(diagramSize.W, diagramSize.H);
  d.Draw(&picture);
  if (a.command == QLatin1String("check")) return Check(d);
  if (a.command == QLatin1String("probe")) return Probe(d, *point);
  if (a.command == QLatin1String("curve")) return Curve(d, picture, *point, curveSize);
  // Used for SVG and PDF output. render keeps the default content and sets only the size;
  // render-curve goes on to fill in the curve fields below.
  TFigure figure;
  figure.Scene.Size = QSize(diagramSize.W, diagramSize.H);
  if (a.command == QLatin1String("render")) return SaveFigure(picture, a.positional[1], d, figure);
  // Only render-curve gets this far, so point is set and positional has its fourth entry.
  TPicture curve(curveSize.W, curveSize.H);
  d.DrawCoolingCurve(&curve, *point);
  figure.Content = fcCurve;
  figure.CurveSize = QSize(curveSize.W, curveSize.H);
  // The raster curve above is drawn from the pixel itself, while the vector figure needs the
  // diagram's X. Converting against the same picture keeps both on the same alloy.
  figure.CurveX = PixelToDiagram(picture, *point).X;
  return SaveFigure(curve, a.positional[3], d, figure);
}

}  // namespace
}  // namespace eg

int main(int argc, char** argv) {
  // No display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform plugin while this object is constructed, so the variable has to be set
  // before it. A value the caller has already set is kept.
  QGuiApplication app(argc, argv);
  // No settings file to hold a choice: the system's language, for its own texts and the model's.
  eg::ApplyLanguage(eg::SystemLanguage());
  eg::TStderrPresenter presenter;
  eg::SetBoxPresenter(&presenter);
  const QStringList args = QCoreApplication::arguments();
  // Help that was asked for goes to standard output with status 0; the same text after a wrong
  // call goes to standard error with status 1.
  if (args.size() == 2 && (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
    eg::PrintOut(eg::UsageText(), false);
    return eg::kOk;
  }
  int status;
  // Handlers are tried in order, so std::bad_alloc has to stand before std::exception, its base;
  // otherwise running out of memory would be reported as kAnalysisError.
  try {
    status = eg::Run(eg::ParseArgs(args));
  } catch (const eg::TUsageError& e) {
    if (!e.text.isEmpty()) eg::PrintErr("egtool: " + e.text);
    eg::PrintErr(eg::UsageText(), false);
    status = eg::kUsage;
  } catch (const eg::EConvertError& e) {
    // A settings value that is no integer: the settings file could not be read.
    eg::PrintErr(QStringLiteral("egtool: %1: %2").arg(eg::IniFileName(), QString::fromUtf8(e.what())));
    status = eg::kFileError;
  } catch (const std::bad_alloc&) {
    eg::PrintErr(QStringLiteral("egtool: ") + QCoreApplication::translate("eg::Egtool", "не хватило памяти"));
    status = eg::kOutOfMemory;
  } catch (const std::exception& e) {
    eg::PrintErr(QStringLiteral("egtool: ") + QString::fromUtf8(e.what()));
    status = eg::kAnalysisError;
  }
  // The presenter is a local of main, so the pointer to it is withdrawn before it is destroyed.
  eg::SetBoxPresenter(nullptr);
  std::fflush(stdout);
  return status;
}
