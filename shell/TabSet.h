#pragma once
// The tab set under the notebook: four tabs at the bottom edge, one per page.

#include <QTabBar>

namespace eg {

class TTabSet : public QTabBar {
  Q_OBJECT

 public:
  explicit TTabSet(QWidget* parent = nullptr);
};

}  // namespace eg
