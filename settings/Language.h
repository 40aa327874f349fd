#pragma once
// The language of the interface. The Russian texts in the code are the source texts; English
// comes from the compiled translation (":/i18n/eutectographics_en.qm"). Texts that belong to a diagram
// (its name, substances, phases, lines) are data and never go through a translation.

#include <QString>
#include <optional>

namespace eg {

enum class ELanguage { Russian, English };

// The language of the system's interface, for a start without a stored choice: Russian for a
// Russian locale, English otherwise.
ELanguage SystemLanguage();

// "ru" / "en", as the settings file keeps them.
QString LanguageCode(ELanguage language);
// The language of a stored code (compared without regard to case); none for any other text.
std::optional<ELanguage> LanguageFromCode(const QString& code);

// The stored choice ("Language" under "Settings"), or SystemLanguage() when there is none or
// it names no language this program has.
ELanguage ReadLanguageSetting();
// Stores the choice; false when the settings file cannot be written.
bool WriteLanguageSetting(ELanguage language);

// The language the texts are shown in now: Russian until ApplyLanguage() says otherwise.
ELanguage CurrentLanguage();
// Installs the translators of language (the program's and Qt's own dialogs'), replacing those
// of the last call. Qt then sends every widget a LanguageChange event: a window that sets
// texts in code sets them again there. Needs the application object.
void ApplyLanguage(ELanguage language);

namespace testing_only {
// Makes SystemLanguage() answer language (the tests' own machines speak anything).
void SetSystemLanguage(std::optional<ELanguage> language);
}  // namespace testing_only

}  // namespace eg
