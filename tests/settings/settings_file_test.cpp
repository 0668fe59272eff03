// The settings file's text: what every kind of file reads back as, and what
// the writer puts on each of the 40 lines.
#include <QByteArray>

#include <functional>

#include <gtest/gtest.h>

#include "data_files.h"

#include "settings/settings_file.h"
#include "recording_feedback.h"

namespace {

Settings Read(const QByteArray& bytes, const Settings& current = Settings{}) {
  return SettingsFromLines(SplitSettingsText(bytes), current);
}

// The default file with line n (1-based) replaced.
QByteArray WithLine(int n, const QByteArray& line) {
  QList<QByteArray> lines = QByteArray(kDefaultSettingsFile).split('\n');
  lines[n - 1] = line + '\r';
  return lines.join('\n');
}

QByteArray FirstLines(int count) {
  const QList<QByteArray> lines = QByteArray(kDefaultSettingsFile).split('\n');
  return lines.mid(0, count).join('\n') + '\n';
}

Settings With(const std::function<void(Settings&)>& change) {
  Settings s;
  change(s);
  return s;
}

// The defaults as a file holding nothing makes them: every number 0.
Settings AllZero() {
  Settings s;
  s.AnimationOn = s.SoundOn = s.PromptBarShown = s.ShowTipsAtStartup = false;
  s.HueChoice = s.SpeedChoice = s.DiceStyle = 0;
  s.Colours.fill(0);
  return s;
}

struct FileCase {
  const char* name;
  QByteArray bytes;
  Settings expected;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class SettingsFileRead : public ::testing::TestWithParam<FileCase> {};

// Each file reads back into exactly the settings it stands for; what the file
// leaves open (an empty name) keeps the value the game had.
TEST_P(SettingsFileRead, GivesTheExpectedSettings) {
  Settings current;
  current.PlayerName = QStringLiteral("Before");
  Settings expected = GetParam().expected;
  if (expected.PlayerName.isEmpty()) expected.PlayerName = current.PlayerName;
  const Settings read = Read(GetParam().bytes, current);
  EXPECT_EQ(read.PlayerName, expected.PlayerName);
  EXPECT_EQ(read.CurrentVariant, expected.CurrentVariant);
  EXPECT_EQ(read.HueChoice, expected.HueChoice);
  EXPECT_EQ(read.SpeedChoice, expected.SpeedChoice);
  EXPECT_EQ(read.SavedTop, expected.SavedTop);
  EXPECT_EQ(read.SavedLeft, expected.SavedLeft);
  EXPECT_EQ(read.WindowState, expected.WindowState);
  EXPECT_EQ(read.StartMaximised, expected.StartMaximised);
  EXPECT_EQ(read.Colours, expected.Colours);
  EXPECT_TRUE(read == expected) << "some other setting differs";
}

const FileCase kFileCases[] = {
    {"DefaultFile", kDefaultSettingsFile, Settings{}},
    {"NameWithCommaAndQuote", WithLine(1, "NAME=O'Hara, \"Ace\""),
     With([](Settings& s) { s.PlayerName = QStringLiteral("O'Hara, \"Ace\""); })},
    {"LowerCaseStranger", WithLine(1, "NAME=stranger"),
     With([](Settings& s) { s.PlayerName = QStringLiteral("stranger"); })},
    {"NameOf23CharactersKeeps22", WithLine(1, "NAME=ABCDEFGHIJKLMNOPQRSTUVW"),
     With([](Settings& s) { s.PlayerName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"); })},
    {"KeyTextIsNeverChecked", WithLine(1, "who? Bob"),
     With([](Settings& s) { s.PlayerName = QStringLiteral("Bob"); })},
    {"LeftAndTopInTwips", WithLine(10, "SCREENTOP=-60").replace("SCREENLEFT=0", "SCREENLEFT=10500"),
     With([](Settings& s) { s.SavedTop = -60; s.SavedLeft = 10500; })},
    {"WindowStateMaximised", WithLine(12, "WINDOWSTATE=2"),
     With([](Settings& s) { s.WindowState = WindowShow::Maximised; s.StartMaximised = true; })},
    {"WindowStateMinimised", WithLine(12, "WINDOWSTATE=1"),
     With([](Settings& s) { s.WindowState = WindowShow::Minimised; })},
    {"Hues9Speed0", WithLine(4, "ANIMCOLINC=9").replace("ANIMSPEED=4", "ANIMSPEED=0"),
     With([](Settings& s) { s.HueChoice = 9; s.SpeedChoice = 0; })},
    {"OnlyFourteenLinesGiveBlack", FirstLines(14),
     With([](Settings& s) { s.Colours.fill(0); })},
    {"EmptyFile", QByteArray(), AllZero()},
    {"VariantAbove3IsClassicSingle", WithLine(2, "VARIANT=7"), Settings{}},
    {"WindowStateAbove2IsNormal", WithLine(12, "WINDOWSTATE=5"), Settings{}},
    {"NoDigitGivesZero", WithLine(4, "ANIMCOLINC=x").replace("SOUNDON=1", "SOUNDON=on"),
     With([](Settings& s) { s.HueChoice = 0; s.SoundOn = false; })},
    {"NegativeColourIsTheDefault", WithLine(17, "-1"), Settings{}},
    {"ColourAboveWhiteIsTheDefault", WithLine(18, "16777216"), Settings{}},
    {"ColourBeyond32BitsIsTheDefault", WithLine(19, "99999999999"), Settings{}},
    {"ColourOfThousandsOfDigitsIsTheDefault", WithLine(23, QByteArray(5000, '9')), Settings{}},
    {"WhiteIsKept", WithLine(17, "16777215"), With([](Settings& s) { s.Colours[0] = 0xFFFFFF; })},
    {"ColourIsRoundedAndBlanksSkipped", WithLine(17, "  255.6 red"),
     With([](Settings& s) { s.Colours[0] = 256; })},
    {"ColourWordIsBlack", WithLine(24, "yellow"), With([](Settings& s) { s.Colours[7] = 0; })},
    {"EdgeOfThousandsOfDigitsIsZero",
     WithLine(10, "SCREENTOP=" + QByteArray(5000, '7')).replace("SCREENLEFT=0", "SCREENLEFT=-" + QByteArray(40, '1')),
     Settings{}},
    {"LineFeedsOnly", QByteArray(kDefaultSettingsFile).replace("\r\n", "\n"), Settings{}},
    {"CarriageReturnsOnly", QByteArray(kDefaultSettingsFile).replace("\r\n", "\r"), Settings{}},
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBF" + WithLine(1, "NAME=Ann"),
     With([](Settings& s) { s.PlayerName = QStringLiteral("Ann"); })},
    {"Utf8Name", WithLine(1, "NAME=Zo\xC3\xAB \xE6\x9D\x8E"),
     With([](Settings& s) { s.PlayerName = QString::fromUtf8("Zo\xC3\xAB \xE6\x9D\x8E"); })},
    {"Latin1NameFromAnOldEditor", WithLine(1, "NAME=J\xFCrgen"),
     With([](Settings& s) { s.PlayerName = QString::fromUtf8("J\xC3\xBCrgen"); })},
    {"TipsAreReadRightAfterTheirEquals", WithLine(13, "SHOWTIPS=0 1").replace("TIPSEQUENCE=0", "TIPSEQUENCE=10"),
     With([](Settings& s) { s.ShowTipsAtStartup = false; s.RandomTips = true; })},
};

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileRead, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// StartMaximised, once set, is not cleared by a later read within the run.
TEST(SettingsFile, StartMaximisedIsNeverClearedByReading) {
  Settings current;
  current.StartMaximised = true;
  const Settings read = Read(kDefaultSettingsFile, current);
  EXPECT_TRUE(read.StartMaximised);
  EXPECT_EQ(read.WindowState, WindowShow::Normal);
}

// Any bytes give settings in range, and a name never longer than 22 characters.
TEST(SettingsFile, BinaryFileGivesSettingsInRange) {
  QByteArray binary;
  for (int i = 0; i < 4000; ++i) binary += char((i * 37 + i / 7) & 0xFF);
  for (const QByteArray& bytes : {binary, QByteArray(70000, '\0'), QByteArray(100, '\n')}) {
    const Settings s = Read(bytes);
    EXPECT_LE(s.PlayerName.toUcs4().size(), MaxReadNameLength);
    EXPECT_GE(s.CurrentVariant, 0);
    EXPECT_LE(s.CurrentVariant, 3);
    EXPECT_LE(s.HueChoice, 9);
    EXPECT_LE(s.SpeedChoice, 9);
    EXPECT_LE(static_cast<int>(s.WindowState), 2);
    for (quint32 colour : s.Colours) EXPECT_LE(colour, MaxColour);
  }
}

// A name is cut after 22 characters, never inside a character.
TEST(SettingsFile, LongNameIsCutBetweenCharacters) {
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
  QString name;
  for (int i = 0; i < 30; ++i) name += face;
  const Settings read = Read(WithLine(1, "NAME=" + name.toUtf8()));
  EXPECT_EQ(read.PlayerName, name.left(2 * MaxReadNameLength));
}

// Only 41 lines are read: a 42nd line cannot shift anything, and a file of
// more lines still reads its first 40.
TEST(SettingsFile, ReadsAtMost41Lines) {
  const SettingsLines lines = SplitSettingsText(QByteArray(kDefaultSettingsFile) + "extra\r\nmore\r\n");
  EXPECT_EQ(lines[40], QStringLiteral("extra"));
  EXPECT_EQ(lines[39], QStringLiteral("65535"));
}

// The writer's file: exactly the default text, 40 lines ended by CR LF.
TEST(SettingsFile, DefaultsAreWrittenAsTheFortyLines) {
  const QByteArray text = SettingsFileText(Settings{});
  EXPECT_EQ(text, QByteArray(kDefaultSettingsFile));
  const QList<QByteArray> lines = text.split('\n');
  ASSERT_EQ(lines.size(), 41) << "40 lines and nothing after the last line end";
  EXPECT_EQ(lines[14], "VACANT\r");
  EXPECT_EQ(lines[15], "VACANT\r");
  for (int n : {19, 20, 21}) EXPECT_EQ(lines[n], "not used\r");
}

// "Stranger" is written as no name, so the next start asks for one; the same
// word in other letter case is a name like any other.
TEST(SettingsFile, StrangerIsWrittenAsNoName) {
  Settings s;
  s.PlayerName = QStringLiteral("Stranger");
  EXPECT_TRUE(SettingsFileText(s).startsWith("NAME=\r\nVARIANT="));
  s.PlayerName = QStringLiteral("STRANGER");
  EXPECT_TRUE(SettingsFileText(s).startsWith("NAME=STRANGER\r\n"));
}

// A line break in a name is written as a blank, so no later line moves.
TEST(SettingsFile, LineBreakInANameMovesNoLine) {
  Settings s;
  s.PlayerName = QStringLiteral("Ann\r\nBob");
  s.CurrentVariant = 2;
  const Settings read = Read(SettingsFileText(s));
  EXPECT_EQ(read.PlayerName, QStringLiteral("Ann  Bob"));
  EXPECT_EQ(read.CurrentVariant, 2);
  EXPECT_EQ(read.Colours, s.Colours);
}

// Everything written reads back the same.
TEST(SettingsFile, WriteThenReadKeepsEverySetting) {
  Settings s;
  s.PlayerName = QString::fromUtf8("\xC3\x85sa, \"N\xC3\xB6\xC3\xB6rd\" \xE2\x82\xAC");
  s.CurrentVariant = 3;
  s.AnimationOn = false;
  s.HueChoice = 9;
  s.SpeedChoice = 0;
  s.DiceStyle = 7;
  s.SoundOn = false;
  s.PromptBarShown = false;
  s.CurrentScheme = 6;
  s.SavedTop = -60;
  s.SavedLeft = 10500;
  s.WindowState = WindowShow::Maximised;
  s.StartMaximised = true;
  s.ShowTipsAtStartup = false;
  s.RandomTips = true;
  for (int slot = 0; slot < ColourSlotCount; ++slot)
    s.Colours[slot] = IsUnusedSlot(slot) ? 0 : (slot == 0 ? MaxColour : 0x010203u * slot);
  EXPECT_TRUE(Read(SettingsFileText(s)) == s);
}

struct ValueCase {
  const char* name;
  const char* text;
  double value;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
class ValueOfTextTest : public ::testing::TestWithParam<ValueCase> {};

// The number a text starts with, the way every numeric line is read.
TEST_P(ValueOfTextTest, ReadsTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(ValueOfText(QString::fromUtf8(GetParam().text)), GetParam().value);
}

const ValueCase kValueCases[] = {
    {"Digits", "10500", 10500},         {"Negative", "-60", -60},
    {"LeadingBlanks", " \t 42x", 42},   {"Decimal", "12.75", 12.75},
    {"NoNumber", "not used", 0},        {"SignAlone", "-", 0},
    {"Empty", "", 0},                   {"PlusSign", "+7", 7},
    {"DigitsAfterText", "abc123", 0},   {"DotFirst", ".5", 0.5},
};
INSTANTIATE_TEST_SUITE_P(Texts, ValueOfTextTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
