#pragma once
// The two questions of the picture commands: what to export and where ("Экспорт рисунка…"),
// and the worksheet's alloys, seed and file ("Рабочий лист…"). The forms only ask; the main
// window writes the files.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace eg {

// What goes into the exported picture, as the figure's content numbers it: 0 the diagram,
// 1 the cooling curve, 2 both side by side.
struct TExportChoice {
  int Content = 0;
  QString FileName;
  int Dpi = 300;
};

class TExportForm : public QDialog {
  Q_OBJECT

 public:
  explicit TExportForm(QWidget* parent = nullptr);
  void SetChoice(const TExportChoice& choice);
  TExportChoice Choice() const;

  QLineEdit* FileEdit() const { return FFile; }
  QSpinBox* DpiSpin() const { return FDpi; }
  QButtonGroup* ContentGroup() const { return FContent; }

  // Keeps the form open with a message while the file's name has no known extension.
  void accept() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BrowseBtnClick();
  // Every caption, in the language now chosen; the choice stays.
  void RetranslateTexts();

  QButtonGroup* FContent = nullptr;
  QLineEdit* FFile = nullptr;
  QSpinBox* FDpi = nullptr;
  QGroupBox* FWhat = nullptr;
  QLabel* FFileLabel = nullptr;
  QLabel* FDpiLabel = nullptr;
  QPushButton* FBrowseBtn = nullptr;
  QPushButton* FOkBtn = nullptr;
  QPushButton* FCancelBtn = nullptr;
};

struct TWorksheetChoice {
  // 0: one alloy in each region.
  int Alloys = 0;
  std::optional<std::uint32_t> Seed;
  QString FileName;
};

class TWorksheetForm : public QDialog {
  Q_OBJECT

 public:
  explicit TWorksheetForm(QWidget* parent = nullptr);
  void SetChoice(const TWorksheetChoice& choice);
  TWorksheetChoice Choice() const;

  QCheckBox* PerRegionCheck() const { return FPerRegion; }
  QSpinBox* AlloysSpin() const { return FAlloys; }
  QLineEdit* SeedEdit() const { return FSeed; }
  QLineEdit* FileEdit() const { return FFile; }

  // Keeps the form open with a message while the seed is no number or the file no .pdf.
  void accept() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BrowseBtnClick();
  // Every caption, in the language now chosen; the choice stays.
  void RetranslateTexts();

  QCheckBox* FPerRegion = nullptr;
  QSpinBox* FAlloys = nullptr;
  QLineEdit* FSeed = nullptr;
  QLineEdit* FFile = nullptr;
  QLabel* FAlloysLabel = nullptr;
  QLabel* FSeedLabel = nullptr;
  QLabel* FFileLabel = nullptr;
  QPushButton* FBrowseBtn = nullptr;
  QPushButton* FOkBtn = nullptr;
  QPushButton* FCancelBtn = nullptr;
};

}  // namespace eg
