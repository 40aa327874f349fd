#pragma once
// The application object with the general error report: an exception that escapes an
// event handler is shown in an error box, and the application goes on.

#include <QApplication>
#include <exception>
#include <functional>

namespace eg {

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The error box of the general error report (also used where a handler is run directly).
void ShowException(const std::exception& e);

// Runs call; an exception escaping it is shown in an error box and gives false.
bool CallReportingErrors(const std::function<bool()>& call);

}  // namespace eg
