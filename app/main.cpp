#include "dialogs/BoxesEx.h"
#include "shell/Application.h"
#include "shell/MainForm.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
  eg::TApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Eutectographics"));
  // The standard dialogs speak Russian where the translations are installed.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);
  try {
    eg::TMainForm form;
    form.show();
    return app.exec();
  } catch (const std::exception& e) {
    eg::ShowException(e);
    return 1;
  }
}
