// The scheme file "sndschemes.txt": its reader and writer, round trips,
// the format's own edge cases and damaged files.
#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include <ostream>

#include "sound/sound_scheme_store.h"

namespace {

QByteArray Lines(const QStringList& lines, const char* end = "\r\n") {
  QByteArray text;
  for (const QString& line : lines) text += line.toUtf8() + end;
  return text;
}

// A scheme file text: a name line and the given event lines.
QStringList Scheme(const QString& name, const QStringList& events) {
  return QStringList{QLatin1Char('~') + name} + events;
}

QStringList TwentyEvents(const QString& prefix) {
  QStringList events;
  for (int e = 0; e < SoundEventCount; ++e) events << QStringLiteral("1%1/e%2.wav").arg(prefix).arg(e);
  return events;
}

SoundSchemeStore Parsed(const QByteArray& text, SoundSchemeStore store = {}) {
  ParseSoundSchemes(ReadSchemeItems(text), store);
  return store;
}

SoundSchemeStore ThreeSchemes() {
  SoundSchemeStore store;
  store.SetDefaultScheme(QStringLiteral("/home/p/tarvo"));
  store.SchemeName[1] = QStringLiteral("Quiet");
  store.SchemeName[2] = QStringLiteral("Brüder & Schwestern");
  for (int e = 0; e < SoundEventCount; ++e) {
    store.SoundFile[1][e] = e % 3 == 0 ? QString() : QStringLiteral("/snd/q%1.wav").arg(e);
    store.SoundEnabled[1][e] = e % 2 == 0;
    store.SoundFile[2][e] = QStringLiteral("/snd/ü %1.wav").arg(e);
    store.SoundEnabled[2][e] = true;
  }
  // The one representation that does not survive a trip: a disabled event
  // without a file comes back with the path "None".
  for (int e = 0; e < SoundEventCount; ++e)
    if (!store.SoundEnabled[1][e] && store.SoundFile[1][e].isEmpty()) store.SoundFile[1][e] = NoSoundPath();
  return store;
}

}  // namespace

// A store written and read back is the same store.
TEST(SchemeFile, RoundTripKeepsEverySchemeInSlotOrder) {
  const SoundSchemeStore store = ThreeSchemes();
  const QByteArray text = WriteSoundSchemes(store);
  EXPECT_EQ(Parsed(text), store);
  EXPECT_EQ(WriteSoundSchemes(Parsed(text)), text);
}

// Slots are positions: unused slots leave no trace, later schemes move up.
TEST(SchemeFile, UnusedSlotsAreNotWrittenAndLaterSchemesMoveUp) {
  SoundSchemeStore store = ThreeSchemes();
  store.SchemeName[1].clear();
  const QByteArray text = WriteSoundSchemes(store);
  EXPECT_EQ(text.count("\r\n"), 2 * 21);
  const SoundSchemeStore read = Parsed(text);
  EXPECT_EQ(read.SchemeName[1], store.SchemeName[2]);
  EXPECT_EQ(read.SoundFile[1], store.SoundFile[2]);
  EXPECT_FALSE(read.IsUsed(2));
}

// The default scheme is 21 CR LF lines binding the default files, all enabled.
TEST(SchemeFile, DefaultSchemeIsTwentyOneLines) {
  SoundSchemeStore store;
  store.SetDefaultScheme(QStringLiteral("/w"));
  const QByteArray text = WriteSoundSchemes(store);
  const QList<QByteArray> lines = text.split('\n');
  ASSERT_EQ(lines.size(), 22);  // 21 lines and nothing after the last end
  EXPECT_TRUE(lines.last().isEmpty());
  EXPECT_EQ(lines[0], "~Tarvo's Sounds\r");
  EXPECT_EQ(lines[1], "1/w/Sound Files/TPIntro.wav\r");
  EXPECT_EQ(lines[3], "1/w/Sound Files/TPRollDice.wav\r");
  EXPECT_EQ(lines[10], "1/w/Sound Files/TPHighScore.wav\r");
  EXPECT_EQ(lines[12], "1/w/Sound Files/TPHighScore.wav\r");
  EXPECT_EQ(lines[20], "1/w/Sound Files/TPShowSB.wav\r");
  EXPECT_EQ(text.count("\r\n"), 21);
}

