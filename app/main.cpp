#include "dialogs/BoxExForm.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The message window exists before the main window, so start-up errors can be shown.
  eg::InstallBoxExForm();
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("Eutectographics"));
  w.resize(786, 504);
  w.show();
  return app.exec();
}
