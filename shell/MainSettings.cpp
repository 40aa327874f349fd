// The settings page: every change is written to the settings file at once, and the diagram
// then reloads its settings.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTextEdit>

#include "boxes/BoxesEx.h"
#include "canvas/Globals.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "dialogs/HandlerGuard.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "settings/IniKeys.h"
#include "settings/Language.h"
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "shell/SpinEdit.h"
#include "ui_MainForm.h"

namespace eg {

namespace {
// Section names for the colour, font and default file handlers. The number field handlers below
// spell "Picture_parameters" and "Settings" as literals, so a renamed section has to change in
// both places.
const QString Colors = QStringLiteral("Colors");
const QString PictureParameters = QStringLiteral("Picture_parameters");
const QString SettingsSection = QStringLiteral("Settings");
}  // namespace

// Shows the stored settings on the page, driven by two tables: one pairs labels with colour keys,
// the other number fields with integer keys. A new colour or number setting needs a row here as
// well as its own change handler.
void TMainForm::FillSettingsPage() {
  struct TColorRow {
    QWidget* Label;
    // A reference to the key object in ini, not a copy; the rows live no longer than this call.
    const TIniIntKey& Key;
  };
  const TColorRow colors[] = {
      {ui->ActiveElementColorLabel, ini::ActiveColor},
      {ui->InactiveElementColorLabel, ini::InactiveColor},
      {ui->MarkerColorLabel, ini::MarkerColor},
      {ui->ConvexityColorLabel, ini::ConvexityCoolingCurveColor},
      {ui->ConcaveColorLabel, ini::ConcaveCoolingCurveColor},
      {ui->StraightColorLabel, ini::StraightCoolingCurveColor},
      {ui->HorizontalColorLabel, ini::HorizontalCoolingCurveColor},
  };
  struct TFieldRow {
    const TIniIntKey& Key;
    TSpinEdit* Field;
  };
  const TFieldRow fields[] = {
      {ini::ElementsUndoMaxCount, ui->MaxUndoCountSpinEdit},
      {ini::MarkerSize, ui->MarkerSizeSpinEdit},
      {ini::LineThick, ui->LineThickSpinEdit},
      {ini::PointVisibleSize, ui->PointVisibleSizeSpinEdit},
      {ini::InterpolationStepInPixels, ui->InterpolationStepSpinEdit},
      {ini::PointSizeInPercents, ui->PointSizeSpinEdit},
      {ini::QuantityOfCCSegments, ui->SegmentsCountSpinEdit},
  };
  // The start has checked every value already.
  for (const TColorRow& row : colors) SetLabelColor(row.Label, static_cast<TColor>(ReadIniSetting(row.Key)));
  // Setting a value can run the field's change handler, which writes to the settings file, so each
  // section is selected before its field is touched.
  for (const TFieldRow& row : fields) {
    // The section is the field's own, as its change handler leaves it.
    SetIniSection(QLatin1String(row.Key.Section));
    // The field clamps into its range; a changed text writes the clamped value back.
    row.Field->setValue(ReadIniSetting(row.Key));
  }
  // Shown only: the box writes when the user clicks it.
  ui->PlateausByLeverRuleCheckBox->setChecked(ReadIniSetting(ini::CCPlateausByLeverRule) != 0);
}

// Makes the font the current one and shows it in the sample. CoordFontBtnClick starts its dialog
// from FSampleFont, so the font kept here is also what the user next edits.
void TMainForm::SetSampleFont(const TFont& font) {
  FSampleFont = font;
  FSampleFontPending = false;
  ui->FontRichEdit->setFont(font.ToQFont());
  QPalette p = ui->FontRichEdit->palette();
  // QFont carries no colour, so the font's colour goes to the sample through the palette.
  p.setColor(QPalette::Text, ToQColor(font.Color));
  ui->FontRichEdit->setPalette(p);
  ShowSampleText();
}

void TMainForm::ShowSampleText() { ui->FontRichEdit->setPlainText(QCoreApplication::translate("TMainForm", "Фонт")); }

// ---------------------------------------------------------------------------------------
// Colours

void TMainForm::ColorBtnClick(QWidget* label, const char* key) {
  // The dialog opens on the colour picked last with any of the seven buttons, not on the colour of
  // this label. Cancelling leaves the label, the file and the remembered colour as they were.
  TColor color = FLastDialogColor;
  if (!FDialogs.AskColor || !FDialogs.AskColor(this, color)) return;
  FLastDialogColor = color;
  SetIniSection(Colors);
  // The label is repainted after a successful write, so a failed one leaves it showing the former
  // colour. The diagram reloads last, when the new value is already stored.
  if (!WriteIniInteger(QLatin1String(key), static_cast<int>(color))) return;
  SetLabelColor(label, color);
  if (FDiagram) FDiagram->ReadSettings();
}

// Each of these handlers must pair the same label and key as the colour table in FillSettingsPage;
// otherwise a colour chosen here would show up on another label when the page is filled again.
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
  // The write goes to the section selected last, which is shared by all handlers, so it is
  // selected anew on each change.
  SetIniSection(QLatin1String(section));
  const bool written = WriteIniInteger(QLatin1String(key), field->TypedValue());
  // There may be no diagram yet; then the value is just stored. A failed write skips the reload,
  // since nothing new could be read.
  if (written && reloadDiagram && FDiagram) FDiagram->ReadSettings();
}

