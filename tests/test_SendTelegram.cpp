// Sending the operator's telegram to real loopback clients of the window's listener.
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/OperatorRig.h"
#include "tests/support/Peer.h"
#include "tests/support/Wait.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 0x80, 0);
const QColor kRed(255, 0, 0);
constexpr int kPort = 8000;

bool IsEventLine(const MonitorLine& line, const std::string& fixedText) {
  static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
  if (line.text.size() <= fixedText.size() || !line.text.ends_with(fixedText)) return false;
  std::string prefix = line.text.substr(0, line.text.size() - fixedText.size());
  return stamp.match(QString::fromStdString(prefix)).hasMatch();
}

class SendTelegramTest : public testing::Test {
 protected:
  // Connects the clients and waits until the window's listener counts them and their
  // connection lines are in the monitor.
  void Connect(int count) {
    for (int i = 0; i < count; ++i) clients.push_back(std::make_unique<Peer>(kPort));
    ASSERT_TRUE(WaitFor([&] {
      return static_cast<int>(rig.window->mServerSocket()->ActiveConnections().size()) == count &&
             MonitorLineCount(rig.Monitor()) >= count;
    }));
    rig.beeps = 0;
  }

  // Nothing has come to any client after the events have had time to run.
  void ExpectNothingSent() {
    SpinFor(200);
    for (auto& client : clients) EXPECT_EQ(client->Received(), "");
  }

  OperatorRig rig;
  std::vector<std::unique_ptr<Peer>> clients;
};

TEST_F(SendTelegramTest, AnEmptyTextDoesNothing) {
  Connect(1);
  int lines = MonitorLineCount(rig.Monitor());
  rig.window->SendTelegram("");
  rig.DropArea()->Text("");
  rig.Click(rig.window->SendButton());
  ExpectNothingSent();
  EXPECT_EQ(MonitorLineCount(rig.Monitor()), lines);
  EXPECT_EQ(rig.beeps, 0);
}

TEST_F(SendTelegramTest, AnEmptyTextWithoutClientsReportsNoFailure) {
  rig.window->SendTelegram("");
  EXPECT_EQ(MonitorLineCount(rig.Monitor()), 0);
  EXPECT_EQ(rig.beeps, 0);
}

TEST_F(SendTelegramTest, ATextWithErrorBeepsOnceWhateverBeepSaysAndGoesNowhere) {
  Connect(2);
  int lines = MonitorLineCount(rig.Monitor());
  for (bool beep : {false, true}) {
    rig.beeps = 0;
    rig.window->BeepBox()->Value(beep);
    rig.window->SendTelegram("12345678 an Error in the middle");
    EXPECT_EQ(rig.beeps, 1) << beep;
  }
  rig.beeps = 0;
  rig.window->SendTelegram(String(kErrorText));
  EXPECT_EQ(rig.beeps, 1);
  ExpectNothingSent();
  EXPECT_EQ(MonitorLineCount(rig.Monitor()), lines);
}

TEST_F(SendTelegramTest, NoClientIsOneRedLineAndTheBeepRule) {
  for (bool beep : {true, false}) {
    rig.beeps = 0;
    rig.window->BeepBox()->Value(beep);
    rig.DropArea()->Text("TELEGRAM");
    rig.Click(rig.window->SendButton());
    std::vector<MonitorLine> lines = rig.Lines();
    ASSERT_EQ(lines.size(), beep ? 1u : 2u);
    EXPECT_TRUE(IsEventLine(lines[0], " Error: Send failed (no connection)")) << lines[0].text;
    EXPECT_EQ(lines[0].color, kRed);
    EXPECT_EQ(rig.beeps, beep ? 1 : 0);
    EXPECT_EQ(rig.DropArea()->Text(), "TELEGRAM");
  }
}

TEST_F(SendTelegramTest, ThreeClientsGetTheSameBytesAndTheMonitorTwoEntries) {
  Connect(3);
  int before = MonitorLineCount(rig.Monitor());
  rig.window->SendTelegram("ABCDEFGH12345678 \xe2\x82\xac end");
  for (auto& client : clients) EXPECT_EQ(client->Take(22), "ABCDEFGH12345678 ? end");
  ExpectNothingSent();  // no line end, nothing else after it
  std::vector<MonitorLine> lines = rig.Lines();
  ASSERT_EQ(static_cast<int>(lines.size()), before + 2);
  EXPECT_TRUE(IsEventLine(lines[0], " Telegram Sent")) << lines[0].text;
  EXPECT_EQ(lines[0].color, kBlack);
  QString shown = rig.Edit(rig.Monitor())->document()->findBlockByNumber(1).text();
  EXPECT_EQ(shown, QString::fromUtf8("ABCDEFGH12345678 \xe2\x82\xac end")) << "the telegram as given, not its ASCII form";
  EXPECT_EQ(lines[1].color, kGreen);
  EXPECT_EQ(rig.beeps, 1);
}

TEST_F(SendTelegramTest, SendKeepsTheDropAreaItsTextAndTheFocusAndSendsAgain) {
  Connect(1);
  rig.DropArea()->Text("TELEGRAM-1");
  int before = MonitorLineCount(rig.Monitor());
  for (int round = 1; round <= 2; ++round) {
    rig.Click(rig.window->SendButton());
    EXPECT_EQ(clients[0]->Take(10), "TELEGRAM-1");
    EXPECT_EQ(rig.DropArea()->Text(), "TELEGRAM-1");
    EXPECT_TRUE(rig.HasFocus(rig.DropArea()));
    EXPECT_EQ(MonitorLineCount(rig.Monitor()), before + 2 * round);
  }
}

}  // namespace
