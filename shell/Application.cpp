#include "shell/Application.h"

#include "dialogs/BoxesEx.h"

#include <exception>

namespace eg {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void ShowException(const std::exception& e) { ErrorBox(QString::fromLocal8Bit(e.what()), 0); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ErrorBox(QStringLiteral("Неизвестная ошибка"), 0);
  }
  return false;
}

}  // namespace eg
