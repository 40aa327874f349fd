// The application states: the state host the state table drives, and the state switches.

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
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "shell/SpinEdit.h"
#include "shell/TabSet.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

// The state host

bool TMainForm::DiagramIsModified() { return FDiagram && FDiagram->IsModified(); }
// The active element's undo, or with none active the last removal's (Diagram::Undo).
bool TMainForm::DiagramActiveCanUndo() { return FDiagram && FDiagram->CanUndoStep(); }
// Each of these queries tests FDiagram first, so with no diagram held the answer is false and the
// pointer is not followed.
bool TMainForm::DiagramActiveCanUndoAll() { return FDiagram && FDiagram->ActiveCanUndoAll(); }
bool TMainForm::DiagramHasActiveElement() { return FDiagram && FDiagram->GetActiveElement() != nullptr; }

// The enum value is the index into FItemFlags and is not checked here, so only real item values
// may be passed.
bool TMainForm::ItemEnabled(TAppItem item) const { return FItemFlags[static_cast<int>(item)]; }

// The flag must be stored before ApplyCommandEnabled runs, because that method takes the new value
// from FItemFlags and not from a parameter.
void TMainForm::SetItemEnabled(TAppItem item, bool enabled) {
  FItemFlags[static_cast<int>(item)] = enabled;
  ApplyCommandEnabled(item);
  // The last undo item of every refresh (a follow-up rule).
  if (item == TAppItem::pmUndo) RefreshHistoryItems();
}

// A menu's command is usable (from the menu, a shortcut) only while both the item and the
// menu that holds it are enabled.
void TMainForm::ApplyCommandEnabled(TAppItem item) {
  const bool enabled = FItemFlags[static_cast<int>(item)];
  // Every state change sets every item: the search of the window's tree for its name is
  // made once (a name not found yet is looked for again).
  TItemObject& found = FItemObjects[static_cast<int>(item)];
  if (!found.Object) {
    const QString name = QString::fromLatin1(AppItemName(item));
    // The order of the search decides the kind: a menu under the menu bar wins over an action of
    // the same name, and only a name that is neither is looked for as a widget. The widget search
    // may give null, which leaves the entry empty.
    if (auto* menu = menuBar()->findChild<QMenu*>(name))
      found = {menu, TItemObject::Menu};
    else if (auto* action = findChild<QAction*>(name))
      found = {action, TItemObject::Action};
    else
      found = {findChild<QWidget*>(name), TItemObject::Widget};
  }
  // With no object to switch, the flag stays stored, so ItemEnabled still answers with it.
  if (!found.Object) return;
  // An action that never got the property counts as enabled, so plain menu entries simply follow
  // their menu.
  auto ownFlag = [](const QAction* a) {
    const QVariant v = a->property("itemEnabled");
    return !v.isValid() || v.toBool();
  };
  switch (found.Kind) {
    case TItemObject::Menu: {
      auto* menu = static_cast<QMenu*>(found.Object.data());
      menu->menuAction()->setEnabled(enabled);
      // Disabling the menu entry alone would leave the shortcuts of its actions working, so the
      // actions are switched too. When the menu comes back, each action returns to its own flag:
      // one with "itemEnabled" false stays disabled in an enabled menu.
      for (QAction* a : menu->actions())
        if (!a->isSeparator()) a->setEnabled(enabled && ownFlag(a));
      break;
    }
    case TItemObject::Action: {
      auto* action = static_cast<QAction*>(found.Object.data());
      // The item's own flag is kept apart from the action's enabled state, which also depends on
      // the menu. Without it, the Menu branch could not tell which actions to leave disabled when
      // the menu is enabled again.
      action->setProperty("itemEnabled", enabled);
      bool menuEnabled = true;
      // Only menus whose parent is the menu bar count; a popup or a toolbar holding the same
      // action has no say. If several such menus hold it, the last one visited decides.
      for (QObject* o : action->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o); m && m->parent() == menuBar())
          menuEnabled = m->menuAction()->isEnabled();
      action->setEnabled(enabled && menuEnabled);
      break;
    }
    case TItemObject::Widget:
      static_cast<QWidget*>(found.Object.data())->setEnabled(enabled);
      break;
  }
}

int TMainForm::NotebookPage() const { return ui->Notebook->currentIndex(); }

// Testing and constructing share one page. A running exam and loading turn no page, so the one
// already shown stays in view.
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

// The tab set's signals are blocked while the index is set from code, so the change is not
// reported as if the user had picked a tab.
void TMainForm::SelectTab(int index) {
  const QSignalBlocker blocker(ui->TabSet);
  ui->TabSet->setCurrentIndex(index);
}

