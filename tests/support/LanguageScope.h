#pragma once
// Shows the program's texts in another language for a scope, then puts Russian back, the
// language every test starts in (as the program does on a Russian machine).

#include "settings/Language.h"

class TLanguageScope {
 public:
  explicit TLanguageScope(eg::ELanguage language) { eg::ApplyLanguage(language); }
  ~TLanguageScope() { eg::ApplyLanguage(eg::ELanguage::Russian); }
  TLanguageScope(const TLanguageScope&) = delete;
  TLanguageScope& operator=(const TLanguageScope&) = delete;
};
