// The language choice: the stored code, the system's language at a first start, and the
// switch that installs the translation.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "settings/IniEx.h"
#include "settings/Language.h"
#include "support/LanguageScope.h"
#include "support/TempDir.h"

namespace eg {
namespace {

using test::TempDir;

// Name becomes part of the test's name, so it must be unique within the list and hold only
// letters, digits or underscores. An empty Language means that the code is not recognised.
struct TCodeCase {
  const char* Name;
  const char* Code;
  std::optional<ELanguage> Language;
};

class LanguageCodes : public ::testing::TestWithParam<TCodeCase> {};

TEST_P(LanguageCodes, ReadsOnlyTheTwoLanguages) {
  EXPECT_EQ(LanguageFromCode(QString::fromUtf8(GetParam().Code)), GetParam().Language);
}

// Case and surrounding spaces are forgiven, but a region is not cut off: "en_US" yields no
// language rather than English.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageCodes,
                         ::testing::Values(TCodeCase{"Russian", "ru", ELanguage::Russian},
                                           TCodeCase{"English", "en", ELanguage::English},
                                           TCodeCase{"UpperCase", "EN", ELanguage::English},
                                           TCodeCase{"Spaces", " ru ", ELanguage::Russian},
                                           TCodeCase{"Empty", "", std::nullopt}, TCodeCase{"Other", "de", std::nullopt},
                                           TCodeCase{"Region", "en_US", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LanguageCodeText, RoundTrip) {
  for (const ELanguage l : {ELanguage::Russian, ELanguage::English}) EXPECT_EQ(LanguageFromCode(LanguageCode(l)), l);
}

struct TSettingCase {
  const char* Name;
  const char* File;  // the settings file's text
  ELanguage System;
  ELanguage Expected;
};

// Each test gets its own folder and a settings file name inside it, so no test reads the user's
// settings or those another test wrote.
class LanguageSetting : public ::testing::TestWithParam<TSettingCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    testing_only::SetIniFileName(dir.file(QStringLiteral("EG.INI")));
  }
  // Both overrides outlive the fixture object, so they are withdrawn here; otherwise the next test
  // would inherit a file name in a deleted folder and a forced system language.
  void TearDown() override {
    testing_only::SetIniFileName(QString());
    testing_only::SetSystemLanguage(std::nullopt);
  }
  // The file closes when f goes out of scope, so the text is on disk before the caller reads the
  // setting. A failed ASSERT here leaves only this helper, not the calling test.
  void Write(const char* text) {
    QFile f(dir.file(QStringLiteral("EG.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  TempDir dir;
};

TEST_P(LanguageSetting, TheStoredChoiceWinsElseTheSystemsLanguage) {
  const TSettingCase& c = GetParam();
  Write(c.File);
  testing_only::SetSystemLanguage(c.System);
  EXPECT_EQ(ReadLanguageSetting(), c.Expected);
  // The read leaves the settings' current section as it was.
  EXPECT_EQ(IniSection(), QStringLiteral("Settings"));
}

// Where a valid code is stored, the system language is the other one, so the result shows which of
// them won. "fr" counts as no choice and falls back to the system's English. A Language key under
// [Colors] is ignored: the file says en, yet Russian is expected. The first row works on an empty
// file, since Write creates it in every case.
INSTANTIATE_TEST_SUITE_P(
    Files, LanguageSetting,
    ::testing::Values(
        TSettingCase{"NoFileRussianSystem", "", ELanguage::Russian, ELanguage::Russian},
        TSettingCase{"NoKeyEnglishSystem", "[Settings]\nOther=1\n", ELanguage::English, ELanguage::English},
        TSettingCase{"StoredEnglish", "[Settings]\nLanguage=en\n", ELanguage::Russian, ELanguage::English},
        TSettingCase{"StoredRussian", "[Settings]\nLanguage=ru\n", ELanguage::English, ELanguage::Russian},
        TSettingCase{"UnknownCode", "[Settings]\nLanguage=fr\n", ELanguage::English, ELanguage::English},
        TSettingCase{"OtherSection", "[Colors]\nLanguage=en\n", ELanguage::Russian, ELanguage::Russian}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LanguageSetting, AWrittenChoiceIsReadBack) {
  // With a Russian system, English can only come from the file. The second write then has to
  // replace the stored code, or English would be read again.
  testing_only::SetSystemLanguage(ELanguage::Russian);
  ASSERT_TRUE(WriteLanguageSetting(ELanguage::English));
  EXPECT_EQ(ReadLanguageSetting(), ELanguage::English);
  ASSERT_TRUE(WriteLanguageSetting(ELanguage::Russian));
  EXPECT_EQ(ReadLanguageSetting(), ELanguage::Russian);
}

TEST_F(LanguageSetting, AnUnwritableFileSaysSo) {
  // The folder does not exist and the write must not count as done: the caller learns of the
  // failure from the result.
  testing_only::SetIniFileName(dir.file(QStringLiteral("missing-folder/EG.INI")));
  EXPECT_FALSE(WriteLanguageSetting(ELanguage::English));
}

// Counts the LanguageChange events the application object gets: the windows get theirs
// from it.
class TChangeCounter : public QObject {
 public:
  int Count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter on the application object also sees events on their way to other objects, hence the
    // test of watched. Returning false lets every event go on to its receiver.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) ++Count;
    return false;
  }
};

TEST(LanguageSwitch, EnglishAndBackWithAChangeEachTime) {
  // The Russian text is itself the lookup key, together with the context "Program"; it must match
  // the translation file letter for letter.
  const char* const source = "можно открыть только один файл диаграммы";
  TChangeCounter counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  int inEnglish = 0;
  {
    // The scope object sets English for this block, and Russian is back once the block ends.
    TLanguageScope english(ELanguage::English);
    EXPECT_EQ(CurrentLanguage(), ELanguage::English);
    EXPECT_EQ(QCoreApplication::translate("Program", source), QStringLiteral("only one diagram file can be opened"));
    // The exact number is left open, because Qt sends this event itself whenever a translator is
    // installed or removed.
    EXPECT_GE(counter.Count, 1);
    inEnglish = counter.Count;
  }
  EXPECT_EQ(CurrentLanguage(), ELanguage::Russian);
  EXPECT_EQ(QCoreApplication::translate("Program", source), QString::fromUtf8(source));
  EXPECT_GT(counter.Count, inEnglish);
  // Russian again with nothing to remove still tells the windows.
  const int beforeSame = counter.Count;
  ApplyLanguage(ELanguage::Russian);
  EXPECT_GT(counter.Count, beforeSame);
  QCoreApplication::instance()->removeEventFilter(&counter);
}

}  // namespace
}  // namespace eg
