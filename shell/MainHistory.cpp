// Undo and redo in the constructor: the redo commands (menu "Правка" and the element's popup
// menu, Ctrl+Shift+Z and Ctrl+Y) and the names of the undo and redo items, which say what
// they act on ("Отменить: перемещение вершины линии «Ликвидус»").

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "dialogs/HandlerGuard.h"
#include "model/Diagram.h"
#include "model/HistoryText.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

// An element's name may hold '&', which a menu would take for a mnemonic.
QString MenuSafe(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

QList<QKeySequence> RedoShortcuts() {
  return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

// The redo items have no row of their own in the state table: they follow the undo item's
// cell, with the diagram's redo in place of its undo.
TEnableCell UndoCell(TAppState state) {
  for (const TEnableRow& row : EnableTable)
    if (row.Item == TAppItem::mmUndo) return row.Cells[state];
  return TEnableCell::Off;
}

}  // namespace

void TMainForm::AddRedoCommands() {
  FRedoItem = new QAction(this);
  FRedoItem->setObjectName(QStringLiteral("mmRedo"));
  FRedoItem->setShortcuts(RedoShortcuts());
  // After the undo item; the designed menu keeps its look otherwise.
  const QList<QAction*> editItems = ui->mEdit->actions();
  const qsizetype undoAt = editItems.indexOf(ui->mmUndo);
  ui->mEdit->insertAction(undoAt >= 0 && undoAt + 1 < editItems.size() ? editItems[undoAt + 1] : nullptr, FRedoItem);

  FPopupRedoItem = new QAction(this);
  FPopupRedoItem->setObjectName(QStringLiteral("pmRedo"));
  FPopupRedoItem->setShortcuts(RedoShortcuts());
  FPopupRedoItem->setShortcutContext(Qt::WidgetShortcut);
  const QList<QAction*> popupItems = FAddBreakPopupMenu->actions();
  const qsizetype popupUndoAt = popupItems.indexOf(ui->pmUndo);
  FAddBreakPopupMenu->insertAction(
      popupUndoAt >= 0 && popupUndoAt + 1 < popupItems.size() ? popupItems[popupUndoAt + 1] : nullptr, FPopupRedoItem);

  for (QAction* a : {FRedoItem, FPopupRedoItem})
    connect(a, &QAction::triggered, this, Guarded([this] { RedoBtnClick(); }));
  RetranslateHistory();
}

// The form's texts come back as designed: the undo items lose what they would undo.
void TMainForm::RetranslateHistory() {
  if (!FRedoItem) return;
  const QString hint = tr("повторяет действие, отменённое последним");
  FRedoItem->setStatusTip(hint);
  FRedoItem->setToolTip(hint);
  FRedoItem->setProperty("hint", hint);
  RefreshHistoryItems();
}

void TMainForm::RedoBtnClick() {
  THistoryStep step;
  if (!Diagram().NextRedoStep(step)) return;
  // A removal again takes the element away from under a drag, as the delete command does.
  if (step.Kind == TChangeKind::DeleteElement && FConstructorDrag.Element() == step.Element) FConstructorDrag.Cancel();
  Diagram().Redo();
}

void TMainForm::RefreshHistoryItems() {
  if (!FRedoItem || !FPopupRedoItem) return;
  bool redo = FRedoItem->property("itemEnabled").toBool();
  switch (UndoCell(GetAppState())) {
    case TEnableCell::Keep:
      break;
    case TEnableCell::U:
      redo = FDiagram && FDiagram->CanRedoStep();
      break;
    case TEnableCell::On:
      redo = true;
      break;
    default:
      redo = false;
      break;
  }
  // As ApplyCommandEnabled does for the designed items: usable only while the menu is.
  FRedoItem->setProperty("itemEnabled", redo);
  FRedoItem->setEnabled(redo && ui->mEdit->menuAction()->isEnabled());
  FPopupRedoItem->setEnabled(redo);

  THistoryStep undoStep, redoStep;
  const bool undo = ItemEnabled(TAppItem::mmUndo) && FDiagram && FDiagram->NextUndoStep(undoStep);
  redo = redo && FDiagram && FDiagram->NextRedoStep(redoStep);
  const QString undoName = undo ? MenuSafe(HistoryStepText(undoStep)) : QString();
  const QString redoName = redo ? MenuSafe(HistoryStepText(redoStep)) : QString();
  ui->mmUndo->setText(undo ? tr("&Отменить: %1").arg(undoName) : tr("&Отменить"));
  ui->pmUndo->setText(undo ? tr("Отменить: %1").arg(undoName) : tr("Отменить последнее действие"));
  FRedoItem->setText(redo ? tr("&Повторить: %1").arg(redoName) : tr("&Повторить"));
  FPopupRedoItem->setText(redo ? tr("Повторить: %1").arg(redoName) : tr("Повторить отменённое действие"));
}

}  // namespace eg
