#include "app/accessible_captions.h"

namespace {
QString Heading(const QString& caption, int column, bool triple) {
  return triple ? QStringLiteral("%1, column %2").arg(caption).arg(column + 1) : caption;
}
}  // namespace

QString BoxSpokenName(const QString& rowCaption, int column, bool triple, const Cell& value,
                      const Cell& wouldScore) {
  QString state;
  if (value)
    state = QString::number(*value);
  else if (wouldScore)
    state = QStringLiteral("empty, would score %1").arg(*wouldScore);
  else
    state = QStringLiteral("empty");
  return Heading(rowCaption, column, triple) + QStringLiteral(": ") + state;
}

QString PromptSpokenName(const QString& rowCaption, const Cell& shown) {
  return QStringLiteral("Prompt for %1: %2").arg(rowCaption, shown ? QString::number(*shown) : QStringLiteral("blank"));
}

QString TotalSpokenName(const QString& totalCaption, int column, bool triple, const Cell& value) {
  return Heading(totalCaption, column, triple) + QStringLiteral(": ") +
         (value ? QString::number(*value) : QStringLiteral("empty"));
}
