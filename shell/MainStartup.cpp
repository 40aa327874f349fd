// The start of the main window: the diagram it opens with and the page it opens on.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <utility>

#include "boxes/BoxesEx.h"
#include "canvas/Globals.h"
#include "canvas/Sights.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/About.h"
#include "dialogs/HelpWindow.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "settings/IniKeys.h"
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "shell/SpinEdit.h"
#include "shell/TabSet.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

void TMainForm::FormCreate() {
  // The start reads hundreds of settings; the file is looked at once for all of them.
  const TIniReadBatch settingsOnce;
  // The start file belongs to this one start.
  const QString startFile = std::exchange(FStartDiagramFile, QString());
  // Every value of the settings file is checked before any diagram reads it; a bad one stops
  // the start here, with no diagram loaded that a later save could overwrite.
  CheckIniSettings();
  SetAppState(asLoading);
  FFixedPopupItemCount = static_cast<std::int32_t>(FNewElementPopupMenu->actions().size());
  FElementItemClick = [this](QAction* item) { ElementMenuItemClick(item); };
  ClearImage(ui->TeachImage->Picture());
  ClearImage(ui->TeachCoolingCurveImage->Picture());
  ClearImage(ui->TeachPercentsImage->Picture());
  ClearImage(ui->CoolingCurveTestImage->Picture());
  FDragging = false;
  FCursorClipCount = 0;

  FPercentsSight = std::make_unique<TSight>();
  FCurveSight = std::make_unique<TSight>();
  FDiagramSight = std::make_unique<THintSight>();
  FCanvasHint = std::make_unique<TCanvasHint>();
  FCanvasHint->SetOffsetX(10);
  FCanvasHint->SetOffsetY(10);
  FPhasesHint = std::make_unique<TCanvasHint>();
  FDiagramSight->Hint().SetOffsetX(10);
  FDiagramSight->Hint().SetOffsetY(10);

  auto diagram = std::make_unique<TDiagram>("");
  diagram->Draw(&ui->DiagramConstructorImage->Picture());
  SetDiagram(std::move(diagram));

  // The sample takes its font when the settings page comes up: matching a font is slow.
  FSampleFont = Diagram().GetCanvasFont();
  FSampleFontPending = true;
  ShowSampleText();
  if (FPageDressed[pgSettings]) SetSampleFont(FSampleFont);
  FillSettingsPage();

  bool loaded = false;
  bool openedStartFile = false;
  QString opening = startFile;
  try {
    SetIniSection(QStringLiteral("Settings"));
    if (!startFile.isEmpty()) loaded = openedStartFile = Diagram().LoadFromFile(startFile);
    if (!loaded) {
      opening = ReadIniString(QStringLiteral("DefaultDiagramFile"), QString());
      loaded = Diagram().LoadFromFile(opening);
    }
  } catch (const std::exception&) {
    // The load reports its own failures; this is a hook of the window failing on the loaded
    // diagram, whose English text would tell the user nothing. The start goes on.
    loaded = false;
    ErrorBox(QCoreApplication::translate("TMainForm", "Не удалось открыть файл диаграммы %1")
                 .arg(QDir::toNativeSeparators(opening)),
             hc::DamagedFile);
  }
  RestoreUnderlay();
  if (loaded) {
    // The field names the default diagram, also when another file was opened at start.
    ShowFieldText(ui->DefaultFileEdit, openedStartFile ? ReadIniString(QStringLiteral("DefaultDiagramFile"), QString())
                                                       : Diagram().GetFileName());
    // A file given at start is one the user opened.
    if (openedStartFile) AddRecentFile(Diagram().GetFileName());
    SetAppState(asTeaching);
  } else if (!FTeacherLock.IsOpen()) {
    // The settings page is the teacher's: a locked start stays on the teaching page, and the
    // teacher opens the settings with the password.
    ui->DefaultFileEdit->clear();
    SetAppState(asTeaching);
  } else {
    ui->DefaultFileEdit->clear();
    SetAppState(asSettings);
    ui->DefaultFileEdit->setFocus();
  }

  FHintHandlerInstalled = true;
  ui->SegmentsCountSpinEdit->setMaximum(50);
  CopySharedHints();
  UpdateDiagramInfo();
}

void TMainForm::CopySharedHints() {
  const QVariant openHint = ui->OpenBtn->property("hint");
  ui->TeachOpenBtn->setProperty("hint", openHint);
  ui->TeachOpenBtn->setToolTip(ui->OpenBtn->toolTip());
  ui->TeachOpenBtn->setStatusTip(ui->OpenBtn->statusTip());
  ui->TeachCopyBtn->setProperty("hint", ui->ConstructorCopyBtn->property("hint"));
  ui->TeachCopyBtn->setToolTip(ui->ConstructorCopyBtn->toolTip());
  ui->TeachCopyBtn->setStatusTip(ui->ConstructorCopyBtn->statusTip());
}

}  // namespace eg
