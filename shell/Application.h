#pragma once
// The application object with the general error report: an exception that escapes an
// event handler is shown in an error box, and the application goes on.

#include <QApplication>

namespace eg {

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The error box of the general error report (also used where a handler is run directly).
void ShowException(const std::exception& e);

}  // namespace eg
