// Start-up, the application states, the caption and the constructor's information fields,
// the cursor confinement and shut-down.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <utility>

#include "canvas/Globals.h"
#include "canvas/Sights.h"
#include "canvas/widgets/GlobalsEdit.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/About.h"
#include "dialogs/BoxesEx.h"
#include "dialogs/HelpWindow.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "shell/SpinEdit.h"
#include "shell/TabSet.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

const char* const NoElementText = "(элемент не выбран)";

QString PointText(const TDiagram& d, TPoint p) {
  const TPoint u = d.DiagramToUser(p);
  return QString::number(u.X) + QStringLiteral(" / ") + QString::number(u.Y);
}

QString gStartDiagramFile;

}  // namespace

void SetStartDiagramFile(const QString& fileName) { gStartDiagramFile = fileName; }

// ---------------------------------------------------------------------------------------
// Start-up

void TMainForm::FormCreate() {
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
  FDiagramSight->Hint().SetOffsetX(10);
  FDiagramSight->Hint().SetOffsetY(10);

  auto diagram = std::make_unique<TDiagram>("");
  diagram->Draw(&ui->DiagramConstructorImage->Picture());
  SetDiagram(std::move(diagram));

  SetSampleFont(Diagram().GetCanvasFont());
  FillSettingsPage();

  bool loaded = false;
  bool openedStartFile = false;
  const QString startFile = std::exchange(gStartDiagramFile, QString());
  try {
    SetIniSection(QStringLiteral("Settings"));
    if (!startFile.isEmpty()) loaded = openedStartFile = Diagram().LoadFromFile(startFile);
    if (!loaded) {
      const QString name = ReadIniString(QStringLiteral("DefaultDiagramFile"), QString());
      loaded = Diagram().LoadFromFile(name);
    }
  } catch (const std::exception& e) {
    // A setting the elements of the file cannot read: the start goes on without the file.
    ShowException(e);
  }
  if (loaded) {
    // The field names the default diagram, also when another file was opened at start.
    ShowFieldText(ui->DefaultFileEdit, openedStartFile ? ReadIniString(QStringLiteral("DefaultDiagramFile"), QString())
                                                       : Diagram().GetFileName());
    SetAppState(asTeaching);
  } else {
    ui->DefaultFileEdit->clear();
    SetAppState(asSettings);
    ui->DefaultFileEdit->setFocus();
  }

  FHintHandlerInstalled = true;
  ui->SegmentsCountSpinEdit->setMaximum(50);
  const QVariant openHint = ui->OpenBtn->property("hint");
  ui->TeachOpenBtn->setProperty("hint", openHint);
  ui->TeachOpenBtn->setToolTip(ui->OpenBtn->toolTip());
  ui->TeachOpenBtn->setStatusTip(ui->OpenBtn->statusTip());
  ui->TeachCopyBtn->setProperty("hint", ui->ConstructorCopyBtn->property("hint"));
  ui->TeachCopyBtn->setToolTip(ui->ConstructorCopyBtn->toolTip());
  ui->TeachCopyBtn->setStatusTip(ui->ConstructorCopyBtn->statusTip());
  UpdateDiagramInfo();
}

void TMainForm::FormActivate() { SelectTab(ui->Notebook->currentIndex()); }

