#pragma once
// The class summary: the records of the results folder as a sortable list (student, group,
// date, diagram, mark), filtered by group and by days, the drops of the chosen attempt on its
// diagram, and the list as shown exported to CSV.

#include <QDialog>
#include <functional>
#include <vector>

#include "records/ResultsList.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace eg {

class TResultsForm : public QDialog {
  Q_OBJECT

 public:
  enum TColumn { rcStudent, rcGroup, rcDate, rcDiagram, rcMark, rcOutcome, rcFile, rcColumnCount };

  explicit TResultsForm(const QString& folder, QWidget* parent = nullptr);

  // Reads the folder again and fills the list.
  void Reload();
  // Shows the entries that pass the filter.
  void ApplyFilter();
  // The chosen row's drops on its diagram.
  void ShowSelected();
  // Asks for a file and writes the shown rows as CSV; false when nothing was written.
  bool ExportCsv();

  // The file the export writes to; empty for none (cancelled). Replaceable for tests.
  std::function<QString(QWidget* parent)> AskCsvFileName;

  // The entries shown, in the list's order.
  std::vector<const TResultsEntry*> ShownEntries() const;
  const std::vector<TResultsEntry>& Entries() const { return FEntries; }

  QTableWidget* Table() const { return FTable; }
  QComboBox* GroupBox() const { return FGroupBox; }
  QDateEdit* FromEdit() const { return FFromEdit; }
  QDateEdit* ToEdit() const { return FToEdit; }
  QLabel* Picture() const { return FPicture; }
  QPlainTextEdit* DropsText() const { return FDropsText; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FillGroups();
  // The captions, the table's headers and the filters' texts.
  void RetranslateCaptions();
  // Everything in the language now chosen: the rows, the filters and the choice stay.
  void RetranslateTexts();
  static QString AllGroupsText();

  QString FFolder;
  std::vector<TResultsEntry> FEntries;
  QLabel* FFolderLabel;
  QComboBox* FGroupBox;
  QDateEdit* FFromEdit;
  QDateEdit* FToEdit;
  QTableWidget* FTable;
  QLabel* FPicture;
  QLabel* FPictureNote;
  QPlainTextEdit* FDropsText;
  QPushButton* FExportBtn;
  QPushButton* FReloadBtn;
  QPushButton* FCloseBtn;
  QLabel* FGroupLabel;
  QLabel* FFromLabel;
  QLabel* FToLabel;
};

}  // namespace eg
