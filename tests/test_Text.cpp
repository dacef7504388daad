// Text operations: 1-based positions, bytes for untagged text, characters for UTF-8.
#include <gtest/gtest.h>

#include "framework/Text.h"

namespace {
String Bytes(const std::string& s) { return String(s, TextEncoding::None); }
}  // namespace

TEST(Text, CutsAtTheEdges) {
  String t = Bytes("ABCDEFGH");
  EXPECT_EQ(Mid(t, 3, 2), "CD");
  EXPECT_EQ(Mid(t, 7, 10), "GH");
  EXPECT_EQ(Mid(t, 9, 1), "");
  EXPECT_EQ(Mid(t, 35, 1), "");
  EXPECT_EQ(Mid(t, 0, 2), "AB");
  EXPECT_EQ(Mid(t, 3), "CDEFGH");
  EXPECT_EQ(Left(t, 3), "ABC");
  EXPECT_EQ(Left(t, 20), t);
  EXPECT_EQ(Left(t, -1), "");
  EXPECT_EQ(Right(t, 2), "GH");
  EXPECT_EQ(Right(t, 0), "");
  EXPECT_EQ(Right(t, -28), "");
  EXPECT_EQ(Right(t, 20), t);
}

TEST(Text, SearchIsCaseSensitiveAndOneBased) {
  EXPECT_EQ(InStr(Bytes("xxLIFExx"), "LIFE"), 3);
  EXPECT_EQ(InStr(Bytes("xxlifexx"), "LIFE"), 0);
  EXPECT_EQ(InStr(4, Bytes("LIFELIFE"), "LIFE"), 5);
  EXPECT_EQ(InStr(Bytes(""), "LIFE"), 0);
}

TEST(Text, Utf8CountsCharacters) {
  String t = "aä€b";
  EXPECT_EQ(Len(t), 4);
  EXPECT_EQ(Mid(t, 2, 2), "ä€");
  EXPECT_EQ(InStr(t, "b"), 4);
  EXPECT_EQ(Asc(Mid(t, 3, 1)), 0x20AC);
  EXPECT_EQ(Chr(0x20AC), "€");
  EXPECT_EQ(Len(Bytes("ä")), 2);
}

TEST(Text, ReplaceAllAndJoining) {
  EXPECT_EQ(ReplaceAll("a\nb\n\nc", EndOfLine, ""), "abc");
  EXPECT_EQ(ReplaceAll("a\r\nb", EndOfLine, ""), "a\rb");
  String joined = Bytes("\xff") + "A ";
  EXPECT_EQ(joined.Encoding(), TextEncoding::None);
  EXPECT_EQ(Str(8000), "8000");
}

TEST(Text, ConversionToAscii) {
  EXPECT_EQ(ConvertEncoding(Bytes("\x80\xff" "a"), Encodings::ASCII), "\x80\xff" "a");
  EXPECT_EQ(ConvertEncoding(String("aä€😀b"), Encodings::ASCII), "a???b");
  EXPECT_EQ(ConvertEncoding(String("plain"), Encodings::ASCII), "plain");
}
