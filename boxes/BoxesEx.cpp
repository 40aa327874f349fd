/*
 * Sends each message function through Show, which packs kind, text and help context into one
 * request for the installed presenter, or for a stderr fallback while none is set. The yes/no
 * functions compare the modal result with mrYes, so a cancel or a closed box counts as no.
 */
#include "boxes/BoxesEx.h"

#include <cstdio>

namespace eg {
namespace {

class TStderrPresenter final : public TBoxPresenter {
 public:
  int Present(const TBoxRequest& r) override {
    std::fprintf(stderr, "%s\n", r.Text.toLocal8Bit().constData());
    switch (r.Kind) {
      case TBoxKind::YesNo:
      case TBoxKind::YesNoHelp:
        return mrNo;
      case TBoxKind::YesNoCancel:
        return mrCancel;
      default:
        // Reached by warnings and errors alone, whose callers drop the result.
        return mrYes;
    }
  }
};

TStderrPresenter gFallback;
// Must be reset before the installed presenter dies, or the next box calls through a dangling
// pointer.
TBoxPresenter* gPresenter = nullptr;

int Show(TBoxKind kind, const QString& text, int helpContext) {
  TBoxPresenter* p = gPresenter ? gPresenter : &gFallback;
  return p->Present(TBoxRequest{kind, text, helpContext});
}

}  // namespace

void SetBoxPresenter(TBoxPresenter* presenter) { gPresenter = presenter; }
TBoxPresenter* BoxPresenter() { return gPresenter; }

void WarningBox(const QString& text) { Show(TBoxKind::Warning, text, -1); }
void WarningHelpBox(const QString& text, int helpContext) { Show(TBoxKind::WarningHelp, text, helpContext); }
void ErrorBox(const QString& text, int helpContext) { Show(TBoxKind::Error, text, helpContext); }
bool YesNoBox(const QString& text) { return Show(TBoxKind::YesNo, text, -1) == mrYes; }
bool YesNoHelpBox(const QString& text, int helpContext) {
  return Show(TBoxKind::YesNoHelp, text, helpContext) == mrYes;
}
int YesNoCancelBox(const QString& text, int helpContext) { return Show(TBoxKind::YesNoCancel, text, helpContext); }

}  // namespace eg
