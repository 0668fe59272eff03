// Which translation the game loads for a list of desktop languages, what a
// missing or damaged file gives (English), Qt's own buttons following, and
// the tips and help picked by language with English as the fallback.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/game_language.h"
#include "app/shipped_files.h"

namespace {

// What the game's File menu is called in each language of the build.
QString FileMenuCaption() { return QCoreApplication::translate("GameWindow", "&File"); }

enum class FileState { Good, Damaged, Empty, Missing };

struct LoadCase {
  const char* name;
  QStringList languages;
  // The de and fi files in the first folder; the second folder holds good ones only when asked.
  FileState de;
  FileState fi;
  bool goodSecondFolder;
  const char* expectedLanguage;
  const char* expectedFileMenu;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class TranslationLoading : public ::testing::TestWithParam<LoadCase> {
protected:
  // The build's own compiled translations, copied or spoiled in a private folder.
  void Place(const QString& folder, const QString& language, FileState state) {
    const QString target = folder + QStringLiteral("/tarvo-pentaro_%1.qm").arg(language);
    const QString built = TranslationFolders().first() + QStringLiteral("/tarvo-pentaro_%1.qm").arg(language);
    QFile file(target);
    switch (state) {
      case FileState::Good: ASSERT_TRUE(QFile::copy(built, target)) << built.toStdString(); break;
      case FileState::Damaged: {
        // A real file cut short and then overwritten in its header.
        QFile source(built);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll().left(40);
        bytes.replace(0, 8, "TARVOXXX");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        break;
      }
      case FileState::Empty: ASSERT_TRUE(file.open(QIODevice::WriteOnly)); break;
      case FileState::Missing: break;
    }
  }
  QTemporaryDir first, second;
};

TEST_P(TranslationLoading, FirstGoodChoiceElseEnglish) {
  const LoadCase& c = GetParam();
  Place(first.path(), QStringLiteral("de"), c.de);
  Place(first.path(), QStringLiteral("fi"), c.fi);
  if (c.goodSecondFolder) {
    Place(second.path(), QStringLiteral("de"), FileState::Good);
    Place(second.path(), QStringLiteral("fi"), FileState::Good);
  }
  {
    const GameTranslation translation(c.languages, {first.path(), second.path()});
    EXPECT_EQ(translation.Language(), QLatin1String(c.expectedLanguage));
    EXPECT_EQ(GameLanguage(), QLatin1String(c.expectedLanguage));
    EXPECT_EQ(FileMenuCaption(), QString::fromUtf8(c.expectedFileMenu));
  }
  // Gone with its owner: the next window is English again.
  EXPECT_EQ(GameLanguage(), QString());
  EXPECT_EQ(FileMenuCaption(), QStringLiteral("&File"));
}

using F = FileState;
INSTANTIATE_TEST_SUITE_P(
    Choices, TranslationLoading,
    ::testing::Values(
        LoadCase{"German", {"de"}, F::Good, F::Good, false, "de", "&Datei"},
        LoadCase{"GermanOfGermany", {"de-DE"}, F::Good, F::Good, false, "de", "&Datei"},
        LoadCase{"FinnishBeforeGerman", {"fi-FI", "de-DE"}, F::Good, F::Good, false, "fi", "&Tiedosto"},
        LoadCase{"EnglishChosenFirst", {"en-GB", "de-DE"}, F::Good, F::Good, false, "", "&File"},
        LoadCase{"PosixLocale", {"C"}, F::Good, F::Good, false, "", "&File"},
        LoadCase{"NoTranslationOfTheFirstChoice", {"sv-SE", "fi"}, F::Good, F::Good, false, "fi", "&Tiedosto"},
        LoadCase{"DamagedFile", {"de"}, F::Damaged, F::Good, false, "", "&File"},
        LoadCase{"EmptyFile", {"de"}, F::Empty, F::Good, false, "", "&File"},
        LoadCase{"MissingFile", {"de"}, F::Missing, F::Missing, false, "", "&File"},
        LoadCase{"DamagedThenNextChoice", {"de", "fi"}, F::Damaged, F::Good, false, "fi", "&Tiedosto"},
        LoadCase{"DamagedHereGoodInTheShareFolder", {"de"}, F::Damaged, F::Missing, true, "de", "&Datei"}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// The message boxes' buttons come from Qt's own translation of the language.
TEST(QtOwnTexts, MessageBoxButtonsFollowTheGame) {
  {
    const GameTranslation translation({QStringLiteral("de")});
    ASSERT_EQ(translation.Language(), QStringLiteral("de"));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
  }
  QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

// ---- The tips and the help in the game's language ----

struct FileCase {
  const char* name;
  const char* file;                 // the English name asked for
  const char* language;
  QStringList inFirst, inSecond;    // files present in each folder
  const char* expectedFolder;       // "first" or "second"
  const char* expectedFile;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class LocalisedFiles : public ::testing::TestWithParam<FileCase> {
protected:
  QTemporaryDir first, second;
};

TEST_P(LocalisedFiles, LanguageFirstThenEnglish) {
  const FileCase& c = GetParam();
  for (const auto& [dir, names] : {std::pair{&first, c.inFirst}, std::pair{&second, c.inSecond}})
    for (const QString& name : names) {
      if (name.endsWith(QLatin1Char('/'))) {
        ASSERT_TRUE(QDir(dir->path()).mkdir(name.chopped(1)));
        continue;
      }
      QFile file(dir->filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("x\n");
    }
  const QString folder = QLatin1String(c.expectedFolder) == QLatin1String("first") ? first.path() : second.path();
  EXPECT_EQ(LocalisedFilePath({first.path(), second.path()}, QString::fromUtf8(c.file), QLatin1String(c.language)),
            folder + QLatin1Char('/') + QString::fromUtf8(c.expectedFile));
}

INSTANTIATE_TEST_SUITE_P(
    Files, LocalisedFiles,
    ::testing::Values(
        FileCase{"GermanTips", "TIPOFDAY.TXT", "de", {"TIPOFDAY.TXT", "TIPOFDAY_de.TXT"}, {}, "first", "TIPOFDAY_de.TXT"},
        FileCase{"GermanHelp", "Tarvo Pentaro.html", "de", {"Tarvo Pentaro.html", "Tarvo Pentaro_de.html"}, {},
                 "first", "Tarvo Pentaro_de.html"},
        FileCase{"FinnishOnlyInTheShareFolder", "TIPOFDAY.TXT", "fi", {"TIPOFDAY.TXT"}, {"TIPOFDAY_fi.TXT"},
                 "second", "TIPOFDAY_fi.TXT"},
        FileCase{"NoFinnishHelpGivesEnglish", "Tarvo Pentaro.html", "fi", {"Tarvo Pentaro.html", "Tarvo Pentaro_de.html"},
                 {}, "first", "Tarvo Pentaro.html"},
        FileCase{"EnglishGameIgnoresTranslations", "TIPOFDAY.TXT", "", {"TIPOFDAY.TXT", "TIPOFDAY_de.TXT"}, {},
                 "first", "TIPOFDAY.TXT"},
        FileCase{"AFolderIsNoFile", "TIPOFDAY.TXT", "de", {"TIPOFDAY_de.TXT/"}, {"TIPOFDAY.TXT"}, "second", "TIPOFDAY.TXT"},
        // Neither there: the English path in the first folder, which the reader reports missing.
        FileCase{"NothingShipped", "TIPOFDAY.TXT", "de", {}, {}, "first", "TIPOFDAY.TXT"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

}  // namespace
