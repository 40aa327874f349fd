#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("Eutectographics"));
  w.resize(786, 504);
  w.show();
  return app.exec();
}
