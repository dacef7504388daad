// Acknowledgement round trips of the telegram link, measured from loopback clients in
// threads of their own against the listener with real ClientSockets and a real, shown
// monitor on the offscreen platform; a bare Qt echo on the same event loop is the floor.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Beep.h"
#include "framework/CheckBox.h"
#include "framework/TextArea.h"
#include "link/ClientSocket.h"
#include "link/cServerSocket.h"

namespace {

using Samples = std::vector<double>;  // microseconds

// 8 + 8 + 18 + 6 = 40 characters. Life below has the same length, 8 + 8 + 4 + 14 + 6, so the two
// paths are compared on equal traffic.
const std::string Ordinary = std::string(8, '1') + std::string(8, '2') + std::string(18, '3') + "xyTAIL";
const std::string Life = std::string(8, '1') + std::string(8, '2') + "LIFE" + std::string(14, '3') + "xyTAIL";

// Sorts its own copy, so the caller's samples keep their order. The index is p times the size,
// rounded down: with 10 samples, 0.5 gives index 5 and 0.99 gives index 9. The limit to the last
// index matters for p = 1, which would otherwise point past the end.
double Percentile(Samples s, double p) {
  if (s.empty()) return 0;
  std::sort(s.begin(), s.end());
  return s[std::min(s.size() - 1, static_cast<size_t>(p * static_cast<double>(s.size())))];
}

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The second field counts resident pages, hence the page size below. If the file cannot be read,
  // both stay 0 and so does the result.
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// One client: connects, then sends and waits for each answer in turn.
class Client {
 public:
  explicit Client(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    int one = 1;
    // Turns off Nagle's algorithm, which could hold back a small telegram and add its delay to the
    // round trip.
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) std::perror("connect");
  }
  ~Client() { close(fd_); }

  // Round trips of `count` telegrams whose answers have `answerSize` bytes.
  void Run(const std::string& telegram, size_t answerSize, int count, Samples& out) {
    std::string buffer(answerSize, '\0');
    for (int i = 0; i < count; ++i) {
      auto start = std::chrono::steady_clock::now();
      // MSG_NOSIGNAL turns a closed connection into an error return instead of a SIGPIPE that
      // would end the process. The run then stops early and keeps the samples it has.
      if (send(fd_, telegram.data(), telegram.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(telegram.size())) return;
      // TCP may deliver one answer in several pieces, so the clock stops only when all its bytes
      // are in.
      for (size_t got = 0; got < answerSize;) {
        ssize_t n = recv(fd_, buffer.data() + got, answerSize - got, 0);
        if (n <= 0) return;
        got += static_cast<size_t>(n);
      }
      out.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }

 private:
  int fd_;
};

// Runs the event loop until `done` holds.
void LoopUntil(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  // The condition is checked about every 5 ms, so the return may lag by that much. The samples are
  // unaffected, since the client threads take their own times.
  poll.start(5);
  loop.exec();
}

// `clients` clients at once, each with `count` round trips; all samples together.
Samples Measure(int port, int clients, const std::string& telegram, int count) {
  // Each thread writes only its own element, so no lock is needed; the elements are read after the
  // joins.
  std::vector<Samples> each(static_cast<size_t>(clients));
  std::vector<std::unique_ptr<Client>> connections;
  // Connecting on the event loop's own thread does not deadlock: the kernel completes a connection
  // to a listening socket before the server accepts it.
  for (int i = 0; i < clients; ++i) connections.push_back(std::make_unique<Client>(port));
  std::atomic<int> finished = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i)
    threads.emplace_back([&, i] {
      // The telegram's size is also the expected answer size. An answer with fewer bytes would
      // leave recv waiting and the loop below running without end.
      connections[static_cast<size_t>(i)]->Run(telegram, telegram.size(), count, each[static_cast<size_t>(i)]);
      // Counted even when Run gave up early, so a failed client does not hold up LoopUntil.
      ++finished;
    });
  LoopUntil([&] { return finished == clients; });
  for (auto& t : threads) t.join();
  // Closes the sockets only after the joins, when no thread uses them any more; the server then
  // sees the clients disconnect.
  connections.clear();
  Samples all;
  for (auto& s : each) all.insert(all.end(), s.begin(), s.end());
  return all;
}

// The bare floor: Qt's own socket answers each delivery with the bytes it brought.
class Echo {
 public:
  Echo() {
    // Port 0 lets the system pick a free port, which Port() then reports.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      // One signal may stand for several waiting connections, so the queue is emptied each time.
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, [s] {
          s->write(s->readAll());
          // Writes out at once what the socket accepts, without waiting for the event loop to come
          // round.
          s->flush();
        });
        // Deletion is deferred because the socket is still emitting its signal at this point.
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  int Port() const { return server_.serverPort(); }

