// ClientSocket on a real listener, monitor and check boxes, driven by real clients.
#include "link/ClientSocket.h"

#include <sys/socket.h>

#include <QPlainTextEdit>
#include <QScrollBar>

#include <QRegularExpression>
#include <ctime>

#include <gtest/gtest.h>

#include "framework/ClassRegistry.h"
#include "link/MonitorEntry.h"
#include "link/cServerSocket.h"
#include "link/Telegram.h"
#include "tests/support/LinkRig.h"
#include "tests/support/Peer.h"
#include "tests/support/Wait.h"

namespace {

const QColor Blue(0, 0, 255), Green(0, 128, 0), Red(255, 0, 0), Black(0, 0, 0);

// 8 + 8 + 18 = 34 characters, then "x" as the 35th, "y" as the 36th and a tail of four: 40 in all.
std::string Example40() {
  return std::string(8, '1') + std::string(8, '2') + std::string(18, '3') + "xyTAIL";
}
// The answer to Example40: the two groups of eight change places, the 18 stay, "A" and a space
// take the 35th and 36th places, and the tail is kept.
std::string Ack40() { return std::string(8, '2') + std::string(8, '1') + std::string(18, '3') + "A TAIL"; }
// 35 characters whose last is "A": an acknowledgement.
std::string AckTelegram(const std::string& filler = ".") { return std::string(34, filler[0]) + "A"; }
// Takes the expected answer from the program's own function, so tests that use it check when an
// answer is sent, not how it is formed; the literal strings elsewhere check the form.
std::string Answer(const std::string& telegram) {
  return AcknowledgementTelegram(String(telegram, TextEncoding::None)).Bytes();
}

// The time stamp and the fixed text of an event line.
std::pair<std::string, std::string> SplitEventLine(const std::string& line) {
  static const QRegularExpression form(R"(^(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)( .*)$)");
  QRegularExpressionMatch m = form.match(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
  // A line of another form gives two empty strings, so an empty stamp means "no event line". The
  // second part keeps its leading space, which the expected texts therefore have too.
  if (!m.hasMatch()) return {};
  return {m.captured(1).toStdString(), m.captured(2).toStdString()};
}

// A client connected to a rig, with the connection line and beep already in.
struct Connected {
  explicit Connected(LinkRig& rig) : peer(rig.Port()) {
    // The rig must be fresh, with an empty monitor. Waiting here gives the tests a fixed start of
    // one line, from which their line counts and indexes are reckoned.
    WaitFor([&] { return rig.LineCount() == 1; });
  }
  Peer peer;
};

TEST(ClientSocket, ConnectionLineThenTelegramGroupsAndOneBeepEach) {
  LinkRig rig;
  Connected c(rig);
  auto lines = rig.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(SplitEventLine(lines[0].text).second, " Message: Connection established");
  EXPECT_EQ(lines[0].color, Black);
  EXPECT_EQ(rig.beeps, 1);

  c.peer.Send(Example40());
  EXPECT_EQ(c.peer.Take(40), Ack40());
  // The answer can reach the client before the beep is given, so the beep is waited for before the
  // lines are read.
  ASSERT_TRUE(WaitFor([&] { return rig.beeps == 2; }));
  lines = rig.Lines();
  // Newest first: the two lines of the answer, the two of the telegram, then the connection line.
  // Within a group the event line stands above its text.
  ASSERT_EQ(lines.size(), 5u);
  auto [sentStamp, sent] = SplitEventLine(lines[0].text);
  auto [receivedStamp, received] = SplitEventLine(lines[2].text);
  EXPECT_EQ(sent, " Acknowledge sent");
  EXPECT_EQ(lines[0].color, Black);
  EXPECT_EQ(lines[1].text, Ack40());
  EXPECT_EQ(lines[1].color, Green);
  EXPECT_EQ(received, " Telegram received");
  EXPECT_EQ(lines[2].color, Black);
  EXPECT_EQ(lines[3].text, Example40());
  EXPECT_EQ(lines[3].color, Blue);
  EXPECT_FALSE(sentStamp.empty());
  EXPECT_EQ(sentStamp, receivedStamp);
}

TEST(ClientSocket, EachGroupScrollsTheMonitorBackToTheTop) {
  LinkRig rig;
  rig.monitor->Width(200);
  rig.monitor->Height(80);
  rig.monitor->Widget()->show();
  for (int i = 0; i < 100; ++i) InsertMonitorEntry(rig.monitor, "older", MonitorBlack);
  auto scrollDown = [&] {
    auto* bar = static_cast<QPlainTextEdit*>(rig.monitor->Widget())->verticalScrollBar();
    bar->setValue(bar->maximum());
    // Tells whether the view really moved; if all lines fitted, the position would be 0 anyway and
    // the checks below would prove nothing.
    return rig.monitor->ScrollPosition() > 0;
  };
  ASSERT_TRUE(scrollDown());
  Peer peer(rig.Port());
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 101; }));
  EXPECT_EQ(rig.monitor->ScrollPosition(), 0);
  ASSERT_TRUE(scrollDown());
  peer.Send(Example40());
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 105; }));
  EXPECT_EQ(rig.monitor->ScrollPosition(), 0);
  ASSERT_TRUE(scrollDown());
  peer.Close();
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 106; }));
  EXPECT_EQ(rig.monitor->ScrollPosition(), 0);
}

