/*
 * Keeps a list widget in step with a vector of findings and hands the chosen one to the owner
 * through a callback. SetFindings fills both, storing in each row the index of its finding, and
 * ItemChosen follows that index back. The window does no checking itself: the recheck button, and
 * a language change while the window is visible, call OnRecheck, which is expected to come back
 * with SetFindings. Either callback may be unset and is then skipped.
 */
#include "dialogs/DiagramCheckForm.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/HandlerGuard.h"

namespace eg {

QString DiagramCheckSummary(std::size_t count) {
  if (count == 0) return QCoreApplication::translate("eg::TDiagramCheckForm", "Ошибок не найдено.");
  return QCoreApplication::translate("eg::TDiagramCheckForm",
                                     "Найдено ошибок: %1. Щёлкните строку, чтобы выбрать элемент в конструкторе.")
      .arg(count);
}

TDiagramCheckForm::TDiagramCheckForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DiagramCheckForm"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  FSummary = new QLabel(this);
  FSummary->setObjectName(QStringLiteral("DiagramCheckSummary"));
  FSummary->setWordWrap(true);
  layout->addWidget(FSummary);
  FList = new QListWidget(this);
  FList->setObjectName(QStringLiteral("DiagramCheckList"));
  FList->setWordWrap(true);
  FList->setAlternatingRowColors(true);
  FList->setSpacing(2);
  FList->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(FList, 1);
  auto* buttons = new QDialogButtonBox(this);
  FRecheck = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  FRecheck->setObjectName(QStringLiteral("DiagramCheckRecheckBtn"));
  FClose = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  FClose->setObjectName(QStringLiteral("DiagramCheckCloseBtn"));
  layout->addWidget(buttons);
  // Has to follow the creation of both buttons, which start with empty captions and get their text
  // here.
  RetranslateCaptions();
  resize(560, 360);

  connect(FList, &QListWidget::itemClicked, this, Guarded(this, &TDiagramCheckForm::ItemChosen));
  // Covers choosing with the Enter key, which sends no itemClicked.
  connect(FList, &QListWidget::itemActivated, this, Guarded(this, &TDiagramCheckForm::ItemChosen));
  connect(FRecheck, &QPushButton::clicked, this, Guarded([this] {
            if (OnRecheck) OnRecheck();
          }));
  // Hiding keeps the rows and FFindings for the next show.
  connect(FClose, &QPushButton::clicked, this, Guarded([this] { hide(); }));
}

void TDiagramCheckForm::RetranslateCaptions() {
  setWindowTitle(tr("Проверка диаграммы"));
  FRecheck->setText(tr("Проверить снова"));
  FClose->setText(tr("Закрыть"));
}

// While hidden, or without OnRecheck, just the summary is rebuilt from the stored count; the rows
// keep the language they were made in.
void TDiagramCheckForm::RetranslateTexts() {
  RetranslateCaptions();
  // The findings are the checker's sentences: asked again, they come in the new language.
  if (isVisible() && OnRecheck)
    GuardedCall(OnRecheck);
  else
    FSummary->setText(DiagramCheckSummary(FFindings.size()));
}

void TDiagramCheckForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

void TDiagramCheckForm::SetFindings(std::vector<TDiagramFinding> findings) {
  FFindings = std::move(findings);
  FList->clear();
  for (std::size_t i = 0; i < FFindings.size(); ++i) {
    // Passing FList appends the row and makes the list its owner, so the next clear() deletes it.
    auto* item = new QListWidgetItem(FFindings[i].Text, FList);
    item->setData(Qt::UserRole, static_cast<int>(i));
    item->setToolTip(FFindings[i].Text);
  }
  FSummary->setText(DiagramCheckSummary(FFindings.size()));
}

void TDiagramCheckForm::ItemChosen(QListWidgetItem* item) {
  if (!item) return;
  const int i = item->data(Qt::UserRole).toInt();
  // Refuses an index outside FFindings, so that the element access below stays in bounds.
  if (i < 0 || i >= static_cast<int>(FFindings.size()) || !OnChooseElement) return;
  // A copy: choosing may check the diagram again and replace the list.
  const TDiagramFinding finding = FFindings[static_cast<std::size_t>(i)];
  OnChooseElement(finding);
}

}  // namespace eg
