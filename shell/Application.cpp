/*
 * Reports an exception that escapes event delivery and returns false for that event, so the event
 * loop goes on.
 */
#include "shell/Application.h"

namespace eg {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportHandlerException(THandlerReportOrigin::Notify);
  }
  return false;
}

}  // namespace eg
