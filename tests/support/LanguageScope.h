#pragma once
// Shows the program's texts in another language for a scope, then puts Russian back, the
// language every test starts in (as the program does on a Russian machine).

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include "settings/Language.h"

// Qt posts the windows their LanguageChange; the scope delivers it at once, so a test reads
// the new texts right after the switch, as a user sees them after the next event.
class TLanguageScope {
 public:
  explicit TLanguageScope(eg::ELanguage language) { Switch(language); }
  ~TLanguageScope() { Switch(eg::ELanguage::Russian); }
  static void Switch(eg::ELanguage language) {
    eg::ApplyLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  TLanguageScope(const TLanguageScope&) = delete;
  TLanguageScope& operator=(const TLanguageScope&) = delete;
};

// Whether text holds a Cyrillic letter: in English, an untranslated text (the tests' diagrams
// have Latin names).
inline bool HasCyrillic(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  return false;
}
