// The welcome window: its look, the name box's rules, the greeting while
// typing, and the ways of leaving it.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

#include "widgets/twips.h"
#include "app/welcome_logo.h"
#include "app/welcome_window.h"
#include "recording_feedback.h"
#include "started_window.h"

// The pictures live in the static window library, whose resources register only when asked.
static void RegisterPictures() { Q_INIT_RESOURCE(resources); }

namespace {

// The felt's green left of the first die and the tan rail round the table,
// wherever the logo is stretched to.
void ExpectLogoColours(const QImage& logo, QPoint origin = QPoint()) {
  const double sx = logo.width() / 657.0, sy = logo.height() / 415.0;
  const auto at = [&](double x, double y) {
    return QColor(logo.pixel(origin + QPoint(int(x * sx), int(y * sy))));
  };
  const QColor felt = at(60, 207);
  EXPECT_GT(felt.green(), felt.red() + 30) << felt.name().toStdString();
  EXPECT_GT(felt.green(), felt.blue() + 30) << felt.name().toStdString();
  for (const QColor& rail : {at(10, 207), at(328, 10)}) {
    EXPECT_NEAR(rail.red(), 0xc2, 24) << rail.name().toStdString();
    EXPECT_NEAR(rail.green(), 0xa7, 24) << rail.name().toStdString();
    EXPECT_NEAR(rail.blue(), 0x5c, 24) << rail.name().toStdString();
  }
}

// Types text as key presses, any letters; "\b" is Backspace.
void Type(QWidget* widget, const QString& text) {
  for (QChar ch : text) {
    if (ch == u'\b') {
      QTest::keyClick(widget, Qt::Key_Backspace);
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

class WelcomeWindowTest : public StartedWindowTest {
protected:
  WelcomeWindowTest() {
    Start();
    ClearRecords();
  }
  QString Greeting() { return Child<QLabel>("LblGreeting")->text(); }
};

// The design's controls, captions and tooltips; no close, minimise or maximise box.
TEST_F(WelcomeWindowTest, ShowsTheDesignedControls) {
  WelcomeWindow* welcome = Welcome();
  ASSERT_NE(welcome, nullptr);
  EXPECT_EQ(welcome->windowTitle(), QStringLiteral("Welcome"));
  const Qt::WindowFlags flags = welcome->windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(welcome->isModal()) << "the game window's handlers go on";
  EXPECT_EQ(welcome->size(), QSize(Twips(10065), Twips(7545)));
  EXPECT_EQ(welcome->findChild<QLabel*>("LblWhoYou")->text(), QStringLiteral("Hi there, what's your name?..."));
  EXPECT_EQ(NameBox()->toolTip(), QStringLiteral("Enter Player's name here"));
  auto* button = welcome->findChild<QPushButton*>("CmdLetsPlay(0)");
  EXPECT_EQ(button->text(), QStringLiteral("To the Game"));
  EXPECT_EQ(button->toolTip(), QStringLiteral("Start the Game"));
  EXPECT_EQ(button->font().pointSizeF(), 24.0);
  EXPECT_TRUE(welcome->findChild<QLabel*>("imgLogo")->pixmap().width() > 0) << "the logo is drawn";
}

// The panel, the label and the button show their colours; the logo is not blank.
TEST_F(WelcomeWindowTest, PaintsItsColours) {
  WelcomeWindow* welcome = Welcome();
  ASSERT_NE(welcome, nullptr);
  const QImage shot = welcome->grab().toImage();
  auto at = [&](const char* name, QPoint offset) {
    QWidget* child = welcome->findChild<QWidget*>(QLatin1String(name));
    return QColor(shot.pixel(child->mapTo(welcome, offset)));
  };
  const QPalette system = QApplication::palette();
  QLabel* who = welcome->findChild<QLabel*>("LblWhoYou");
  EXPECT_EQ(at("LblWhoYou", QPoint(1, 1)).rgb(), system.color(QPalette::Shadow).rgb());
  EXPECT_EQ(at("Frame1", QPoint(who->x() - 2, who->y() + 2)).rgb(), system.color(QPalette::ButtonText).rgb());
  auto* button = welcome->findChild<QPushButton*>("CmdLetsPlay(0)");
  EXPECT_EQ(at("CmdLetsPlay(0)", QPoint(6, button->height() / 2)).name(), QStringLiteral("#c2a75c"));
  EXPECT_EQ(NameBox()->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
  QSet<QRgb> logoColours;
  QLabel* logoLabel = welcome->findChild<QLabel*>("imgLogo");
  const QImage logo = logoLabel->grab().toImage();
  for (int x = 0; x < logo.width(); x += 7) logoColours.insert(logo.pixel(x, logo.height() * 2 / 3));
  EXPECT_GT(logoColours.size(), 4);
  ExpectLogoColours(shot.copy(QRect(logoLabel->mapTo(welcome, QPoint()), logoLabel->size())));
}

// A first start invites a name; left untouched, the player is "Stranger".
TEST_F(WelcomeWindowTest, UntouchedInvitationPlaysAsStranger) {
  EXPECT_EQ(NameBox()->text(), QStringLiteral("Enter Your Name"));
  EXPECT_EQ(NameBox()->selectedText(), QStringLiteral("Enter Your Name")) << "typing replaces it";
  EXPECT_EQ(window.game().PlayerName, QStringLiteral("Stranger"));
  EXPECT_EQ(Greeting(), QStringLiteral("Good luck, Stranger !"));
}

struct TypingCase {
  const char* name;
  const char* startText;  // put there by the program
  const char* typed;
  const char* expected;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class NameTyping : public WelcomeWindowTest, public ::testing::WithParamInterface<TypingCase> {};

// Typing stops at 12 characters; "~" never enters; program text is not cut,
// but once the player edits it the box keeps at most 12 characters.
TEST_P(NameTyping, KeepsWhatTheRulesAllow) {
  const TypingCase& c = GetParam();
  if (*c.startText)
    Welcome()->Load(QString::fromUtf8(c.startText));
  else
    NameBox()->clear();
  NameBox()->end(false);
  Type(NameBox(), QString::fromUtf8(c.typed));
  EXPECT_EQ(NameBox()->text(), QString::fromUtf8(c.expected));
  EXPECT_EQ(window.game().PlayerName, PlayerNameFromBox(QString::fromUtf8(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameTyping,
    ::testing::Values(
        TypingCase{"TwelveFit", "", "Abcdefghijkl", "Abcdefghijkl"},
        TypingCase{"ThirteenthRefused", "", "Abcdefghijklm", "Abcdefghijkl"},
        TypingCase{"TildeRefused", "", "Ann~Lee~", "AnnLee"},
        TypingCase{"TwelveWithTildeAndAccents", "", "Zoë~Åsa Øre~Ñ", "ZoëÅsa ØreÑ"},
        TypingCase{"TwelveAccentedThenMore", "", "ÉéÈèÊêËëÄäÖöÜü", "ÉéÈèÊêËëÄäÖö"},
        TypingCase{"InvitationCannotGrow", "Enter Your Name", "x", "Enter Your Name"},
        TypingCase{"InvitationShrinks", "Enter Your Name", "\b\b\b\b", "Enter You"},
        TypingCase{"ShrunkInvitationIsCutToTwelve", "Enter Your Name", "\bx", "Enter Your N"},
        TypingCase{"LongStoredNameEditedIsCutToTwelve", "Abcdefghijklmnopqrstuv", "\b", "Abcdefghijkl"},
        TypingCase{"LongStoredNameKeptWhileUntouched", "Abcdefghijklmnopqrstuv", "", "Abcdefghijklmnopqrstuv"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReplaceCase {
  const char* name;
  int selectionStart;
  int selectionLength;
  const char* put;
  const char* expected;
};
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }
class NameReplacing : public WelcomeWindowTest, public ::testing::WithParamInterface<ReplaceCase> {};

// Whatever replaces a selected part of the invitation, the box keeps at most
// 12 characters, and so does the name the game keeps.
TEST_P(NameReplacing, KeepsAtMostTwelve) {
  const ReplaceCase& c = GetParam();
  NameBox()->setSelection(c.selectionStart, c.selectionLength);
  NameBox()->insert(QString::fromUtf8(c.put));
  EXPECT_EQ(NameBox()->text(), QString::fromUtf8(c.expected));
  EXPECT_EQ(window.game().PlayerName, QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameReplacing,
    ::testing::Values(ReplaceCase{"WholeInvitation", 0, 15, "Abcdefghijklmnop", "Abcdefghijkl"},
                      ReplaceCase{"ItsLastTwoLetters", 13, 2, "yx", "Enter Your N"},
                      ReplaceCase{"ItsFirstWord", 0, 5, "Hi", "Hi Your Name"},
                      ReplaceCase{"ItsMiddleByALongerWord", 6, 4, "Majesty's", "Enter M Name"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pasted name is cut to what fits, and loses its "~".
TEST_F(WelcomeWindowTest, PastedNameIsCutToFit) {
  NameBox()->clear();
  NameBox()->insert(QStringLiteral("Bob"));
  NameBox()->insert(QStringLiteral("~Marley-Robertson"));
  EXPECT_EQ(NameBox()->text(), QStringLiteral("BobMarley-Ro"));
}

// While typing the greeting has no comma and keeps its size; the first roll puts the comma back.
TEST_F(WelcomeWindowTest, GreetingFollowsTheNameBox) {
  QLabel* greeting = Child<QLabel>("LblGreeting");
  const double size = greeting->font().pointSizeF();
  NameBox()->selectAll();
  Type(NameBox(), QStringLiteral("Kai"));
  EXPECT_EQ(greeting->text(), QStringLiteral("Good luck Kai !"));
  EXPECT_EQ(greeting->font().pointSizeF(), size);
  NameBox()->clear();
  EXPECT_EQ(greeting->text(), QStringLiteral("Good luck Stranger !")) << "an empty name plays as a stranger";
  EXPECT_EQ(window.game().PlayerName, QString());
  Type(NameBox(), QStringLiteral("Kai"));
  ClickToTheGame();
  QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
  EXPECT_EQ(greeting->text(), QStringLiteral("Good luck, Kai !"));
  EXPECT_EQ(greeting->font().pointSizeF(), 16.0);
}

// Enter is "To the Game"; Escape and the window manager's close leave no hidden game behind.
TEST_F(WelcomeWindowTest, EnterLeavesEscapeStays) {
  QTest::keyClick(NameBox(), Qt::Key_Escape);
  ASSERT_NE(Welcome(), nullptr) << "Escape does not close it";
  EXPECT_FALSE(window.isVisible());
  Type(NameBox(), QStringLiteral("Ida"));
  QTest::keyClick(NameBox(), Qt::Key_Return);
  EXPECT_EQ(Welcome(), nullptr);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(feedback.soundNames(), QStringList{"To Game"});
  EXPECT_EQ(window.game().PlayerName, QStringLiteral("Ida"));
}

// Makes the window the active one, as the desktop does when the window over it closes.
void Activate(QWidget* window) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Another window opens over `window`, `meanwhile` happens, and it closes again.
void CoverAndUncover(QWidget* window, const std::function<void()>& meanwhile = [] {}) {
  QWidget over;
  over.show();
  Activate(&over);
  meanwhile();
  over.hide();
  Activate(window);
}

// A window over it (the tip of the day) and gone again: the name loaded is
// still selected, so typing replaces it; once the player has changed the
// name, it is left as the player left it.
TEST_F(WelcomeWindowTest, LoadedNameStaysSelectedUntilChanged) {
  WelcomeWindow* welcome = Welcome();
  CoverAndUncover(welcome, [this] { NameBox()->deselect(); });  // what a window closing over it can leave
  EXPECT_EQ(NameBox()->selectedText(), QStringLiteral("Enter Your Name"));
  Type(NameBox(), QStringLiteral("Fay"));
  EXPECT_EQ(NameBox()->text(), QStringLiteral("Fay"));
  NameBox()->setCursorPosition(1);
  CoverAndUncover(welcome);
  EXPECT_EQ(NameBox()->selectedText(), QString());
  EXPECT_EQ(NameBox()->cursorPosition(), 1);
}

TEST_F(WelcomeWindowTest, ClosingItCountsAsToTheGame) {
  Welcome()->close();
  EXPECT_EQ(Welcome(), nullptr);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(feedback.soundNames(), QStringList{"To Game"});
}

class LogoTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterPictures(); }
  static QImage Drawn(QSize size) { return RenderLogo(QStringLiteral(":/logo.svg"), size).toImage(); }
};

// The picture the build drew is the one the SVG gives here and now, pixel for pixel.
TEST_F(LogoTest, PreRenderedPictureIsTheSvgsOwn) {
  const QImage built = LogoFromBytes(PreRenderedLogoBytes(), PreRenderedLogoSize);
  ASSERT_FALSE(built.isNull()) << "the pre-rendered bytes are not a logo of the 96-dpi size";
  const QImage drawn = Drawn(PreRenderedLogoSize).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(built.size(), drawn.size());
  int differing = 0;
  for (int y = 0; y < built.height(); ++y)
    for (int x = 0; x < built.width(); ++x) differing += built.pixel(x, y) != drawn.pixel(x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(LogoPicture(PreRenderedLogoSize).toImage().convertToFormat(QImage::Format_RGB32), drawn);
  ExpectLogoColours(built);
}

struct LogoSizeCase {
  const char* name;
  QSize size;
  qreal pixelRatio = 1.0;
};

void PrintTo(const LogoSizeCase& c, std::ostream* os) { *os << c.name; }

class LogoSizes : public LogoTest, public ::testing::WithParamInterface<LogoSizeCase> {};

// At any other size (another dpi) the logo is drawn from the SVG, not left
// black; on a screen of more device pixels than pixels, at the screen's pixels.
TEST_P(LogoSizes, AreDrawnFromTheSvg) {
  const auto [name, size, ratio] = GetParam();
  const QPixmap picture = LogoPicture(size, ratio);
  EXPECT_EQ(picture.deviceIndependentSize().toSize(), size);
  const QImage logo = picture.toImage();
  ASSERT_EQ(logo.size(), (QSizeF(size) * ratio).toSize());
  ExpectLogoColours(logo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogoSizes,
    ::testing::Values(LogoSizeCase{"At120Dpi", QSize(821, 519)}, LogoSizeCase{"At144Dpi", QSize(986, 623)},
                      LogoSizeCase{"OnePixelTaller", QSize(657, 416)}, LogoSizeCase{"Halved", QSize(329, 208)},
                      LogoSizeCase{"ScaledBy1Point5", QSize(657, 415), 1.5},
                      LogoSizeCase{"ScaledBy2", QSize(657, 415), 2.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
  const char* name;
  std::function<void(QByteArray&)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedLogoBytes : public LogoTest, public ::testing::WithParamInterface<DamageCase> {};

// Bytes that are not a whole picture of the asked-for size are refused, so the SVG is drawn.
TEST_P(DamagedLogoBytes, AreRefused) {
  QByteArray bytes = PreRenderedLogoBytes().toByteArray();
  GetParam().damage(bytes);
  EXPECT_TRUE(LogoFromBytes(bytes, PreRenderedLogoSize).isNull());
}

void SetWord(QByteArray& bytes, int index, quint32 value) {
  qToLittleEndian(value, bytes.data() + index * sizeof(quint32));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLogoBytes,
    ::testing::Values(DamageCase{"Empty", [](QByteArray& b) { b.clear(); }},
                      DamageCase{"HeaderOnly", [](QByteArray& b) { b.truncate(logo_bytes::HeaderSize); }},
                      DamageCase{"LastByteMissing", [](QByteArray& b) { b.chop(1); }},
                      DamageCase{"OneByteTooMany", [](QByteArray& b) { b.append('\0'); }},
                      DamageCase{"WrongMark", [](QByteArray& b) { SetWord(b, 0, 0x474e5089); }},
                      DamageCase{"OtherWidth", [](QByteArray& b) { SetWord(b, 1, 415); }},
                      DamageCase{"OtherHeight", [](QByteArray& b) { SetWord(b, 2, 657); }},
                      DamageCase{"PaddedLines", [](QByteArray& b) { SetWord(b, 3, 657 * 4 + 4); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Intact bytes that do not start on a 32-bit boundary still give the picture.
TEST_F(LogoTest, MisalignedBytesAreRead) {
  const QByteArray bytes = PreRenderedLogoBytes().toByteArray();
  const QByteArray shifted = QByteArray(1, '\0') + bytes;
  const QImage picture = LogoFromBytes(QByteArrayView(shifted).sliced(1), PreRenderedLogoSize);
  EXPECT_EQ(picture, LogoFromBytes(bytes, PreRenderedLogoSize));
}

}  // namespace
