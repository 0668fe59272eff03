// Recolouring a part of the window with a right (or middle) press: which
// presses open the colour chooser, and what the chosen colour paints.
#pragma once

#include <QString>
#include <QCoreApplication>
#include <QtGlobal>

#include <optional>

#include "settings/colour_scheme.h"

// The platform's colour chooser, started from a colour; nothing on Cancel.
class ColourChooser {
public:
  virtual ~ColourChooser() = default;
  virtual std::optional<quint32> ChooseColour(quint32 current, const QString& title) = 0;
};

// The chooser's title: the words in double quotes, two blanks before "Color".
inline QString ColourChooserTitle() { return QCoreApplication::translate("ColourChooser", "\"Select a  Color\""); }

// Whether a right press on the part opens the chooser. The text colours, the
// score-sheet frames and the caption labels that follow the window do not.
bool AnswersRightClick(ColourPart part);

enum class PickOutcome {
  Ignored,        // the part does not answer a right press
  Cancelled,      // the chooser was cancelled: nothing changed
  Recoloured,
  LinkedMatched,  // the window background: the linked parts followed it
};

// The right-press behaviour: asks the chooser from the part's current colour
// and gives the chosen one to every part its press recolours. Plays no sound
// and writes no file; the change is saved with the settings at exit.
PickOutcome PickPartColour(ColourModel& model, ColourPart part, ColourChooser& chooser);
