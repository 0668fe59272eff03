/*
 * Turns recorded games into comma-separated text and back. Writing builds a header and one row per
 * game, quoting names where needed; reading splits the decoded text into rows of fields and then
 * checks and converts each row. Both directions use the same captions for variants and kinds, so a
 * file reads back only where those captions are the same. Reading is all or nothing: one bad row
 * discards the whole result.
 */
#include "honour/statistics_csv.h"

#include <QStringList>

#include "shared/text_decoding.h"

namespace {

// Inner quotes are doubled before the outer pair is added, so the outer pair stays single: Bo
// "Ace" becomes "Bo ""Ace""".
QString Quoted(const QString& field) {
  static const QString special = QStringLiteral(",\"\r\n");
  bool needs = false;
  for (QChar c : field) needs = needs || special.contains(c);
  if (!needs) return field;
  QString inner = field;
  inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

// Unaided is written only when no other kind applies, so it never appears in a joined list.
QString KindsText(const GameRecord& game) {
  QStringList kinds;
  for (GameKind kind : AllGameKinds)
    if (kind != GameKind::Unaided && game.IsKind(kind)) kinds << GameKindCaption(kind);
  return kinds.isEmpty() ? GameKindCaption(GameKind::Unaided) : kinds.join(QLatin1Char('+'));
}

// Only sets flags, so the record must come in with them clear. A new kind needs a branch here, or
// rows that KindsText writes with it would be refused.
bool ReadKinds(const QString& text, GameRecord& game) {
  if (text == GameKindCaption(GameKind::Unaided)) return true;
  for (const QString& word : text.split(QLatin1Char('+'))) {
    if (word == GameKindCaption(GameKind::Advised)) game.Advised = true;
    else if (word == GameKindCaption(GameKind::Fudged)) game.Fudged = true;
    else if (word == GameKindCaption(GameKind::AgainstOpponents)) game.AgainstOpponents = true;
    else return false;
  }
  return true;
}

// The rows of the text, each a list of fields; none when a quote never ends.
std::optional<std::vector<QStringList>> Rows(const QString& text) {
  std::vector<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // Inside quotes, commas and line ends are plain text. A doubled quote adds one quote and
      // skips its twin; a single one ends the quoted part.
      if (c != QLatin1Char('"')) field += c;
      else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) field += c, ++i;
      else quoted = false;
    } else if (c == QLatin1Char('"')) {
      quoted = true;
    } else if (c == QLatin1Char(',')) {
      row << field, field.clear();
    } else if (c == QLatin1Char('\n')) {
      // Rows are split at LF, so the CR of a CR LF pair is still at the end of the last field.
      if (field.endsWith(QLatin1Char('\r'))) field.chop(1);
      row << field, field.clear();
      rows.push_back(row), row.clear();
    } else {
      field += c;
    }
  }
  if (quoted) return std::nullopt;
  // Keeps a last row without a line end. After a final line end both are empty, and no extra row
  // is added.
  if (!field.isEmpty() || !row.isEmpty()) rows.push_back(row << field);
  return rows;
}

std::optional<GameVariant> VariantOfCaption(const QString& caption) {
  for (int v = 0; v < VariantCount; ++v)
    if (VariantCaption(static_cast<GameVariant>(v)) == caption) return static_cast<GameVariant>(v);
  return std::nullopt;
}

}  // namespace

QByteArray WriteStatisticsCsv(const std::vector<GameRecord>& games) {
  QStringList header{QStringLiteral("date"), QStringLiteral("name"), QStringLiteral("variant"),
                     QStringLiteral("kinds"), QStringLiteral("total")};
  // The header names the largest number of boxes, so rows of variants with fewer boxes are shorter
  // than it.
  for (int k = 1; k <= MaxRecordedBoxes; ++k) header << QStringLiteral("box %1").arg(k);
  QString text = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
  for (const GameRecord& game : games) {
    QStringList row{game.Date.toString(Qt::ISODate), Quoted(game.Name), VariantCaption(game.Variant),
                    KindsText(game), QString::number(game.Total)};
    for (int k = 0; k < game.BoxCount(); ++k) row << QString::number(game.Boxes[k]);
    text += row.join(QLatin1Char(',')) + QStringLiteral("\r\n");
  }
  return text.toUtf8();
}

std::optional<std::vector<GameRecord>> ReadStatisticsCsv(const QByteArray& text) {
  const std::optional<std::vector<QStringList>> rows = Rows(DecodeText(WithoutByteOrderMark(text)));
  if (!rows || rows->empty()) return std::nullopt;
  std::vector<GameRecord> games;
  // Row 0 is the header and is skipped without comparing its text. A file with just a header gives
  // an empty list, not none.
  for (std::size_t r = 1; r < rows->size(); ++r) {
    const QStringList& row = (*rows)[r];
    if (row.size() < 5) return std::nullopt;
    GameRecord game;
    game.Date = QDate::fromString(row[0], Qt::ISODate);
    game.Name = row[1];
    const std::optional<GameVariant> variant = VariantOfCaption(row[2]);
    bool totalOk = false;
    game.Total = static_cast<qint16>(row[4].toInt(&totalOk));
    if (!game.Date.isValid() || !variant || !totalOk || !ReadKinds(row[3], game)) return std::nullopt;
    // Set before BoxCount is called, since the number of boxes depends on the variant.
    game.Variant = *variant;
    // The count must match exactly, which also keeps the field access in the loop below within the
    // row.
    if (row.size() != 5 + game.BoxCount()) return std::nullopt;
    for (int k = 0; k < game.BoxCount(); ++k) {
      bool ok = false;
      game.Boxes[k] = static_cast<qint16>(row[5 + k].toInt(&ok));
      if (!ok) return std::nullopt;
    }
    games.push_back(game);
  }
  return games;
}
