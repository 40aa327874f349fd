#include "shell/Application.h"

#include <exception>

#include "boxes/BoxesEx.h"

namespace eg {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void ShowException(const std::exception& e) { ErrorBox(QString::fromLocal8Bit(e.what()), 0); }

bool CallReportingErrors(const std::function<bool()>& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ErrorBox(QStringLiteral("Неизвестная ошибка"), 0);
  }
  return false;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  return CallReportingErrors([&] { return QApplication::notify(receiver, event); });
}

}  // namespace eg
