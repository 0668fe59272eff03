// Every reader decodes a data file's bytes the same way: UTF-8 when they are
// UTF-8, Latin-1 byte for byte otherwise, so no hand-edited file is refused.
#include <gtest/gtest.h>

#include "shared/text_decoding.h"

namespace {

struct DecodingCase {
  const char* label;
  QByteArray bytes;
  QString text;
};

class TextDecoding : public testing::TestWithParam<DecodingCase> {};

TEST_P(TextDecoding, ReadsUtf8ElseLatin1) {
  EXPECT_EQ(DecodeText(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, TextDecoding,
    testing::Values(DecodingCase{"Ascii", "Stranger", QStringLiteral("Stranger")},
                    DecodingCase{"Utf8", "J\xC3\xBCrgen", QString::fromUtf8("J\xC3\xBCrgen")},
                    // 0xFC alone is no UTF-8: the whole text is read as Latin-1.
                    DecodingCase{"Latin1", "J\xFCrgen \xC3\xBC", QString::fromLatin1("J\xFCrgen \xC3\xBC")},
                    DecodingCase{"CutUtf8", "Andr\xC3", QString::fromLatin1("Andr\xC3")},
                    // A name may begin with U+FEFF like any other letter.
                    DecodingCase{"LeadingFeffKept", "\xEF\xBB\xBFX", QString(QChar(0xFEFF)) + QLatin1Char('X')},
                    DecodingCase{"Empty", "", QString()}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TextDecoding, Utf8OnlyWhenValid) {
  EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC"), std::optional<QString>(QString(QChar(0x20AC))));
  EXPECT_FALSE(DecodeUtf8("\xE2\x82").has_value());
}

// A byte-order mark goes only from the very start of a file.
TEST(TextDecoding, ByteOrderMarkDropsOnlyFromTheStart) {
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFline"), QByteArray("line"));
  EXPECT_EQ(WithoutByteOrderMark("li\xEF\xBB\xBFne"), QByteArray("li\xEF\xBB\xBFne"));
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), QByteArray("\xEF\xBB"));
}

}  // namespace
