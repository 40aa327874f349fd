// The teaching page: the cooling curve, the region and the phase composition under the mouse.

#include "shell/MainForm.h"

#include "model/Diagram.h"
#include "ui_MainForm.h"

namespace eg {

void TMainForm::TeachImageMouseDown(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/, int /*x*/,
                                    int /*y*/) {}

void TMainForm::TeachImageMouseMove(Qt::KeyboardModifiers /*shift*/, int /*x*/, int /*y*/) {}

void TMainForm::TeachImageMouseUp(Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/, int /*x*/, int /*y*/) {}

void TMainForm::TeachRepaintBtnClick() {}

void TMainForm::TeachCopyBtnClick() { ConstructorCopyBtnClick(); }

}  // namespace eg