struct EventLineCase {
  const char* line;       // event line as stored
  const char* path;       // path read back
  bool enabled;           // flag read back
  const char* rewritten;  // line written for what was read
};

// Test names stay the same from build to build.
void PrintTo(const EventLineCase& c, std::ostream* os) { *os << c.line; }

class EventLine : public ::testing::TestWithParam<EventLineCase> {};

// Each event line reads to one state and writes back as the format says.
TEST_P(EventLine, ReadsAndWritesBack) {
  const EventLineCase c = GetParam();
  QStringList events = TwentyEvents(QStringLiteral("x"));
  events[4] = QLatin1String(c.line);
  const SoundSchemeStore store = Parsed(Lines(Scheme(QStringLiteral("S"), events)));
  EXPECT_EQ(store.SoundFile[0][4], QLatin1String(c.path));
  EXPECT_EQ(store.SoundEnabled[0][4], c.enabled);
  EXPECT_EQ(WriteSoundSchemes(store).split('\n').at(5), QByteArray(c.rewritten) + '\r');
}

INSTANTIATE_TEST_SUITE_P(
    FormatCases, EventLine,
    ::testing::Values(EventLineCase{"1/s/a.wav", "/s/a.wav", true, "1/s/a.wav"},
                      EventLineCase{"0/s/a.wav", "/s/a.wav", false, "0/s/a.wav"},
                      EventLineCase{"0None", "None", false, "0None"},
                      // "None" is silent whatever its flag.
                      EventLineCase{"1None", "None", false, "0None"},
                      // Enabled without a file: kept enabled, plays nothing.
                      EventLineCase{"1", "", true, "1"},
                      EventLineCase{"0", "", false, "0None"},
                      // Damaged: a flag other than 0 or 1 keeps the path and is silent.
                      EventLineCase{"x/s/a.wav", "/s/a.wav", false, "0/s/a.wav"},
                      EventLineCase{"2", "", false, "0None"}));

// An enabled event whose path is "None" is written "1None" and read back silent.
TEST(SchemeFile, EnabledNoneIsWrittenWithItsFlag) {
  SoundSchemeStore store;
  store.SchemeName[0] = QStringLiteral("S");
  store.SoundFile[0][0] = NoSoundPath();
  store.SoundEnabled[0][0] = true;
  const QByteArray text = WriteSoundSchemes(store);
  EXPECT_TRUE(text.startsWith("~S\r\n1None\r\n"));
  EXPECT_FALSE(Parsed(text).SoundEnabled[0][0]);
}

struct ItemsCase {
  const char* what;
  QByteArray text;
  QStringList items;
};

// Test names stay the same from build to build.
void PrintTo(const ItemsCase& c, std::ostream* os) { *os << c.what; }

class ReadingItems : public ::testing::TestWithParam<ItemsCase> {};

// Reading stops at the end, the first empty line or the 211th item.
TEST_P(ReadingItems, StopsWhereTheFormatSays) {
  EXPECT_EQ(ReadSchemeItems(GetParam().text), GetParam().items) << GetParam().what;
}

QStringList Numbered(int count) {
  QStringList items;
  for (int i = 0; i < count; ++i) items << QStringLiteral("1/%1.wav").arg(i);
  return items;
}

