// The program as a whole: copies of the real executable on a private X server, in this
// test's own network namespace and runtime folder.
#include <dlfcn.h>
#include <xcb/xcb.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Wait.h"
#include "tests/support/Xvfb.h"

namespace {

constexpr int Patience = 20000;  // ms; the sanitizer build starts slowly

// The X display of this test's copies.
QString Screen() {
  static Xvfb server;
  return QString::fromStdString(server.Display());
}

QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", Screen());
  p.setProcessEnvironment(env);
  p.start(program, args);
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The visible windows titled "Tarvenmoor" of a process whose first X window type is this.
QStringList Windows(qint64 pid, const QString& type) {
  QStringList found;
  for (const QString& id : Run("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(pid),
                                           "--name", "^Tarvenmoor$"})
                               .split('\n', Qt::SkipEmptyParts))
    if (Run("xprop", {"-id", id, "_NET_WM_WINDOW_TYPE"}).section("= ", 1).section(',', 0, 0) ==
        "_NET_WM_WINDOW_TYPE_" + type)
      found << id;
  return found;
}

QString Box(qint64 pid) { return Windows(pid, "DIALOG").value(0); }
QString MainWindow(qint64 pid) { return Windows(pid, "NORMAL").value(0); }

void PressKeys(const QString& window, const QString& keys) {
  Run("xdotool", {"windowfocus", "--sync", window});
  Run("xdotool", {"key", keys});
}

// What a window manager does when the operator clicks the close box.
void AskToClose(const QString& window) {
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW);
  ASSERT_NE(xcb, nullptr);
  auto connect = reinterpret_cast<decltype(&xcb_connect)>(dlsym(xcb, "xcb_connect"));
  auto intern = reinterpret_cast<decltype(&xcb_intern_atom)>(dlsym(xcb, "xcb_intern_atom"));
  auto reply = reinterpret_cast<decltype(&xcb_intern_atom_reply)>(dlsym(xcb, "xcb_intern_atom_reply"));
  auto send = reinterpret_cast<decltype(&xcb_send_event)>(dlsym(xcb, "xcb_send_event"));
  auto disconnect = reinterpret_cast<decltype(&xcb_disconnect)>(dlsym(xcb, "xcb_disconnect"));
  xcb_connection_t* x = connect(Screen().toUtf8().constData(), nullptr);
  auto atom = [&](const char* name) {
    xcb_intern_atom_reply_t* answer = reply(x, intern(x, 0, std::strlen(name), name), nullptr);
    xcb_atom_t a = answer ? answer->atom : 0;
    std::free(answer);
    return a;
  };
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window.toUInt();
  event.type = atom("WM_PROTOCOLS");
  event.data.data32[0] = atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  send(x, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  atom("WM_PROTOCOLS");  // a round trip: the server has the event
  disconnect(x);
  dlclose(xcb);
}

// Whether the process has a socket listening on port 8000, in its own network namespace.
bool Listens(qint64 pid) {
  std::set<QString> own;
  QString proc = "/proc/" + QString::number(pid);
  for (const QString& fd : QDir(proc + "/fd").entryList(QDir::System | QDir::NoDotAndDotDot))
    own.insert(QFile::symLinkTarget(proc + "/fd/" + fd).section('/', -1));
  for (const char* table : {"/net/tcp", "/net/tcp6"}) {
    QFile file(proc + table);
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& line : file.readAll().split('\n')) {
      QList<QByteArray> f = line.simplified().split(' ');
      if (f.size() > 9 && f[1].endsWith(":1F40") && f[3] == "0A" && own.count("socket:[" + f[9] + "]")) return true;
    }
  }
  return false;
}

// One telegram to the program on port 8000, and its acknowledgement back.
bool AnswersATelegram() {
  const QByteArray telegram = "PLC00001HOST000100000000000000001 D DATA";
  const QByteArray acknowledgement = "HOST0001PLC0000100000000000000001 A DATA";
  QTcpSocket socket;
  socket.connectToHost("127.0.0.1", 8000);
  if (!WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, Patience)) return false;
  socket.write(telegram);
  QByteArray received;
  WaitFor([&] {
    received += socket.readAll();
    return received.size() >= acknowledgement.size();
  }, Patience);
  return received == acknowledgement;
}

