/*
 * A press on a part that answers it opens the chooser, and only a confirmed colour reaches the
 * model. The part is painted first, then those tied to it.
 */
#include "settings/colour_picking.h"

bool AnswersRightClick(ColourPart part) {
  switch (part) {
    case ColourPart::GreetingText:
    case ColourPart::TotalUpperText:
    case ColourPart::UpperBonusText:
    case ColourPart::SheetFrames:
    case ColourPart::LowerCaptions:
      return false;
    default:
      return true;
  }
}

PickOutcome PickPartColour(ColourModel& model, ColourPart part, ColourChooser& chooser) {
  if (!AnswersRightClick(part)) return PickOutcome::Ignored;
  const std::optional<quint32> chosen = chooser.ChooseColour(model.Colour(part), ColourChooserTitle());
  if (!chosen) return PickOutcome::Cancelled;
  model.SetColour(part, *chosen);
  switch (part) {
    case ColourPart::WindowBack:
      // This copies from the leaders, so the window must have its new colour already. It renews
      // every link, also replacing a colour picked separately for FrmLowerTotals or LblProgScore.
      model.MatchLinkedColours();
      return PickOutcome::LinkedMatched;
    // The roll caption and its number always change together.
    case ColourPart::LblRoll:
      model.SetColour(ColourPart::LblRollNumber, *chosen);
      break;
    case ColourPart::LblRollNumber:
      model.SetColour(ColourPart::LblRoll, *chosen);
      break;
    default:
      break;
  }
  return PickOutcome::Recoloured;
}
