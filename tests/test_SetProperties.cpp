// Design property lists: encoded by type, read byte for byte, set by property name
// with the type that the object's class gives it, and rejected whole when malformed.
#include <gtest/gtest.h>

#include "framework/CheckBox.h"
#include "framework/DesignList.h"
#include "framework/Label.h"
#include "framework/ServerSocket.h"

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

TEST(DesignList, EncodesEachTypeInItsOwnForm) {
  EXPECT_EQ(DesignList({{"A", -2}}), "A " + Bytes({0xFF, 0xFF, 0xFF, 0xFE}));
  EXPECT_EQ(DesignList({{"B", true}, {"C", false}}), "B " + Bytes({1}) + "C " + Bytes({0}));
  EXPECT_EQ(DesignList({{"D", "\u00A9x"}}), "D " + Bytes({0, 0, 0, 3, 0xC2, 0xA9, 'x'}));
  EXPECT_EQ(DesignList({{"E", ""}}), "E " + Bytes({0, 0, 0, 0}));
  EXPECT_EQ(DesignList({{"F", RGB(0x90, 0x00, 0xFF)}}), "F " + Bytes({0x90, 0x00, 0xFF}));
  EXPECT_EQ(DesignList({}), "");
}

TEST(SetProperties, SetsEveryPropertyByNameWithItsClassType) {
  auto label = New<Label>();
  _SetProperties(label, DesignList({{"Text", "Local Address"},
                                    {"Index", INT32_MIN},
                                    {"TextColor", RGB(0, 0, 0xFF)},
                                    {"Transparent", false},
                                    {"Left", 295}}));
  EXPECT_EQ(label->Text(), "Local Address");
  EXPECT_EQ(label->Index(), INT32_MIN);
  EXPECT_EQ(label->TextColor(), RGB(0, 0, 0xFF));
  EXPECT_FALSE(label->Transparent());
  EXPECT_EQ(label->Left(), 295);
}

TEST(SetProperties, FindsPropertiesOfBaseClasses) {
  auto box = New<CheckBox>();
  _SetProperties(box, DesignList({{"Caption", "Beep"}, {"State", 1}, {"Width", 50}, {"HelpTag", "tip"}}));
  EXPECT_EQ(box->Caption(), "Beep");
  EXPECT_TRUE(box->Value());
  EXPECT_EQ(box->Width(), 50);
  EXPECT_EQ(box->HelpTag(), "tip");
}

TEST(SetProperties, AnEmptyListSetsNothing) {
  auto server = New<ServerSocket>();
  server->Port(7);
  _SetProperties(server, "");
  EXPECT_EQ(server->Port(), 7);
}

struct BadList {
  const char* what;
  std::string list;
  const char* message;
};

void PrintTo(const BadList& bad, std::ostream* os) { *os << bad.what; }

class SetPropertiesRejects : public testing::TestWithParam<BadList> {};

// A bad entry at the end: the good one before it must not be applied either.
TEST_P(SetPropertiesRejects, AMalformedListWholeWithAClearError) {
  auto server = New<ServerSocket>();
  std::string list = DesignList({{"Port", 8000}});
  list += GetParam().list;
  try {
    _SetProperties(server, String(list, TextEncoding::UTF8));
    FAIL() << "accepted";
  } catch (const DesignListException& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
  EXPECT_EQ(server->Port(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SetPropertiesRejects,
    testing::Values(
        BadList{"UnknownName", "Colour " + Bytes({1, 2, 3}), "design list: unknown property \"Colour\" at byte 9"},
        BadList{"NameOfAnotherClass", "Caption " + Bytes({0, 0, 0, 0}),
                "design list: unknown property \"Caption\" at byte 9"},
        BadList{"TruncatedInt32", "MinimumSocketsAvailable " + Bytes({0, 0, 2}),
                "design list: value of \"MinimumSocketsAvailable\" cut short at byte 33"},
        BadList{"NameWithoutBlank", "Port", "design list: entry cut short in its name at byte 9"},
        BadList{"NameNotLetters", "Port\x01 ", "design list: malformed property name at byte 9"},
        BadList{"EmptyName", " " + Bytes({0, 0, 0, 1}), "design list: malformed property name at byte 9"}),
    [](const testing::TestParamInfo<BadList>& info) { return info.param.what; });

TEST(SetProperties, RejectsAStringWhoseCountRunsPastTheEnd) {
  auto label = New<Label>();
  label->Text("kept");
  std::string list = "Text " + Bytes({0x7F, 0xFF, 0xFF, 0xFF}) + "abc";
  EXPECT_THROW(_SetProperties(label, String(list, TextEncoding::UTF8)), DesignListException);
  EXPECT_EQ(label->Text(), "kept");
}

TEST(SetProperties, RejectsABooleanThatIsNeitherZeroNorOne) {
  auto label = New<Label>();
  EXPECT_THROW(_SetProperties(label, "Transparent " + String(Bytes({2}), TextEncoding::UTF8)), DesignListException);
}

TEST(SetProperties, RejectsAPropertyThatNoDesignListSets) {
  auto label = New<Label>();
  EXPECT_THROW(_SetProperties(label, DesignList({{"TextSize", 12}})), DesignListException);
}

TEST(SetProperties, ANilObjectRaisesNilObjectException) {
  EXPECT_THROW(_SetProperties(Ref<Object>(), DesignList({{"Port", 1}})), NilObjectException);
}

}  // namespace