// Section and key are literals here, while FillSettingsPage reads through ini::LineThick; both
// must name the same entry. The same holds for the handlers that follow.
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
  // This field and the segment count are kept in a different section from the picture parameters
  // above.
  SpinEditChange(ui->PointSizeSpinEdit, "Elements_and_Cooling_Curves", "PointSizeInPercents", true);
}
void TMainForm::SegmentsCountSpinEditChange() {
  SpinEditChange(ui->SegmentsCountSpinEdit, "Elements_and_Cooling_Curves", "QuantityOfCCSegments", true);
}
// The undo depth applies to the elements made afterwards; nothing to reload.
void TMainForm::MaxUndoCountSpinEditChange() {
  SpinEditChange(ui->MaxUndoCountSpinEdit, "Settings", "ElementsUndoMaxCount", false);
}

// A failed write puts the box back, so that it shows what the curves are drawn with.
void TMainForm::PlateausByLeverRuleCheckBoxClick() {
  // By the time of the click the box already has its new state, so isChecked() is the value to
  // store: 1 for checked, 0 for unchecked. FillSettingsPage reads any non-zero value as checked.
  QCheckBox* box = ui->PlateausByLeverRuleCheckBox;
  SetIniSection(QLatin1String(ini::CCPlateausByLeverRule.Section));
  if (!WriteIniInteger(QLatin1String(ini::CCPlateausByLeverRule.Key), box->isChecked() ? 1 : 0)) {
    // setChecked() does not emit clicked(), so putting the box back does not count as another
    // click.
    box->setChecked(!box->isChecked());
    return;
  }
  if (FDiagram) FDiagram->ReadSettings();
}

// ---------------------------------------------------------------------------------------
// Interface language

void TMainForm::AddLanguageChoice() {
  // The right column between the font and the system settings, the label as the number
  // fields' labels, the list under the font's sample.
  FLanguageLabel = new QLabel(QCoreApplication::translate("TMainForm", "Язык интерфейса"), ui->TuningPage);
  FLanguageLabel->setObjectName(QStringLiteral("LanguageLabel"));
  FLanguageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Fixed coordinates on the page: the label ends at 356 + 152 = 508 and the list starts at 514,
  // leaving a gap of 6 on the same row.
  FLanguageLabel->setGeometry(356, 212, 152, 22);
  FLanguageCombo = new QComboBox(ui->TuningPage);
  FLanguageCombo->setObjectName(QStringLiteral("LanguageCombo"));
  FLanguageCombo->setGeometry(514, 212, 118, 22);
  // Each language under its own name, in no translation.
  FLanguageCombo->addItem(QStringLiteral("Русский"), static_cast<int>(ELanguage::Russian));
  // The language travels as item data, not as the position in the list, so entries can be
  // reordered or added without touching LanguageComboChange.
  FLanguageCombo->addItem(QStringLiteral("English"), static_cast<int>(ELanguage::English));
  // Selected before the signal is connected, so building the list does not run
  // LanguageComboChange.
  FLanguageCombo->setCurrentIndex(FLanguageCombo->findData(static_cast<int>(CurrentLanguage())));
  FLanguageCombo->setStatusTip(QCoreApplication::translate("TMainForm", "язык надписей программы; меняется сразу"));
  connect(FLanguageCombo, &QComboBox::currentIndexChanged, this,
          Guarded([this](int index) { LanguageComboChange(index); }));
}

void TMainForm::LanguageComboChange(int index) {
  // The combo box reports -1 when it has no current entry, and there is no item data to read then.
  if (index < 0) return;
  const auto language = static_cast<ELanguage>(FLanguageCombo->itemData(index).toInt());
  // Choosing the language already in use neither writes the setting nor applies it again.
  if (language == CurrentLanguage()) return;
  const bool written = WriteLanguageSetting(language);
  // This run speaks the chosen language even when the choice cannot be kept.
  ApplyLanguage(language);
  // The warning waits until the language is applied, so its text is looked up after the switch.
  if (!written)
    WarningBox(QCoreApplication::translate(
        "TMainForm", "Не удалось записать выбор языка в файл настроек: при следующем запуске язык будет прежним."));
}

// ---------------------------------------------------------------------------------------
// Font and default diagram

void TMainForm::CoordFontBtnClick() {
  // The dialog works on a copy, so a cancelled choice leaves FSampleFont untouched.
  TFont font = FSampleFont;
  if (!FDialogs.AskFont || !FDialogs.AskFont(this, font)) return;
  SetIniSection(PictureParameters);
  WriteIniString(QStringLiteral("CanvasFontName"), font.Name);
  WriteIniInteger(QStringLiteral("CanvasFontColor"), static_cast<int>(font.Color));
  WriteIniInteger(QStringLiteral("CanvasFontSize"), font.Size);
  // The style flags are packed into one integer, so they take a single key.
  WriteIniInteger(QStringLiteral("CanvasFontStyle"), FontStyleToBits(font));
  if (!WriteIniInteger(QStringLiteral("CanvasFontCharset"), font.Charset)) return;
  // The sample changes first, then the diagram rereads the font from the settings just written.
  SetSampleFont(font);
  if (FDiagram) FDiagram->ReadSettings();
}

void TMainForm::DefaultFileBtnClick() {
  SetIniSection(SettingsSection);
  // The dialog starts from the file name picked last, and a cancel returns before that name is
  // replaced.
  QString name = FOpenDialogFileName;
  if (!FDialogs.AskOpenFileName ||
      !FDialogs.AskOpenFileName(this, QCoreApplication::translate("TMainForm", "файлы диаграмм|*.kri"), name))
    return;
  FOpenDialogFileName = name;
  // The field shows the name once it is stored. The open diagram is not reloaded: the choice
  // changes the setting, not what is on screen.
  if (WriteIniString(QStringLiteral("DefaultDiagramFile"), name)) ShowFieldText(ui->DefaultFileEdit, name);
}

}  // namespace eg
