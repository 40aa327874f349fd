// The constructor's commands: new elements, properties, undo, delete, test mode, copy.

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "boxes/BoxesEx.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/CopyClp.h"
#include "dialogs/NewLine.h"
#include "dialogs/NewMLine.h"
#include "dialogs/NewPoint.h"
#include "model/DiagrLine.h"
#include "model/DiagrMarkLine.h"
#include "model/DiagrPoint.h"
#include "model/Diagram.h"
#include "shell/MainForm.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

// Texts of the dialogs go to the element as they stand, at most 255 characters; the element
// keeps what its own field holds.
AnsiString FieldText(const AnsiString& text) { return text.substr(0, 255); }

// The range check relies on the curve kinds being numbered without gaps from cckStraight to
// cckConcave, in the order of the dialog's items.
bool IsCurveItem(int index) { return index >= cckStraight && index <= cckConcave; }

// An index outside the range becomes cckConcave. That suits a new element, which needs some kind;
// ApplyElementFields checks IsCurveItem first so that an existing kind is not replaced by this
// default.
TCoolingCurveKind CurveKind(int index) {
  return IsCurveItem(index) ? static_cast<TCoolingCurveKind>(index) : cckConcave;
}

// What the line and point dialogs say of the region under the element.
template <class Form>
void ReadPhaseFields(const Form& form, TElementFields& f) {
  // Works for any form with these five getters. The mark line dialog is not read this way, as a
  // mark line has no phase data.
  f.CoolingCurve = form.GetCoolingCurve();
  f.MatterUnder = form.GetMatterUnder();
  f.TwoPhases = form.GetTwoPhases();
  f.Solidus = form.GetSolidus();
  f.AlloyFile = form.GetAlloyFile();
}

void CopyToClipboard(const TPicture& picture) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(picture.Image());
}

}  // namespace

void TMainForm::NewLineBtnClick() {
  TElementFields f;
  // The hook is tested before it is called because it may not be installed. A missing hook and a
  // cancelled dialog both leave the diagram unchanged. The null pointer tells the dialog that no
  // existing element is being edited.
  if (!FDialogs.AskElement || !FDialogs.AskElement(this, Diagram(), ekLine, tr("Добавить линию"), nullptr, f)) return;
  Diagram().AddLine(FieldText(f.Name), f.First, f.Last, CurveKind(f.CoolingCurve), FieldText(f.MatterUnder),
                    f.TwoPhases, f.Solidus, FieldText(f.AlloyFile));
}

void TMainForm::NewPointBtnClick() {
  TElementFields f;
  if (!FDialogs.AskElement || !FDialogs.AskElement(this, Diagram(), ekPoint, tr("Добавить точку"), nullptr, f)) return;
  // A point has one position, so only First is used and Last plays no part.
  Diagram().AddPoint(FieldText(f.Name), f.First, CurveKind(f.CoolingCurve), FieldText(f.MatterUnder), f.TwoPhases,
                     f.Solidus, FieldText(f.AlloyFile));
}

void TMainForm::NewMarkLineBtnClick() {
  TElementFields f;
  if (!FDialogs.AskElement ||
      !FDialogs.AskElement(this, Diagram(), ekMarkLine, tr("Добавить линию разметки"), nullptr, f))
    return;
  Diagram().AddMarkLine(FieldText(f.Name), f.First, f.Last);
}

void TMainForm::PropertiesBtnClick() {
  // The same pointer is written to after the dialog closes, so the element has to stay alive while
  // the dialog is open.
  TDiagrElem* e = Diagram().GetActiveElement();
  if (!e || !FDialogs.AskElement) return;
  TElementFields f;
  // Asked before the casts because TDiagrMarkLine also matches a phase line, as ApplyElementFields
  // shows, so a cast to that type could not tell the two apart.
  if (e->IsMarkLine()) {
    if (!FDialogs.AskElement(this, Diagram(), ekMarkLine, tr("Настроить свойства линии разметки"), e, f)) return;
  } else if (dynamic_cast<TDiagrLine*>(e)) {
    if (!FDialogs.AskElement(this, Diagram(), ekLine, tr("Настроить свойства линии"), e, f)) return;
  } else if (dynamic_cast<TDiagrPoint*>(e)) {
    if (!FDialogs.AskElement(this, Diagram(), ekPoint, tr("Настроить свойства точки"), e, f)) return;
  } else {
    return;
  }
  ApplyElementFields(e, f);
}

// One setter after the other: each that changes something is its own undo step and redraws.
void TMainForm::ApplyElementFields(TDiagrElem* e, const TElementFields& f) {
  e->SetName(FieldText(f.Name));
  // This branch takes both kinds of line: the two ends are common to them, and the inner test adds
  // the phase data for a phase line only.
  if (auto* line = dynamic_cast<TDiagrMarkLine*>(e)) {
    line->SetFirstVertex(f.First);
    line->SetLastVertex(f.Last);
    if (auto* phaseLine = dynamic_cast<TDiagrLine*>(e); phaseLine && !e->IsMarkLine()) {
      // No item chosen: the dialog showed a kind of the file's own, which stays.
      if (IsCurveItem(f.CoolingCurve)) phaseLine->SetCoolingCurve(CurveKind(f.CoolingCurve));
      phaseLine->SetMatterUnder(FieldText(f.MatterUnder));
      phaseLine->SetTwoPhases(f.TwoPhases);
      phaseLine->SetSolidus(f.Solidus);
      phaseLine->SetAlloyFile(FieldText(f.AlloyFile));
    }
  } else if (auto* point = dynamic_cast<TDiagrPoint*>(e)) {
    point->SetPosition(f.First);
    // As with lines, an index outside the list leaves the point's present kind alone.
    if (IsCurveItem(f.CoolingCurve)) point->SetCoolingCurve(CurveKind(f.CoolingCurve));
    point->SetMatterUnder(FieldText(f.MatterUnder));
    point->SetTwoPhases(f.TwoPhases);
    point->SetSolidus(f.Solidus);
    point->SetAlloyFile(FieldText(f.AlloyFile));
  }
}