INSTANTIATE_TEST_SUITE_P(
    FormatCases, ReadingItems,
    ::testing::Values(ItemsCase{"empty file", "", {}},
                      ItemsCase{"first line empty", "\r\n~A\r\n1a\r\n", {}},
                      ItemsCase{"lines after an empty line", "~A\r\n1a\r\n\r\n~B\r\n1b\r\n", {"~A", "1a"}},
                      ItemsCase{"LF alone", "~A\n1a\n0None\n", {"~A", "1a", "0None"}},
                      ItemsCase{"no end on the last line", "~A\r\n1a", {"~A", "1a"}},
                      ItemsCase{"byte-order mark", "\xEF\xBB\xBF~A\r\n1a\r\n", {"~A", "1a"}},
                      ItemsCase{"Latin-1 line", "~Br\xFC" "der\r\n", {QStringLiteral("~Brüder")}},
                      ItemsCase{"more than 211 lines", Lines(Numbered(300)), Numbered(211)},
                      ItemsCase{"CR alone", "~A\r1a\r0None\r", {"~A", "1a", "0None"}},
                      ItemsCase{"mixed line ends", "~A\r\n1a\n1b\r1c", {"~A", "1a", "1b", "1c"}},
                      ItemsCase{"byte-order mark alone on the first line", "\xEF\xBB\xBF\r\n~A\r\n1a\r\n", {}},
                      ItemsCase{"byte-order mark alone on a later line", "~A\r\n1a\r\n\xEF\xBB\xBF\r\n~B\r\n",
                                {"~A", "1a"}},
                      ItemsCase{"name beginning with U+FEFF", "~\xEF\xBB\xBF" "A\r\n",
                                {QStringLiteral("~") + QChar(0xFEFF) + QStringLiteral("A")}}));

