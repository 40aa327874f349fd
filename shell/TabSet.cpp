#include "shell/TabSet.h"

namespace eg {

TTabSet::TTabSet(QWidget* parent) : QTabBar(parent) {
  setShape(QTabBar::RoundedSouth);
  setDrawBase(false);
  setExpanding(false);
  setFocusPolicy(Qt::NoFocus);
  for (const char* caption : {"Обучение", "Экзамен", "Конструктор", "Настройки"}) addTab(QString::fromUtf8(caption));
}

}  // namespace eg
