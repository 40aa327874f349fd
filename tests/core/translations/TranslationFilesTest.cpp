// The translation files against the code: every text the program shows has a finished
// English translation that keeps its placeholders and its mnemonic, the files hold exactly
// the texts of today's sources (lupdate run afresh), and the Russian source texts are those
// the program has always shown.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <vector>

#include "support/TempDir.h"

namespace {

using eg::test::TempDir;

struct TMessage {
  QString Context;
  QString Source;
  QString Translation;
  QString Type;  // "unfinished", "vanished", "obsolete" or empty
};

struct TLayer {
  QString File;
  QStringList Folders;
};

QString SourcePath(const QString& relative) { return QDir(QStringLiteral(EG_SOURCE_DIR)).filePath(relative); }

std::vector<TLayer> Layers() {
  std::vector<TLayer> layers;
  QFile f(SourcePath(QStringLiteral("translations/layers.txt")));
  if (!f.open(QIODevice::ReadOnly)) return layers;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    const QString l = line.trimmed();
    if (l.isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
    QStringList words = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString file = words.takeFirst();
    layers.push_back({file, words});
  }
  return layers;
}

std::vector<TMessage> ReadTs(const QString& path, QString* error) {
  std::vector<TMessage> messages;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read ") + path;
    return messages;
  }
  QXmlStreamReader xml(&f);
  QString context;
  TMessage m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("message")) messages.push_back(m);
      continue;
    }
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      m = TMessage{context, {}, {}, {}};
    } else if (xml.name() == QLatin1String("source")) {
      m.Source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      m.Type = xml.attributes().value(QLatin1String("type")).toString();
      m.Translation = xml.readElementText();
    }
  }
  if (xml.hasError()) *error = path + QStringLiteral(": ") + xml.errorString();
  return messages;
}

std::string Show(const TMessage& m) { return (m.Context + QStringLiteral(" | ") + m.Source).toStdString(); }

class TranslationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    layers = Layers();
    ASSERT_FALSE(layers.empty()) << "translations/layers.txt lists no file";
    for (const TLayer& l : layers) {
      QString error;
      auto read = ReadTs(SourcePath(QStringLiteral("translations/") + l.File), &error);
      ASSERT_TRUE(error.isEmpty()) << error.toStdString();
      files[l.File] = std::move(read);
    }
  }
  std::vector<TLayer> layers;
  std::map<QString, std::vector<TMessage>> files;
};

TEST_F(TranslationFiles, EveryTextHasAFinishedEnglishTranslation) {
  for (const auto& [file, messages] : files)
    for (const TMessage& m : messages) {
      EXPECT_TRUE(m.Type.isEmpty()) << file.toStdString() << ": " << m.Type.toStdString() << ": " << Show(m);
      EXPECT_FALSE(m.Translation.trimmed().isEmpty()) << file.toStdString() << ": empty: " << Show(m);
    }
}

// The placeholders %1…%99 (each as often as in the source) and the mnemonic "&" (one where
// the source has one) survive the translation.
TEST_F(TranslationFiles, PlaceholdersAndMnemonicsSurvive) {
  const QRegularExpression placeholder(QStringLiteral("%\\d+"));
  // An "&" before a letter or digit that is no "&&" and no HTML entity.
  const QRegularExpression mnemonic(QStringLiteral("(?<!&)&(?!&)(?![A-Za-z]+;|#\\d+;)(?=\\w)"),
                                    QRegularExpression::UseUnicodePropertiesOption);
  auto all = [](const QRegularExpression& re, const QString& s) {
    std::multiset<QString> found;
    for (auto it = re.globalMatch(s); it.hasNext();) found.insert(it.next().captured());
    return found;
  };
  for (const auto& [file, messages] : files)
    for (const TMessage& m : messages) {
      if (!m.Type.isEmpty()) continue;
      EXPECT_EQ(all(placeholder, m.Source), all(placeholder, m.Translation)) << file.toStdString() << ": " << Show(m);
      EXPECT_EQ(all(mnemonic, m.Source).size(), all(mnemonic, m.Translation).size())
          << file.toStdString() << ": " << Show(m) << " -> " << m.Translation.toStdString();
    }
}

// lupdate run afresh (the script, into a folder of the test's) finds the same texts as the
// committed files: a text added or changed in the code without scripts/update-translations.sh
// shows here.
TEST_F(TranslationFiles, HoldExactlyTheTextsOfTheSources) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("EG_TS_OUT"), dir.path());
  env.insert(QStringLiteral("EG_LUPDATE"), QStringLiteral(EG_LUPDATE_PATH));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("bash"), {SourcePath(QStringLiteral("scripts/update-translations.sh"))});
  ASSERT_TRUE(p.waitForFinished(300000)) << "lupdate did not end";
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  for (const TLayer& l : layers) {
    QString error;
    const auto found = ReadTs(dir.file(l.File), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    std::set<std::pair<QString, QString>> inCode, inFile;
    for (const TMessage& m : found) inCode.insert({m.Context, m.Source});
    for (const TMessage& m : files[l.File]) inFile.insert({m.Context, m.Source});
    for (const auto& k : inCode)
      EXPECT_TRUE(inFile.count(k)) << l.File.toStdString() << " lacks " << (k.first + " | " + k.second).toStdString()
                                   << " (run scripts/update-translations.sh and translate it)";
    for (const auto& k : inFile)
      EXPECT_TRUE(inCode.count(k)) << l.File.toStdString() << " holds a text the code no longer has: "
                                   << (k.first + " | " + k.second).toStdString();
  }
}

// The Russian texts are the program's own: a changed one must be a decision, made here too.
TEST_F(TranslationFiles, TheRussianTextsAreTheProgramsOwn) {
  QFile f(SourcePath(QStringLiteral("tests/data/translations/russian-texts.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  std::set<QString> expected;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
    if (!line.isEmpty()) expected.insert(QString(line).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
  std::set<QString> actual;
  for (const auto& [file, messages] : files)
    for (const TMessage& m : messages) actual.insert(m.Source);
  for (const QString& s : expected) EXPECT_TRUE(actual.count(s)) << "no longer a text: " << s.toStdString();
  for (const QString& s : actual) EXPECT_TRUE(expected.count(s)) << "a new or changed text: " << s.toStdString();
}

}  // namespace