// A line cut at the length limit keeps whole characters, and what is read
// writes back within the limit, so reading it again gives the same path.
TEST(SchemeFile, LongLinesAreCutAtWholeCharactersAndWriteBackTheSame) {
  struct Case {
    const char* what;
    QByteArray path;
  };
  const Case cases[] = {
      // "ü" is two bytes: the limit falls between them.
      {"UTF-8 cut inside a letter", QByteArray(MaxSchemeLineLength - 2, 'a') + "\xC3\xBC" + "tail"},
      {"UTF-8 cut inside a three-byte letter", QByteArray(MaxSchemeLineLength - 2, 'a') + "\xE2\x82\xAC" + "tail"},
      {"Latin-1 letters that grow in UTF-8", QByteArray(5000, '\xFC')},
      {"Latin-1 line just under the limit", QByteArray(3000, '\xFC')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SoundSchemeStore store = Parsed("~A\r\n1" + c.path + "\r\n1/next.wav\r\n");
    const QString path = store.SoundFile[0][0];
    EXPECT_FALSE(path.contains(QChar::ReplacementCharacter));
    EXPECT_LE(1 + path.toUtf8().size(), MaxSchemeLineLength);
    EXPECT_TRUE(QString::fromLatin1(c.path).startsWith(path) || QString::fromUtf8(c.path).startsWith(path));
    EXPECT_EQ(store.SoundFile[0][1], QStringLiteral("/next.wav"));
    const SoundSchemeStore again = Parsed(WriteSoundSchemes(store));
    EXPECT_EQ(again.SoundFile[0][0], path);
  }
}

// An empty file, or one whose first line is empty, changes nothing in the store.
TEST(SchemeFile, EmptyFileLoadsNoScheme) {
  SoundSchemeStore before = ThreeSchemes();
  EXPECT_EQ(Parsed("", before), before);
  EXPECT_EQ(Parsed("\r\n~A\r\n", before), before);
  EXPECT_FALSE(Parsed("").IsUsed(0));
}

namespace {

struct GapCase {
  const char* name;
  std::function<SoundSchemeStore()> make;
  int gap;  // the unused slot before later schemes
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class SchemeSlotGap : public ::testing::TestWithParam<GapCase> {};

}  // namespace

// A name line "~" alone before later schemes keeps every later scheme in its
// own slot through a save and a read, and the file stays the same from one
// save to the next.
TEST_P(SchemeSlotGap, LaterSchemesKeepTheirSlots) {
  const SoundSchemeStore before = GetParam().make();
  ASSERT_FALSE(before.IsUsed(GetParam().gap));
  const QByteArray saved = WriteSoundSchemes(before);
  const SoundSchemeStore after = Parsed(saved);
  for (int slot = 0; slot < SchemeSlotCount; ++slot) {
    EXPECT_EQ(after.SchemeName[slot], before.SchemeName[slot]) << "slot " << slot;
    if (before.IsUsed(slot)) {
      EXPECT_EQ(after.SoundFile[slot], before.SoundFile[slot]) << "slot " << slot;
    }
  }
  EXPECT_FALSE(after.IsUsed(GetParam().gap));
  EXPECT_EQ(WriteSoundSchemes(after), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, SchemeSlotGap,
    ::testing::Values(
        GapCase{"NameLineOfOnlyTheMark",
                [] {
                  QStringList lines = Scheme(QString(), TwentyEvents(QStringLiteral("n")));
                  lines += Scheme(QStringLiteral("Second"), TwentyEvents(QStringLiteral("s")));
                  lines += Scheme(QStringLiteral("Third"), TwentyEvents(QStringLiteral("t")));
                  return Parsed(Lines(lines));
                },
                0},
        GapCase{"NameLineOfOnlyTheMarkBetweenTwo",
                [] {
                  QStringList lines = Scheme(QStringLiteral("First"), TwentyEvents(QStringLiteral("f")));
                  lines += Scheme(QString(), TwentyEvents(QStringLiteral("n")));
                  lines += Scheme(QStringLiteral("Third"), TwentyEvents(QStringLiteral("t")));
                  return Parsed(Lines(lines));
                },
                1}),
    [](const auto& info) { return std::string(info.param.name); });

// The nameless scheme still takes its twenty events, so the next name line starts the next slot.
TEST(SchemeFile, NamelessSchemeTakesItsEvents) {
  QStringList lines = Scheme(QString(), TwentyEvents(QStringLiteral("n")));
  lines += Scheme(QStringLiteral("Second"), TwentyEvents(QStringLiteral("s")));
  const SoundSchemeStore store = Parsed(Lines(lines));
  EXPECT_FALSE(store.IsUsed(0));
  EXPECT_EQ(store.SoundFile[0][0], QStringLiteral("n/e0.wav"));
  EXPECT_EQ(store.SchemeName[1], QStringLiteral("Second"));
}

// Slots and events the file does not reach keep what they held.
TEST(SchemeFile, ShortSchemeLeavesLaterEventsAlone) {
  SoundSchemeStore before = ThreeSchemes();
  const SoundSchemeStore store = Parsed(Lines({"~Short", "0/a.wav"}), before);
  EXPECT_EQ(store.SchemeName[0], QStringLiteral("Short"));
  EXPECT_EQ(store.SoundFile[0][0], QStringLiteral("/a.wav"));
  EXPECT_EQ(store.SoundFile[0][1], before.SoundFile[0][1]);
  EXPECT_EQ(store.SchemeName[1], before.SchemeName[1]);
}

// A value with a line break in it is written on one line.
TEST(SchemeFile, LineBreaksInValuesBecomeBlanks) {
  SoundSchemeStore store;
  store.SchemeName[0] = QStringLiteral("Two\r\nLines");
  store.SoundFile[0][0] = QStringLiteral("/a\nb.wav");
  store.SoundEnabled[0][0] = true;
  const QByteArray text = WriteSoundSchemes(store);
  EXPECT_EQ(text.count("\r\n"), 21);
  EXPECT_TRUE(text.startsWith("~Two  Lines\r\n1/a b.wav\r\n"));
}

// Damaged files load what they can and never reach past the ten slots or twenty events.
TEST(SchemeFile, EventLinesBeforeTheFirstNameAreIgnored) {
  const SoundSchemeStore store = Parsed(Lines(QStringList{"1/stray.wav", "0None"} +
                                              Scheme(QStringLiteral("A"), TwentyEvents(QStringLiteral("a")))));
  EXPECT_EQ(store.SchemeName[0], QStringLiteral("A"));
  EXPECT_EQ(store.SoundFile[0][0], QStringLiteral("a/e0.wav"));
  EXPECT_EQ(store.SoundFile[0][19], QStringLiteral("a/e19.wav"));
}

TEST(SchemeFile, ExtraEventLinesAfterTwentyAreIgnored) {
  QStringList events = TwentyEvents(QStringLiteral("a"));
  for (int i = 0; i < 5; ++i) events << QStringLiteral("1/extra%1.wav").arg(i);
  const SoundSchemeStore store = Parsed(
      Lines(Scheme(QStringLiteral("A"), events) + Scheme(QStringLiteral("B"), TwentyEvents(QStringLiteral("b")))));
  EXPECT_EQ(store.SoundFile[0][19], QStringLiteral("a/e19.wav"));
  EXPECT_EQ(store.SchemeName[1], QStringLiteral("B"));
  EXPECT_EQ(store.SoundFile[1][0], QStringLiteral("b/e0.wav"));
  EXPECT_FALSE(store.IsUsed(2));
}

// The last scheme's extra event line is dropped: it never becomes a sound of the
// next slot, and after the tenth scheme it is never written past the store.
TEST(SchemeFile, ExtraEventLineOfTheLastSchemeIsDropped) {
  for (int schemes : {1, 4, SchemeSlotCount}) {
    SCOPED_TRACE(schemes);
    QStringList lines;
    for (int s = 0; s < schemes; ++s)
      lines += Scheme(QStringLiteral("S%1").arg(s), TwentyEvents(QStringLiteral("s%1").arg(s)));
    lines << QStringLiteral("1/extra.wav");
    const SoundSchemeStore store = Parsed(Lines(lines));
    const int last = schemes - 1;
    EXPECT_EQ(store.SoundFile[last][19], QStringLiteral("s%1/e19.wav").arg(last));
    for (int slot = 0; slot < SchemeSlotCount; ++slot)
      for (int e = 0; e < SoundEventCount; ++e) EXPECT_NE(store.SoundFile[slot][e], QStringLiteral("/extra.wav"));
    if (schemes < SchemeSlotCount) {
      EXPECT_FALSE(store.IsUsed(schemes));
      EXPECT_TRUE(store.SoundFile[schemes][0].isEmpty());
    }
    EXPECT_FALSE(WriteSoundSchemes(store).contains("extra"));
  }
}

TEST(SchemeFile, NameLinesPastTheTenthAreIgnored) {
  QStringList lines;
  for (int s = 0; s < 15; ++s) lines << QStringLiteral("~S%1").arg(s) << QStringLiteral("1/s%1.wav").arg(s);
  const SoundSchemeStore store = Parsed(Lines(lines));
  for (int s = 0; s < SchemeSlotCount; ++s) {
    EXPECT_EQ(store.SchemeName[s], QStringLiteral("S%1").arg(s));
    EXPECT_EQ(store.SoundFile[s][0], QStringLiteral("/s%1.wav").arg(s));
  }
}

TEST(SchemeFile, VeryLongLineIsCutAndTheNextLineStillReads) {
  const QByteArray longPath(1 << 20, 'p');
  const QByteArray text = "~A\r\n1" + longPath + "\r\n1/next.wav\r\n";
  const SoundSchemeStore store = Parsed(text);
  EXPECT_EQ(store.SoundFile[0][0].size(), MaxSchemeLineLength - 1);
  EXPECT_EQ(store.SoundFile[0][1], QStringLiteral("/next.wav"));
}

TEST(SchemeFile, BinaryDataLoadsWithinTheSlots) {
  QRandomGenerator random(7);
  for (int round = 0; round < 50; ++round) {
    QByteArray junk(4096 + round * 97, '\0');
    for (char& c : junk) c = static_cast<char>(random.bounded(256));
    // Sprinkle name marks and line ends so the reader meets many schemes.
    for (int i = 0; i < junk.size(); i += 37) junk[i] = (i / 37) % 3 == 0 ? '~' : '\n';
    const QStringList items = ReadSchemeItems(junk);
    EXPECT_LE(items.size(), MaxSchemeItems);
    for (const QString& item : items) EXPECT_LE(item.size(), MaxSchemeLineLength);
    SoundSchemeStore store;
    ParseSoundSchemes(items, store);  // must not write outside the arrays
    const QByteArray rewritten = WriteSoundSchemes(store);
    EXPECT_LE(rewritten.count("\r\n"), SchemeSlotCount * 21);
  }
}
