// The telegram text file check on the real window with real files: a file that passes
// shows its telegram in black and makes no sound; any other ends in the red error text
// and one beep, whatever "Beep" says.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/OperatorRig.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

struct FileCase {
  const char* name;
  std::string bytes;
  std::string telegram;  // empty: the file fails
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class TelegramFile : public testing::Test {
 protected:
  // The check on a file, with "Beep" unchecked: a failure beeps all the same.
  void Check(const String& path) {
    rig.window->BeepBox()->Value(false);
    rig.DropArea()->Text("previous");
    monitorLines = MonitorLineCount(rig.Monitor());
    rig.window->OpenTelegramFile(New<FolderItem>(path));
  }

  void ExpectFailure() {
    EXPECT_EQ(rig.DropArea()->Text(), kErrorText);
    EXPECT_EQ(rig.TextColor(rig.DropArea()), kRed);
    EXPECT_EQ(rig.beeps, 1);
    EXPECT_EQ(MonitorLineCount(rig.Monitor()), monitorLines);
  }

  OperatorRig rig;
  int monitorLines = 0;
};

class TelegramFileTable : public TelegramFile, public testing::WithParamInterface<FileCase> {};

TEST_P(TelegramFileTable, PassesOrFails) {
  const FileCase& c = GetParam();
  Check(rig.File("telegram.txt", c.bytes));
  if (c.telegram.empty()) {
    ExpectFailure();
    return;
  }
  EXPECT_EQ(rig.DropArea()->Text().Bytes(), c.telegram);
  EXPECT_EQ(rig.TextColor(rig.DropArea()), kBlack);
  EXPECT_EQ(rig.beeps, 0);
  EXPECT_EQ(MonitorLineCount(rig.Monitor()), monitorLines);
}

// 255 characters spread over line ends, so that only the size decides.
INSTANTIATE_TEST_SUITE_P(
    Table, TelegramFileTable,
    testing::Values(FileCase{"9999 bytes", std::string(255, 'A') + std::string(9744, '\n'), std::string(255, 'A')},
                    FileCase{"10000 bytes", std::string(255, 'A') + std::string(9745, '\n'), ""},
                    FileCase{"empty", "", ""},
                    FileCase{"only line ends", "\n\n\n", ""},
                    FileCase{"two lines of three", "ABC\nDEF", "ABCDEF"},
                    FileCase{"255 characters and a line end", std::string(255, '~') + "\n", std::string(255, '~')},
                    FileCase{"256 characters", std::string(256, 'x'), ""},
                    FileCase{"CR LF line ends", "ABC\r\nDEF\r\n", ""},
                    FileCase{"CR line ends", "ABC\rDEF", ""},
                    FileCase{"a tab", "AB\tCD", ""},
                    FileCase{"code 31", "AB\x1f", ""},
                    FileCase{"a space", "AB CD", "AB CD"},
                    FileCase{"code 127", "AB\x7f", "AB\x7f"},
                    FileCase{"code 128", "AB\x80", ""},
                    FileCase{"code 255", "\xff", ""},
                    FileCase{"UTF-8 text", "caf\xc3\xa9", ""}),
    [](const testing::TestParamInfo<FileCase>& info) {
      std::string name;
      for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(TelegramFile, AFolderFails) {
  Check(String(rig.dir.path().toStdString()));
  ExpectFailure();
}

TEST_F(TelegramFile, AMissingFileFails) {
  Check(rig.PathOf("missing.txt"));
  ExpectFailure();
}

TEST_F(TelegramFile, DevicesFailAtOnce) {
  Check("/dev/zero");  // endless: only the first 10,000 bytes are read
  ExpectFailure();
  rig.beeps = 0;
  Check("/dev/null");
  ExpectFailure();
}

TEST_F(TelegramFile, APipeWithoutWriterFailsAtOnce) {
  String fifo = rig.PathOf("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Check(fifo);
  ExpectFailure();
}

TEST_F(TelegramFile, APipeWhoseWriterStaysFailsAtOnce) {
  String fifo = rig.PathOf("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, "ABC", 3), 3);
  Check(fifo);
  ExpectFailure();
  close(writer);
}

// Its length said 0; what it holds is past the limit, though the telegram in the first
// 10,000 bytes would pass.
TEST_F(TelegramFile, AFileThatGrewPastTheLimitFailsAsAnOversizedOne) {
  String fifo = rig.PathOf("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  std::string bytes = std::string(9800, '\n') + std::string(200, 'A') + std::string(100, '\n');
  ASSERT_EQ(write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  Check(fifo);
  ExpectFailure();
  close(writer);
}

TEST_F(TelegramFile, AnAbsentReferenceChangesNothing) {
  rig.DropArea()->Text("");
  rig.DropArea()->SelTextColor(RGB(0, 0, 255));
  rig.DropArea()->SelText("kept");
  rig.window->OpenTelegramFile(nullptr);
  EXPECT_EQ(rig.DropArea()->Text(), "kept");
  EXPECT_EQ(rig.TextColor(rig.DropArea()), QColor(0, 0, 255));
  EXPECT_EQ(rig.beeps, 0);
}

TEST_F(TelegramFile, APassAfterAFailureIsBlackAgainAndSilent) {
  Check(rig.File("bad.txt", "\t"));
  ExpectFailure();
  rig.window->OpenTelegramFile(New<FolderItem>(rig.File("good.txt", "ABC")));
  EXPECT_EQ(rig.DropArea()->Text(), "ABC");
  EXPECT_EQ(rig.TextColor(rig.DropArea()), kBlack);
  EXPECT_EQ(rig.beeps, 1);
}

}  // namespace
