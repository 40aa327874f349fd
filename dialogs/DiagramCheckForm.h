#pragma once
// The list of the diagram checker's findings: a window beside the main one (not modal), so
// that the teacher can mend one element after another. A click on an entry asks the owner to
// select the element it concerns.

#include <QDialog>
#include <functional>
#include <vector>

#include "model/DiagramCheck.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace eg {

class TDiagramCheckForm : public QDialog {
  Q_OBJECT

 public:
  explicit TDiagramCheckForm(QWidget* parent = nullptr);

  // Shows these findings in place of the earlier ones.
  void SetFindings(std::vector<TDiagramFinding> findings);
  const std::vector<TDiagramFinding>& Findings() const { return FFindings; }
  QListWidget* List() const { return FList; }
  QLabel* Summary() const { return FSummary; }
  QPushButton* RecheckButton() const { return FRecheck; }

  // The entry chosen: the finding's element (index and name as the check saw them).
  std::function<void(const TDiagramFinding& finding)> OnChooseElement;
  // "Проверить снова": the owner checks the diagram again and calls SetFindings.
  std::function<void()> OnRecheck;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ItemChosen(QListWidgetItem* item);
  void RetranslateCaptions();
  // The captions and, while the window is shown, the findings asked again (OnRecheck).
  void RetranslateTexts();

  QLabel* FSummary = nullptr;
  QListWidget* FList = nullptr;
  QPushButton* FRecheck = nullptr;
  QPushButton* FClose = nullptr;
  std::vector<TDiagramFinding> FFindings;
};

// The summary line over the list: "Ошибок не найдено." or "Найдено ошибок: 3. Щёлкните ...".
QString DiagramCheckSummary(std::size_t count);

}  // namespace eg
