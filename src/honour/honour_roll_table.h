// The frame that holds one honour roll's four columns. The columns are drawn
// as four labels of ten lines; to a screen reader the frame is a list of ten
// rows, each with its rank, name, score and date.
#pragma once

#include <QFrame>
#include <QStringList>

class HonourRollTable : public QFrame {
  Q_OBJECT
public:
  explicit HonourRollTable(QWidget* parent = nullptr);

  // One entry a rank, best first: "1, Ann, 250, 21/12/2026".
  void setRows(const QStringList& rows);
  const QStringList& rows() const { return m_rows; }

private:
  QStringList m_rows;
};
