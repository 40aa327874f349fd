#pragma once
// The microstructure panel: the structure of the alloy of the last release on the teaching
// page (a picture or a schematic, drawn by session/Microstructure.h) with a caption under it.
// It stands in a tool window beside the main window, or on the teaching page itself where a
// larger window leaves room right of the cooling curve.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace eg {

class TMicrostructurePanel : public QWidget {
  Q_OBJECT

 public:
  explicit TMicrostructurePanel(QWidget* parent);

  // The size a schematic is drawn at, and the most a picture is shown at.
  static QSize PictureSize();

  // image: a null one is a blank; caption: the line under it.
  void ShowImage(const QImage& image, const QString& caption);
  void Clear();
  // What the panel shows now (null when blank).
  const QImage& Image() const { return FImage; }
  QString Caption() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* FPicture = nullptr;
  QLabel* FCaption = nullptr;
  QImage FImage;
  bool FBlank = true;
};

// The panel in a Qt::Tool window of its own, titled "Микроструктура".
class TMicrostructureWindow : public QWidget {
  Q_OBJECT

 public:
  // A tool window of parent, hidden until shown.
  explicit TMicrostructureWindow(QWidget* parent);

  TMicrostructurePanel* Panel() const { return FPanel; }
  static QSize PictureSize() { return TMicrostructurePanel::PictureSize(); }
  void ShowImage(const QImage& image, const QString& caption) { FPanel->ShowImage(image, caption); }
  void Clear() { FPanel->Clear(); }
  const QImage& Image() const { return FPanel->Image(); }
  QString Caption() const { return FPanel->Caption(); }

  // Called when the user closes the window with its close box.
  std::function<void()> OnClosed;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void RetranslateTexts();

  TMicrostructurePanel* FPanel = nullptr;
};

}  // namespace eg
