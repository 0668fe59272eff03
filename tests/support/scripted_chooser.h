// A colour chooser that answers from a queue (Cancel when it is empty) and
// records the colour and title it was opened with.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

#include "settings/colour_picking.h"

class ScriptedChooser : public ColourChooser {
public:
  std::optional<quint32> ChooseColour(quint32 current, const QString& title) override {
    shownColours.push_back(current);
    titles << title;
    if (answers.empty()) return std::nullopt;
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::optional<quint32>> answers;
  std::vector<quint32> shownColours;
  QStringList titles;
};
