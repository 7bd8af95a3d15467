// Throws at a host in play what no guest of ours sends:
//   net_flood PORT
// first 10,000 datagrams of random bytes (the same ones every run), then,
// from real ENet clients, messages that are not our protocol: noise, a
// truncated join, a join of a game we do not know, a host's tick, and a
// connection that says it is no Vlnovec guest. Prints what became of each
// client; the host must drop each and play on.
//   net_flood PORT half-open|silent|passwords SECONDS
// floods the host from 127.0.0.2 for that long, to keep others out: with
// connects that never finish their handshake, connections that never join,
// or wrong passwords in a tight loop; prints how much it sent.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "net/Floods.h"
#include "net/MessageCodec.h"
#include "net/NetSocket.h"

namespace {

using namespace vlnovec::net;

void Flood(std::uint16_t port) {
  const int s = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::mt19937 bytes(10000);
  std::vector<unsigned char> datagram;
  for (int n = 0; n < 10000; ++n) {
    datagram.resize(1 + bytes() % 1400);
    for (unsigned char& c : datagram) c = static_cast<unsigned char>(bytes());
    sendto(s, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    // Loopback drops what the host has not read yet; a short breath now
    // and then lets most of them arrive.
    if (n % 200 == 199) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  close(s);
  std::printf("sent 10000 datagrams\n");
}

// Connects, waits for the Hello, sends the bytes, and reports whether the
// host dropped the connection within ten seconds.
bool Dropped(std::uint16_t port, std::uint32_t connectData, const std::vector<std::uint8_t>& bytes) {
  ENetHost* host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  host->checksum = enet_crc32;
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = port;
  ENetPeer* peer = enet_host_connect(host, &address, kChannelCount, connectData);
  bool sent = false, dropped = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  ENetEvent event;
  while (!dropped && std::chrono::steady_clock::now() < until) {
    if (enet_host_service(host, &event, 20) <= 0) continue;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) dropped = true;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      enet_packet_destroy(event.packet);
      if (!sent && !bytes.empty()) {
        enet_peer_send(peer, kGameChannel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        sent = true;
      }
    }
  }
  enet_host_destroy(host);
  return dropped;
}

volatile std::sig_atomic_t stopped = 0;

// Until the time is up or SIGTERM comes; what it sent is printed either way.
template <typename F>
void Run(F& flood, std::chrono::milliseconds every, int seconds) {
  std::signal(SIGTERM, [](int) { stopped = 1; });
  const auto start = std::chrono::steady_clock::now();
  const auto until = start + std::chrono::seconds(seconds);
  bool told = false;
  while (!stopped && std::chrono::steady_clock::now() < until) {
    flood.Step();
    if (!told && std::chrono::steady_clock::now() - start >= std::chrono::seconds(1)) {
      // For a test to wait for: the flood has taken hold.
      std::printf("flooding for a second\n");
      std::fflush(stdout);
      told = true;
    }
    std::this_thread::sleep_for(every);
  }
}

int Flood(std::uint16_t port, const std::string& kind, int seconds) {
  constexpr char kFrom[] = "127.0.0.2";
  using namespace std::chrono_literals;
  if (kind == "half-open") {
    testing::HalfOpenFlood flood(port, kFrom);
    Run(flood, 50ms, seconds);
    std::printf("%d half-open connects from %s\n", flood.sent, kFrom);
    std::fflush(stdout);
  } else if (kind == "silent" || kind == "passwords") {
    testing::ConnectionFlood flood(port, kFrom, kind == "passwords" ? std::optional(QStringLiteral("špatně")) : std::nullopt);
    Run(flood, 2ms, seconds);
    std::printf("%d connections from %s, %d refused\n", flood.connects, kFrom, flood.refusals);
    std::fflush(stdout);
  } else {
    std::fprintf(stderr, "no such flood: %s\n", kind.c_str());
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s PORT [half-open|silent|passwords SECONDS]\n", argv[0]);
    return 2;
  }
  const auto port = std::uint16_t(std::atoi(argv[1]));
  enet_initialize();
  if (argc == 4) return Flood(port, argv[2], std::atoi(argv[3]));
  Flood(port);

  std::vector<std::uint8_t> truncated = Encode(Join{kProtocolVersion, "1.0", {}, {{"X", true}}});
  truncated.resize(truncated.size() / 2);
  std::vector<std::uint8_t> strangeGame = Encode(Join{kProtocolVersion, "1.0", {}, {{"X", true}}});
  strangeGame[1] = 'Q';
  const struct {
    const char* What;
    std::uint32_t ConnectData;
    std::vector<std::uint8_t> Bytes;
  } clients[] = {
      {"noise", kConnectMagic, {0xFF, 0x00, 0x13, 0x37}},
      {"a truncated join", kConnectMagic, truncated},
      {"a join of another game", kConnectMagic, strangeGame},
      {"a host's round start", kConnectMagic, Encode(RoundStart{1, 2, 3, 1})},
      {"no Vlnovec guest", 0xDEADBEEF, {}},
  };
  int kept = 0;
  for (const auto& client : clients) {
    const bool dropped = Dropped(port, client.ConnectData, client.Bytes);
    std::printf("%s: %s\n", client.What, dropped ? "dropped" : "NOT dropped");
    if (!dropped) ++kept;
  }
  return kept == 0 ? 0 : 1;
}
