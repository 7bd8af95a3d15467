// A host that says it plays another version, whatever a guest brings:
//   fake_host VERSION
// Listens on a free loopback port, prints "port N", greets every guest with
// a Hello carrying VERSION as it is, and runs until it is ended.
#include <enet/enet.h>

#include <cstdio>
#include <string>

#include "net/MessageCodec.h"
#include "net/NetSocket.h"

int main(int argc, char* argv[]) {
  using namespace vlnovec::net;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s VERSION\n", argv[0]);
    return 2;
  }
  enet_initialize();
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = 0;
  ENetHost* host = enet_host_create(&address, 8, kChannelCount, 0, 0);
  if (!host) {
    std::fprintf(stderr, "cannot listen on loopback\n");
    return 1;
  }
  host->checksum = enet_crc32;
  ENetAddress bound{};
  enet_socket_get_address(host->socket, &bound);
  std::printf("port %u\n", unsigned(bound.port));
  std::fflush(stdout);
  const std::vector<std::uint8_t> hello = Encode(Hello{kProtocolVersion, argv[1], false, {}});
  ENetEvent event;
  for (;;) {
    if (enet_host_service(host, &event, 100) <= 0) continue;
    if (event.type == ENET_EVENT_TYPE_CONNECT)
      enet_peer_send(event.peer, kGameChannel,
                     enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  }
}
