#pragma once
// The application object with the general error report: an exception that escapes an
// event handler is shown in an error box, and the application goes on. Every handler the
// program connects catches at its own boundary (dialogs/HandlerGuard.h); notify is the last
// net for what Qt itself delivers.

#include <QApplication>

#include "dialogs/HandlerGuard.h"

namespace eg {

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace eg
