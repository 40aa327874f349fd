#include "shell/Application.h"

#include <QtGlobal>
#include <exception>

#include "boxes/BoxesEx.h"

namespace eg {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void ShowException(const std::exception& e) {
  qWarning("Exception: %s", e.what());
  ErrorBox(UserTextOf(e), 0);
}

bool CallReportingErrors(const std::function<bool()>& call) {
  try {
    return call();
  } catch (...) {
    ReportHandlerException();
  }
  return false;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportHandlerException(THandlerReportOrigin::Notify);
  }
  return false;
}

}  // namespace eg
