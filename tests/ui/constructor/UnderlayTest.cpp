// The underlay of the constructor: loaded from the Insert menu, calibrated by two clicked
// reference points, painted under the diagram (never on the teaching or exam pictures), kept
// in the file beside the diagram and removed again.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "canvas/UnderlayPainting.h"
#include "model/Underlay.h"
#include "model/UserInput.h"
#include "support/ModalDriver.h"
#include "ui/constructor/ConstructorFixture.h"

namespace eg::test {
namespace {

// A scan of the picture's own size (350 x 280), so that before its calibration, stretched over
// the picture, its pixels are the picture's. Blue paper with black grid lines: vertical line k
// on column 50 + 60k for X 10 + 10k %, horizontal line k on row 30 + 50k for Y units
// 10000 + 15000k (T 1800 - 300k degrees).
constexpr QRgb Paper = qRgb(0, 0, 255);
int GridColumn(int k) { return 50 + 60 * k; }
int GridRow(int k) { return 30 + 50 * k; }
TPoint GridUnits(int kx, int ky) { return {10000 + 10000 * kx, 10000 + 15000 * ky}; }

QImage Scan() {
  QImage image(350, 280, QImage::Format_RGB32);
  image.fill(Paper);
  for (int k = 0; k < 5; ++k)
    for (int i = 0; i < 280; ++i) image.setPixel(GridColumn(k), i, qRgb(0, 0, 0));
  for (int k = 0; k < 5; ++k)
    for (int i = 0; i < 350; ++i) image.setPixel(i, GridRow(k), qRgb(0, 0, 0));
  return image;
}

// A channel of the scan faded over white (the painter's opacity is 8-bit: within 2).
int Faded(int channel) { return static_cast<int>(std::lround(255 - (255 - channel) * UnderlayOpacity)); }
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

class UnderlayTest : public ConstructorTest {
 protected:
  void SetUp() override {
    ConstructorTest::SetUp();
    scan = dir.file(QStringLiteral("scan.png"));
    ASSERT_TRUE(Scan().save(scan, "PNG"));
    form->AskUnderlayPoint() = [this](QWidget*, const TDiagram&, TPoint& units) {
      if (pointAnswers.empty()) {
        ADD_FAILURE() << "unexpected reference point dialog";
        return false;
      }
      const auto a = pointAnswers.front();
      pointAnswers.pop_front();
      if (a) units = *a;
      return a.has_value();
    };
  }

  // Loads the scan and clicks grid crossings (0, 0) and (4, 4) as the reference points.
  void LoadAndCalibrate() {
    openAnswers.push_back(scan);
    form->UnderlayItem()->trigger();
    ASSERT_EQ(form->UnderlayCalibrationStep(), 1);
    pointAnswers = {GridUnits(0, 0), GridUnits(4, 4)};
    Click({GridColumn(0), GridRow(0)});
    ASSERT_EQ(form->UnderlayCalibrationStep(), 2);
    Click({GridColumn(4), GridRow(4)});
    ASSERT_EQ(form->UnderlayCalibrationStep(), 0);
    ASSERT_TRUE(form->UnderlayCalibration());
  }

