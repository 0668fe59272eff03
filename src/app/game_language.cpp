#include "app/game_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/shipped_files.h"

namespace {
QString g_language;

// "de-DE" as file names write it, "de_DE", then its language alone, "de".
QStringList FileLanguages(const QString& uiLanguage) {
  QString name = uiLanguage;
  name.replace(QLatin1Char('-'), QLatin1Char('_'));
  QStringList names{name};
  const qsizetype cut = name.indexOf(QLatin1Char('_'));
  if (cut > 0) names << name.left(cut);
  return names;
}

bool IsEnglish(const QString& uiLanguage) {
  const QString language = FileLanguages(uiLanguage).last().toLower();
  return language == QLatin1String("c") || language == QLatin1String("posix") ||
         language == QLatin1String("en");
}

// A translator of the file stem + "_" + language from the first folder that
// has a good one; null when none has.
QTranslator* LoadTranslator(const QString& stem, const QString& language, const QStringList& folders) {
  auto* translator = new QTranslator;
  for (const QString& folder : folders)
    if (translator->load(stem + QLatin1Char('_') + language, folder)) return translator;
  delete translator;
  return nullptr;
}
}  // namespace

QStringList DesktopLanguages() { return QLocale::system().uiLanguages(); }

QStringList TranslationFolders() {
  QStringList folders = ShippedFileFolders();
  for (QString& folder : folders) folder += QStringLiteral("/translations");
  return folders;
}

GameTranslation::GameTranslation(const QStringList& languages, const QStringList& folders) {
  for (const QString& choice : languages) {
    if (IsEnglish(choice)) break;
    for (const QString& language : FileLanguages(choice)) {
      QTranslator* game = LoadTranslator(TranslationFileStem(), language, folders);
      if (!game) continue;
      // The language the file says it is in: "de" for a "de_DE" desktop.
      m_language = game->language().isEmpty() ? language : game->language();
      m_translators << game;
      // Qt's own dialogs: without their file they stay English, the game does not.
      if (QTranslator* qt = LoadTranslator(QStringLiteral("qtbase"), language,
                                           {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}))
        m_translators << qt;
      break;
    }
    if (!m_language.isEmpty()) break;
  }
  for (QTranslator* translator : std::as_const(m_translators)) QCoreApplication::installTranslator(translator);
  g_language = m_language;
}

GameTranslation::~GameTranslation() {
  for (QTranslator* translator : std::as_const(m_translators)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  if (g_language == m_language) g_language.clear();
}

QString GameLanguage() { return g_language; }
