/*
 * Lists games announced on the local network and announces our own, driven by Avahi's callbacks
 * through the poll object. A browse event starts a resolver, whose answer goes through Found into
 * games_, and Changed tells listeners. For our own game, Publish stores name and port and Commit
 * hands them to the daemon, again whenever the daemon comes up or the name collides. A
 * publishedPort_ of 0 means that nothing is to be announced.
 */
#include "net/LanBrowser.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>

#include <algorithm>

#include "net/NetLog.h"

namespace vlnovec::net {

namespace {
constexpr char kServiceType[] = "_vlnovec._udp";
}  // namespace

// Nested so that functions with Avahi's C signatures can reach private members; self is the
// LanBrowser given at registration.
struct LanBrowser::Callbacks {
  static void Client(AvahiClient* client, AvahiClientState state, void* self) {
    auto* me = static_cast<LanBrowser*>(self);
    // The daemon went away (or restarts): keep quiet, list nothing.
    if (state == AVAHI_CLIENT_FAILURE && me->client_ == client) {
      me->games_.clear();
      emit me->Changed();
    }
    // Announces a game that was published before the daemon was ready. Avahi can call this from
    // within avahi_client_new, when client_ is still null; the comparison skips that call.
    if (state == AVAHI_CLIENT_S_RUNNING && me->client_ == client && me->publishedPort_) me->Commit();
  }

  static void Resolved(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol,
                       AvahiResolverEvent event, const char* name, const char*, const char*,
                       const char*, const AvahiAddress* address, uint16_t port, AvahiStringList*,
                       AvahiLookupResultFlags, void* self) {
    if (event == AVAHI_RESOLVER_FOUND && address) {
      char text[AVAHI_ADDRESS_STR_MAX];
      avahi_address_snprint(text, sizeof text, address);
      static_cast<LanBrowser*>(self)->Found({QString::fromUtf8(name), QString::fromLatin1(text), port});
    }
    // Freed after success and failure alike: each resolver serves for one answer.
    avahi_service_resolver_free(resolver);
  }

  static void Browse(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol,
                     AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                     AvahiLookupResultFlags, void* self) {
    auto* me = static_cast<LanBrowser*>(self);
    if (event == AVAHI_BROWSER_NEW) {
      // ENet speaks IPv4, so only IPv4 addresses are asked for.
      avahi_service_resolver_new(me->client_, interface, protocol, name, type, domain, AVAHI_PROTO_INET,
                                 AvahiLookupFlags(0), Resolved, me);
    } else if (event == AVAHI_BROWSER_REMOVE) {
      me->Lost(QString::fromUtf8(name));
    }
  }

  static void Group(AvahiEntryGroup* group, AvahiEntryGroupState state, void* self) {
    auto* me = static_cast<LanBrowser*>(self);
    // The group can report states before avahi_entry_group_new returns and group_ is set; those
    // are ignored.
    if (state != AVAHI_ENTRY_GROUP_COLLISION || group != me->group_) return;
    // Another machine has the name: take the next free one.
    char* other = avahi_alternative_service_name(me->publishedName_.toUtf8().constData());
    // Avahi numbers the name, so a taken "Game" becomes "Game #2". The new name is kept for later
    // commits.
    me->publishedName_ = QString::fromUtf8(other);
    avahi_free(other);
    me->Commit();
  }
};

LanBrowser::LanBrowser() {
  int error = 0;
  client_ = avahi_client_new(poll_.Api(), AvahiClientFlags(0), Callbacks::Client, this, &error);
  if (!client_) {
    NetLog(QStringLiteral("no games on the local network listed: %1").arg(QString::fromUtf8(avahi_strerror(error))));
    return;
  }
  browser_ = avahi_service_browser_new(client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, kServiceType, nullptr,
                                       AvahiLookupFlags(0), Callbacks::Browse, this);
}

LanBrowser::~LanBrowser() {
  if (client_) avahi_client_free(client_);  // frees the browser and the group with it
}

void LanBrowser::Found(const Game& game) {
  // A game found on several interfaces is resolved several times; removing the old entry keeps one
  // per name, with the latest address.
  Lost(game.Name);
  games_.push_back(game);
  emit Changed();
}

void LanBrowser::Lost(const QString& name) {
  const auto gone = std::remove_if(games_.begin(), games_.end(), [&](const Game& g) { return g.Name == name; });
  if (gone == games_.end()) return;
  games_.erase(gone, games_.end());
  emit Changed();
}

void LanBrowser::Publish(const QString& name, std::uint16_t port) {
  // Stored even if the daemon is not running, so that the client callback can commit them later.
  publishedName_ = name;
  publishedPort_ = port;
  Commit();
}

void LanBrowser::Withdraw() {
  // Cleared so that a restarting daemon does not bring the announcement back.
  publishedPort_ = 0;
  if (group_) avahi_entry_group_reset(group_);
}

void LanBrowser::Commit() {
  if (!client_ || !publishedPort_ || avahi_client_get_state(client_) != AVAHI_CLIENT_S_RUNNING) return;
  if (!group_) group_ = avahi_entry_group_new(client_, Callbacks::Group, this);
  if (!group_) return;
  // The group is reused, so the previous name and port must go before the new service is added.
  avahi_entry_group_reset(group_);
  if (avahi_entry_group_add_service(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, AvahiPublishFlags(0),
                                    publishedName_.toUtf8().constData(), kServiceType, nullptr, nullptr,
                                    publishedPort_, nullptr) == 0)
    avahi_entry_group_commit(group_);
}

}  // namespace vlnovec::net
