#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <cstdio>

#include "boxes/BoxesEx.h"
#include "canvas/PixelFile.h"
#include "dialogs/BoxExForm.h"
#include "settings/IniEx.h"
#include "settings/Language.h"
#include "shell/Application.h"
#include "shell/MainForm.h"

namespace {

QString UsageLine() { return QCoreApplication::translate("Program", "Использование: eutectographics [ФАЙЛ.kri]"); }

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

QString HelpText() {
  return UsageLine() + QStringLiteral("\n") +
         QCoreApplication::translate(
             "Program",
             "Диаграммы состояния двойных сплавов: построение, обучение и экзамен.\n"
             "\n"
             "Аргументы:\n"
             "  ФАЙЛ.kri        файл диаграммы, который откроется вместо диаграммы по умолчанию\n"
             "\n"
             "Параметры:\n"
             "  -h, --help      показать эту справку и выйти\n"
             "  -v, --version   показать версию программы и выйти\n");
}

// The options of the program, read with Qt's parser.
struct TCommandLine {
  QCommandLineParser Parser;
  QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                          QCoreApplication::translate("Program", "показать справку")};
  QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                             QCoreApplication::translate("Program", "показать версию")};

  TCommandLine() {
    // "-help" is "--help", and Qt's own "-platform" is no run of one-letter options.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.addOption(Help);
    Parser.addOption(Version);
    Parser.addPositionalArgument(QCoreApplication::translate("Program", "ФАЙЛ.kri"),
                                 QCoreApplication::translate("Program", "файл диаграммы"));
  }

  // --help or --version answered: their text is printed, the result is the exit code; -1 otherwise.
  int Answer() const {
    if (Parser.isSet(Help)) {
      Print(stdout, HelpText());
      return 0;
    }
    if (Parser.isSet(Version)) {
      Print(stdout, QStringLiteral("Eutectographics %1\n").arg(QStringLiteral(EG_VERSION)));
      return 0;
    }
    return -1;
  }

  // Why the arguments are refused (parsed after Qt took its own options); empty when they are not.
  QString Refusal(const QStringList& args) {
    if (!Parser.parse(args)) {
      const QStringList unknown = Parser.unknownOptionNames();
      if (unknown.isEmpty()) return QCoreApplication::translate("Program", "неверный параметр в командной строке");
      QString typed = QStringLiteral("--") + unknown.front();
      for (const QString& a : args.mid(1)) {
        QString bare = a;
        while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
        if (a.startsWith(QLatin1Char('-')) && bare.section(QLatin1Char('='), 0, 0) == unknown.front()) {
          typed = a;
          break;
        }
      }
      return QCoreApplication::translate("Program", "неизвестный параметр «%1»").arg(typed);
    }
    if (Parser.positionalArguments().size() > 1)
      return QCoreApplication::translate("Program", "можно открыть только один файл диаграммы");
    return QString();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer before the application object, which needs a display.
  {
    QStringList raw;
    for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    TCommandLine early;
    early.Parser.parse(raw);  // an unknown option may be Qt's own: judged below
    if (early.Parser.isSet(early.Help) || early.Parser.isSet(early.Version)) {
      // A core application finds the settings and the translation without a display.
      QCoreApplication core(argc, argv);
      eg::ApplyLanguage(eg::ReadLanguageSetting());
      return early.Answer();
    }
  }
  eg::TApplication app(argc, argv);
  // The stored choice, or the system's language at the first start: before any window, so
  // that each is built in it.
  eg::ApplyLanguage(eg::ReadLanguageSetting());
  QApplication::setApplicationName(QStringLiteral("Eutectographics"));
  QApplication::setApplicationVersion(QStringLiteral(EG_VERSION));
  // Desktops match the window to eutectographics.desktop: its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("eutectographics"));
  TCommandLine commandLine;
  if (const QString refusal = commandLine.Refusal(QApplication::arguments()); !refusal.isEmpty()) {
    Print(stderr, QStringLiteral("eutectographics: %1\n%2\n").arg(refusal, UsageLine()));
    return 2;
  }
  QApplication::setWindowIcon(
      QPixmap::fromImage(eg::ReadPixelFile(QStringLiteral(":/desktop/eutectographics-256.pixels"))));
  // The message window exists before the main window, so start-up errors can be shown.
  eg::InstallBoxExForm();
  // A diagram file as the one argument (a double-click on it) opens instead of the default.
  const QStringList files = commandLine.Parser.positionalArguments();
  const QString startFile = files.size() == 1 ? QFileInfo(files.front()).absoluteFilePath() : QString();
  try {
    eg::TMainForm form(startFile);
    form.show();
    // For scripts/start-time.sh: leave as soon as the first window is up.
    if (qEnvironmentVariableIntValue("EG_EXIT_AFTER_SHOW") == 1)
      QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
  } catch (const eg::EConvertError& e) {
    // The window cannot be built without its settings: say which file to mend.
    eg::ErrorBox(QCoreApplication::translate("Program", "Неверное значение в файле настроек %1: %2")
                     .arg(eg::IniFileName(), QString::fromUtf8(e.what())),
                 0);
    return 1;
  } catch (...) {
    eg::ReportHandlerException();
    return 1;
  }
}