void TMainForm::ApplyStateActions(TAppState state) {
  ExamInputStateChanged(state);
  UnderlayStateChanged(state);
  if (FExamResultsAction) FExamResultsAction->setEnabled(state != asExamRunning && state != asLoading);
  switch (state) {
    case asTest:
      ShowStateTexts(state);
      UpdateDiagramInfo();
      break;
    case asConstructor:
      if (FDiagram) FDiagram->Draw(&ui->DiagramConstructorImage->Picture());
      ClearImage(ui->CoolingCurveTestImage->Picture());
      SetMemoColor(ui->ConstructorHintMemo, clWhite);
      ShowStateTexts(state);
      UpdateDiagramInfo();
      break;
    case asExam: {
      if (FDiagram) {
        // The selection is dropped before the drawing, so the exam picture is made with no element
        // active.
        FDiagram->DeselectElement(FDiagram->GetActiveElement());
        FDiagram->Draw(&ui->ExamImage->Picture());
      }
      FExamMarks.clear();
      // The search goes through the whole window, not just the exam page. A field without a "tag"
      // property reads as 0 and is left alone: 99 stays visible, 100 is hidden.
      for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->property("tag").toInt() > 99) e->hide();
      ShowStateTexts(state);
      ShowExamResult(TExamCounts{}, 0.0f);
      break;
    }
    case asExamRunning:
      ShowStateTexts(state);
      break;
    case asSettings:
      break;
    case asTeaching:
      if (FDiagram) {
        FDiagram->DeselectElement(FDiagram->GetActiveElement());
        FDiagram->Draw(&ui->TeachImage->Picture());
      }
      ClearTieLineMessage();
      ClearImage(ui->TeachCoolingCurveImage->Picture());
      ClearImage(ui->TeachPercentsImage->Picture());
      if (FDiagram) {
        const TDiagram& d = *FDiagram;
        ShowFieldText(ui->TeachMaxTEdit1, QString::number(d.GetMaxT()));
        ShowFieldText(ui->TeachMaxTEdit2, QString::number(d.GetMaxT()));
        ShowFieldText(ui->TeachMinTEdit1, QString::number(d.GetMinT()));
        ShowFieldText(ui->TeachMinTEdit2, QString::number(d.GetMinT()));
        // X is the share of the right substance: the left edge (MinX) holds 100 - MinX % of the
        // left one, the right edge MaxX % of the right one.
        ShowFieldText(ui->TeachAEdit, QString::number(static_cast<std::int64_t>(100) - d.GetMinX()) +
                                          QStringLiteral("% ") + FromWin1251(d.GetSubstanceA()));
        // With MinX 20 and MaxX 60 the left field starts with "80% " and the right one with "60%
        // ", each followed by its substance's name converted from Windows-1251.
        ShowFieldText(ui->TeachBEdit,
                      QString::number(d.GetMaxX()) + QStringLiteral("% ") + FromWin1251(d.GetSubstanceB()));
      }
      break;
    case asLoading:
      // The text has to be set before processEvents, which paints it. That call also delivers
      // other waiting events, so handlers may run before this method returns.
      ShowStateTexts(state);
      // Paint the busy text and the disabled controls before the long operation.
      QCoreApplication::processEvents();
      break;
  }
}

void TMainForm::ShowStateTexts(TAppState state) {
  // The two memos are tracked separately, since each keeps its text while the other page is in
  // use: going from asTest to asExam leaves FConstructorHintState at asTest. The settings and
  // teaching states change neither.
  if (state == asTest || state == asConstructor || state == asLoading) FConstructorHintState = state;
  if (state == asExam || state == asExamRunning) FExamHintState = state;
  switch (state) {
    case asTest:
      ui->ConstructorHintMemo->setPlainText(QCoreApplication::translate(
          "TMainForm",
          "Режим тестирования. Для проверки кривой охлаждения и состава сплава нажмите левую кнопку мыши на нужной "
          "точке диаграммы."));
      ui->ElementNameLabel->setText(QCoreApplication::translate("TMainForm", "Имя элемента над курсором"));
      break;
    case asConstructor:
      ui->ConstructorHintMemo->setPlainText(QCoreApplication::translate(
          "TMainForm", "Режим конструирования диаграмм. Пользуйтесь подсказками и встроенной справкой."));
      ui->ElementNameLabel->setText(QCoreApplication::translate("TMainForm", "Имя активного элемента"));
      break;
    case asExam:
      ui->ExamHelpMemo->setPlainText(QCoreApplication::translate(
          "TMainForm", "Чтобы проверить себя, нажмите кнопку   [>]   и следите за подсказками."));
      break;
    case asExamRunning:
      ui->ExamHelpMemo->setPlainText(QCoreApplication::translate(
          "TMainForm", "Экзамен. Надо брать кривые и составы с помощью левой кнопки мыши и бросать их на диаграмму."));
      break;
    // Only the memo changes here; ElementNameLabel keeps the caption of the state before.
    case asLoading:
      ui->ConstructorHintMemo->setPlainText(QCoreApplication::translate(
          "TMainForm", "Подождите несколько секунд: идёт загрузка и подготовка диаграммы..."));
      break;
    case asSettings:
    case asTeaching:
      break;
  }
}

// ---------------------------------------------------------------------------------------
// State switches

void TMainForm::TabSetClick(int index) {
  // The tab index picks the state here and is also used as the notebook page below, so the tabs,
  // the pages and this array must keep the same order.
  static constexpr TAppState states[] = {asTeaching, asExam, asConstructor, asSettings};
  // This keeps the array access in range, including for -1, Qt's usual index for no current tab.
  if (index < 0 || index > 3) return;
  if ((index == pgConstructor || index == pgSettings) && !UnlockForTeacher()) {
    // Refused: the tab goes back to the page that stays.
    SelectTab(NotebookPage());
    return;
  }
  ui->Notebook->setCurrentIndex(index);
  SetAppState(states[index]);
}

void TMainForm::mmTeachingClick() { SetAppState(asTeaching); }
void TMainForm::mmExamClick() { SetAppState(asExam); }
// The password is asked for before anything changes, so a refusal needs no undoing here, whereas
// TabSetClick must set the tab back.
void TMainForm::mmConstructorClick() {
  if (UnlockForTeacher()) SetAppState(asConstructor);
}
void TMainForm::mmTuningClick() {
  if (UnlockForTeacher()) SetAppState(asSettings);
}

}  // namespace eg