bool TMainForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  // A window that opens during a teaching drag (a key pressed while the button is held)
  // would find the mouse grabbed and the cursor hidden: the drag ends first.
  if (e->type() == QEvent::WindowDeactivate && FDragging && FCapturedPicture == ui->TeachImage) AbortTeachDrag();
  // The same on the constructor picture: the drag ends as if released where the mouse was last.
  if (e->type() == QEvent::WindowDeactivate && FDragging && FCapturedPicture == ui->DiagramConstructorImage)
    DiagramConstructorImageMouseUp(Qt::LeftButton, Qt::NoModifier, FMouseX, FMouseY);
  if (e->type() == QEvent::StatusTip) {
    // The status bar shows the long part of the hint of whatever is under the mouse.
    if (FHintHandlerInstalled) ApplicationHint(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

// ---------------------------------------------------------------------------------------
// The state host

bool TMainForm::DiagramIsModified() { return FDiagram && FDiagram->IsModified(); }
bool TMainForm::DiagramActiveCanUndo() { return FDiagram && FDiagram->ActiveCanUndo(); }
bool TMainForm::DiagramActiveCanUndoAll() { return FDiagram && FDiagram->ActiveCanUndoAll(); }
bool TMainForm::DiagramHasActiveElement() { return FDiagram && FDiagram->GetActiveElement() != nullptr; }

bool TMainForm::ItemEnabled(TAppItem item) const { return FItemFlags[static_cast<int>(item)]; }

void TMainForm::SetItemEnabled(TAppItem item, bool enabled) {
  FItemFlags[static_cast<int>(item)] = enabled;
  ApplyCommandEnabled(item);
}

// A menu's command is usable (from the menu, a shortcut) only while both the item and the
// menu that holds it are enabled.
void TMainForm::ApplyCommandEnabled(TAppItem item) {
  const bool enabled = FItemFlags[static_cast<int>(item)];
  const QString name = QString::fromLatin1(AppItemName(item));
  auto ownFlag = [](const QAction* a) {
    const QVariant v = a->property("itemEnabled");
    return !v.isValid() || v.toBool();
  };
  if (auto* menu = menuBar()->findChild<QMenu*>(name)) {
    menu->menuAction()->setEnabled(enabled);
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) a->setEnabled(enabled && ownFlag(a));
    return;
  }
  if (auto* action = findChild<QAction*>(name)) {
    action->setProperty("itemEnabled", enabled);
    bool menuEnabled = true;
    for (QObject* o : action->associatedObjects())
      if (auto* m = qobject_cast<QMenu*>(o); m && m->parent() == menuBar()) menuEnabled = m->menuAction()->isEnabled();
    action->setEnabled(enabled && menuEnabled);
    return;
  }
  if (auto* w = findChild<QWidget*>(name)) w->setEnabled(enabled);
}

int TMainForm::NotebookPage() const { return ui->Notebook->currentIndex(); }

void TMainForm::ShowStatePage(TAppState state) {
  switch (state) {
    case asTest:
    case asConstructor:
      ui->Notebook->setCurrentIndex(pgConstructor);
      if (FDiagram) FDiagram->Draw(&ui->DiagramConstructorImage->Picture());
      break;
    case asExam:
      ui->Notebook->setCurrentIndex(pgExam);
      break;
    case asSettings:
      ui->Notebook->setCurrentIndex(pgSettings);
      break;
    case asTeaching:
      ui->Notebook->setCurrentIndex(pgTeaching);
      if (FDiagram) FDiagram->Draw(&ui->TeachImage->Picture());
      break;
    case asExamRunning:
    case asLoading:
      break;
  }
}

void TMainForm::SelectTab(int index) {
  const QSignalBlocker blocker(ui->TabSet);
  ui->TabSet->setCurrentIndex(index);
}

void TMainForm::ApplyStateActions(TAppState state) {
  switch (state) {
    case asTest:
      ui->ConstructorHintMemo->setPlainText(QStringLiteral(
          "Режим тестирования. Для проверки кривой охлаждения и состава сплава нажмите левую кнопку мыши на нужной "
          "точке диаграммы."));
      ui->ElementNameLabel->setText(QStringLiteral("Имя элемента над курсором"));
      UpdateDiagramInfo();
      break;
    case asConstructor:
      if (FDiagram) FDiagram->Draw(&ui->DiagramConstructorImage->Picture());
      ClearImage(ui->CoolingCurveTestImage->Picture());
      SetMemoColor(ui->ConstructorHintMemo, clWhite);
      ui->ConstructorHintMemo->setPlainText(
          QStringLiteral("Режим конструирования диаграмм. Пользуйтесь подсказками и встроенной справкой."));
      ui->ElementNameLabel->setText(QStringLiteral("Имя активного элемента"));
      UpdateDiagramInfo();
      break;
    case asExam: {
      if (FDiagram) {
        FDiagram->DeselectElement(FDiagram->GetActiveElement());
        FDiagram->Draw(&ui->ExamImage->Picture());
      }
      for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->property("tag").toInt() > 99) e->hide();
      ui->ExamHelpMemo->setPlainText(
          QStringLiteral("Чтобы проверить себя, нажмите кнопку   [>]   и следите за подсказками."));
      ShowExamResult(0, 0, 0, 0, 0, 0.0f);
      break;
    }
    case asExamRunning:
      ui->ExamHelpMemo->setPlainText(QStringLiteral(
          "Экзамен. Надо брать кривые и составы с помощью левой кнопки мыши и бросать их на диаграмму."));
      break;
    case asSettings:
      break;
    case asTeaching:
      if (FDiagram) {
        FDiagram->DeselectElement(FDiagram->GetActiveElement());
        FDiagram->Draw(&ui->TeachImage->Picture());
      }
      ClearImage(ui->TeachCoolingCurveImage->Picture());
      ClearImage(ui->TeachPercentsImage->Picture());
      if (FDiagram) {
        const TDiagram& d = *FDiagram;
        ShowFieldText(ui->TeachMaxTEdit1, QString::number(d.GetMaxT()));
        ShowFieldText(ui->TeachMaxTEdit2, QString::number(d.GetMaxT()));
        ShowFieldText(ui->TeachMinTEdit1, QString::number(d.GetMinT()));
        ShowFieldText(ui->TeachMinTEdit2, QString::number(d.GetMinT()));
        ShowFieldText(ui->TeachAEdit,
                      QString::number(d.GetMaxX()) + QStringLiteral("% ") + FromWin1251(d.GetSubstanceA()));
        ShowFieldText(ui->TeachBEdit, QString::number(static_cast<std::int64_t>(100) - d.GetMinX()) +
                                          QStringLiteral("% ") + FromWin1251(d.GetSubstanceB()));
      }
      break;
    case asLoading:
      ui->ConstructorHintMemo->setPlainText(
          QStringLiteral("Подождите несколько секунд: идёт загрузка и подготовка диаграммы..."));
      // Paint the busy text and the disabled controls before the long operation.
      QCoreApplication::processEvents();
      break;
  }
}