  QImage Grab(TImageView* view) const { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QString scan;
  std::deque<std::optional<TPoint>> pointAnswers;
};

TEST_F(UnderlayTest, CommandsInTheInsertMenuOnTheConstructorOnly) {
  const QStringList captions = Captions(Find<QMenu>("mPaste"));
  EXPECT_TRUE(captions.contains(QStringLiteral("Подложка…")));
  EXPECT_TRUE(captions.contains(QStringLiteral("Убрать подложку")));
  EXPECT_TRUE(form->UnderlayItem()->isEnabled());
  EXPECT_FALSE(form->RemoveUnderlayItem()->isEnabled());
  LoadAndCalibrate();
  EXPECT_TRUE(form->RemoveUnderlayItem()->isEnabled());
  form->mmTeachingClick();
  EXPECT_FALSE(form->UnderlayItem()->isEnabled());
  EXPECT_FALSE(form->RemoveUnderlayItem()->isEnabled());
  form->mmConstructorClick();
  EXPECT_TRUE(form->UnderlayItem()->isEnabled());
  EXPECT_TRUE(form->RemoveUnderlayItem()->isEnabled());
}

TEST_F(UnderlayTest, CalibrationMapsTheReferencePointsAndMovesTheScan) {
  LoadAndCalibrate();
  EXPECT_EQ(boxes.boxes.size(), 0u);
  const TUnderlayCalibration& c = *form->UnderlayCalibration();
  EXPECT_EQ(c.ImageToUnits(c.First().Image), QPointF(GridUnits(0, 0).X, GridUnits(0, 0).Y));
  EXPECT_EQ(c.ImageToUnits(c.Second().Image), QPointF(GridUnits(4, 4).X, GridUnits(4, 4).Y));
  EXPECT_NE(MemoText().indexOf(QStringLiteral("откалибрована")), -1);

  // Grid line 2 (X 30 %) now stands where the diagram has X 30 %: column 105, not 170.
  const QImage shown = Grab(image);
  const int column = DiagramToPixel(Picture(), GridUnits(2, 0)).X;
  ASSERT_EQ(column, 105);
  const int row = 60;  // white on the diagram, between grid lines
  EXPECT_TRUE(Near(shown.pixel(column, row), qRgb(Faded(0), Faded(0), Faded(0))));
  EXPECT_TRUE(Near(shown.pixel(column + 3, row), qRgb(Faded(0), Faded(0), Faded(255))));
  EXPECT_TRUE(Near(shown.pixel(GridColumn(2), row), qRgb(Faded(0), Faded(0), Faded(255))));
}

TEST_F(UnderlayTest, PaintedUnderTheDiagramWhiteShowsItLinesKeepTheirColour) {
  const QRgb line = Picture().Image().pixel(AlphaMiddle.X, AlphaMiddle.Y);
  ASSERT_NE(line & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(Grab(image).pixel(EmptyPixel.X, EmptyPixel.Y), qRgb(255, 255, 255));
  LoadAndCalibrate();
  const QImage shown = Grab(image);
  EXPECT_TRUE(Near(shown.pixel(EmptyPixel.X, EmptyPixel.Y), qRgb(Faded(0), Faded(0), Faded(255))));
  EXPECT_EQ(shown.pixel(AlphaMiddle.X, AlphaMiddle.Y), line);
  // The picture itself keeps its white: the elements erase and the markers XOR on it.
  EXPECT_EQ(Picture().Image().pixel(EmptyPixel.X, EmptyPixel.Y) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(UnderlayTest, NeverOnTheTeachingOrExamPictures) {
  LoadAndCalibrate();
  form->mmTeachingClick();
  TImageView* teach = View("TeachImage");
  EXPECT_FALSE(teach->HasUnderlay());
  EXPECT_EQ(Grab(teach).pixel(EmptyPixel.X, EmptyPixel.Y), qRgb(255, 255, 255));
  form->mmExamClick();
  TImageView* exam = View("ExamImage");
  EXPECT_FALSE(exam->HasUnderlay());
  EXPECT_EQ(Grab(exam).pixel(EmptyPixel.X, EmptyPixel.Y), qRgb(255, 255, 255));
  // Clicks there take no reference point.
  EXPECT_EQ(form->UnderlayCalibrationStep(), 0);
}

TEST_F(UnderlayTest, UncalibratedUnderlayAsksAgainBackOnTheConstructor) {
  openAnswers.push_back(scan);
  form->mmUnderlayClick();
  form->mmTeachingClick();
  EXPECT_EQ(form->UnderlayCalibrationStep(), 0);
  form->mmConstructorClick();
  EXPECT_EQ(form->UnderlayCalibrationStep(), 1);
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".underlay")));
}

TEST_F(UnderlayTest, SecondPointOnTheSameTemperatureIsRefused) {
  openAnswers.push_back(scan);
  form->mmUnderlayClick();
  pointAnswers = {GridUnits(0, 0), TPoint{GridUnits(4, 0)}};
  Click({GridColumn(0), GridRow(0)});
  Click({GridColumn(4), GridRow(0)});
  EXPECT_EQ(form->UnderlayCalibrationStep(), 2);
  EXPECT_FALSE(form->UnderlayCalibration());
  EXPECT_NE(MemoText().indexOf(QStringLiteral("различаться")), -1);
  // Hovering over an element keeps the underlay's hint.
  MoveFree(AlphaMiddle);
  EXPECT_NE(MemoText().indexOf(QStringLiteral("различаться")), -1);
  // A cancelled dialog asks for the point again; nothing else happens.
  pointAnswers = {std::nullopt};
  Click({GridColumn(4), GridRow(4)});
  EXPECT_EQ(form->UnderlayCalibrationStep(), 2);
  EXPECT_EQ(elementCalls.size(), 0u);
}

TEST_F(UnderlayTest, KeptBesideTheDiagramRestoredOnOpenAndRemoved) {
  LoadAndCalibrate();
  const QString beside = file + QStringLiteral(".underlay");
  const auto kept = ReadUnderlayFile(beside);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Image, QStringLiteral("scan.png"));  // relative to the diagram's folder
  // The diagram file itself is untouched by the underlay.
  EXPECT_FALSE(diagram().IsModified());

