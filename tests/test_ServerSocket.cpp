// The listener with real ClientSockets: the pool, the limit, clients coming and going,
// and what misbehaving clients throw at it.
#include "framework/ServerSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "link/Telegram.h"
#include "tests/support/LinkRig.h"
#include "tests/support/Peer.h"
#include "tests/support/Wait.h"

namespace {

const QColor Blue(0, 0, 255), Green(0, 128, 0), Red(255, 0, 0);

std::string Answer(const std::string& telegram) {
  return AcknowledgementTelegram(String(telegram, TextEncoding::None)).Bytes();
}

// A 40-character telegram that names its client in every field.
std::string TelegramOf(int client) {
  std::string id = std::to_string(100 + client);
  return "A" + id + "aaaa" + "B" + id + "bbbb" + std::string(18, 'c') + "xy" + "T" + id;
}

int Alive(const LinkRig& rig) {
  return static_cast<int>(std::count_if(rig.made.begin(), rig.made.end(), [](auto& w) { return !w.expired(); }));
}

bool Ends(const std::string& line, const std::string& text) {
  return line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
}

TEST(ServerSocket, KeepsThePoolReadyAndListsOnlyConnectedSockets) {
  LinkRig rig;
  EXPECT_GT(rig.Port(), 0);
  EXPECT_EQ(rig.listener->LocalAddress(), "127.0.0.1");
  EXPECT_EQ(rig.created, 2);
  EXPECT_TRUE(rig.listener->ActiveConnections().empty());
  Peer peer(rig.Port());
  ASSERT_TRUE(WaitFor([&] { return rig.listener->ActiveConnections().size() == 1; }));
  EXPECT_EQ(rig.created, 3);
  EXPECT_TRUE(rig.listener->ActiveConnections().front().Is<ClientSocket>());
  peer.Close();
  ASSERT_TRUE(WaitFor([&] { return Alive(rig) == 2; }));
  EXPECT_TRUE(rig.listener->ActiveConnections().empty());
}

TEST(ServerSocket, TwentyClientsAtOnceEachGetTheirOwnAnswer) {
  LinkRig rig;
  std::vector<std::unique_ptr<Peer>> peers;
  for (int i = 0; i < 20; ++i) peers.push_back(std::make_unique<Peer>(rig.Port()));
  ASSERT_TRUE(WaitFor([&] { return rig.listener->ActiveConnections().size() == 20; }));
  for (int i = 0; i < 20; ++i) peers[i]->Send(TelegramOf(i));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(peers[i]->Take(40), Answer(TelegramOf(i))) << i;
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 20 + 20 * 4; }));
  // Each call's group stands together: sent line, its acknowledgement, received line, telegram.
  auto lines = rig.Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!Ends(lines[i].text, " Acknowledge sent")) continue;
    ASSERT_LT(i + 3, lines.size());
    EXPECT_TRUE(Ends(lines[i + 2].text, " Telegram received"));
    EXPECT_EQ(lines[i + 3].color, Blue);
    EXPECT_EQ(lines[i + 1].color, Green);
    EXPECT_EQ(lines[i + 1].text, Answer(lines[i + 3].text));
  }
}

TEST(ServerSocket, AClientBeyondTheTwentiethIsClosedAndOthersStayServed) {
  LinkRig rig;
  std::vector<std::unique_ptr<Peer>> peers;
  for (int i = 0; i < 20; ++i) peers.push_back(std::make_unique<Peer>(rig.Port()));
  ASSERT_TRUE(WaitFor([&] { return rig.listener->ActiveConnections().size() == 20; }));
  Peer extra(rig.Port());
  EXPECT_TRUE(extra.WaitClosed());
  EXPECT_EQ(rig.listener->ActiveConnections().size(), 20u);
  for (int i = 0; i < 20; ++i) {
    peers[i]->Send(TelegramOf(i));
    EXPECT_EQ(peers[i]->Take(40), Answer(TelegramOf(i)));
  }
  // Once one has left, a new client is served.
  peers[0]->Close();
  ASSERT_TRUE(WaitFor([&] { return rig.listener->ActiveConnections().size() == 19; }));
  Peer next(rig.Port());
  next.Send(TelegramOf(7));
  EXPECT_EQ(next.Take(40), Answer(TelegramOf(7)));
}