TEST(ClientSocket, AnAcknowledgementIsShownAndNotAnswered) {
  LinkRig rig;
  Connected c(rig);
  c.peer.Send(AckTelegram());
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 3 && rig.beeps == 2; }));
  auto lines = rig.Lines();
  EXPECT_EQ(SplitEventLine(lines[0].text).second, " Acknowledge received");
  EXPECT_EQ(lines[0].color, Black);
  EXPECT_EQ(lines[1].text, AckTelegram());
  EXPECT_EQ(lines[1].color, Blue);
  // Nothing went back before the answer to the next telegram.
  c.peer.Send("ABCDE");
  EXPECT_EQ(c.peer.Take(7), "ABCDEA ");
}

TEST(ClientSocket, ShortTelegramsAreAnsweredByTheTable) {
  LinkRig rig;
  Connected c(rig);
  std::string letters = "ABCDEFGHIJKLMNOPQRST";
  c.peer.Send(letters);
  EXPECT_EQ(c.peer.Take(22), "IJKLMNOPABCDEFGHQRSTA ");
  c.peer.Send("X");
  EXPECT_EQ(c.peer.Take(3), "XA ");
}

// The line and beep counts are those of the case's own telegram, without the connection's line and
// beep or those of the plain telegram sent after it.
struct LifeCase {
  const char* name;
  std::string telegram;
  bool lifeChecked;
  bool answered;
  int newLines;
  int beeps;
};

class LifeRule : public testing::TestWithParam<LifeCase> {};

// The place counts from 0 and the length stays the same: 19 covers the 20th to 23rd characters, 36
// the last four of 40, and 2 in an acknowledgement leaves its closing "A" alone.
std::string WithLife(std::string t, size_t at) { return t.replace(at, 4, "LIFE"); }

TEST_P(LifeRule, DecidesWhetherTheExchangeIsShown) {
  const LifeCase& lc = GetParam();
  LinkRig rig;
  rig.lifeBox->Value(lc.lifeChecked);
  Connected c(rig);
  c.peer.Send(lc.telegram);
  // An answered telegram may leave no line to wait for, and an unanswered one puts nothing on the
  // wire, so each is awaited where it shows.
  if (lc.answered) {
    EXPECT_EQ(c.peer.Take(Answer(lc.telegram).size()), Answer(lc.telegram));
  } else {
    ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 1 + lc.newLines; }));
  }
  // A plain telegram after it: its answer is the next thing on the wire, its group the next four lines.
  c.peer.Send(Example40());
  EXPECT_EQ(c.peer.Take(40), Ack40());
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 1 + lc.newLines + 4; }));
  EXPECT_EQ(rig.beeps, 1 + lc.beeps + 1);
  if (lc.newLines > 0) {
    // The plain telegram's group fills indexes 0 to 3 and the case's lines follow, its text last:
    // index 7 for four new lines, 5 for two.
    EXPECT_EQ(rig.Lines()[4 + lc.newLines - 1].text, lc.telegram);
  }
}

