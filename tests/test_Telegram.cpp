// Telegrams: the acknowledgement telegram for every length, the two tests on a
// received telegram, and reading and writing on a real connection.
#include "link/Telegram.h"

#include <gtest/gtest.h>

#include "framework/ServerSocket.h"
#include "tests/support/Peer.h"
#include "tests/support/Wait.h"

namespace {

String Bytes(const std::string& s) { return String(s, TextEncoding::None); }

// A 40-character telegram from the example: 1s, 2s, 3s, x, y, TAIL.
std::string Example40() {
  return std::string(8, '1') + std::string(8, '2') + std::string(18, '3') + "xyTAIL";
}

struct AckCase {
  std::string telegram;
  std::string acknowledgement;
};

class AcknowledgementTable : public testing::TestWithParam<AckCase> {};

TEST_P(AcknowledgementTable, SwapsFieldsAndMarks) {
  const AckCase& c = GetParam();
  String ack = AcknowledgementTelegram(Bytes(c.telegram));
  EXPECT_EQ(ack.Bytes(), c.acknowledgement);
  EXPECT_EQ(ack.Encoding(), TextEncoding::None);
}

const std::string Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
std::string Head(size_t n) { return Letters.substr(0, n); }

INSTANTIATE_TEST_SUITE_P(
    EveryLengthClass, AcknowledgementTable,
    testing::Values(
        AckCase{"", "A "}, AckCase{"x", "xA "}, AckCase{"ABCDE", "ABCDEA "},
        AckCase{Head(8), Head(8) + "A "},
        AckCase{Head(9), "I" + Head(8) + "A "},
        AckCase{Head(16), "IJKLMNOP" + Head(8) + "A "},
        AckCase{Head(17), "IJKLMNOP" + Head(8) + "Q" + "A "},
        AckCase{Head(20), "IJKLMNOPABCDEFGHQRSTA "},
        AckCase{Head(34), "IJKLMNOP" + Head(8) + Letters.substr(16, 18) + "A "},
        AckCase{Head(35), "IJKLMNOP" + Head(8) + Letters.substr(16, 18) + "A "},
        AckCase{Head(36), "IJKLMNOP" + Head(8) + Letters.substr(16, 18) + "A "},
        AckCase{Head(37), "IJKLMNOP" + Head(8) + Letters.substr(16, 18) + "A " + Letters.substr(36, 1)},
        AckCase{Example40(), std::string(8, '2') + std::string(8, '1') + std::string(18, '3') + "A TAIL"},
        // Two 36-character telegrams delivered at once are one of 72.
        AckCase{Head(36) + Head(36),
                "IJKLMNOP" + Head(8) + Letters.substr(16, 18) + "A " + Head(36)}));

TEST(Telegram, LengthOfTheAcknowledgement) {
  for (size_t length : {0u, 1u, 8u, 16u, 34u}) EXPECT_EQ(Len(AcknowledgementTelegram(Bytes(Head(length)))), length + 2);
  for (size_t length : {35u, 36u}) EXPECT_EQ(Len(AcknowledgementTelegram(Bytes(Head(length)))), 36);
  for (size_t length : {37u, 40u, 62u}) EXPECT_EQ(Len(AcknowledgementTelegram(Bytes(Head(length)))), length);
}

TEST(Telegram, AcknowledgementIsCharacter35EqualToA) {
  std::string t = std::string(34, '.') + "A";
  EXPECT_TRUE(IsAcknowledgement(Bytes(t)));
  EXPECT_TRUE(IsAcknowledgement(Bytes(t + "xyz")));
  EXPECT_FALSE(IsAcknowledgement(Bytes(std::string(34, '.') + "a")));
  EXPECT_FALSE(IsAcknowledgement(Bytes(std::string(34, '.') + " A")));
  EXPECT_FALSE(IsAcknowledgement(Bytes(std::string(34, 'A'))));
  EXPECT_FALSE(IsAcknowledgement(Bytes("")));
  // An acknowledgement telegram is itself an acknowledgement.
  EXPECT_TRUE(IsAcknowledgement(AcknowledgementTelegram(Bytes(Example40()))));
}

TEST(Telegram, LifeAnywhereCaseSensitive) {
  std::string base(40, '.');
  std::string inKept = base, inTail = base;
  inKept.replace(19, 4, "LIFE");
  inTail.replace(36, 4, "LIFE");
  EXPECT_TRUE(IsLifeTelegram(Bytes(inKept)));
  EXPECT_TRUE(IsLifeTelegram(Bytes(inTail)));
  EXPECT_TRUE(IsLifeTelegram(Bytes("LIFE")));
  EXPECT_FALSE(IsLifeTelegram(Bytes("LIF")));
  EXPECT_FALSE(IsLifeTelegram(Bytes("E")));
  EXPECT_FALSE(IsLifeTelegram(Bytes("xxlifexx")));
  EXPECT_FALSE(IsLifeTelegram(Bytes(base)));
}

TEST(Telegram, TextTestsAreByteForByte) {
  EXPECT_TRUE(Contains("no Error here", "Error"));
  EXPECT_FALSE(Contains("no error here", "Error"));
  EXPECT_FALSE(Contains("", "Error"));
  EXPECT_TRUE(Equals(Bytes("A"), "A"));
  EXPECT_FALSE(Equals(Bytes("a"), "A"));
  EXPECT_FALSE(Equals(Bytes(""), "A"));
  EXPECT_TRUE(Equals(Bytes("\xC3\xA4"), "ä"));
}

// A connection that reads each delivery as a telegram and keeps it.
class Reader : public TCPSocket {
 public:
  void Event_DataAvailable() override {
    telegrams.push_back(ReadTelegram(*this));
    leftOver += ReadAll().Bytes();
  }
  std::vector<String> telegrams;
  std::string leftOver;
};

struct Connection {
  Connection() {
    listener->Port(0);
    listener->MinimumSocketsAvailable(1);
    listener->MaximumSocketsConnected(1);
    listener->AddSocket.Set([this](Ref<ServerSocket>) -> Ref<TCPSocket> { return reader = New<Reader>(); });
    listener->Listen();
    peer = std::make_unique<Peer>(listener->Port());
    WaitFor([this] { return !listener->ActiveConnections().empty(); });
  }
  Ref<ServerSocket> listener = New<ServerSocket>();
  Ref<Reader> reader;
  std::unique_ptr<Peer> peer;
};

TEST(Telegram, ReadTakesEveryByteAsItIsAndKeepsNothing) {
  Connection c;
  Ref<Reader> reader = c.listener->ActiveConnections().front().As<Reader>();
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  c.peer->Send(all);
  ASSERT_TRUE(WaitFor([&] {
    size_t n = 0;
    for (const String& t : reader->telegrams) n += t.size();
    return n >= all.size();
  }));
  std::string joined;
  for (const String& t : reader->telegrams) {
    EXPECT_EQ(t.Encoding(), TextEncoding::None);
    joined += t.Bytes();
  }
  EXPECT_EQ(joined, all);
  EXPECT_EQ(reader->leftOver, "");
}

TEST(Telegram, OutgoingTextIsAsciiWithNothingAdded) {
  Connection c;
  Ref<TCPSocket> connection = c.listener->ActiveConnections().front();
  WriteOutgoingText(*connection, "Gr\xC3\xBC\xC3\x9F" "e");
  WriteOutgoingText(*connection, Bytes("\xFF\x01"));
  WriteOutgoingText(*connection, Bytes(Example40()));
  EXPECT_EQ(c.peer->Take(5 + 2 + 40), "Gr??e\xFF\x01" + Example40());
  SpinFor(50);
  EXPECT_EQ(c.peer->Received(), "");
}

}  // namespace
