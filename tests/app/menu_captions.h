// Every caption the game window's menus can show, as the help must name them:
// the menus and commands as built, without the entries of a choice (the
// variants, hues, speeds, schemes, computer speeds: the help names their
// group), and each option command's captions for every state; access-key
// marks removed.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>

#include "app/option_captions.h"

inline QStringList MenuCaptionsTheGameShows(const QMainWindow& window) {
  QStringList captions;
  const QStringList choices{"mnuVariant", "mnuClrs", "mnuSpeed", "mnuSnds", "mnuComputerSpeed"};
  std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (a->isSeparator()) continue;
      const auto inChoice = [&](const QString& c) { return a->objectName().startsWith(c) && a->menu() == nullptr; };
      if (std::any_of(choices.begin(), choices.end(), inChoice)) continue;
      captions << a->text();
      if (a->menu()) collect(a->menu()->actions());
    }
  };
  collect(window.menuBar()->actions());
  for (OptionCommand command : {OptionCommand::Animation, OptionCommand::Sound, OptionCommand::Tips,
                                OptionCommand::TipOrder, OptionCommand::PromptBar})
    for (CaptionSource source : {CaptionSource::ApplySettings, CaptionSource::Defaults, CaptionSource::OwnClick})
      for (bool on : {false, true}) captions << OptionCaption(command, source, on);
  for (QString& caption : captions) caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return captions;
}
