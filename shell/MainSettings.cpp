// The settings page: every change is written to the settings file at once, and the diagram
// then reloads its settings.

#include <QLabel>
#include <QTextEdit>

#include "canvas/Globals.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "shell/SpinEdit.h"
#include "ui_MainForm.h"

namespace eg {

namespace {
const QString Colors = QStringLiteral("Colors");
const QString PictureParameters = QStringLiteral("Picture_parameters");
const QString ElementsAndCurves = QStringLiteral("Elements_and_Cooling_Curves");
const QString SettingsSection = QStringLiteral("Settings");
}  // namespace

void TMainForm::FillSettingsPage() {
  struct TColorRow {
    QWidget* Label;
    const char* Key;
    TColor Default;
  };
  const TColorRow colors[] = {
      {ui->ActiveElementColorLabel, "ActiveColor", clRed},
      {ui->InactiveElementColorLabel, "InactiveColor", clGreen},
      {ui->MarkerColorLabel, "MarkerColor", clBlack},
      {ui->ConvexityColorLabel, "ConvexityCoolingCurveColor", clBlue},
      {ui->ConcaveColorLabel, "ConcaveCoolingCurveColor", clGreen},
      {ui->StraightColorLabel, "StraightCoolingCurveColor", clBlack},
      {ui->HorizontalColorLabel, "HorizontalCoolingCurveColor", clRed},
  };
  struct TFieldRow {
    const QString& Section;
    const char* Key;
    int Default;
    TSpinEdit* Field;
  };
  const TFieldRow fields[] = {
      {SettingsSection, "ElementsUndoMaxCount", 128, ui->MaxUndoCountSpinEdit},
      {PictureParameters, "MarkerSize", 4, ui->MarkerSizeSpinEdit},
      {PictureParameters, "LineThick", 3, ui->LineThickSpinEdit},
      {PictureParameters, "PointVisibleSize", 3, ui->PointVisibleSizeSpinEdit},
      {PictureParameters, "InterpolationStepInPixels", 1, ui->InterpolationStepSpinEdit},
      {ElementsAndCurves, "PointSizeInPercents", 5, ui->PointSizeSpinEdit},
      {ElementsAndCurves, "QuantityOfCCSegments", 10, ui->SegmentsCountSpinEdit},
  };
  // A value that is no integer is reported and leaves its control as designed; the start
  // goes on with the next one.
  for (const TColorRow& row : colors) {
    try {
      SetIniSection(Colors);
      SetLabelColor(row.Label,
                    static_cast<TColor>(ReadIniInteger(QLatin1String(row.Key), static_cast<int>(row.Default))));
    } catch (const EConvertError& e) {
      ShowException(e);
    }
  }
  for (const TFieldRow& row : fields) {
    try {
      SetIniSection(row.Section);
      // The field clamps into its range; a changed text writes the clamped value back.
      row.Field->setValue(ReadIniInteger(QLatin1String(row.Key), row.Default));
    } catch (const EConvertError& e) {
      ShowException(e);
    }
  }
}

void TMainForm::SetSampleFont(const TFont& font) {
  FSampleFont = font;
  ui->FontRichEdit->setFont(font.ToQFont());
  QPalette p = ui->FontRichEdit->palette();
  p.setColor(QPalette::Text, ToQColor(font.Color));
  ui->FontRichEdit->setPalette(p);
  ui->FontRichEdit->setPlainText(QStringLiteral("Фонт"));
}

// ---------------------------------------------------------------------------------------
// Colours

void TMainForm::ColorBtnClick(QWidget* label, const char* key) {
  TColor color = FLastDialogColor;
  if (!FDialogs.AskColor || !FDialogs.AskColor(this, color)) return;
  FLastDialogColor = color;
  SetIniSection(Colors);
  if (!WriteIniInteger(QLatin1String(key), static_cast<int>(color))) return;
  SetLabelColor(label, color);
  if (FDiagram) FDiagram->ReadSettings();
}

void TMainForm::ActiveElementColorBtnClick() { ColorBtnClick(ui->ActiveElementColorLabel, "ActiveColor"); }
void TMainForm::InactiveElementColorBtnClick() { ColorBtnClick(ui->InactiveElementColorLabel, "InactiveColor"); }
void TMainForm::MarkerColorBtnClick() { ColorBtnClick(ui->MarkerColorLabel, "MarkerColor"); }
void TMainForm::ConvexityColorBtnClick() { ColorBtnClick(ui->ConvexityColorLabel, "ConvexityCoolingCurveColor"); }
void TMainForm::ConcaveColorBtnClick() { ColorBtnClick(ui->ConcaveColorLabel, "ConcaveCoolingCurveColor"); }
void TMainForm::StraightColorBtnClick() { ColorBtnClick(ui->StraightColorLabel, "StraightCoolingCurveColor"); }
void TMainForm::HorizontalColorBtnClick() { ColorBtnClick(ui->HorizontalColorLabel, "HorizontalCoolingCurveColor"); }

// ---------------------------------------------------------------------------------------
// Number fields

void TMainForm::SpinEditChange(TSpinEdit* field, const char* section, const char* key, bool reloadDiagram) {
  SetIniSection(QLatin1String(section));
  const bool written = WriteIniInteger(QLatin1String(key), field->TypedValue());
  if (written && reloadDiagram && FDiagram) FDiagram->ReadSettings();
}

void TMainForm::LineThickSpinEditChange() {
  SpinEditChange(ui->LineThickSpinEdit, "Picture_parameters", "LineThick", true);
}
void TMainForm::PointVisibleSizeSpinEditChange() {
  SpinEditChange(ui->PointVisibleSizeSpinEdit, "Picture_parameters", "PointVisibleSize", true);
}
void TMainForm::MarkerSizeSpinEditChange() {
  SpinEditChange(ui->MarkerSizeSpinEdit, "Picture_parameters", "MarkerSize", true);
}
void TMainForm::InterpolationStepSpinEditChange() {
  SpinEditChange(ui->InterpolationStepSpinEdit, "Picture_parameters", "InterpolationStepInPixels", true);
}
void TMainForm::PointSizeSpinEditChange() {
  SpinEditChange(ui->PointSizeSpinEdit, "Elements_and_Cooling_Curves", "PointSizeInPercents", true);
}
void TMainForm::SegmentsCountSpinEditChange() {
  SpinEditChange(ui->SegmentsCountSpinEdit, "Elements_and_Cooling_Curves", "QuantityOfCCSegments", true);
}
// The undo depth applies to the elements made afterwards; nothing to reload.
void TMainForm::MaxUndoCountSpinEditChange() {
  SpinEditChange(ui->MaxUndoCountSpinEdit, "Settings", "ElementsUndoMaxCount", false);
}

// ---------------------------------------------------------------------------------------
// Font and default diagram

void TMainForm::CoordFontBtnClick() {
  TFont font = FSampleFont;
  if (!FDialogs.AskFont || !FDialogs.AskFont(this, font)) return;
  SetIniSection(PictureParameters);
  WriteIniString(QStringLiteral("CanvasFontName"), font.Name);
  WriteIniInteger(QStringLiteral("CanvasFontColor"), static_cast<int>(font.Color));
  WriteIniInteger(QStringLiteral("CanvasFontSize"), font.Size);
  WriteIniInteger(QStringLiteral("CanvasFontStyle"), FontStyleToBits(font));
  if (!WriteIniInteger(QStringLiteral("CanvasFontCharset"), font.Charset)) return;
  SetSampleFont(font);
  if (FDiagram) FDiagram->ReadSettings();
}

void TMainForm::DefaultFileBtnClick() {
  SetIniSection(SettingsSection);
  QString name = FOpenDialogFileName;
  if (!FDialogs.AskOpenFileName || !FDialogs.AskOpenFileName(this, QStringLiteral("файлы диаграмм|*.kri"), name))
    return;
  FOpenDialogFileName = name;
  if (WriteIniString(QStringLiteral("DefaultDiagramFile"), name)) ShowFieldText(ui->DefaultFileEdit, name);
}

}  // namespace eg