// A socket that counts its SendComplete events.
class Counting : public TCPSocket {
 public:
  void Event_SendComplete(bool userAborted) override {
    EXPECT_FALSE(userAborted);
    ++completed;
  }
  int completed = 0;
};

TEST(ServerSocket, SendCompleteFollowsWhatWasFlushed) {
  auto listener = New<ServerSocket>();
  listener->Port(0);
  listener->MaximumSocketsConnected(1);
  listener->AddSocket.Set([](Ref<ServerSocket>) -> Ref<TCPSocket> { return New<Counting>(); });
  listener->Listen();
  Peer peer(listener->Port());
  ASSERT_TRUE(WaitFor([&] { return listener->ActiveConnections().size() == 1; }));
  auto socket = listener->ActiveConnections().front().As<Counting>();
  socket->Write(String(std::string("hello"), TextEncoding::None));
  socket->Flush();
  EXPECT_EQ(socket->completed, 0);  // never inside the program's own call
  EXPECT_EQ(peer.Take(5), "hello");
  EXPECT_TRUE(WaitFor([&] { return socket->completed == 1; }));
}

TEST(ServerSocket, HundredsOfClientsComeAndGo) {
  LinkRig rig;
  Peer steady(rig.Port());
  for (int i = 0; i < 300; ++i) {
    Peer peer(rig.Port());
    ASSERT_TRUE(peer.IsConnected()) << i;
    peer.Send(TelegramOf(i));
    ASSERT_EQ(peer.Take(40), Answer(TelegramOf(i))) << i;
    if (i % 2) {
      peer.Reset();
    } else {
      peer.Close();
    }
  }
  // Every socket whose connection ended has been destroyed: the steady one and the pool remain.
  ASSERT_TRUE(WaitFor([&] { return Alive(rig) == 3; }));
  EXPECT_EQ(rig.listener->ActiveConnections().size(), 1u);
  steady.Send(TelegramOf(1));
  EXPECT_EQ(steady.Take(40), Answer(TelegramOf(1)));
}

TEST(ServerSocket, APortInUseRaisesErrorAndSaysSoOnce) {
  LinkRig rig;
  auto second = New<ServerSocket>();
  second->Port(rig.Port());
  int errors = 0;
  second->Error.Set([&](Ref<ServerSocket> sender) {
    EXPECT_TRUE(sender == second);
    ++errors;
  });
  testing::internal::CaptureStderr();
  second->Listen();
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(std::to_string(rig.Port())), std::string::npos) << said;
}

TEST(ServerSocket, EveryByteValueIsAnsweredExactly) {
  LinkRig rig;
  Peer peer(rig.Port());
  std::string all;
  for (int b = 255; b >= 0; --b) all += static_cast<char>(b);
  peer.Send(all);
  EXPECT_EQ(peer.Take(all.size()), Answer(all));
}

// Sends a mebibyte of letters; deliveries are cut wherever the network cuts them, and
// the answers are the acknowledgements of the deliveries, in order.
TEST(ServerSocket, AMebibyteIsAnsweredDeliveryByDelivery) {
  LinkRig rig;
  rig.lifeBox->Value(true);
  Peer big(rig.Port());
  Peer other(rig.Port());
  std::string data(1 << 20, 'x');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);
  big.Send(data);
  other.Send(TelegramOf(3));
  EXPECT_EQ(other.Take(40), Answer(TelegramOf(3)));
  std::string telegrams, expected;
  ASSERT_TRUE(WaitFor([&] {
    telegrams.clear();
    expected.clear();
    for (const MonitorLine& line : rig.Lines())
      if (line.color == Blue && line.text != TelegramOf(3)) {
        telegrams = line.text + telegrams;
        expected = Answer(line.text) + expected;
      }
    return telegrams.size() == data.size();
  }, 20000));
  EXPECT_EQ(telegrams, data);
  EXPECT_EQ(big.Take(expected.size(), 20000), expected);
}

