// Reading text files: bounded reads, and opening that never waits.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/TextInputStream.h"

namespace {

class TextInputStreamTest : public testing::Test {
 protected:
  Ref<FolderItem> File(const char* name, const std::string& content) {
    String path(dir.filePath(name).toStdString());
    std::ofstream(path, std::ios::binary) << content;
    return New<FolderItem>(path);
  }
  Ref<FolderItem> Item(const char* name) { return New<FolderItem>(String(dir.filePath(name).toStdString())); }

  QTemporaryDir dir;
};

TEST_F(TextInputStreamTest, ReadsBytesAsTheyAreTaggedWithTheEncoding) {
  auto stream = TextInputStream::Open(File("t.txt", "AB\r\n\x80\xff"));
  stream->Encoding(Encodings::ASCII);
  String text = stream->Read(100);
  EXPECT_EQ(text.Bytes(), "AB\r\n\x80\xff");
  EXPECT_EQ(text.Encoding(), TextEncoding::ASCII);
  EXPECT_EQ(stream->Read(100), "");
  stream->Close();
  EXPECT_THROW(stream->Read(1), IOException);
}

TEST_F(TextInputStreamTest, ReadStopsAtTheCount) {
  auto stream = TextInputStream::Open(File("big.txt", std::string(20000, 'x')));
  EXPECT_EQ(stream->Read(10000).size(), 10000u);
  EXPECT_EQ(stream->Read(20000).size(), 10000u);
  auto zero = TextInputStream::Open(New<FolderItem>("/dev/zero"));
  EXPECT_EQ(zero->Read(10000).size(), 10000u);
}

TEST_F(TextInputStreamTest, FolderAndMissingFileRaise) {
  EXPECT_THROW(TextInputStream::Open(New<FolderItem>(String(dir.path().toStdString()))), IOException);
  EXPECT_THROW(TextInputStream::Open(Item("missing")), IOException);
  EXPECT_THROW(TextInputStream::Open(nullptr), NilObjectException);
}

TEST_F(TextInputStreamTest, PipeOpensAtOnceAndNeverWaitsForData) {
  auto fifo = Item("pipe");
  ASSERT_EQ(mkfifo(fifo->NativePath().c_str(), 0600), 0);
  auto stream = TextInputStream::Open(fifo);  // no writer: opening must not wait for one
  EXPECT_EQ(stream->Read(10000), "");         // and nothing to read is the end

  int writer = open(fifo->NativePath().c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, "ABC", 3), 3);
  EXPECT_THROW(stream->Read(10000), IOException);  // a writer that stays: no waiting for more
  close(writer);
}

}  // namespace
