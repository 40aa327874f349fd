// The commands on the diagram as a whole: new, open, save, save as, rename.

#include <QCoreApplication>
#include <QFileInfo>

#include "boxes/BoxesEx.h"
#include "canvas/Globals.h"
#include "canvas/widgets/ImageView.h"
#include "dialogs/NewDiagr.h"
#include "dialogs/RenDiagr.h"
#include "model/Diagram.h"
#include "settings/IniEx.h"
#include "shell/MainForm.h"
#include "text/Win1251.h"
#include "ui_MainForm.h"

namespace eg {

namespace {

const char* const DiagramFilter = QT_TRANSLATE_NOOP("eg::TMainForm", "файлы диаграмм|*.kri");
const char* const LastFilesSection = "Last_Opened_Flies";
const char* const LastDiagramKey = "LastDiagramFile";
const char* const SaveQuestionText =
    QT_TRANSLATE_NOOP("eg::TMainForm", "Открытая сейчас диаграмма не сохранена. Сохранить её?");

QString LastDiagramFile() {
  SetIniSection(QString::fromLatin1(LastFilesSection));
  return ReadIniString(QString::fromLatin1(LastDiagramKey), QString());
}

void RememberDiagramFile(const QString& name) {
  SetIniSection(QString::fromLatin1(LastFilesSection));
  // A settings file that cannot be written only loses the proposal.
  WriteIniString(QString::fromLatin1(LastDiagramKey), name);
}

AnsiString Cut(const AnsiString& text, std::size_t capacity) { return text.substr(0, capacity); }

// Before the first save over the file a partial load came from: what was not read would go.
QString PartialSaveQuestion(const TDiagram& d, bool offerOtherName) {
  const std::int64_t unread = d.GetUnreadRecordCount();
  QString text = QCoreApplication::translate("eg::TMainForm", "Файл «%1» прочитан не полностью")
                     .arg(QFileInfo(d.GetFileName()).fileName());
  if (unread > 0) text += QCoreApplication::translate("eg::TMainForm", " (не прочитано записей: %1)").arg(unread);
  text += QCoreApplication::translate("eg::TMainForm",
                                      ". Сохранение заменит его тем, что удалось прочитать. Заменить файл?");
  if (offerOtherName) text += QCoreApplication::translate("eg::TMainForm", " «Нет» — сохранить под другим именем.");
  return text;
}

// The name is the file the diagram was partly loaded from (Save as may pick it again).
bool IsPartialSource(const TDiagram& d, const QString& name) {
  if (!d.IsLoadedPartially() || d.GetFileName().isEmpty()) return false;
  const QFileInfo target(TrimmedText(name));
  const QFileInfo source(d.GetFileName());
  return target.absoluteFilePath() == source.absoluteFilePath() ||
         (target.exists() && target.canonicalFilePath() == source.canonicalFilePath());
}

}  // namespace

void TMainForm::NewBtnClick() {
  if (DiagramIsModified() && YesNoHelpBox(tr(SaveQuestionText), hc::SaveQuestion)) {
    SaveBtn2Click();
    // Still modified: the save failed (and said so) or its file dialog was cancelled.
    if (DiagramIsModified()) return;
  }

  TNewDiagramFields f;
  if (FDialogs.AskNewDiagram && FDialogs.AskNewDiagram(this, f)) {
    // Made before the old one goes, so that a failure here (a setting that does not read)
    // leaves the window with its diagram.
    auto diagram = std::make_unique<TDiagram>(Cut(f.Name, 64));
    std::int32_t minX = f.MinX, maxX = f.MaxX, minT = f.MinT, maxT = f.MaxT;
    OrderPair(minX, maxX);
    OrderPair(minT, maxT);
    diagram->SetMinX(minX);
    diagram->SetMaxX(maxX);
    diagram->SetMinT(minT);
    diagram->SetMaxT(maxT);
    diagram->SetLeftSubstance(Cut(f.LeftSubstance, 16));
    diagram->SetRightSubstance(Cut(f.RightSubstance, 16));

    FConstructorDrag.Cancel();
    FDragging = false;
    // The old diagram must not reach the window while it goes.
    FDiagram->OnChange = nullptr;
    FDiagram->OnDeactivate = nullptr;
    // Bound only now, so that the setters above do not reach the window.
    SetDiagram(std::move(diagram));
    FDiagram->Draw(&ui->DiagramConstructorImage->Picture());
  }
  RefreshAppState();
  UpdateDiagramInfo();
}

bool TMainForm::AskToSaveBeforeOpen() {
  if (!DiagramIsModified()) return true;
  switch (YesNoCancelBox(tr(SaveQuestionText), hc::SaveQuestion)) {
    case mrYes:
      SaveBtn2Click();
      if (DiagramIsModified()) {
        ErrorBox(tr("Не удаётся сохранить файл диаграммы"), hc::CannotSave);
        return false;
      }
      return true;
    case mrNo:
      return true;
    default:
      return false;
  }
}

void TMainForm::OpenBtnClick() {
  if (!AskToSaveBeforeOpen()) return;
  QString name = LastDiagramFile();
  if (!FDialogs.AskOpenFileName || !FDialogs.AskOpenFileName(this, tr(DiagramFilter), name)) return;
  OpenDiagramFile(name);
}

void TMainForm::OpenDiagramFile(const QString& name) {
  const TAppState calledIn = GetAppState();
  SetAppState(asLoading);
  FConstructorDrag.Cancel();
  bool loaded = false;
  try {
    loaded = Diagram().LoadFromFile(name);
  } catch (...) {
    // The window must not stay busy: every command would be disabled for good.
    RememberDiagramFile(name);
    SetAppState(calledIn);
    throw;
  }
  ClearMicrostructure();
  RestoreUnderlay();
  RememberDiagramFile(name);
  if (loaded) AddRecentFile(Diagram().GetFileName());
  SetAppState(calledIn);
}

void TMainForm::SaveBtn2Click() {
  const QString name = Diagram().GetFileName();
  if (name.isEmpty()) {
    mmSaveAsClick();
  } else if (!IsPartialSource(Diagram(), name)) {
    FSaveDone = Diagram().SaveToFile(name);
  } else {
    switch (YesNoCancelBox(PartialSaveQuestion(Diagram(), true), hc::SaveQuestion)) {
      case mrYes:
        FSaveDone = Diagram().SaveToFile(name);
        break;
      case mrNo:
        mmSaveAsClick();
        break;
      default:
        break;  // still modified: the callers' guards see the save did not happen
    }
  }
  SaveUnderlayBeside();
  RefreshAppState();
}

void TMainForm::mmSaveAsClick() {
  QString name = LastDiagramFile();
  if (FDialogs.AskSaveFileName && FDialogs.AskSaveFileName(this, tr(DiagramFilter), name)) {
    // The extension may stand anywhere in the name; the test is case-sensitive.
    if (!name.contains(QLatin1String(".kri"))) name += QLatin1String(".kri");
    // Another name needs no question; the partly read file itself does.
    if (!IsPartialSource(Diagram(), name) || YesNoHelpBox(PartialSaveQuestion(Diagram(), false), hc::SaveQuestion)) {
      FSaveDone = Diagram().SaveToFile(name);
      if (FSaveDone) AddRecentFile(Diagram().GetFileName());
    }
    RememberDiagramFile(name);
    SaveUnderlayBeside();
  }
  RefreshAppState();
}

void TMainForm::pmRenameDiagramClick() {
  AnsiString name = Diagram().GetName();
  if (!FDialogs.AskDiagramName || !FDialogs.AskDiagramName(this, Diagram(), name)) return;
  Diagram().SetName(Cut(name, 64));
}

void TMainForm::InstallDiagramDialogs() {
  FDialogs.AskNewDiagram = [](QWidget* parent, TNewDiagramFields& f) {
    TNewDiagrForm form(parent);
    if (form.exec() != mrOk) return false;
    f.Name = form.GetDiagramName();
    f.LeftSubstance = form.GetSubstanceA();
    f.RightSubstance = form.GetSubstanceB();
    f.MinX = form.GetMinX();
    f.MaxX = form.GetMaxX();
    f.MinT = form.GetMinT();
    f.MaxT = form.GetMaxT();
    return true;
  };
  FDialogs.AskDiagramName = [](QWidget* parent, const TDiagram& diagram, AnsiString& name) {
    TRenameDiagramForm form(diagram, parent);
    if (form.exec() == mrCancel) return false;
    name = form.GetDiagramName();
    return true;
  };
}

}  // namespace eg
