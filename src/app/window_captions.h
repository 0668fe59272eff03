// The texts the game window shows for the game's numbers and flags. The game
// keeps numbers; the captions are made here, when the window renders them.
#pragma once

#include <QString>

#include "play/game.h"
#include "scoring/scoring.h"

// lblScoreValue(row): the row's name on the sheet it was last given.
QString ScoreValueCaption(const WindowState& window, int row);
// lblPrompt(row): what the last roll would score there, or blank.
QString PromptCaption(const WindowState& window, int row);
// lblRollNumber: the rolls left.
QString RollNumberCaption(const WindowState& window);
// LblGreeting: good luck to the player, or the ranking of the finished game.
QString GreetingCaption(const WindowState& window);
// The tooltip of lblTtlUpperBonus(column).
QString UpperBonusTooltip(const ScoringState& scoring, int column);
// lblFudge: five blanks when revealed, four once switched by a click.
QString FudgeLabelCaption(const WindowState& window, bool fudgeOn);
