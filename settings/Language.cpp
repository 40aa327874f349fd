#include "settings/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "settings/IniEx.h"
#include "translations/Translations.h"

namespace eg {

namespace {

const char* const LanguageSection = "Settings";
const char* const LanguageKey = "Language";

std::optional<ELanguage> gSystemOverride;
ELanguage gCurrent = ELanguage::Russian;
// Owned here: a translator must outlive its installation.
std::vector<std::unique_ptr<QTranslator>> gInstalled;

void RemoveTranslators() {
  for (const auto& t : gInstalled) QCoreApplication::removeTranslator(t.get());
  gInstalled.clear();
}

void Install(std::unique_ptr<QTranslator> translator) {
  if (QCoreApplication::installTranslator(translator.get())) gInstalled.push_back(std::move(translator));
}

}  // namespace

ELanguage SystemLanguage() {
  if (gSystemOverride) return *gSystemOverride;
  // The first language the user asked the desktop for; the locale's own when it names none.
  const QStringList ui = QLocale::system().uiLanguages();
  const QLocale first = ui.isEmpty() ? QLocale::system() : QLocale(ui.front());
  return first.language() == QLocale::Russian ? ELanguage::Russian : ELanguage::English;
}

QString LanguageCode(ELanguage language) {
  return language == ELanguage::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<ELanguage> LanguageFromCode(const QString& code) {
  const QString c = code.trimmed().toLower();
  if (c == QLatin1String("ru")) return ELanguage::Russian;
  if (c == QLatin1String("en")) return ELanguage::English;
  return std::nullopt;
}

ELanguage ReadLanguageSetting() {
  TIniSectionGuard keep;
  SetIniSection(QString::fromLatin1(LanguageSection));
  const auto stored = LanguageFromCode(ReadIniString(QString::fromLatin1(LanguageKey), QString()));
  return stored ? *stored : SystemLanguage();
}

bool WriteLanguageSetting(ELanguage language) {
  TIniSectionGuard keep;
  SetIniSection(QString::fromLatin1(LanguageSection));
  return WriteIniString(QString::fromLatin1(LanguageKey), LanguageCode(language));
}

ELanguage CurrentLanguage() { return gCurrent; }

void ApplyLanguage(ELanguage language) {
  RemoveTranslators();
  gCurrent = language;
  if (language == ELanguage::Russian) {
    // The standard dialogs (file dialogs, the font and colour dialogs) speak Russian where
    // Qt's translations are installed.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      Install(std::move(qt));
  } else {
    EgInitTranslations();
    auto t = std::make_unique<QTranslator>();
    if (t->load(QStringLiteral(":/i18n/eutectographics_en.qm"))) Install(std::move(t));
  }
  // Installing nothing sends no event; a switch back to Russian must still reach the windows.
  if (gInstalled.empty()) {
    QEvent change(QEvent::LanguageChange);
    if (QCoreApplication::instance()) QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  }
}

namespace testing_only {
void SetSystemLanguage(std::optional<ELanguage> language) { gSystemOverride = language; }
}  // namespace testing_only

}  // namespace eg
