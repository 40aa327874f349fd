/*
 * Shows a microstructure image with a caption, in a panel that can stand alone or inside a small
 * tool window. The window forwards to its panel, which remembers whether it is blank: a language
 * change rewrites the blank hint but leaves an owner's caption alone.
 */
#include "dialogs/MicrostructureWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "dialogs/HandlerGuard.h"

namespace eg {

TMicrostructurePanel::TMicrostructurePanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  FPicture = new QLabel(this);
  FPicture->setObjectName(QStringLiteral("MicrostructurePicture"));
  FPicture->setFixedSize(PictureSize());
  FPicture->setAlignment(Qt::AlignCenter);
  FPicture->setStyleSheet(QStringLiteral("background: white"));
  FCaption = new QLabel(this);
  FCaption->setObjectName(QStringLiteral("MicrostructureCaption"));
  FCaption->setAlignment(Qt::AlignCenter);
  FCaption->setWordWrap(true);
  FCaption->setFixedWidth(PictureSize().width());
  layout->addWidget(FPicture);
  layout->addWidget(FCaption);
  layout->addStretch(1);
  // Fills in the blank state, so both labels must exist by now.
  Clear();
}

QSize TMicrostructurePanel::PictureSize() { return {320, 360}; }

void TMicrostructurePanel::ShowImage(const QImage& image, const QString& caption) {
  FBlank = false;
  FImage = image;
  // A null image empties the picture area, while the caption is still set.
  FPicture->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  FCaption->setText(caption);
}

void TMicrostructurePanel::Clear() {
  ShowImage(QImage(), tr("Отпустите кнопку мыши на диаграмме на странице \"Обучение\""));
  // Has to follow ShowImage, which resets the flag; set earlier, it would be lost and the hint
  // would no longer be retranslated.
  FBlank = true;
}

// A shown structure's caption is its owner's, who sets it again; only the blank's is ours.
void TMicrostructurePanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange && FBlank) Clear();
}

QString TMicrostructurePanel::Caption() const { return FCaption->text(); }

TMicrostructureWindow::TMicrostructureWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("MicrostructureWindow"));
  RetranslateTexts();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FPanel = new TMicrostructurePanel(this);
  FPanel->setObjectName(QStringLiteral("MicrostructurePanel"));
  layout->addWidget(FPanel);
  // The window takes the size its layout asks for and follows it as the caption wraps; the user
  // cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TMicrostructureWindow::RetranslateTexts() { setWindowTitle(tr("Микроструктура")); }

void TMicrostructureWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

void TMicrostructureWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Qt calls this directly and not through a connected slot, so the callback gets its own guard.
  // An unset callback is skipped.
  if (OnClosed) GuardedCall(OnClosed);
}

}  // namespace eg
