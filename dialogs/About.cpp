/*
 * Builds a fixed-size dialog with a painted phase diagram, three link labels and a lower section
 * uncovered by making the window taller. The constructor styles the labels and filters their
 * events, since a QLabel reports no clicks; a left-button release then runs from eventFilter
 * through the label's click slot to OpenLabel, which turns the label text into a URL for the
 * replaceable opener. Texts set by code go through RetranslateTexts, which runs at construction
 * and again after a language change.
 */
#include "dialogs/About.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "boxes/BoxesEx.h"
#include "dialogs/BoxExForm.h"
#include "dialogs/HandlerGuard.h"
#include "ui_About.h"

namespace eg {

namespace {

constexpr const char* kVersion = "1.0.0";

// A small eutectic diagram: liquidus, solidus, the solvus lines and the region names.
QPixmap AboutPicture(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Coordinates below lie on a 100 by 100 grid with y growing downwards; at size 150, s is 1.5 and
  // pt(8, 6) lands on (12, 9).
  const double s = size / 100.0;
  auto pt = [s](double x, double y) { return QPointF(x * s, y * s); };

  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.drawRect(QRectF(pt(8, 6), pt(94, 92)));

  // Both curves meet at (52, 62), on the horizontal drawn next at y = 62; moving that point means
  // moving both.
  QPainterPath liquidus;
  liquidus.moveTo(pt(8, 22));
  liquidus.quadTo(pt(30, 40), pt(52, 62));
  liquidus.quadTo(pt(74, 36), pt(94, 16));
  p.setPen(QPen(QColor(0x00, 0x30, 0xc0), 2));
  p.drawPath(liquidus);

  p.setPen(QPen(QColor(0xc0, 0x10, 0x10), 2));
  p.drawLine(pt(20, 62), pt(84, 62));
  p.setPen(QPen(QColor(0x10, 0x80, 0x10), 1.5));
  p.drawLine(pt(20, 62), pt(16, 92));
  p.drawLine(pt(84, 62), pt(88, 92));
  QPainterPath solidusLeft;
  solidusLeft.moveTo(pt(8, 22));
  solidusLeft.quadTo(pt(14, 50), pt(20, 62));
  QPainterPath solidusRight;
  solidusRight.moveTo(pt(94, 16));
  solidusRight.quadTo(pt(88, 44), pt(84, 62));
  p.drawPath(solidusLeft);
  p.drawPath(solidusRight);

  QFont f = p.font();
  // Integer division with a lower limit: size 60 gives 6, raised to 8; size 99 gives 11.
  f.setPixelSize(qMax(8, size / 9));
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(pt(40, 14), pt(64, 30)), Qt::AlignCenter, QStringLiteral("L"));
  p.drawText(QRectF(pt(8, 66), pt(20, 86)), Qt::AlignCenter, QString(QChar(0x03b1)));
  p.drawText(QRectF(pt(86, 66), pt(96, 86)), Qt::AlignCenter, QString(QChar(0x03b2)));
  f.setBold(false);
  f.setPixelSize(qMax(7, size / 11));
  p.setFont(f);
  p.drawText(QRectF(pt(24, 68), pt(82, 88)), Qt::AlignCenter,
             QStringLiteral("%1+%2").arg(QChar(0x03b1), QChar(0x03b2)));
  return pm;
}

void MakeLink(QLabel* label) {
  QFont f = label->font();
  f.setUnderline(true);
  label->setFont(f);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));  // navy
  label->setPalette(pal);
  label->setCursor(Qt::PointingHandCursor);
  label->setToolTip(label->text());
}

}  // namespace

QUrl LinkUrl(const QString& text) {
  const QString t = text.trimmed();
  // A colon or slash marks text that already has a scheme or path: "name@host" becomes a mailto
  // link, "host/@name" goes to fromUserInput.
  if (t.contains(QLatin1Char('@')) && !t.contains(QLatin1Char(':')) && !t.contains(QLatin1Char('/')))
    return QUrl(QStringLiteral("mailto:") + t);
  return QUrl::fromUserInput(t);
}

// Returns a reference to one shared function, so assigning to the result replaces the opener for
// every form.
std::function<void(const QUrl&)>& TAboutForm::UrlOpener() {
  static std::function<void(const QUrl&)> opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  return opener;
}

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TAboutForm>()) {
  ui->setupUi(this);
  ui->Image1->setPixmap(AboutPicture(ui->Image1->width()));
  for (QLabel* link : {ui->Label2, ui->Label3, ui->Label5}) {
    MakeLink(link);
    link->installEventFilter(this);
  }
  RetranslateTexts();
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { done(mrOk); }));
  connect(ui->Button2, &QPushButton::clicked, this, Guarded(this, &TAboutForm::Button2Click));
  // The height comes before CenterOnScreen, which places a hidden window by its current size.
  SetOuterHeight(kSmallHeight);
  ui->Button1->setFocus();
  CenterOnScreen(this);
}

// Defined here because unique_ptr needs the complete Ui class to delete it.
TAboutForm::~TAboutForm() = default;

void TAboutForm::RetranslateTexts() {
  QString version = QCoreApplication::applicationVersion();
  if (version.isEmpty()) version = QString::fromLatin1(kVersion);
  ui->Label4->setText(tr("Версия ") + version);
  // Copies the labels' current texts, so retranslateUi has to run first.
  for (QLabel* link : {ui->Label2, ui->Label3, ui->Label5}) link->setToolTip(link->text());
}

void TAboutForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui->retranslateUi(this);
  RetranslateTexts();
}

QPushButton* TAboutForm::Button1() const { return ui->Button1; }

void TAboutForm::reject() { done(mrCancel); }
QPushButton* TAboutForm::Button2() const { return ui->Button2; }
QLabel* TAboutForm::Label2() const { return ui->Label2; }
QLabel* TAboutForm::Label3() const { return ui->Label3; }
QLabel* TAboutForm::Label5() const { return ui->Label5; }

// Turns outer heights into client heights: 188 gives 162 and 238 gives 212.
void TAboutForm::SetOuterHeight(int outerHeight) { setFixedSize(width(), outerHeight - kCaptionHeight); }

void TAboutForm::Button2Click() {
  // The caption holds the state: anything but "<<" counts as small.
  if (ui->Button2->text() != QLatin1String("<<")) {
    ui->Button2->setText(QStringLiteral("<<"));
    SetOuterHeight(kLargeHeight);
  } else {
    ui->Button2->setText(QStringLiteral(">>"));
    SetOuterHeight(kSmallHeight);
  }
}

void TAboutForm::OpenLabel(const QLabel* label) {
  // An empty opener is skipped, because calling an empty std::function throws.
  if (UrlOpener()) UrlOpener()(LinkUrl(label->text()));
}

void TAboutForm::Label2Click() { OpenLabel(ui->Label2); }
void TAboutForm::Label3Click() { OpenLabel(ui->Label3); }
void TAboutForm::Label5Click() { OpenLabel(ui->Label5); }

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == ui->Label2) Label2Click();
    if (watched == ui->Label3) Label3Click();
    if (watched == ui->Label5) Label5Click();
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace eg