// The first and third cases differ only in the check box, the first and last only in the case of
// the letters. Each name becomes part of a test's name, so it must be made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifeRule,
    testing::Values(
        LifeCase{"LifeUncheckedIsSilent", WithLife(std::string(40, '.'), 19), false, true, 0, 0},
        LifeCase{"LifeInTheTailUncheckedIsSilent", WithLife(std::string(40, '.'), 36), false, true, 0, 0},
        LifeCase{"LifeCheckedIsShown", WithLife(std::string(40, '.'), 19), true, true, 4, 1},
        LifeCase{"LifeAcknowledgementIsShown", WithLife(AckTelegram(), 2), false, false, 2, 1},
        LifeCase{"NoLifeIsShown", std::string(40, '.'), false, true, 4, 1},
        LifeCase{"SmallLifeIsNoLife", WithLife(std::string(40, '.'), 19).replace(19, 4, "life"), false, true, 4, 1}),
    [](const testing::TestParamInfo<LifeCase>& info) { return std::string(info.param.name); });

// Gives a test the references that a ClientSocket holds.
class Inspectable : public ClientSocket {
 public:
  // With the reference nil, a read of the box throws, which makes an otherwise unseen read visible
  // to a test.
  void ForgetLifeBox() { LifeMonitor.Reset(); }
  const Ref<TextArea>& Monitor() const { return Display; }
};

TEST(ClientSocket, TheLifeBoxIsReadOnlyForALifeTelegramThatIsNoAcknowledgement) {
  LinkRig rig(20, [] { return New<Inspectable>(); });
  Connected c(rig);
  rig.listener->ActiveConnections().front().As<Inspectable>()->ForgetLifeBox();
  c.peer.Send(Example40());
  EXPECT_EQ(c.peer.Take(40), Ack40());
  c.peer.Send(WithLife(AckTelegram(), 2));
  // One connection line, four for the plain telegram and two for the acknowledgement: 7, reached
  // without a read of the box although the acknowledgement contains LIFE.
  EXPECT_TRUE(WaitFor([&] { return rig.LineCount() == 7; }));
  c.peer.Send(WithLife(std::string(40, '.'), 2));
  // The handler's exception comes out of WaitFor, so the condition is one that cannot hold. The
  // line count below stays at 7: the box is read before anything of this telegram is shown.
  EXPECT_THROW(WaitFor([] { return false; }, 2000), NilObjectException);
  EXPECT_EQ(rig.LineCount(), 7);
}

// Looks at the wire and the monitor at the moment the acknowledgement is flushed;
// may hold the call there until the clock has moved on.
class FlushWatcher : public Inspectable {
 public:
  void Flush() override {
    ClientSocket::Flush();
    char buffer[256];
    // Peeking leaves the bytes for the client to read later, and not waiting gives -1 when nothing
    // has come. The descriptor is also -1 until a test sets it, and the call then just fails.
    peeked = ::recv(peerDescriptor, buffer, sizeof buffer, MSG_PEEK | MSG_DONTWAIT);
    linesAtFlush = MonitorLineCount(Monitor());
    // Spins without running events, so the handler stays inside this one call until the second
    // changes; a stamp taken anew afterwards would differ from the first.
    if (stall)
      for (std::time_t start = std::time(nullptr); std::time(nullptr) == start;) {
      }
  }
  int peerDescriptor = -1;
  bool stall = false;
  ssize_t peeked = -1;
  int linesAtFlush = -1;
};

TEST(ClientSocket, TheAcknowledgementIsOnTheWireBeforeItsGreenLine) {
  LinkRig rig(20, [] { return New<FlushWatcher>(); });
  Connected c(rig);
  auto watcher = rig.listener->ActiveConnections().front().As<FlushWatcher>();
  watcher->peerDescriptor = c.peer.Descriptor();
  c.peer.Send(Example40());
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 5; }));
  // All 40 bytes had arrived when the flush returned, while two of the five lines were still to
  // come.
  EXPECT_EQ(watcher->peeked, 40);
  EXPECT_EQ(watcher->linesAtFlush, 3);  // the connection line, the telegram and its event line
}

