// Mouse editing on the constructor picture and its two popup menus. What a press hits and
// how a vertex follows the mouse is TConstructorDrag's; this file adds the cursor, the hints
// and the redrawing.

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolTip>
#include <vector>

#include "canvas/Globals.h"
#include "canvas/Sights.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/HandlerGuard.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "shell/MainForm.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

const char* const EmptySpaceHint = QT_TRANSLATE_NOOP(
    "eg::TMainForm",
    "Для добавления и удаления элементов используйте кнопки быстрого доступа или правую кнопку мыши. Для "
    "активации произвольного элемента также используйте правую кнопку мыши.");
const char* const InactiveElementHint = QT_TRANSLATE_NOOP(
    "eg::TMainForm",
    "Для активации нужна мышь. Левая кнопка активирует элемент, а правая дополнительно позволит его настроить.");
const char* const ActiveElementHint = QT_TRANSLATE_NOOP(
    "eg::TMainForm",
    "Чтобы передвинуть точку, нажмите на ней левую кнопку мыши и тащите точку, удерживая кнопку нажатой. Для "
    "настройки элемента используйте правую кнопку мыши.");
const char* const DragHint = QT_TRANSLATE_NOOP(
    "eg::TMainForm",
    "Точку можно перемещать. Тяните её, не отпуская левую кнопку, пока диаграмма не примет нужный вид.");

constexpr TColor DragHintColor = 0x00CCFFFF;

// Rewrites the memo only when the text changes, so that moving the mouse does not flicker.
// A hint shown when the language changes gives way to the next one at the next move.
void SetHintText(QPlainTextEdit* memo, const char* text) {
  const QString s = QCoreApplication::translate("eg::TMainForm", text);
  if (memo->toPlainText() != s) memo->setPlainText(s);
}

}  // namespace

// The hidden cursor is the screen's (the notebook brings the arrow back); the other shapes
// belong to the picture, so they end at its edge.
void TMainForm::SetConstructorCursor(Qt::CursorShape shape) {
  if (shape == Qt::BlankCursor) {
    SetScreenCursor(Qt::BlankCursor);
    return;
  }
  if (ScreenCursor() != Qt::ArrowCursor) SetScreenCursor(Qt::ArrowCursor);
  if (ui->DiagramConstructorImage->cursor().shape() != shape) ui->DiagramConstructorImage->setCursor(shape);
}

// At the press position within the picture plus the window's outer top-left corner.
void TMainForm::PopupAtPress(QMenu* menu, int x, int y) {
  menu->popup(frameGeometry().topLeft() + ui->DiagramConstructorImage->WidgetPos(x, y));
}

void TMainForm::DiagramConstructorImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers /*shift*/, int x,
                                                 int y) {
  const TAppState state = GetAppState();
  if (UnderlayMouseDown(button, x, y)) return;
  const bool right = button == Qt::RightButton;
  // A second button pressed during a drag neither nests the confinement nor opens a menu
  // that would take the release away from the picture.
  if (FDragging && state == asConstructor) return;
  if (!(state == asConstructor && right) && !FDragging) CaptureCursor(ui->DiagramConstructorImage);
  FMouseX = x;
  FMouseY = y;
  FMousePoint = TPoint{x, y};
  QToolTip::hideText();

  TPicture& image = ui->DiagramConstructorImage->Picture();
  if (state == asTest) {
    FDragging = true;
    SetConstructorCursor(Qt::BlankCursor);
    Diagram().Draw(&image);
    FDiagramSight->Show(&image, x, y, sgCrossHair, CoordText(Diagram().PixelToUser(FMousePoint)));
    const TColor under = FDiagramSight->PixelUnder();
    if (under != clInvalidPixel) SetMemoColor(ui->ColorUnderCursorEdit, under);
    TPicture& curve = ui->CoolingCurveTestImage->Picture();
    Diagram().DrawCoolingCurve(&curve, FMousePoint);
    FCurveSight->Show(&curve, x, y, sgHorizontal);
  } else if (state == asConstructor) {
    const TConstructorHit hit = TConstructorDrag::HitTest(Diagram(), FMousePoint);
    TDiagrElem* e = hit.Element;
    if (!e) {
      if (right) PopupAtPress(FNewElementPopupMenu, x, y);
    } else if (hit.Active) {
      FBendIndex = hit.Vertex;
      if (right) {
        PopupAtPress(FAddBreakPopupMenu, x, y);
      } else if (FConstructorDrag.Start(e, FBendIndex, image, FMousePoint)) {
        SetHintText(ui->ConstructorHintMemo, DragHint);
        FDragging = true;
        FSavedHintColor = MemoColor(ui->ConstructorHintMemo);
        SetMemoColor(ui->ConstructorHintMemo, DragHintColor);
        SetConstructorCursor(Qt::CrossCursor);
        FCanvasHint->ShowAt(&image, FMousePoint, CoordText(Diagram().PixelToUser(FMousePoint)));
      }
    } else {
      Diagram().ActivateElement(e);
      if (right) {
        // The vertex under this press, not one of an earlier press on another element.
        FBendIndex = TConstructorDrag::VertexUnder(*e, FMousePoint);
        PopupAtPress(FAddBreakPopupMenu, x, y);
      }
    }
  }
  UpdateDiagramInfo();
}