// ---------------------------------------------------------------------------------------
// State switches

void TMainForm::TabSetClick(int index) {
  static constexpr TAppState states[] = {asTeaching, asExam, asConstructor, asSettings};
  if (index < 0 || index > 3) return;
  ui->Notebook->setCurrentIndex(index);
  SetAppState(states[index]);
}

void TMainForm::mmTeachingClick() { SetAppState(asTeaching); }
void TMainForm::mmExamClick() { SetAppState(asExam); }
void TMainForm::mmConstructorClick() { SetAppState(asConstructor); }
void TMainForm::mmTuningClick() { SetAppState(asSettings); }

// ---------------------------------------------------------------------------------------
// Caption and information fields

void TMainForm::DiagramChanged(TDiagrElem* /*sender*/) {
  if (!FDiagram || FDestroying) return;
  FDiagram->Draw(&ui->DiagramConstructorImage->Picture());
  UpdateDiagramInfo();
  RefreshAppState();
}

void TMainForm::UpdateDiagramInfo() {
  if (!FDiagram) return;
  TDiagram& d = *FDiagram;
  ShowFieldText(ui->DiagramNameEdit, FromWin1251(d.GetName()));
  setWindowTitle(d.GetFileName().isEmpty() ? QStringLiteral("Eutectographics: (диаграмма не была сохранена в файл)")
                                           : QStringLiteral("Eutectographics: ") + d.GetFileName());
  ShowFieldText(ui->MattersEdit,
                FromWin1251(d.GetSubstanceA()) + QStringLiteral(" / ") + FromWin1251(d.GetSubstanceB()));
  ShowFieldText(ui->MinMaxCEdit, QString::number(d.GetMinX()) + QStringLiteral(" / ") + QString::number(d.GetMaxX()));
  ShowFieldText(ui->MinMaxTEdit, QString::number(d.GetMinT()) + QStringLiteral(" / ") + QString::number(d.GetMaxT()));
  const QString none = QString::fromUtf8(NoElementText);
  if (GetAppState() != asTest) {
    if (TDiagrElem* e = d.GetActiveElement()) {
      ShowElementInfo(e);
    } else {
      ui->CoolingCurveRadioGroup->setEnabled(true);
      ShowFieldText(ui->ElementNameEdit, none);
      ShowFieldText(ui->FirstPointEdit, none);
      ShowFieldText(ui->LastPointEdit, none);
      ShowFieldText(ui->MatterUnderEdit, none);
    }
    return;
  }
  TDiagrElem* above = ElementAboveMouse();
  if (above) {
    ShowElementInfo(above);
  } else {
    ui->CoolingCurveRadioGroup->setEnabled(true);
    SelectCoolingCurve(2);
    ShowFieldText(ui->ElementNameEdit, none);
    ShowFieldText(ui->FirstPointEdit, none);
    ShowFieldText(ui->LastPointEdit, none);
    ShowFieldText(ui->MatterUnderEdit, QStringLiteral("L"));
    SetPhasesCheck(false);
  }
}

