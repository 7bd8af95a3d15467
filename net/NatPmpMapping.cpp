/*
 * Maps a UDP port on the default gateway with libnatpmp. FindNatPmpRouter sets up the library's
 * handle and moves its ownership into the mapping object, whose destructor closes it. Open asks
 * for the outside address first and then for the port; both requests, and the removal in Close,
 * wait for their reply in Answer.
 */
#include "net/NatPmpMapping.h"

#define ENABLE_STRNATPMPERR
#include <natpmp.h>
#include <sys/select.h>

#include <algorithm>
#include <chrono>

#include "net/RouterAnswer.h"

namespace vlnovec::net {

namespace {

using Clock = std::chrono::steady_clock;

// The router's own "no": anything else (no answer, an unreachable port) is
// no NAT-PMP router at all.
bool RouterSaidNo(int code) {
  switch (code) {
    case NATPMP_ERR_UNSUPPORTEDVERSION:
    case NATPMP_ERR_UNSUPPORTEDOPCODE:
    case NATPMP_ERR_UNDEFINEDERROR:
    case NATPMP_ERR_NOTAUTHORIZED:
    case NATPMP_ERR_NETWORKFAILURE:
    case NATPMP_ERR_OUTOFRESOURCES:
      return true;
    default:
      return false;
  }
}

class NatPmpMapping final : public RouterMapping {
 public:
  // Takes over the socket inside the copied handle, so the caller must not close its own copy.
  NatPmpMapping(const natpmp_t& natpmp, int waitMs) : natpmp_(natpmp), wait_(waitMs) {}
  ~NatPmpMapping() override { closenatpmp(&natpmp_); }
  NatPmpMapping(const NatPmpMapping&) = delete;
  NatPmpMapping& operator=(const NatPmpMapping&) = delete;

  MappingResult Open(std::uint16_t port, std::uint32_t leaseSeconds) override {
    natpmpresp_t answer{};
    int code = sendpublicaddressrequest(&natpmp_);
    if (code >= 0) code = Answer(&answer);
    if (code < 0) return Failure(code);
    if (answer.type != NATPMP_RESPTYPE_PUBLICADDRESS) return {};
    const std::uint32_t address = ntohl(answer.pnu.publicaddress.addr.s_addr);
    // Without a public outside address a mapped port could not be reached from the internet, so
    // none is requested.
    if (!IsPublicIpv4(address)) return {MappingResult::Kind::NotPublic, address, 0, {}};

    code = sendnewportmappingrequest(&natpmp_, NATPMP_PROTOCOL_UDP, port, port, leaseSeconds);
    if (code >= 0) code = Answer(&answer);
    if (code < 0) return Failure(code);
    // Only a reference into the reply's union: the condition below tests the type first, so these
    // fields are read only when the reply is a UDP mapping.
    const auto& mapping = answer.pnu.newportmapping;
    // The router may give another outside port, never another inside one.
    if (answer.type != NATPMP_RESPTYPE_UDPPORTMAPPING || mapping.privateport != port ||
        mapping.mappedpublicport == 0 || mapping.lifetime == 0)
      return {MappingResult::Kind::Refused, 0, 0, RouterWords("unexpected answer")};
    // Set only on success, so Close sends nothing after a failed Open.
    port_ = port;
    return {MappingResult::Kind::Open, address, mapping.mappedpublicport, {}};
  }

  void Close() override {
    if (port_ == 0) return;
    // A lease of nothing removes the mapping.
    natpmpresp_t answer{};
    if (sendnewportmappingrequest(&natpmp_, NATPMP_PROTOCOL_UDP, port_, 0, 0) >= 0) Answer(&answer);
    port_ = 0;
  }

 private:
  // The library resends on its own schedule; we give up at our deadline.
  int Answer(natpmpresp_t* answer) {
    // Each request gets its own deadline: with a wait of 2000 ms, the two in Open can take about 4
    // seconds together.
    const Clock::time_point deadline = Clock::now() + wait_;
    for (;;) {
      const int code = readnatpmpresponseorretry(&natpmp_, answer);
      if (code != NATPMP_TRYAGAIN) return code;
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
      // RouterSaidNo does not list this code, so a timeout becomes the default result, not a
      // refusal.
      if (left.count() <= 0) return NATPMP_TRYAGAIN;
      timeval timeout{};
      getnatpmprequesttimeout(&natpmp_, &timeout);
      const auto retry = std::chrono::seconds(timeout.tv_sec) + std::chrono::microseconds(timeout.tv_usec);
      const auto nap = std::min<std::chrono::microseconds>(left, retry);
      // Seconds and microseconds are split because tv_usec must stay below a million: 1300000
      // becomes 1 s and 300000 µs. Whether select wakes for data or for time, the loop reads
      // again, which also triggers the library's resend.
      timeval wait{time_t(nap.count() / 1000000), suseconds_t(nap.count() % 1000000)};
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(natpmp_.s, &readable);
      select(natpmp_.s + 1, &readable, nullptr, nullptr, &wait);
    }
  }

  static MappingResult Failure(int code) {
    if (!RouterSaidNo(code)) return {};
    return {MappingResult::Kind::Refused, 0, 0, RouterWords(strnatpmperr(code))};
  }

  natpmp_t natpmp_;
  std::chrono::milliseconds wait_;
  std::uint16_t port_ = 0;  // what we mapped; 0 when nothing
};

}  // namespace

std::unique_ptr<RouterMapping> FindNatPmpRouter(int waitMs) {
  natpmp_t natpmp{};
  if (initnatpmp(&natpmp, 0, 0) < 0) return nullptr;
  // Only a gateway of a private network can be a home router that maps ports.
  if (!IsPrivateIpv4(ntohl(natpmp.gateway))) {
    // No mapping object exists yet to close the handle.
    closenatpmp(&natpmp);
    return nullptr;
  }
  return std::make_unique<NatPmpMapping>(natpmp, waitMs);
}

}  // namespace vlnovec::net
