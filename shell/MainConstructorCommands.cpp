// The constructor's commands: new elements, properties, undo, delete, test mode, copy.

#include "shell/MainForm.h"

#include "model/Diagram.h"
#include "ui_MainForm.h"

namespace eg {

void TMainForm::NewLineBtnClick() {}

void TMainForm::NewPointBtnClick() {}

void TMainForm::NewMarkLineBtnClick() {}

void TMainForm::PropertiesBtnClick() {}

void TMainForm::mmPropertiesClick() { PropertiesBtnClick(); }

void TMainForm::UndoBtnClick() {}

void TMainForm::UndoAllBtnClick() {}

void TMainForm::DeleteBtnClick() {}

void TMainForm::TestModeBtnClick() {}

void TMainForm::ConstructorCopyBtnClick() {}

}  // namespace eg