TDiagrElem* TMainForm::ElementAboveMouse() const {
  if (!FDiagram) return nullptr;
  int level = -1;
  return FDiagram->ElementAbove(PixelToDiagram(&ui->DiagramConstructorImage->Picture(), FMousePoint), level);
}

void TMainForm::ShowElementInfo(TDiagrElem* e) {
  if (!e || !FDiagram) return;
  const TDiagram& d = *FDiagram;
  ShowFieldText(ui->ElementNameEdit, FromWin1251(e->GetName()));
  if (auto* line = dynamic_cast<TDiagrMarkLine*>(e)) {
    ShowFieldText(ui->FirstPointEdit, PointText(d, line->GetFirstVertex()));
    ShowFieldText(ui->LastPointEdit, PointText(d, line->GetLastVertex()));
    if (line->IsMarkLine()) {
      ShowFieldText(ui->MatterUnderEdit, QStringLiteral("(выбрана линия разметки)"));
      ui->CoolingCurveRadioGroup->setEnabled(false);
      ui->TwoPhasesCheckBox->setEnabled(false);
    } else {
      ui->CoolingCurveRadioGroup->setEnabled(true);
      ui->TwoPhasesCheckBox->setEnabled(true);
      ShowFieldText(ui->MatterUnderEdit, FromWin1251(line->GetMatterUnder()));
      SelectCoolingCurve(static_cast<int>(line->GetCoolingCurve()));
      SetPhasesCheck(line->GetTwoPhases());
    }
  } else if (auto* point = dynamic_cast<TDiagrPoint*>(e)) {
    ui->CoolingCurveRadioGroup->setEnabled(true);
    ui->TwoPhasesCheckBox->setEnabled(true);
    ShowFieldText(ui->FirstPointEdit, PointText(d, point->GetPosition()));
    ShowFieldText(ui->LastPointEdit, QStringLiteral("(выбрана точка)"));
    ShowFieldText(ui->MatterUnderEdit, FromWin1251(point->GetMatterUnder()));
    SelectCoolingCurve(static_cast<int>(point->GetCoolingCurve()));
    SetPhasesCheck(point->GetTwoPhases());
  }
}

void TMainForm::SelectCoolingCurve(int index) {
  QRadioButton* const items[] = {ui->CoolingCurveStraightRadio, ui->CoolingCurveConvexRadio,
                                 ui->CoolingCurveConcaveRadio};
  if (index >= 0 && index < 3) {
    items[index]->setChecked(true);
  } else {
    // No item: a kind the group does not offer.
    for (QRadioButton* r : items) r->setAutoExclusive(false), r->setChecked(false), r->setAutoExclusive(true);
  }
}

void TMainForm::SetPhasesCheck(bool checked) { ui->TwoPhasesCheckBox->setChecked(checked); }

void TMainForm::ApplicationHint(const QString& hint) {
  const int bar = hint.indexOf(QLatin1Char('|'));
  statusBar()->showMessage(bar >= 0 ? hint.mid(bar + 1) : hint);
}

// ---------------------------------------------------------------------------------------
// Cursor