TEST(ClientSocket, OneTimeStampForTheWholeCallHoweverLongItTakes) {
  LinkRig rig(20, [] { return New<FlushWatcher>(); });
  Connected c(rig);
  rig.listener->ActiveConnections().front().As<FlushWatcher>()->stall = true;
  c.peer.Send(Example40());
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 5; }));
  auto lines = rig.Lines();
  EXPECT_EQ(SplitEventLine(lines[0].text).first, SplitEventLine(lines[2].text).first);
}

TEST(ClientSocket, NoBeepWhileBeepIsUnchecked) {
  LinkRig rig;
  // Unchecked before the client connects, because the connection itself would beep.
  rig.beepBox->Value(false);
  Connected c(rig);
  c.peer.Send(Example40());
  EXPECT_EQ(c.peer.Take(40), Ack40());
  c.peer.Close();
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 6; }));
  EXPECT_EQ(rig.beeps, 0);
}

TEST(ClientSocket, ALostConnectionIsOneRedLine) {
  LinkRig rig;
  Connected c(rig);
  c.peer.Close();
  ASSERT_TRUE(WaitFor([&] { return rig.LineCount() == 2 && rig.beeps == 2; }));
  auto line = rig.Lines()[0];
  auto [stamp, text] = SplitEventLine(line.text);
  EXPECT_FALSE(stamp.empty());
  EXPECT_EQ(text, " Error: Lost connection");
  EXPECT_EQ(line.color, Red);
}

TEST(ClientSocket, ErrorMessageTable) {
  auto socket = New<ClientSocket>();
  EXPECT_EQ(socket->ErrorMessage(102), "Lost connection");
  EXPECT_EQ(socket->ErrorMessage(108), "Out of memory");
  // Codes without a text of their own, zero and negative ones included, share the general message.
  for (int code : {0, 100, 105, -1}) EXPECT_EQ(socket->ErrorMessage(code), "Communication layer fault");
}

// Records the order in which the controls die.
template <class Control>
class Recorded : public Control {
 public:
  // The log is held by reference and written in the destructor, so it must be declared before
  // whatever holds the controls.
  Recorded(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  ~Recorded() override { log_.push_back(name_); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(ClientSocket, ReleasesDisplayThenBeepThenLife) {
  std::vector<std::string> log;
  auto socket = New<ClientSocket>();
  // The controls are temporaries, so after this statement the socket alone holds them. The empty
  // log shows that it does, and the Reset then destroys them in the order of release.
  socket->Constructor(New<Recorded<TextArea>>(log, "Display"), 7, New<Recorded<CheckBox>>(log, "AlertBeep"),
                      New<Recorded<CheckBox>>(log, "LifeMonitor"));
  EXPECT_TRUE(log.empty());
  socket.Reset();
  EXPECT_EQ(log, (std::vector<std::string>{"Display", "AlertBeep", "LifeMonitor"}));
}

// The link's classes are known by name, with the connection's members in order.
TEST(ClientSocket, RegisteredWithItsMembers) {
  const ClassInfo* listener = FindClass("cServerSocket");
  ASSERT_NE(listener, nullptr);
  EXPECT_EQ(listener->base, "ServerSocket");
  EXPECT_TRUE(listener->members.empty());
  const ClassInfo* info = FindClass("ClientSocket");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->base, "TCPSocket");
  std::vector<std::string> names;
  for (const ClassMember& member : info->members) {
    names.push_back(member.name);
    bool property = member.kind == ClassMember::Kind::Property;
    // Properties must be protected and methods public; the names are compared in order below.
    EXPECT_EQ(member.scope, property ? Scope::Protected : Scope::Public) << member.name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Display", "mNum", "AlertBeep", "LifeMonitor", "Event_DataAvailable",
                                             "Event_Error", "Event_SendComplete", "Event_Connected", "Constructor",
                                             "ErrorMessage"}));
}

}  // namespace
