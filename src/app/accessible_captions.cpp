/*
 * Builds the phrases a screen reader speaks for score boxes, prompts and totals, each from a
 * translated pattern filled with a caption and a value. Boxes and totals share Heading for their
 * first part, and a cell that holds nothing is put into words.
 */
#include "app/accessible_captions.h"

#include <QCoreApplication>

namespace {
QString Spoken(const char* text) { return QCoreApplication::translate("AccessibleCaptions", text); }

QString Heading(const QString& caption, int column, bool triple) {
  // Columns count from 0 in code but from 1 in speech: column 1 of a triple sheet is read as
  // "column 2".
  return triple ? Spoken(QT_TRANSLATE_NOOP("AccessibleCaptions", "%1, column %2")).arg(caption).arg(column + 1)
                : caption;
}

QString Empty() { return Spoken(QT_TRANSLATE_NOOP("AccessibleCaptions", "empty")); }
}  // namespace

QString BoxSpokenName(const QString& rowCaption, int column, bool triple, const Cell& value,
                      const Cell& wouldScore) {
  const QString heading = Heading(rowCaption, column, triple);
  // Tests whether the cell is filled, so a scored 0 is read as 0.
  if (value) return Spoken(QT_TRANSLATE_NOOP("AccessibleCaptions", "%1: %2")).arg(heading).arg(*value);
  if (wouldScore)
    return Spoken(QT_TRANSLATE_NOOP("AccessibleCaptions", "%1: empty, would score %2")).arg(heading).arg(*wouldScore);
  return Spoken(QT_TRANSLATE_NOOP("AccessibleCaptions", "%1: %2")).arg(heading, Empty());
}

QString PromptSpokenName(const QString& rowCaption, const Cell& shown) {
  return Spoken(QT_TRANSLATE_NOOP("AccessibleCaptions", "Prompt for %1: %2"))
      .arg(rowCaption, shown ? QString::number(*shown)
                             : Spoken(QT_TRANSLATE_NOOP("AccessibleCaptions", "blank")));
}

QString TotalSpokenName(const QString& totalCaption, int column, bool triple, const Cell& value) {
  return Spoken(QT_TRANSLATE_NOOP("AccessibleCaptions", "%1: %2"))
      .arg(Heading(totalCaption, column, triple), value ? QString::number(*value) : Empty());
}
