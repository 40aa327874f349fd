// The habits of a desktop program: the recent diagram files in the File menu, a diagram file
// dropped on the window opens, the plain Delete key deletes the constructor's element.

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "boxes/BoxesEx.h"
#include "dialogs/HandlerGuard.h"
#include "shell/AppStat.h"
#include "shell/MainForm.h"
#include "ui_MainForm.h"

namespace eg {

void TMainForm::AddDesktopHabits() {
  // Del beside Shift+Del: the action is enabled only on the constructor with an active element,
  // and a text field with the focus takes Del for itself first. The form's shortcuts are no
  // texts (notr), so a new language leaves them as they are.
  QList<QKeySequence> deleteKeys = ui->mmDelete->shortcuts();
  deleteKeys << QKeySequence(Qt::Key_Delete);
  ui->mmDelete->setShortcuts(deleteKeys);

  // The recent files stand between "Save as" and "Exit".
  QAction* beforeExit = nullptr;
  const QList<QAction*> items = ui->mFile->actions();
  for (qsizetype i = items.indexOf(ui->mmExit) - 1; i >= 0 && !beforeExit; --i)
    if (items[i]->isSeparator()) beforeExit = items[i];
  FRecentSeparator = new QAction(this);
  FRecentSeparator->setSeparator(true);
  ui->mFile->insertAction(beforeExit ? beforeExit : ui->mmExit, FRecentSeparator);
  for (int i = 0; i < TRecentFiles::MaxCount; ++i) {
    auto* item = new QAction(this);
    item->setObjectName(QStringLiteral("mmRecent%1").arg(i + 1));
    ui->mFile->insertAction(beforeExit ? beforeExit : ui->mmExit, item);
    connect(item, &QAction::triggered, this, Guarded([this, item] { RecentFileClick(item->data().toString()); }));
    FRecentActions.push_back(item);
  }
  // The state table enables the whole menu; the recent files open only where Open does.
  connect(ui->mFile, &QMenu::aboutToShow, this, Guarded([this] {
            for (QAction* item : FRecentActions) item->setEnabled(ui->mmOpen->isEnabled());
          }));
  FRecentFiles.Load();
  UpdateRecentMenu();

  setAcceptDrops(true);
  // A display-only field takes no text, so a file dropped on it goes on to the window.
  for (QLineEdit* field : findChildren<QLineEdit*>())
    if (field->isReadOnly()) field->setAcceptDrops(false);
}

// The recent items keep their files.
void TMainForm::RetranslateDesktop() {
  if (FRecentSeparator) UpdateRecentMenu();
}

void TMainForm::UpdateRecentMenu() {
  const QStringList& files = FRecentFiles.Files();
  FRecentSeparator->setVisible(!files.isEmpty());
  for (int i = 0; i < static_cast<int>(FRecentActions.size()); ++i) {
    QAction* item = FRecentActions[static_cast<std::size_t>(i)];
    const bool used = i < files.size();
    item->setVisible(used);
    item->setData(used ? files[i] : QString());
    const QString shown =
        used ? QFileInfo(files[i]).fileName().replace(QLatin1Char('&'), QLatin1String("&&")) : QString();
    item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    item->setStatusTip(used ? QDir::toNativeSeparators(files[i]) : QString());
  }
}

void TMainForm::AddRecentFile(const QString& fileName) {
  FRecentFiles.Add(fileName);
  // A settings file that cannot be written keeps the list of this run only.
  FRecentFiles.Save();
  UpdateRecentMenu();
}

void TMainForm::RemoveRecentFile(const QString& fileName) {
  if (!FRecentFiles.Remove(fileName)) return;
  FRecentFiles.Save();
  UpdateRecentMenu();
}

void TMainForm::RecentFileClick(const QString& fileName) {
  if (fileName.isEmpty() || !ui->mmOpen->isEnabled()) return;
  if (!QFileInfo::exists(fileName)) {
    RemoveRecentFile(fileName);
    WarningBox(tr("Файл %1 не найден. Он убран из списка последних файлов.").arg(QDir::toNativeSeparators(fileName)));
    return;
  }
  if (!AskToSaveBeforeOpen()) return;
  OpenDiagramFile(fileName);
}

// ---------------------------------------------------------------------------------------
// A dropped diagram file

QString TMainForm::DroppedDiagramFile(const QMimeData* data) {
  // The exam's own drags carry no addresses; they never reach here as files.
  if (!data || !data->hasUrls()) return QString();
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  const QString name = urls.front().toLocalFile();
  return name.endsWith(QLatin1String(".kri"), Qt::CaseInsensitive) ? name : QString();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  GuardedCall([&] {
    if (ui->mmOpen->isEnabled() && !DroppedDiagramFile(event->mimeData()).isEmpty())
      event->acceptProposedAction();
    else
      event->ignore();
  });
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event) {
  GuardedCall([&] {
    if (ui->mmOpen->isEnabled() && !DroppedDiagramFile(event->mimeData()).isEmpty())
      event->acceptProposedAction();
    else
      event->ignore();
  });
}

void TMainForm::dropEvent(QDropEvent* event) {
  GuardedCall([&] {
    const QString name = DroppedDiagramFile(event->mimeData());
    if (name.isEmpty() || !ui->mmOpen->isEnabled()) {
      event->ignore();
      return;
    }
    event->acceptProposedAction();
    // The question and the load come after the drop has ended: the dragging program waits
    // for the answer to the drop meanwhile.
    QMetaObject::invokeMethod(this, Guarded([this, name] { OpenDroppedFile(name); }), Qt::QueuedConnection);
  });
}

void TMainForm::OpenDroppedFile(const QString& fileName) {
  if (!ui->mmOpen->isEnabled()) return;  // the state changed since the drop
  if (!AskToSaveBeforeOpen()) return;
  OpenDiagramFile(QFileInfo(fileName).absoluteFilePath());
}

}  // namespace eg
