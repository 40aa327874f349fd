// The menu entry desktops show: English by default, Russian for a Russian desktop.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>

#include "support/LanguageScope.h"

namespace {

// Flattens the entry file into one map, ignoring group headers, so a key repeated in a later group
// replaces the earlier value. A file that cannot be opened gives an empty map, which the test's
// first assertion catches.
QMap<QString, QString> ReadEntry() {
  QMap<QString, QString> keys;
  QFile f(QStringLiteral(EG_DESKTOP_ENTRY));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Only the first "=" splits, so "Name[ru]=A=B" gives key "Name[ru]" and value "A=B"; lines
    // with no "=" (-1) or nothing before it (0) are skipped.
    if (eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
  }
  return keys;
}

TEST(DesktopEntryTest, TextsAreEnglishByDefaultAndRussianForRussian) {
  const QMap<QString, QString> keys = ReadEntry();
  ASSERT_FALSE(keys.isEmpty());
  struct Case {
    const char* key;
    bool russianInCyrillic;  // false where the Russian text is the program's Latin name
  };
  const Case cases[] = {{"Name", false}, {"GenericName", true}, {"Comment", true}, {"Keywords", true}};
  for (const Case& c : cases) {
    const QString key = QLatin1String(c.key);
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(keys.contains(key));
    ASSERT_TRUE(keys.contains(key + QStringLiteral("[ru]")));
    EXPECT_FALSE(keys.value(key).isEmpty());
    EXPECT_FALSE(HasCyrillic(keys.value(key)));
    // Compared both ways: a Cyrillic Name[ru] fails just as a Comment[ru] without Cyrillic does.
    EXPECT_EQ(HasCyrillic(keys.value(key + QStringLiteral("[ru]"))), c.russianInCyrillic);
  }
}

}  // namespace