void TMainForm::DiagramConstructorImageMouseMove(Qt::KeyboardModifiers /*shift*/, int x, int y) {
  if (FDragging) QToolTip::hideText();
  TPicture& image = ui->DiagramConstructorImage->Picture();
  FMousePoint = TPoint{x, y};
  const QString text = CoordText(Diagram().PixelToUser(FMousePoint));
  FMouseX = x;
  FMouseY = y;

  const TAppState state = GetAppState();
  if (state == asTest) {
    if (FDragging) {
      TPicture& curve = ui->CoolingCurveTestImage->Picture();
      Diagram().DrawCoolingCurve(&curve, FMousePoint);
      FCurveSight->Show(&curve, x, y, sgHorizontal);
    } else {
      SetConstructorCursor(Qt::ArrowCursor);
    }
    if (FDiagramSight->Visible()) FDiagramSight->Move(x, y, text);
    UpdateDiagramInfo();
  } else if (state == asConstructor && FDragging) {
    SetConstructorCursor(Qt::CrossCursor);
    FConstructorDrag.Move(TPoint{x, y}, [&] { FCanvasHint->Move(x, y, text); });
  } else if (state == asConstructor && UnderlayCalibrationStep() != 0) {
    // A reference point of the underlay is awaited: its hint stays, the cursor aims.
    SetConstructorCursor(Qt::CrossCursor);
  } else if (state == asConstructor) {
    if (TDiagrElem* e = Diagram().ElementAtPixel(FMousePoint)) {
      SetConstructorCursor(Qt::PointingHandCursor);
      SetHintText(ui->ConstructorHintMemo, e == Diagram().GetActiveElement() ? ActiveElementHint : InactiveElementHint);
    } else {
      SetConstructorCursor(Qt::ArrowCursor);
      SetHintText(ui->ConstructorHintMemo, EmptySpaceHint);
    }
    // Black is the colour of the marks; the field keeps what it showed.
    const TColor under = image.Pixel(x, y);
    if (under != 0 && under != clInvalidPixel) SetMemoColor(ui->ColorUnderCursorEdit, under);
  }
}

void TMainForm::DiagramConstructorImageMouseUp(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/, int x,
                                               int y) {
  ReleaseCursor();
  FMouseX = x;
  FMouseY = y;

  const TAppState state = GetAppState();
  TPicture& image = ui->DiagramConstructorImage->Picture();
  if (state == asTest) {
    FDiagramSight->Hide();
    FCurveSight->Hide();
    Diagram().DrawCoolingCurve(&ui->CoolingCurveTestImage->Picture(), TPoint{x, y});
    Diagram().Draw(&image);
    SetConstructorCursor(Qt::ArrowCursor);
    FDragging = false;
  } else if (state == asConstructor && FDragging) {
    FDragging = false;
    FConstructorDrag.End(TPoint{x, y});
    SetMemoColor(ui->ConstructorHintMemo, FSavedHintColor);
    Diagram().Draw(&image);
  }
  UpdateDiagramInfo();
}

void TMainForm::AddBreakPopupMenuPopup() {
  ReleaseCursor();
  SetMemoColor(ui->ConstructorHintMemo, clWhite);
  if (TDiagrElem* e = Diagram().GetActiveElement()) {
    ui->pmAddBreak->setEnabled(e->CanAddBend());
    ui->pmDeleteBreak->setEnabled(e->CanDeleteBend() && FBendIndex != 0);
  } else {
    ui->pmAddBreak->setEnabled(false);
    ui->pmDeleteBreak->setEnabled(false);
  }
}

void TMainForm::NewElementPopupMenuPopup() {
  ReleaseCursor();
  SetMemoColor(ui->ConstructorHintMemo, clWhite);
  QList<QAction*> items = FNewElementPopupMenu->actions();
  for (qsizetype i = items.size() - 1; i >= FFixedPopupItemCount; --i) {
    FNewElementPopupMenu->removeAction(items[i]);
    items[i]->deleteLater();
  }

  std::vector<AnsiString> names;
  Diagram().GetElementNames(names);
  if (names.empty()) return;
  FNewElementPopupMenu->addSeparator();
  const TDiagrElem* active = Diagram().GetActiveElement();
  for (const AnsiString& name : names) {
    // Element names may hold '&': it is text here, not a mnemonic.
    QAction* item = FNewElementPopupMenu->addAction(FromWin1251(name).replace(QLatin1Char('&'), QLatin1String("&&")));
    item->setData(QByteArray::fromStdString(name));
    item->setCheckable(true);
    item->setChecked(active && active->GetName() == name);
    connect(item, &QAction::triggered, this, Guarded([this, item] { FElementItemClick(item); }));
  }
}

void TMainForm::pmAddBreakClick() {
  if (auto* line = dynamic_cast<TDiagrMarkLine*>(Diagram().GetActiveElement()))
    // The bend lands where the shown picture's size puts the press.
    line->AddBend(PixelToDiagram(ui->DiagramConstructorImage->Picture(), TPoint{FMouseX, FMouseY}));
}

void TMainForm::pmDeleteBreakClick() {
  if (auto* line = dynamic_cast<TDiagrMarkLine*>(Diagram().GetActiveElement())) line->DeleteBend(FBendIndex);
}

void TMainForm::ElementMenuItemClick(QAction* item) {
  if (!item) return;
  const QByteArray name = item->data().toByteArray();
  if (TDiagrElem* e = Diagram().FindElement(std::string_view(name.constData(), static_cast<std::size_t>(name.size()))))
    Diagram().SelectElement(e);
}

}  // namespace eg
