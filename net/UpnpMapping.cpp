#include "net/UpnpMapping.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <array>
#include <cstring>
#include <string>

#include "net/RouterAnswer.h"

namespace vlnovec::net {

namespace {

// Our mappings' name on the router: a leftover of a game that was killed is
// known by it and taken over.
constexpr const char* kDescription = "Vlnovec";
constexpr const char* kUdp = "UDP";
// Enough for a home network: the router is one hop away.
constexpr unsigned char kMulticastTtl = 2;
// Gateways of later versions answer this search too; asking for one type
// alone keeps the wait to one delay when nothing answers.
constexpr const char* kGatewayType = "urn:schemas-upnp-org:device:InternetGatewayDevice:1";
constexpr int kConflictInMappingEntry = 718;
constexpr int kOnlyPermanentLeases = 725;

std::string Words(int code) {
  const char* text = strupnperror(code);
  return std::to_string(code) + (text ? std::string(" ") + text : std::string());
}

// Whatever a buffer of the library holds, as a string that ends inside it.
template <std::size_t N>
std::string_view Text(const std::array<char, N>& buffer) {
  return std::string_view(buffer.data(), strnlen(buffer.data(), N));
}

// Only answers from this network's private addresses are followed: a device
// that names another host for its description is not our router.
UPNPDev* KeepLocal(UPNPDev* devices) {
  UPNPDev* kept = nullptr;
  UPNPDev** tail = &kept;
  UPNPDev* dropped = nullptr;
  while (devices) {
    UPNPDev* next = devices->pNext;
    if (devices->descURL && IsLocalRouterUrl(devices->descURL)) {
      *tail = devices;
      tail = &devices->pNext;
    } else {
      devices->pNext = dropped;
      dropped = devices;
    }
    devices = next;
  }
  *tail = nullptr;
  freeUPNPDevlist(dropped);
  return kept;
}

class UpnpMapping final : public RouterMapping {
 public:
  UpnpMapping(const UPNPUrls& urls, const IGDdatas& data, std::string lanAddress)
      : urls_(urls), data_(data), lanAddress_(std::move(lanAddress)) {}
  ~UpnpMapping() override { FreeUPNPUrls(&urls_); }
  UpnpMapping(const UpnpMapping&) = delete;
  UpnpMapping& operator=(const UpnpMapping&) = delete;

  MappingResult Open(std::uint16_t port, std::uint32_t leaseSeconds) override {
    std::array<char, 40> external{};
    const int asked = UPNP_GetExternalIPAddress(urls_.controlURL, data_.first.servicetype, external.data());
    if (asked != UPNPCOMMAND_SUCCESS)
      return {MappingResult::Kind::Refused, 0, 0, RouterWords(Words(asked))};
    const auto address = ParseIpv4(Text(external));
    if (!address) return {MappingResult::Kind::Refused, 0, 0, RouterWords(Text(external))};
    // Nobody outside could use a mapping on a router that is not outside itself.
    if (!IsPublicIpv4(*address)) return {MappingResult::Kind::NotPublic, *address, 0, {}};

    const std::string portText = std::to_string(port);
    int added = Add(portText, leaseSeconds);
    if (added == kConflictInMappingEntry && TakeOverLeftover(portText)) added = Add(portText, leaseSeconds);
    // Such a router keeps the mapping until it is removed, which we do.
    if (added == kOnlyPermanentLeases) added = Add(portText, 0);
    if (added != UPNPCOMMAND_SUCCESS) return {MappingResult::Kind::Refused, 0, 0, RouterWords(Words(added))};
    port_ = portText;
    return {MappingResult::Kind::Open, *address, port, {}};
  }

  void Close() override {
    if (port_.empty()) return;
    UPNP_DeletePortMapping(urls_.controlURL, data_.first.servicetype, port_.c_str(), kUdp, nullptr);
    port_.clear();
  }

 private:
  int Add(const std::string& port, std::uint32_t leaseSeconds) {
    const std::string lease = std::to_string(leaseSeconds);
    return UPNP_AddPortMapping(urls_.controlURL, data_.first.servicetype, port.c_str(), port.c_str(),
                               lanAddress_.c_str(), kDescription, kUdp, nullptr, lease.c_str());
  }

  // The port is mapped already: ours to remove only when a game of ours on
  // this machine left it; anybody else's mapping stays.
  bool TakeOverLeftover(const std::string& port) {
    std::array<char, 40> client{};
    std::array<char, 16> clientPort{};
    std::array<char, 96> description{};
    std::array<char, 16> enabled{};
    std::array<char, 16> lease{};
    if (UPNP_GetSpecificPortMappingEntry(urls_.controlURL, data_.first.servicetype, port.c_str(), kUdp,
                                         nullptr, client.data(), clientPort.data(), description.data(),
                                         enabled.data(), lease.data()) != UPNPCOMMAND_SUCCESS)
      return false;
    if (Text(client) != lanAddress_ || Text(description) != kDescription) return false;
    return UPNP_DeletePortMapping(urls_.controlURL, data_.first.servicetype, port.c_str(), kUdp, nullptr) ==
           UPNPCOMMAND_SUCCESS;
  }

  UPNPUrls urls_;
  IGDdatas data_;
  std::string lanAddress_;
  std::string port_;  // what we mapped; empty when nothing
};

}  // namespace

std::unique_ptr<RouterMapping> FindUpnpRouter(int waitMs) {
  int error = 0;
  UPNPDev* devices =
      KeepLocal(upnpDiscoverDevice(kGatewayType, waitMs, nullptr, nullptr, UPNP_LOCAL_PORT_ANY, 0, kMulticastTtl, &error));
  if (!devices) return nullptr;
  UPNPUrls urls{};
  IGDdatas data{};
  std::array<char, 64> lan{};
  const int found = UPNP_GetValidIGD(devices, &urls, &data, lan.data(), int(lan.size()));
  freeUPNPDevlist(devices);
  // 1: a connected gateway; 2: one that says it is not connected, which may
  // still answer why. Anything else is no gateway.
  const bool gateway = found == 1 || found == 2;
  const auto lanAddress = ParseIpv4(Text(lan));
  if (!gateway || !lanAddress || !urls.controlURL || !IsLocalRouterUrl(urls.controlURL)) {
    if (found) FreeUPNPUrls(&urls);
    return nullptr;
  }
  return std::make_unique<UpnpMapping>(urls, data, std::string(Text(lan)));
}

}  // namespace vlnovec::net
