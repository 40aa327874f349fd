#pragma once
// The application object with the general error report: an exception that escapes an
// event handler is shown in an error box, and the application goes on. Every handler the
// program connects catches at its own boundary (dialogs/HandlerGuard.h); notify is the last
// net for what Qt itself delivers.

#include <QApplication>
#include <exception>
#include <functional>

#include "dialogs/HandlerGuard.h"

namespace eg {

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The error box of the general error report for an exception caught by name.
void ShowException(const std::exception& e);

// Runs call; an exception escaping it is reported and gives false.
bool CallReportingErrors(const std::function<bool()>& call);

}  // namespace eg
