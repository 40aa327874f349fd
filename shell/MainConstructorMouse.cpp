// Mouse editing on the constructor picture and its two popup menus.

#include "shell/MainForm.h"

#include "model/Diagram.h"
#include "ui_MainForm.h"

#include <QAction>

namespace eg {

void TMainForm::DiagramConstructorImageMouseDown(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/,
                                                 int /*x*/, int /*y*/) {}

void TMainForm::DiagramConstructorImageMouseMove(Qt::KeyboardModifiers /*shift*/, int /*x*/, int /*y*/) {}

void TMainForm::DiagramConstructorImageMouseUp(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/, int /*x*/,
                                               int /*y*/) {}

void TMainForm::AddBreakPopupMenuPopup() {}

void TMainForm::NewElementPopupMenuPopup() {}

void TMainForm::pmAddBreakClick() {}

void TMainForm::pmDeleteBreakClick() {}

void TMainForm::ElementMenuItemClick(QAction* /*item*/) {}

}  // namespace eg