void TMainForm::CaptureCursor(TImageView* picture) {
  ++FCursorClipCount;
  if (FCursorClipCount > 1 || !picture) return;
  // No confinement of our own was in force before.
  FSavedClipRect = QRect();
  FCapturedPicture = picture;
  picture->SetConfined(true);
}

void TMainForm::ReleaseCursor() {
  if (FCursorClipCount <= 0) return;
  --FCursorClipCount;
  if (FCursorClipCount == 0 && FCapturedPicture) {
    FCapturedPicture->SetConfined(false);
    FCapturedPicture = nullptr;
  }
}

void TMainForm::SetScreenCursor(Qt::CursorShape shape) {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (shape != Qt::ArrowCursor) QGuiApplication::setOverrideCursor(QCursor(shape));
}

Qt::CursorShape TMainForm::ScreenCursor() const {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c ? c->shape() : Qt::ArrowCursor;
}

void TMainForm::NotebookMouseMove() {
  if (ScreenCursor() == Qt::BlankCursor) SetScreenCursor(Qt::ArrowCursor);
}

// ---------------------------------------------------------------------------------------
// Colours of labels and memos

TColor TMainForm::LabelColor(const QWidget* label) { return FromQColor(label->palette().color(QPalette::WindowText)); }

void TMainForm::SetLabelColor(QWidget* label, TColor color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, ToQColor(color));
  p.setColor(QPalette::Window, Qt::white);
  label->setPalette(p);
}

TColor TMainForm::MemoColor(const QWidget* memo) { return FromQColor(memo->palette().color(QPalette::Base)); }

void TMainForm::SetMemoColor(QWidget* memo, TColor color) {
  QPalette p = memo->palette();
  p.setColor(QPalette::Base, ToQColor(color));
  memo->setPalette(p);
}

// ---------------------------------------------------------------------------------------
// Help and the about window

// The help of the page shown.
void TMainForm::HelpBtnClick() {
  static constexpr HelpPage pages[] = {HelpPage::Teaching, HelpPage::Exam, HelpPage::Constructor, HelpPage::Settings};
  const int page = ui->Notebook->currentIndex();
  ShowHelpPage(page >= 0 && page < 4 ? pages[page] : HelpPage::Contents);
}
void TMainForm::mmFindHelpClick() { ShowHelpIndex(); }
void TMainForm::TeachHelpBtnClick() { ShowHelpPage(HelpPage::Teaching); }
void TMainForm::ExamHelpBtnClick() { ShowHelpPage(HelpPage::Exam); }

void TMainForm::mmAboutClick() {
  TAboutForm about(this);
  about.exec();
}

// ---------------------------------------------------------------------------------------
// Shut-down

void TMainForm::CloseBtnClick() { close(); }

bool TMainForm::FormCloseQuery() {
  if (GetAppState() == asExamRunning) {
    WarningHelpBox(QStringLiteral("Идёт экзамен. До окончания экзамена выход из приложения закрыт."),
                   hc::ExamRunningNoClose);
    return false;
  }
  if (DiagramIsModified()) {
    switch (YesNoCancelBox(QStringLiteral("Открытая сейчас диаграмма не сохранена. Сохранить её?"), hc::SaveQuestion)) {
      case mrYes:
        SaveBtn2Click();
        return !DiagramIsModified();
      case mrNo:
        return true;
      default:
        return false;
    }
  }
  return YesNoBox(QStringLiteral("Eutectographics: подтвердите выход из приложения."));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  bool agreed = false;
  try {
    agreed = FormCloseQuery();
  } catch (const std::exception& e) {
    ShowException(e);
  }
  if (agreed)
    event->accept();
  else
    event->ignore();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  // Esc presses the cancel button, Enter the default button.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (ui->CloseBtn->isEnabled()) ui->CloseBtn->click();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Enter in a number field only ends the typing there; on a focused button it presses
    // that button; elsewhere it presses the default button.
    QWidget* focus = focusWidget();
    const bool inNumberField =
        focus && (qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QAbstractSpinBox*>(focus->parentWidget()));
    if (inNumberField) return;
    auto* button = qobject_cast<QPushButton*>(focus);
    if (!button || !button->isVisible()) button = ui->HelpBtn;
    if (button->isEnabled()) button->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace eg
