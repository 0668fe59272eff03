// The game window's colours: the default set on screen, and what a right or
// middle press on each part recolours, through a chooser the test answers.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "widgets/twips.h"
#include "sound/sound_system.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scripted_chooser.h"
#include "scripted_random.h"
#include "window_fixture.h"

namespace {

QColor Rgb(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

const QColor DarkGreen(0, 64, 0);
const QColor LightGreen(128, 255, 128);
const QColor Tan(158, 126, 73);
const QColor PaleGreen(192, 255, 192);
const QColor Yellow(255, 255, 0);
constexpr quint32 Chosen = 0x00336699;  // red 0x99, green 0x66, blue 0x33

// Where a press lands and a colour shows: a point inside the part, clear of
// its border, its words and the controls on it; "centralArea" is the window's
// own background, between the controls.
struct Spot {
  QWidget* widget;
  QPoint point;
};

class WindowColoursTest : public WindowFixture {
protected:
  WindowColoursTest() {
    window.SetColourChooser(&chooser);
    window.grab();
    feedback.clear();
  }

  QWidget* Child(const QString& name) {
    QWidget* child = name == QLatin1String("centralArea") ? window.centralWidget()
                                                           : window.findChild<QWidget*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }

  Spot SpotOf(const QString& name) {
    QWidget* w = Child(name);
    if (name == QLatin1String("centralArea")) return {w, QPoint(Twips(3300), Twips(4400))};
    // The sheet frames show between the "Upper Bonus" row and row 6.
    if (name.startsWith(QLatin1String("frmScore")) || name == QLatin1String("frmPrompt"))
      return {w, QPoint(3, Twips(2100))};
    if (name == QLatin1String("LblGreeting")) return {w, QPoint(w->width() - 3, w->height() - 3)};
    return {w, QPoint(w->width() - 3, 3)};
  }

  QByteArray IniText() {
    QFile file(dir.filePath("pentaro.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The colour on screen at the part's spot.
  QColor Shown(const QString& name) {
    const Spot spot = SpotOf(name);
    return window.grab().toImage().pixelColor(spot.widget->mapTo(&window, spot.point));
  }

  // The background the part is painted with, shown or hidden.
  QColor Painted(const QString& name) {
    QWidget* w = Child(name);
    EXPECT_TRUE(w->autoFillBackground()) << name.toStdString();
    return w->palette().color(QPalette::Window);
  }

  void Press(const QString& name, Qt::MouseButton button = Qt::RightButton) {
    const Spot spot = SpotOf(name);
    QTest::mousePress(spot.widget, button, {}, spot.point);
    QTest::mouseRelease(spot.widget, button, {}, spot.point);
  }

  ScriptedChooser chooser;
};

// The default set as the player sees it.
TEST_F(WindowColoursTest, DefaultColoursOnScreen) {
  const struct {
    const char* name;
    QColor colour;
  } expected[] = {
      {"centralArea", DarkGreen},         {"FrmForDice", DarkGreen},
      {"LblTotalScore", LightGreen},      {"lblProgScore", LightGreen},
      {"lblRoll", LightGreen},            {"lblRollNumber", LightGreen},
      {"LblGreeting", DarkGreen},         {"lblScoreValue(3)", Tan},
      {"lblStoredResult(5)", LightGreen}, {"lblPrompt(2)", PaleGreen},
      {"lblTotalUpper", DarkGreen},       {"lblUpperBonus", DarkGreen},
      {"lblTtlUpperScore(0)", Yellow},    {"lblTtlUpperBonus(0)", Yellow},
      {"lblTtlLowerScore(0)", Yellow},    {"lblPntrBonus(0)", Yellow},
      {"lblTtlColumnScore(0)", Yellow},   {"frmPrompt", DarkGreen},
      {"frmScoreDescription", DarkGreen}, {"frmScoreCol1", DarkGreen},
      {"frmLowerTotals", DarkGreen},      {"lblTotalLower", DarkGreen},
  };
  for (const auto& e : expected) EXPECT_EQ(Shown(e.name), e.colour) << e.name;
  EXPECT_EQ(Child("CmdRollEm")->palette().color(QPalette::Button), LightGreen);
  for (const char* name : {"LblGreeting", "lblTotalUpper", "lblUpperBonus"})
    EXPECT_EQ(Child(name)->palette().color(QPalette::WindowText), Yellow) << name;
  // The adjusted totals show only in the triple variants.
  window.findChild<QAction*>("mnuVariant(1)")->trigger();
  EXPECT_EQ(Shown("lblTtlAdjustedScore(2)"), Yellow);
}

struct PressCase {
  const char* name;
  const char* pressed;
  std::vector<const char*> recoloured;  // members shown or hidden in Classic Single
  std::vector<const char*> kept;
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class RightPressOnWindow : public WindowColoursTest, public ::testing::WithParamInterface<PressCase> {};

// A right press opens the chooser from the part's colour and paints its whole
// row, hidden family members included; the parts beside it keep theirs.
TEST_P(RightPressOnWindow, RecoloursItsRow) {
  const PressCase& c = GetParam();
  const QColor before = Painted(c.pressed);
  const QByteArray iniBefore = IniText();
  chooser.answers.push_back(Chosen);
  Press(c.pressed);
  ASSERT_EQ(chooser.titles.size(), 1);
  EXPECT_EQ(Rgb(chooser.shownColours.front()), before);
  EXPECT_EQ(Shown(c.pressed), Rgb(Chosen));
  for (const char* name : c.recoloured) EXPECT_EQ(Painted(name), Rgb(Chosen)) << name;
  for (const char* name : c.kept) EXPECT_NE(Painted(name), Rgb(Chosen)) << name;
  EXPECT_TRUE(feedback.sounds.empty()) << "recolouring is silent";
  EXPECT_EQ(IniText(), iniBefore) << "the file is written only at exit";
}

const PressCase kPressCases[] = {
    {"WindowBackground", "centralArea",
     {"frmScoreDescription", "frmScoreCol3", "frmLowerTotals", "lblTotalLower", "lblPentaroBonus",
      "lblTotalColumn", "lblAdjustedTotal"},
     {"FrmForDice", "LblGreeting", "frmPrompt", "lblTotalUpper"}},
    {"DiceFrame", "FrmForDice", {}, {"centralArea"}},
    {"TotalAlone", "LblTotalScore", {}, {"lblProgScore"}},
    {"RunningScoreAlone", "lblProgScore", {}, {"LblTotalScore"}},
    {"RollCaptionWithNumber", "lblRoll", {"lblRollNumber"}, {}},
    {"RollNumberWithCaption", "lblRollNumber", {"lblRoll"}, {}},
    {"Greeting", "LblGreeting", {}, {"centralArea"}},
    {"RowCaptions", "lblScoreValue(2)", {"lblScoreValue(0)", "lblScoreValue(19)"}, {}},
    {"ScoreBoxes", "lblStoredResult(7)", {"lblStoredResult(0)", "lblStoredResult(25)", "lblStoredResult(59)"},
     {"lblPrompt(7)"}},
    {"Prompts", "lblPrompt(3)", {"lblPrompt(0)", "lblPrompt(19)"}, {"frmPrompt"}},
    {"TotalUpper", "lblTotalUpper", {}, {"lblUpperBonus"}},
    {"UpperBonus", "lblUpperBonus", {}, {"lblTotalUpper"}},
    {"UpperTotals", "lblTtlUpperScore(0)", {"lblTtlUpperScore(1)", "lblTtlUpperScore(2)"},
     {"lblTtlUpperBonus(0)"}},
    {"UpperBonuses", "lblTtlUpperBonus(0)", {"lblTtlUpperBonus(1)", "lblTtlUpperBonus(2)"}, {}},
    {"LowerTotals", "lblTtlLowerScore(0)", {"lblTtlLowerScore(2)"}, {"lblTtlColumnScore(0)"}},
    {"PentaroBonuses", "lblPntrBonus(0)", {"lblPntrBonus(2)"}, {}},
    {"ColumnTotals", "lblTtlColumnScore(0)", {"lblTtlColumnScore(1)", "lblTtlColumnScore(2)"}, {}},
    {"PromptFrame", "frmPrompt", {}, {"lblPrompt(0)", "centralArea"}},
    {"LowerTotalsFrameAlone", "frmLowerTotals", {}, {"centralArea", "lblTotalLower"}},
};
INSTANTIATE_TEST_SUITE_P(Table, RightPressOnWindow, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The roll button answers a right press too, and the adjusted totals (shown
// only in the triple variants) recolour all three.
TEST_F(WindowColoursTest, RollButtonAndAdjustedTotalsRecolour) {
  chooser.answers = {Chosen, Chosen};
  QTest::mousePress(Child("CmdRollEm"), Qt::RightButton);
  EXPECT_EQ(Child("CmdRollEm")->palette().color(QPalette::Button), Rgb(Chosen));
  EXPECT_EQ(window.game().state().RollsLeft, 3) << "a right press never rolls";
  window.findChild<QAction*>("mnuVariant(1)")->trigger();
  Press("lblTtlAdjustedScore(1)");
  for (int col = 0; col < 3; ++col) EXPECT_EQ(Shown(QStringLiteral("lblTtlAdjustedScore(%1)").arg(col)), Rgb(Chosen));
}

// A left click on a box scores and never opens the chooser; right and middle
// presses recolour and never score; Cancel changes nothing.
TEST_F(WindowColoursTest, BoxesScoreOnlyOnTheLeftButton) {
  window.findChild<QAction*>("mnuOnOff")->trigger();
  QTest::mouseClick(Child("CmdRollEm"), Qt::LeftButton);
  Press("lblStoredResult(12)");
  Press("lblStoredResult(12)", Qt::MiddleButton);
  EXPECT_EQ(chooser.titles.size(), 2);
  EXPECT_EQ(Painted("lblStoredResult(12)"), LightGreen) << "both cancelled";
  EXPECT_EQ(window.game().state().BoxesFilled, 0);
  chooser.answers.push_back(Chosen);
  Press("lblStoredResult(12)", Qt::MiddleButton);
  EXPECT_EQ(Painted("lblStoredResult(0)"), Rgb(Chosen));
  EXPECT_EQ(window.game().state().BoxesFilled, 0);
  QTest::mouseClick(Child("lblStoredResult(12)"), Qt::LeftButton);
  EXPECT_EQ(window.game().state().BoxesFilled, 1);
  EXPECT_EQ(chooser.titles.size(), 3);
}

// Parts outside the table keep the press to themselves: the window behind
// them is not recoloured.
TEST_F(WindowColoursTest, OtherPartsDoNotAnswer) {
  chooser.answers = {Chosen, Chosen, Chosen, Chosen, Chosen, Chosen};
  for (const char* name : {"lblTotalLower", "lblAdjustedTotal", "frmScoreCol1", "frmScoreDescription",
                           "picLiveDice(0)", "cmdExit"})
    Press(name);
  EXPECT_TRUE(chooser.titles.isEmpty());
  EXPECT_EQ(Shown("centralArea"), DarkGreen);
  EXPECT_EQ(Shown("frmLowerTotals"), DarkGreen);
  EXPECT_EQ(Shown("FrmForDice"), DarkGreen);
}

// A right press on the background puts every linked part back to the colour
// it follows, and empties the fudge label's caption.
TEST_F(WindowColoursTest, BackgroundPressMatchesTheLinkedParts) {
  chooser.answers = {0x0000FF, 0x00FF00, 0xFF0000, Chosen};
  Press("lblProgScore");
  Press("lblRollNumber");
  Press("frmLowerTotals");
  auto* fudge = window.findChild<QLabel*>("lblFudge");
  EXPECT_TRUE(fudge->text().isEmpty()) << "the scheme applied at start-up emptied it";
  fudge->setText(QStringLiteral("Fudge     Off"));  // as a reveal writes it
  const QColor pictureButton = Child("cmdExit")->palette().color(QPalette::Button);
  // Below the greeting, where the advice line shows the window through.
  QTest::mousePress(Child("lblAdvice"), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(Child("cmdExit")->palette().color(QPalette::Button), pictureButton)
      << "the picture buttons keep their own colour";
  EXPECT_EQ(Painted("lblProgScore"), LightGreen);
  EXPECT_EQ(Painted("lblRollNumber"), QColor(0, 255, 0)) << "it took lblRoll's colour with it";
  EXPECT_EQ(Painted("frmLowerTotals"), Rgb(Chosen));
  EXPECT_TRUE(fudge->text().isEmpty());
}

// The fudge label keeps its right press for its entry box: the window behind
// it is not recoloured, and the label keeps its own pale yellow.
TEST_F(WindowColoursTest, FudgeLabelKeepsItsRightPress) {
  chooser.answers.push_back(Chosen);
  QTest::mouseDClick(Child("lblProgScore"), Qt::LeftButton);
  ASSERT_TRUE(Child("lblFudge")->isVisibleTo(&window));
  QTest::mouseClick(Child("lblFudge"), Qt::RightButton);
  EXPECT_TRUE(chooser.titles.isEmpty());
  EXPECT_TRUE(Child("txtFudge")->isVisibleTo(&window));
  EXPECT_EQ(Shown("lblFudge"), QColor(255, 255, 128));
}

// The real chooser is the platform's colour dialog, titled "Select a  Color"
// in double quotes and opened on the part's colour.
TEST_F(WindowColoursTest, ColourDialogStartsFromThePartsColour) {
  window.SetColourChooser(nullptr);
  QString title;
  QColor start;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    start = dialog->currentColor();
    dialog->setCurrentColor(Rgb(Chosen));
    dialog->accept();
  });
  Press("lblScoreValue(4)");
  EXPECT_EQ(title, QStringLiteral("\"Select a  Color\""));
  EXPECT_EQ(start, Tan);
  EXPECT_EQ(Shown("lblScoreValue(0)"), Rgb(Chosen));
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  Press("lblScoreValue(4)");
  EXPECT_EQ(Shown("lblScoreValue(0)"), Rgb(Chosen)) << "closing the dialog cancels";
}

}  // namespace