TEST(ServerSocket, AResetMidTelegramIsALostConnectionAndNothingElse) {
  LinkRig rig;
  Peer other(rig.Port());
  {
    Peer peer(rig.Port());
    ASSERT_TRUE(WaitFor([&] { return rig.listener->ActiveConnections().size() == 2; }));
    peer.Send(TelegramOf(1).substr(0, 20));
    ASSERT_TRUE(WaitFor([&] { return rig.LineCount() >= 6; }));
    peer.Reset();
  }
  ASSERT_TRUE(WaitFor([&] { return Alive(rig) == 3; }));
  auto top = rig.Lines().front();
  EXPECT_TRUE(Ends(top.text, " Error: Lost connection")) << top.text;
  EXPECT_EQ(top.color, Red);
  other.Send(TelegramOf(2));
  EXPECT_EQ(other.Take(40), Answer(TelegramOf(2)));
}

// A client on a plain socket that never reads, with a small receive buffer; it connects
// without the event loop turning.
class RawClient {
 public:
  explicit RawClient(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    int small = 4096;
    setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    fcntl(fd_, F_SETFL, O_NONBLOCK);
  }
  ~RawClient() { close(fd_); }
  bool Connected() const { return connected_; }
  void SendSome(const std::string& chunk) { (void)send(fd_, chunk.data(), chunk.size(), MSG_NOSIGNAL); }

 private:
  int fd_;
  bool connected_ = false;
};

TEST(ServerSocket, AClientThatSendsAndLeavesAtOnceIsStillHeard) {
  LinkRig rig;
  {
    RawClient client(rig.Port());
    ASSERT_TRUE(client.Connected());
    client.SendSome("ABCDE");
  }
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 6; }));
  auto lines = rig.Lines();
  EXPECT_TRUE(Ends(lines[0].text, " Error: Lost connection"));
  EXPECT_EQ(lines[4].text, "ABCDE");
  EXPECT_TRUE(Ends(lines[5].text, " Message: Connection established"));
  EXPECT_TRUE(WaitFor([&] { return Alive(rig) == 2; }));
}

// Its telegrams are silent life telegrams, so that it floods at full speed.
TEST(ServerSocket, AClientThatNeverReadsIsCutOffAtTheLimitWhileOthersAreServed) {
  LinkRig rig;
  rig.lifeBox->Value(false);
  Peer other(rig.Port());
  RawClient flooder(rig.Port());
  ASSERT_TRUE(flooder.Connected());
  ASSERT_TRUE(WaitFor([&] { return rig.listener->ActiveConnections().size() == 2; }));
  std::string chunk;
  while (chunk.size() < 64 * 1024) chunk += "LIFE";
  auto outOfMemory = [&] {
    for (const MonitorLine& line : rig.Lines(8))
      if (Ends(line.text, " Error: Out of memory")) return line.color == Red;
    return false;
  };
  int round = 0, answered = 0;
  ASSERT_TRUE(WaitFor([&] {
    flooder.SendSome(chunk);
    // Meanwhile the other client is answered as ever.
    if (++round % 10 == 0) {
      other.Send(TelegramOf(round % 20));
      if (other.Take(40) != Answer(TelegramOf(round % 20))) return true;  // caught below
      ++answered;
    }
    return outOfMemory();
  }, 60000));
  EXPECT_TRUE(outOfMemory());
  EXPECT_EQ(answered, round / 10);
  EXPECT_GT(answered, 0);
  ASSERT_TRUE(WaitFor([&] { return rig.listener->ActiveConnections().size() == 1 && Alive(rig) == 3; }));
  other.Send(TelegramOf(5));
  EXPECT_EQ(other.Take(40), Answer(TelegramOf(5)));
}

}  // namespace
