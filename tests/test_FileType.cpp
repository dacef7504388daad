// The file type registry: registration by conversion, withdrawal by every setter.
#include <gtest/gtest.h>

#include "framework/FileType.h"

namespace {

// Hands out a type that is not registered yet; the caller decides when to convert it.
Ref<FileType> Made(const String& name, const String& extensions) {
  auto type = New<FileType>();
  type->Name(name);
  type->Extensions(extensions);
  type->MacType("");
  type->MacCreator("");
  return type;
}

TEST(FileType, ConversionRegistersOnceAndYieldsTheName) {
  auto type = Made("special/any", "");
  EXPECT_FALSE(type->Registered());
  EXPECT_TRUE(RegisteredFileType("special/any").IsNil());
  EXPECT_EQ(type->Operator_Convert(), "special/any");
  // A second conversion gives the name again without a second entry, hence the count of 1 below.
  // That count also needs a registry left empty by earlier tests.
  EXPECT_EQ(type->Operator_Convert(), "special/any");
  EXPECT_TRUE(RegisteredFileType("special/any") == type);
  EXPECT_EQ(RegisteredFileTypes().size(), 1u);
  // Setting the very same name is enough to withdraw the type, and it leaves the registry empty
  // for the next test.
  type->Name("special/any");  // withdrawn again
  EXPECT_TRUE(RegisteredFileTypes().empty());
}

TEST(FileType, EverySetterWithdrawsTheRegistration) {
  auto type = Made("text/telegram", ".tlg");
  // The unary plus turns each lambda into a plain function pointer, giving all four one common
  // type for the list.
  for (auto set : {+[](FileType& t) { t.Name("text/telegram"); }, +[](FileType& t) { t.Extensions(".tlg"); },
                   +[](FileType& t) { t.MacType("TEXT"); }, +[](FileType& t) { t.MacCreator("ttxt"); }}) {
    // Registers anew in each round, since the setter of the round before withdrew the type.
    type->Operator_Convert();
    ASSERT_TRUE(type->Registered());
    set(*type);
    EXPECT_FALSE(type->Registered());
    EXPECT_TRUE(RegisteredFileType("text/telegram").IsNil());
  }
}

TEST(FileType, AnyAdmitsEveryItemOthersTheirExtensions) {
  EXPECT_TRUE(Made("special/any", "")->Admits(FolderItem("/tmp")));
  // The path need not exist to be admitted.
  EXPECT_TRUE(Made("special/any", "")->Admits(FolderItem("/no/such/file.bin")));
  auto text = Made("text/plain", ".txt;.tlg");
  EXPECT_TRUE(text->Admits(FolderItem("/a/b.tlg")));
  EXPECT_TRUE(text->Admits(FolderItem("/a/b.txt")));
  EXPECT_FALSE(text->Admits(FolderItem("/a/b.bin")));
  // The name is "txt" without a dot, so it does not end in the extension ".txt".
  EXPECT_FALSE(text->Admits(FolderItem("/a/txt")));
}

}  // namespace