  form.reset();
  Start(file);
  InstallSeams();
  form->mmConstructorClick();
  image = View("DiagramConstructorImage");
  ASSERT_TRUE(form->HasUnderlay());
  EXPECT_TRUE(image->HasUnderlay());
  EXPECT_EQ(form->UnderlayCalibration()->Second().Units, GridUnits(4, 4));

  form->RemoveUnderlayItem()->trigger();
  EXPECT_FALSE(form->HasUnderlay());
  EXPECT_FALSE(image->HasUnderlay());
  EXPECT_FALSE(QFile::exists(beside));
  EXPECT_EQ(Grab(image).pixel(EmptyPixel.X, EmptyPixel.Y), qRgb(255, 255, 255));
}

TEST_F(UnderlayTest, SavedAsElsewhereTheScanIsNamedByItsFullPath) {
  LoadAndCalibrate();
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("other")));
  const QString copy = dir.file(QStringLiteral("other/copy.kri"));
  saveAnswers.push_back(copy);
  form->mmSaveAsClick();
  ASSERT_EQ(diagram().GetFileName(), copy);
  const auto kept = ReadUnderlayFile(copy + QStringLiteral(".underlay"));
  ASSERT_TRUE(kept);
  // Outside the new folder: the path the file dialog gave.
  EXPECT_EQ(kept->Image, scan);
  EXPECT_EQ(kept->Calibration.First().Units, GridUnits(0, 0));
}

TEST_F(UnderlayTest, MissingImageOrOutsidePathIsAQuietNoUnderlay) {
  const auto c = TUnderlayCalibration::Make({QPointF(1, 2), {0, 0}}, {QPointF(300, 200), {100000, 100000}});
  const QString beside = file + QStringLiteral(".underlay");
  for (const QString& name : {QStringLiteral("gone.png"), QStringLiteral("../scan.png")}) {
    ASSERT_TRUE(WriteUnderlayFile(beside, {name, *c}));
    form.reset();
    Start(file);
    EXPECT_FALSE(form->HasUnderlay()) << name.toStdString();
    EXPECT_FALSE(form->statusBar()->currentMessage().isEmpty()) << name.toStdString();
  }
  EXPECT_EQ(boxes.boxes.size(), 0u);
}

TEST_F(UnderlayTest, NotAnImageLeavesNoUnderlay) {
  openAnswers.push_back(file);  // the diagram file itself
  form->mmUnderlayClick();
  EXPECT_FALSE(form->HasUnderlay());
  EXPECT_EQ(form->UnderlayCalibrationStep(), 0);
  EXPECT_EQ(boxes.boxes.size(), 0u);
}

TEST_F(UnderlayTest, PointDialogReadsUserValuesWithEitherDecimalMark) {
  // The program's own dialog: "10,5" and "1800.5" are user values of the diagram.
  TPoint units{0, 0};
  ModalDriver driver;
  driver.Then([](QWidget* w) {
    w->findChild<QLineEdit*>(QStringLiteral("UnderlayConcentrationEdit"))->setText(QStringLiteral("abc"));
    w->findChild<QLineEdit*>(QStringLiteral("UnderlayTemperatureEdit"))->setText(QStringLiteral("1800.5"));
    w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("UnderlayPointProblem"))->isHidden());
    w->findChild<QLineEdit*>(QStringLiteral("UnderlayConcentrationEdit"))->setText(QStringLiteral("10,5"));
    w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  form.reset();
  Start(file);
  ASSERT_TRUE(form->AskUnderlayPoint()(form.get(), form->Diagram(), units));
  EXPECT_TRUE(driver.Done());
  std::int32_t x = 0, y = 0;
  UserTextToDiagram(form->Diagram(), uaConcentration, QStringLiteral("10,5"), x);
  UserTextToDiagram(form->Diagram(), uaTemperature, QStringLiteral("1800,5"), y);
  EXPECT_EQ(units, (TPoint{x, y}));
  EXPECT_EQ(units.X, 10500);
}

}  // namespace
}  // namespace eg::test
