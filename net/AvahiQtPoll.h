#pragma once

#include <avahi-common/watch.h>

namespace vlnovec::net {

// Avahi's main-loop interface served by Qt's event loop: file watches as
// socket notifiers, time-outs as single-shot timers, so that Avahi's
// callbacks run on the game's one thread like everything else.
class AvahiQtPoll {
 public:
  AvahiQtPoll();
  AvahiQtPoll(const AvahiQtPoll&) = delete;
  AvahiQtPoll& operator=(const AvahiQtPoll&) = delete;

  const AvahiPoll* Api() const { return &api_; }

 private:
  AvahiPoll api_{};
};

}  // namespace vlnovec::net