void TMainForm::mmPropertiesClick() { PropertiesBtnClick(); }

void TMainForm::UndoBtnClick() { Diagram().Undo(); }

void TMainForm::UndoAllBtnClick() { Diagram().UndoAll(); }

void TMainForm::DeleteBtnClick() {
  if (!YesNoHelpBox(tr("Удалить активный элемент? Удаление можно отменить командой «Отменить» (Ctrl+Z)."),
                    hc::DeleteCannotUndo))
    return;
  // Fetched after the question, so the element removed is the one active when the user answers.
  // With none active, nothing is removed.
  TDiagrElem* e = Diagram().GetActiveElement();
  if (!e) return;
  // A drag of this element ends before the removal, so that it cannot go on moving something the
  // diagram no longer shows.
  if (FConstructorDrag.Element() == e) FConstructorDrag.Cancel();
  // Undoably: the element waits in the diagram's history.
  Diagram().RemoveElement(e);
}

// Switches between constructor and test: from asConstructor it goes to asTest, from any other
// state to asConstructor. The selection is dropped while the constructor state is still current,
// before the page changes.
void TMainForm::TestModeBtnClick() {
  if (GetAppState() == asConstructor) {
    Diagram().DeselectElement(Diagram().GetActiveElement());
    SetAppState(asTest);
    // The colour has to be saved before the next line replaces it; the way back to the constructor
    // restores it from this field.
    FSavedHintColor = MemoColor(ui->ConstructorHintMemo);
    SetMemoColor(ui->ConstructorHintMemo, 0x00EEEEFF);
  } else {
    SetAppState(asConstructor);
    SetMemoColor(ui->ConstructorHintMemo, FSavedHintColor);
  }
}

// The exam states copy their single picture at once, without a question. In the constructor and
// teaching states the answer picks the picture: mrOk the diagram, mrYes the cooling curve. Any
// other answer leaves the pointer null, and the clipboard keeps its content.
void TMainForm::ConstructorCopyBtnClick() {
  const TAppState state = GetAppState();
  if (state == asExam || state == asExamRunning) {
    // The keyboard's target cross is no part of the picture.
    WithoutExamTarget([this] { CopyToClipboard(ui->ExamImage->Picture()); });
    return;
  }
  // Without an installed dialog the answer counts as cancelled.
  const int answer = FDialogs.AskCopy ? FDialogs.AskCopy(this) : mrCancel;
  const TPicture* picture = nullptr;
  if (state == asConstructor) {
    if (answer == mrOk) picture = &ui->DiagramConstructorImage->Picture();
    if (answer == mrYes) picture = &ui->CoolingCurveTestImage->Picture();
  } else if (state == asTeaching) {
    if (answer == mrOk) picture = &ui->TeachImage->Picture();
    if (answer == mrYes) picture = &ui->TeachCoolingCurveImage->Picture();
  }
  if (picture) CopyToClipboard(*picture);
}

// Fills the two hooks with the real dialogs. The commands reach the dialogs only through FDialogs,
// so other functions with the same signatures can stand in for them.
void TMainForm::InstallElementDialogs() {
  FDialogs.AskCopy = [](QWidget* parent) {
    TCopyForm form(parent);
    return form.exec();
  };
  // Every result but "cancelled" (2) counts as OK.
  FDialogs.AskElement = [](QWidget* parent, TDiagram& diagram, TElemKind kind, const QString& caption,
                           TDiagrElem* edited, TElementFields& f) {
    switch (kind) {
      case ekLine: {
        TNewLineForm form(diagram, parent);
        form.setWindowTitle(caption);
        // Set before exec() so that the form knows the element while it is open. For a new element
        // edited is null, and the cast keeps it null.
        form.EditedLine = dynamic_cast<const TDiagrLine*>(edited);
        if (form.exec() == mrCancel) return false;
        // The form is a local object, so its values are moved into f before it goes out of scope.
        // A cancelled dialog returns earlier and leaves f untouched.
        f.Name = form.GetElementName();
        f.First = form.GetFirstUnits();
        f.Last = form.GetLastUnits();
        ReadPhaseFields(form, f);
        return true;
      }
      case ekPoint: {
        TNewPointForm form(diagram, parent);
        form.setWindowTitle(caption);
        form.EditedPoint = dynamic_cast<const TDiagrPoint*>(edited);
        if (form.exec() == mrCancel) return false;
        f.Name = form.GetElementName();
        // Last is not filled for a point and keeps the value the caller gave it.
        f.First = form.GetPositionUnits();
        ReadPhaseFields(form, f);
        return true;
      }
      case ekMarkLine: {
        TNewMarkLineForm form(diagram, parent);
        form.setWindowTitle(caption);
        form.EditedMarkLine = dynamic_cast<const TDiagrMarkLine*>(edited);
        if (form.exec() == mrCancel) return false;
        f.Name = form.GetElementName();
        f.First = form.GetFirstUnits();
        f.Last = form.GetLastUnits();
        return true;
      }
    }
    // Reached only for a kind without a case above; the callers treat it like a cancelled dialog.
    return false;
  };
}

}  // namespace eg
