// The Hall of Fame shows its texts at their design sizes, whatever the face
// at hand: long names and dates condense the table rather than shrink it.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "honour/hall_of_fame_dialog.h"
#include "recording_feedback.h"

namespace {

// One row of the DesignSize table: the suffix of the test's name, the object name of the widget to
// look up and its size in points.
struct FontCase {
  const char* name;
  const char* control;
  double points;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FontCase's namespace;
// failures then print the case's name instead of its raw bytes.
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class HallOfFameFonts : public ::testing::TestWithParam<FontCase> {
protected:
  // A roll full of twelve-character names, the longest the name box takes.
  HallOfFameFonts() {
    // Each name must be exactly twelve characters, spaces included, because
    // LongNamesAndCaptionsShowWhole checks the length of every line shown.
    const QStringList names{"Maximiliaans", "Christophers", "Wilhelmina R", "Bartholomew1",
                            "Alexandra Lo", "Konstantinos", "Gwendolyn Ma", "Evangelineke",
                            "Jacqueline W", "Montgomery J"};
    for (const QString& name : names)
      m_store.Roll(GameVariant::ClassicSingle, HonourPeriod::AllTime)
          .Append(HonourEntry::Made(name, 1234, TodayText()));
    m_dialog = std::make_unique<HallOfFameDialog>(&m_gameWindow, m_store, GameVariant::ClassicSingle,
                                                  m_dir.path(), m_feedback);
    m_dialog->Load();
  }
  QWidget* Child(const char* name) const { return m_dialog->findChild<QWidget*>(QLatin1String(name)); }

  QTemporaryDir m_dir;
  RecordingFeedback m_feedback;
  HonourRollStore m_store;
  QWidget m_gameWindow;
  // Declared last so that it is destroyed first, before the window, store, directory and feedback
  // it was built with.
  std::unique_ptr<HallOfFameDialog> m_dialog;
};

// Every text at its design size, in a proportional face.
TEST_P(HallOfFameFonts, DesignSize) {
  const FontCase& c = GetParam();
  QWidget* control = Child(c.control);
  ASSERT_NE(control, nullptr) << c.control;
  // pointSizeF() returns -1 for a font sized in pixels, so this also requires the size to be set
  // in points. Sizes such as 8.25 and 13.5 are exact in binary, which makes plain equality sound.
  EXPECT_EQ(control->font().pointSizeF(), c.points);
  // QFontInfo describes the face actually matched on this machine, whereas QFont holds only the
  // one requested.
  EXPECT_FALSE(QFontInfo(control->font()).fixedPitch()) << QFontInfo(control->font()).family().toStdString();
}

// The last argument names each test after its case, as in
// Controls/HallOfFameFonts.DesignSize/Positions, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Controls, HallOfFameFonts,
                         ::testing::Values(FontCase{"Positions", "lblPos(0)", 12},
                                           FontCase{"Names", "lblName(0)", 12},
                                           FontCase{"Scores", "lblScore(1)", 12},
                                           FontCase{"Dates", "lblDate(2)", 12},
                                           FontCase{"RollTitle", "lblHonourRoll(2)", 13.5},
                                           FontCase{"VariantButton", "optVariant(3)", 8.25},
                                           FontCase{"OkButton", "cmdOK", 9.75},
                                           FontCase{"ResetThisRoll", "cmdResetThisScore", 9.75},
                                           FontCase{"ResetAll", "cmdRestAllScores", 9.75}),
                         [](const auto& info) { return std::string(info.param.name); });

// Twelve-character names show whole, and the buttons' captions fit them.
TEST_F(HallOfFameFonts, LongNamesAndCaptionsShowWhole) {
  // A TEST_F on this parameterised fixture runs once without a parameter, so GetParam() must not
  // be called here.
  auto* names = qobject_cast<QLabel*>(Child("lblName(0)"));
  // U+2026 is the ellipsis that Qt puts in place of elided text.
  EXPECT_FALSE(names->text().contains(QChar(0x2026))) << names->text().toStdString();
  const QFontMetrics metrics(names->font());
  // Every line ends in CR LF, so splitting leaves an empty part after the last name, which would
  // fail the length check.
  for (const QString& line : names->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    EXPECT_EQ(line.size(), 12);
    EXPECT_LE(metrics.horizontalAdvance(line), names->width()) << line.toStdString();
  }
  for (const char* name : {"cmdOK", "cmdResetThisScore", "cmdRestAllScores", "optVariant(2)"}) {
    auto* button = qobject_cast<QPushButton*>(Child(name));
    EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width()) << name;
  }
}

}  // namespace
