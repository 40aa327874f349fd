#pragma once
// The "about" window of the Help menu: what the program is, its version, acknowledgements
// and a few links; ">>" shows the lower section, "<<" hides it again.

#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class TAboutForm;
}

namespace eg {

// The address a link label's text stands for: a mail address becomes a mailto: link,
// anything else is taken as a web address.
QUrl LinkUrl(const QString& text);

class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  // Outer heights of the window, small and enlarged, with the design caption of 26 pixels.
  static constexpr int kSmallHeight = 188;
  static constexpr int kLargeHeight = 238;
  static constexpr int kCaptionHeight = 26;

  explicit TAboutForm(QWidget* parent = nullptr);
  ~TAboutForm() override;

  // The outer height as designed: the client height plus the design caption.
  int OuterHeight() const { return height() + kCaptionHeight; }

  QPushButton* Button1() const;

  // The close box and Esc give 2, as everywhere in the program.
  void reject() override;
  QPushButton* Button2() const;
  QLabel* Label2() const;
  QLabel* Label3() const;
  QLabel* Label5() const;

  // Opens link addresses; tests replace it. The result is not examined.
  static std::function<void(const QUrl&)>& UrlOpener();

 public slots:
  void Button2Click();
  void Label2Click();
  void Label3Click();
  void Label5Click();

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The texts the code sets: the version line and the links' tool tips.
  void RetranslateTexts();
  void SetOuterHeight(int outerHeight);
  void OpenLabel(const QLabel* label);

  std::unique_ptr<Ui::TAboutForm> ui;
};

}  // namespace eg
