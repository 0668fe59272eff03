// The game's language: the desktop's first choice among the languages the
// game has a translation for, found the way the tips and help are found.
// English needs nothing: the texts in the code are English, so an English or
// "C" desktop loads no file at all.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

// The desktop's languages in order of choice (LANGUAGE, else LC_ALL,
// LC_MESSAGES or LANG), as Qt reads them.
QStringList DesktopLanguages();

// The folders that may hold the compiled translations: "translations" in each
// of ShippedFileFolders().
QStringList TranslationFolders();

// The file stem of the game's translations: "tarvo-pentaro_de.qm".
inline QString TranslationFileStem() { return QStringLiteral("tarvo-pentaro"); }

// While it lives, the game speaks the first of the given languages it has a
// translation for, and Qt's own dialogs (colour chooser, message-box
// buttons) speak it too when Qt has theirs. The search stops at the first
// English (or "C") choice. A missing or damaged file means the next choice,
// and at the end English.
class GameTranslation {
public:
  explicit GameTranslation(const QStringList& languages = DesktopLanguages(),
                           const QStringList& folders = TranslationFolders());
  ~GameTranslation();
  GameTranslation(const GameTranslation&) = delete;
  GameTranslation& operator=(const GameTranslation&) = delete;

  // "de", "fi"...; empty for English.
  QString Language() const { return m_language; }

private:
  QString m_language;
  QList<QTranslator*> m_translators;
};

// The language of the translation in force ("de"); empty for English.
QString GameLanguage();
