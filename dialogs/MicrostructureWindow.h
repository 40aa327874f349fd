#pragma once
// The microstructure panel: a tool window beside the main window that shows the structure of
// the alloy of the last release on the teaching page (a picture or a schematic, drawn by
// session/Microstructure.h) with the region's name under it.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;

namespace eg {

class TMicrostructureWindow : public QWidget {
  Q_OBJECT

 public:
  // A Qt::Tool window of parent, hidden until shown.
  explicit TMicrostructureWindow(QWidget* parent);

  // The size a schematic is drawn at, and the most a picture is shown at.
  static QSize PictureSize();

  // image: a null one is a blank; caption: the line under it.
  void ShowImage(const QImage& image, const QString& caption);
  void Clear();
  // What the panel shows now (null when blank).
  const QImage& Image() const { return FImage; }
  QString Caption() const;

  // Called when the user closes the window with its close box.
  std::function<void()> OnClosed;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* FPicture = nullptr;
  QLabel* FCaption = nullptr;
  QImage FImage;
};

}  // namespace eg
