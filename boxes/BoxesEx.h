#pragma once
// The message-box functions through which every warning, error and question goes.
// They are plain functions so that the model can report without depending on widgets:
// the application installs the real window as the presenter at start-up, tests install a
// recording presenter that answers every question.

#include <QString>

namespace eg {

// Modal results used throughout.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Help context numbers, one help topic each.
namespace hc {
constexpr int DamagedFile = 1;
constexpr int CannotSave = 2;
constexpr int DiagramNameMissing = 3;
constexpr int NewConcentrationLimits = 4;
constexpr int NewTemperatureLimits = 5;
constexpr int LimitsEqual = 6;
constexpr int SubstancesSame = 7;
constexpr int ElementNameMissing = 8;
constexpr int ElementNameNotUnique = 9;
constexpr int LineEndsConcentration = 10;
constexpr int LineEndsTemperature = 11;
constexpr int LineEndsSame = 12;
constexpr int PointConcentration = 13;
constexpr int PointTemperature = 14;
constexpr int SubstanceMissing = 15;
constexpr int MatterUnderMissing = 16;
constexpr int SaveQuestion = 17;
constexpr int NotReadyForExam = 18;
constexpr int ExamRunningNoClose = 19;
constexpr int CannotSaveRecord = 20;
constexpr int DeleteCannotUndo = 100;
constexpr int InternalError = 9999;
}  // namespace hc

enum class TBoxKind { Warning, WarningHelp, Error, YesNo, YesNoHelp, YesNoCancel };

struct TBoxRequest {
  TBoxKind Kind = TBoxKind::Warning;
  QString Text;
  // The help context the call passes; -1 for the functions that take none (they keep the
  // context of the previous call).
  int HelpContext = -1;
};

class TBoxPresenter {
 public:
  virtual ~TBoxPresenter() = default;
  // Shows the box modally and returns its modal result (6, 7 or 2).
  virtual int Present(const TBoxRequest& request) = 0;
};

// Installs the presenter (not owned); nullptr restores the fallback, which writes the text
// to standard error and answers every question with "no" (cancel for three answers).
void SetBoxPresenter(TBoxPresenter* presenter);
TBoxPresenter* BoxPresenter();

void WarningBox(const QString& text);
void WarningHelpBox(const QString& text, int helpContext);
void ErrorBox(const QString& text, int helpContext);
bool YesNoBox(const QString& text);
bool YesNoHelpBox(const QString& text, int helpContext);
int YesNoCancelBox(const QString& text, int helpContext);

}  // namespace eg
