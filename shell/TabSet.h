#pragma once
// The tab set under the notebook: four tabs at the bottom edge, one per page.

#include <QTabBar>

class QEvent;

namespace eg {

class TTabSet : public QTabBar {
  Q_OBJECT

 public:
  explicit TTabSet(QWidget* parent = nullptr);

 protected:
  // The tabs' names follow the interface language.
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateTexts();
};

}  // namespace eg
