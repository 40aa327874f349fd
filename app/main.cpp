#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include "boxes/BoxesEx.h"
#include "dialogs/BoxExForm.h"
#include "settings/IniEx.h"
#include "shell/Application.h"
#include "shell/MainForm.h"

int main(int argc, char** argv) {
  eg::TApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Eutectographics"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/eutectographics.png")));
  // The standard dialogs speak Russian where the translations are installed.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);
  // The message window exists before the main window, so start-up errors can be shown.
  eg::InstallBoxExForm();
  // A diagram file as the one argument (a double-click on it) opens instead of the default.
  const QStringList args = QApplication::arguments();
  const QString startFile = args.size() == 2 ? QFileInfo(args[1]).absoluteFilePath() : QString();
  try {
    eg::TMainForm form(startFile);
    form.show();
    // For scripts/start-time.sh: leave as soon as the first window is up.
    if (qEnvironmentVariableIntValue("EG_EXIT_AFTER_SHOW") == 1)
      QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
  } catch (const eg::EConvertError& e) {
    // The window cannot be built without its settings: say which file to mend.
    eg::ErrorBox(
        QStringLiteral("Неверное значение в файле настроек %1: %2").arg(eg::IniFileName(), QString::fromUtf8(e.what())),
        0);
    return 1;
  } catch (...) {
    eg::ReportHandlerException();
    return 1;
  }
}