 private:
  QTcpServer server_;
};

struct Link {
  Link() {
    // As the window's monitor: read-only, no wrap, Courier 12, its design size, shown.
    monitor->ReadOnly(true);
    monitor->ScrollbarHorizontal(true);
    monitor->TextFont("Courier");
    monitor->TextSize(12);
    monitor->Width(575);
    monitor->Height(237);
    monitor->Widget()->show();
    beepBox->Value(true);
    lifeBox->Value(true);
    listener->Port(0);
    listener->MinimumSocketsAvailable(2);
    // Equal to the largest number of clients measured at once, which is why each run is followed
    // by Settle.
    listener->MaximumSocketsConnected(20);
    // Gives each new socket the next number, from 0, and the same monitor and boxes. The lambda
    // captures this, so the Link must stay where it was built.
    listener->AddSocket.Set([this](Ref<ServerSocket>) -> Ref<TCPSocket> {
      auto socket = New<ClientSocket>();
      socket->Constructor(monitor, number++, beepBox, lifeBox);
      return socket;
    });
    listener->Listen();
  }
  int Port() const { return listener->Port(); }
  // An empty document already has one block, so 1 is taken off: 4 finished lines make 5 blocks.
  int Lines() const { return static_cast<QPlainTextEdit*>(monitor->Widget())->document()->blockCount() - 1; }
  // Measure returns before the listener has seen its clients leave; the loop has to run on until
  // it has.
  void Settle() {
    LoopUntil([this] { return listener->ActiveConnections().empty(); });
  }

  Ref<TextArea> monitor = New<TextArea>();
  Ref<CheckBox> beepBox = New<CheckBox>();
  Ref<CheckBox> lifeBox = New<CheckBox>();
  Ref<cServerSocket> listener = New<cServerSocket>();
  int number = 0;
};

void Row(const char* name, const Samples& s, const Samples& floor) {
  double median = Percentile(s, 0.5), p99 = Percentile(s, 0.99);
  // Each percentile is divided by the same percentile of the floor: a median of 90 over a floor of
  // 30 prints 3.00x.
  std::printf("%-26s %9zu %10.1f %10.1f %8.2fx %8.2fx\n", name, s.size(), median, p99,
              median / Percentile(floor, 0.5), p99 / Percentile(floor, 0.99));
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which picks the platform. The 0 keeps a value already set in
  // the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  int beeps = 0;
  // Beeps are counted instead of sounded.
  SetBeepHook([&] { ++beeps; });
  const int count = 10000;
  const int perClient = 1000;

  Echo echo;
  Link link;
  Samples floor1 = Measure(echo.Port(), 1, Ordinary, count);
  Samples floor20 = Measure(echo.Port(), 20, Ordinary, perClient);

  // The shown path while the monitor grows from empty past 200,000 lines, in tenths;
  // first, so that the memory it takes is not memory that earlier runs gave back.
  std::printf("shown path as the monitor grows (1 client; microseconds; ratio to the first tenth and to the floor)\n");
  std::printf("%-6s %12s %10s %10s %9s %9s %15s\n", "tenth", "lines after", "median", "p99", "/first", "/floor",
              "bytes per line");
  const int tenth = 5200;  // 4 lines a telegram: 208,000 lines in all
  long residentBefore = ResidentBytes();
  int linesBefore = link.Lines();
  double firstMedian = 0;
  for (int t = 1; t <= 10; ++t) {
    Samples s = Measure(link.Port(), 1, Ordinary, tenth);
    link.Settle();
    double median = Percentile(s, 0.5);
    if (t == 1) firstMedian = median;
    int lines = link.Lines();
    // Taken from the start of the growth, not from the last tenth: at 4 lines a telegram the
    // divisor is 20,800 after the first run and 208,000 after the last.
    double perLine = static_cast<double>(ResidentBytes() - residentBefore) / (lines - linesBefore);
    std::printf("%-6d %12d %10.1f %10.1f %8.2fx %8.2fx %15.0f\n", t, lines, median, Percentile(s, 0.99),
                median / firstMedian, median / Percentile(floor1, 0.5), perLine);
  }
  // Empties the monitor so that the following runs do not start with the lines of the growth test.
  link.monitor->Text("");

  Samples shown1 = Measure(link.Port(), 1, Ordinary, count);
  link.Settle();
  link.lifeBox->Value(false);
  Samples silent1 = Measure(link.Port(), 1, Life, count);
  link.Settle();
  // All runs share this box, so it must be on again before the next shown run.
  link.lifeBox->Value(true);
  Samples shown20 = Measure(link.Port(), 20, Ordinary, perClient);
  link.Settle();
  link.lifeBox->Value(false);
  Samples silent20 = Measure(link.Port(), 20, Life, perClient);
  link.Settle();

  std::printf("\nacknowledgement round trip, 40-character telegrams (microseconds; ratio to the floor)\n");
  std::printf("%-26s %9s %10s %10s %9s %9s\n", "path", "telegrams", "median", "p99", "median", "p99");
  Row("floor: bare echo, 1", floor1, floor1);
  Row("shown, 1 client", shown1, floor1);
  Row("silent, 1 client", silent1, floor1);
  Row("floor: bare echo, 20", floor20, floor20);
  Row("shown, 20 clients", shown20, floor20);
  Row("silent, 20 clients", silent20, floor20);
  std::printf("\n%d beeps heard\n", beeps);
  return 0;
}
