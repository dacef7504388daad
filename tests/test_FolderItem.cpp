// File references on real files in a temp folder.
#include <sys/stat.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/FolderItem.h"

namespace {

String PathIn(const QTemporaryDir& dir, const char* name) {
  return String(dir.filePath(name).toStdString());
}

TEST(FolderItem, FileNameLengthAndKind) {
  QTemporaryDir dir;
  String path = PathIn(dir, "telegram.txt");
  // The temporary stream is closed at the end of this statement, so all 9999 bytes are in the file
  // before its length is read.
  std::ofstream(path) << std::string(9999, 'x');
  FolderItem file(path);
  EXPECT_EQ(file.Name(), "telegram.txt");
  EXPECT_EQ(file.Length(), 9999u);
  EXPECT_TRUE(file.Exists());
  EXPECT_FALSE(file.Directory());
  EXPECT_EQ(file.NativePath(), path);
}

TEST(FolderItem, FolderMissingItemAndPipe) {
  QTemporaryDir dir;
  // The trailing slash must not lead to an empty name; the last folder of the path still counts.
  FolderItem folder(String(dir.path().toStdString() + "/"));
  EXPECT_EQ(folder.Name(), String(QFileInfo(dir.path()).fileName().toStdString()));
  EXPECT_TRUE(folder.Directory());
  EXPECT_EQ(folder.Length(), 0u);

  // Referring to a missing item is no error: it reports a length of 0.
  FolderItem missing(PathIn(dir, "gone"));
  EXPECT_FALSE(missing.Exists());
  EXPECT_FALSE(missing.Directory());
  EXPECT_EQ(missing.Length(), 0u);

  String fifo = PathIn(dir, "pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A pipe exists without being a regular file. Opening one to read would wait for a writer, so
  // its length has to come back as 0 without that.
  EXPECT_TRUE(FolderItem(fifo).Exists());
  EXPECT_EQ(FolderItem(fifo).Length(), 0u);
}

}  // namespace