// One copy of the program.
class Copy {
 public:
  explicit Copy(const QString& program = TARVENMOOR_EXE, const QStringList& args = {},
                const QString& platform = "xcb") {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", Screen());
    env.insert("QT_QPA_PLATFORM", platform);
    process_.setProcessEnvironment(env);
    process_.start(program, args);
    process_.waitForStarted();
  }
  ~Copy() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }

  qint64 Pid() const { return process_.processId(); }
  bool Running() const { return process_.state() == QProcess::Running; }
  // Waits for the process to end; its exit status, or -1 when it crashed or still runs.
  int ExitStatus() {
    if (!WaitFor([this] { return !Running(); }, Patience)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  QString Errors() { return QString::fromUtf8(process_.readAllStandardError()); }

  bool WaitListening() { return WaitFor([this] { return Listens(Pid()); }, Patience); }
  QString WaitBox() {
    QString box;
    WaitFor([&] { return !(box = Box(Pid())).isEmpty() || !Running(); }, Patience);
    return box;
  }
  QString WaitMainWindow() {
    QString window;
    WaitFor([&] { return !(window = MainWindow(Pid())).isEmpty(); }, Patience);
    return window;
  }

 private:
  QProcess process_;
};

// A copy refused by the one that runs: its box, dismissed with Return, then status 0.
void ExpectRefused(Copy& copy) {
  QString box = copy.WaitBox();
  ASSERT_FALSE(box.isEmpty()) << copy.Errors().toStdString();
  EXPECT_TRUE(MainWindow(copy.Pid()).isEmpty());
  EXPECT_FALSE(Listens(copy.Pid()));
  PressKeys(box, "Return");
  EXPECT_EQ(copy.ExitStatus(), 0);
  EXPECT_EQ(copy.Errors().toStdString(), "");
}

// A copy that took the lock: its window, no box, port 8000.
void ExpectRunning(Copy& copy) {
  ASSERT_TRUE(copy.WaitListening()) << copy.Errors().toStdString();
  EXPECT_FALSE(copy.WaitMainWindow().isEmpty());
  EXPECT_TRUE(Box(copy.Pid()).isEmpty());
}

}  // namespace

TEST(EndToEnd, FirstCopyServesLaterCopiesAreRefusedUntilItQuitsWithControlQ) {
  Copy first;
  ExpectRunning(first);
  EXPECT_TRUE(AnswersATelegram());
  for (int later = 2; later <= 3; ++later) {
    Copy copy;
    ExpectRefused(copy);
    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(AnswersATelegram()) << later;
  }
  PressKeys(first.WaitMainWindow(), "ctrl+q");
  EXPECT_EQ(first.ExitStatus(), 0);
  Copy next;
  ExpectRunning(next);
  EXPECT_TRUE(AnswersATelegram());
}

TEST(EndToEnd, ClosingTheWindowQuitsWithZeroAndFreesTheLock) {
  Copy first;
  ExpectRunning(first);
  AskToClose(first.WaitMainWindow());
  EXPECT_EQ(first.ExitStatus(), 0);
  Copy next;
  ExpectRunning(next);
}

TEST(EndToEnd, OfTenCopiesStartedAtOnceExactlyOneRuns) {
  std::vector<std::unique_ptr<Copy>> copies;
  for (int i = 0; i < 10; ++i) copies.push_back(std::make_unique<Copy>());
  std::vector<Copy*> running, refused;
  for (auto& copy : copies) {
    WaitFor([&] { return Listens(copy->Pid()) || !Box(copy->Pid()).isEmpty(); }, Patience);
    (Listens(copy->Pid()) ? running : refused).push_back(copy.get());
  }
  ASSERT_EQ(running.size(), 1u);
  ASSERT_EQ(refused.size(), 9u);
  for (Copy* copy : refused) ExpectRefused(*copy);
  EXPECT_TRUE(running[0]->Running());
  EXPECT_TRUE(AnswersATelegram());
}

TEST(EndToEnd, AKilledCopyDoesNotKeepTheLock) {
  Copy first;
  ExpectRunning(first);
  kill(static_cast<pid_t>(first.Pid()), SIGKILL);
  EXPECT_EQ(first.ExitStatus(), -1);
  Copy next;
  ExpectRunning(next);
  EXPECT_TRUE(AnswersATelegram());
}

TEST(EndToEnd, ExecutablesOfTheSameNameExcludeEachOtherOfDifferentNamesRunSideBySide) {
  QTemporaryDir elsewhere;
  QDir(elsewhere.path()).mkdir("same");
  QString same = elsewhere.filePath("same/tarvenmoor"), other = elsewhere.filePath("tarvenmoor-b");
  ASSERT_TRUE(QFile::copy(TARVENMOOR_EXE, same));
  ASSERT_TRUE(QFile::copy(TARVENMOOR_EXE, other));
  Copy first;
  ExpectRunning(first);
  Copy sameName(same);
  ExpectRefused(sameName);
  // In a network namespace of its own, so that the port does not decide; the display
  // is out of reach there, so it runs without one.
  Copy beside("unshare", {"-n", other}, "offscreen");
  EXPECT_TRUE(beside.WaitListening()) << beside.Errors().toStdString();
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(AnswersATelegram());
}

TEST(EndToEnd, WithoutADisplayARefusedCopySaysWhyAndEndsWithZero) {
  Copy first;
  ExpectRunning(first);
  Copy headless(TARVENMOOR_EXE, {}, "offscreen");
  EXPECT_EQ(headless.ExitStatus(), 0);
  EXPECT_EQ(headless.Errors().toStdString(), "Tarvenmoor: This application is already running!\n");
  EXPECT_TRUE(first.Running());
  EXPECT_TRUE(AnswersATelegram());
}
