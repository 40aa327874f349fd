/*
 * Builds a bottom-edge tab bar from one table of captions and reads the same table again when the
 * interface language changes, so the table's order is the order of the tabs.
 */
#include "shell/TabSet.h"

#include <QEvent>

namespace eg {

namespace {

// QT_TRANSLATE_NOOP only marks the texts; tr() translates them on use.
const char* const TabCaptions[] = {
    QT_TRANSLATE_NOOP("eg::TTabSet", "Обучение"),
    QT_TRANSLATE_NOOP("eg::TTabSet", "Экзамен"),
    QT_TRANSLATE_NOOP("eg::TTabSet", "Конструктор"),
    QT_TRANSLATE_NOOP("eg::TTabSet", "Настройки"),
};

}  // namespace

TTabSet::TTabSet(QWidget* parent) : QTabBar(parent) {
  setShape(QTabBar::RoundedSouth);
  setDrawBase(false);
  setExpanding(false);
  setFocusPolicy(Qt::NoFocus);
  for (const char* caption : TabCaptions) addTab(tr(caption));
}

void TTabSet::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
  QTabBar::changeEvent(event);
}

void TTabSet::RetranslateTexts() {
  int index = 0;
  for (const char* caption : TabCaptions) setTabText(index++, tr(caption));
}

}  // namespace eg
