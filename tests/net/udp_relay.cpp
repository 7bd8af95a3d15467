// A UDP relay on loopback that delays every datagram and drops some, to
// play a network game over a slow, lossy link on one machine:
//   udp_relay TARGET_PORT DELAY_MS LOSS_PERCENT [SEED]
// It listens on a free loopback port, prints "port N" once ready, and passes
// each client's datagrams to 127.0.0.1:TARGET_PORT from a socket of that
// client's own (so the target tells the clients apart), and the answers
// back. Both ways wait DELAY_MS and lose LOSS_PERCENT of the datagrams; the
// losses come from a generator seeded with SEED, so a run can be repeated.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <queue>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Pending {
  Clock::time_point Due;
  int Socket;
  sockaddr_in To;
  std::vector<char> Data;
  bool operator>(const Pending& other) const { return Due > other.Due; }
};

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

int BoundSocket(std::uint16_t port) {
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  const sockaddr_in a = Loopback(port);
  if (s < 0 || bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    std::perror("udp_relay: socket");
    std::exit(1);
  }
  return s;
}

std::uint16_t PortOf(int s) {
  sockaddr_in a{};
  socklen_t length = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
  return ntohs(a.sin_port);
}

std::uint64_t Key(const sockaddr_in& a) { return std::uint64_t(a.sin_addr.s_addr) << 16 | a.sin_port; }

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s TARGET_PORT DELAY_MS LOSS_PERCENT [SEED]\n", argv[0]);
    return 2;
  }
  const sockaddr_in target = Loopback(std::uint16_t(std::atoi(argv[1])));
  const auto delay = std::chrono::milliseconds(std::atoi(argv[2]));
  const double loss = std::atof(argv[3]) / 100.0;
  std::mt19937 random(argc > 4 ? unsigned(std::atoi(argv[4])) : 1u);
  std::uniform_real_distribution<double> chance(0.0, 1.0);

  const int front = BoundSocket(0);
  std::printf("port %u\n", PortOf(front));
  std::fflush(stdout);

  std::map<std::uint64_t, int> upstreamOf;  // client -> its socket towards the target
  std::map<int, sockaddr_in> clientOf;
  std::priority_queue<Pending, std::vector<Pending>, std::greater<>> queue;
  std::vector<char> buffer(65536);

  for (;;) {
    std::vector<pollfd> fds{{front, POLLIN, 0}};
    for (const auto& [s, client] : clientOf) fds.push_back({s, POLLIN, 0});
    int timeout = -1;
    if (!queue.empty())
      timeout = int(std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                          queue.top().Due - Clock::now()).count()));
    poll(fds.data(), fds.size(), timeout);

    for (const pollfd& p : fds) {
      if (!(p.revents & POLLIN)) continue;
      sockaddr_in from{};
      socklen_t length = sizeof from;
      const ssize_t n = recvfrom(p.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
      if (n < 0) continue;
      int out;
      sockaddr_in to;
      if (p.fd == front) {
        auto found = upstreamOf.find(Key(from));
        if (found == upstreamOf.end()) {
          const int s = BoundSocket(0);
          found = upstreamOf.emplace(Key(from), s).first;
          clientOf[s] = from;
        }
        out = found->second;
        to = target;
      } else {
        out = front;
        to = clientOf[p.fd];
      }
      if (chance(random) < loss) continue;
      queue.push({Clock::now() + delay, out, to, std::vector<char>(buffer.begin(), buffer.begin() + n)});
    }
    while (!queue.empty() && queue.top().Due <= Clock::now()) {
      const Pending& next = queue.top();
      sendto(next.Socket, next.Data.data(), next.Data.size(), 0, reinterpret_cast<const sockaddr*>(&next.To),
             sizeof next.To);
      queue.pop();
    }
  }
}
