/*
 * Lets Avahi wait for sockets and deadlines through Qt's event loop. The constructor fills Avahi's
 * function table with the free functions here, and Avahi calls them to create, change and free its
 * watches and time-outs. Qt's signals lead back through the stored callback and user data. Freed
 * objects are silenced at once but deleted only on a later pass of the loop, since the call may
 * come from their own callback.
 */
#include "net/AvahiQtPoll.h"

#include <avahi-common/timeval.h>

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <memory>

// Avahi leaves these two to the main loop that serves it.
struct AvahiWatch {
  int Fd = -1;
  // The event last delivered, not the set being waited for.
  AvahiWatchEvent Happened = AvahiWatchEvent(0);
  AvahiWatchCallback Callback = nullptr;
  void* UserData = nullptr;
  std::unique_ptr<QSocketNotifier> Read;
  std::unique_ptr<QSocketNotifier> Write;
};

struct AvahiTimeout {
  QTimer Timer;
  AvahiTimeoutCallback Callback = nullptr;
  void* UserData = nullptr;
};

namespace vlnovec::net {

namespace {

// Stores the event before the call, so that a callback asking WatchGetEvents sees what woke it.
void Fire(AvahiWatch* w, AvahiWatchEvent event) {
  w->Happened = event;
  w->Callback(w, w->Fd, event, w->UserData);
}

// Takes event as the full set wanted from now on. Going from IN to IN and OUT keeps the read
// notifier and adds a write one; going back to IN drops the write one.
void WatchUpdate(AvahiWatch* w, AvahiWatchEvent event) {
  const auto want = [&](AvahiWatchEvent kind, std::unique_ptr<QSocketNotifier>& notifier,
                        QSocketNotifier::Type type) {
    if (!(event & kind)) {
      notifier.reset();
      return;
    }
    if (notifier) return;
    notifier = std::make_unique<QSocketNotifier>(w->Fd, type);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [w, kind] { Fire(w, kind); });
  };
  want(AVAHI_WATCH_IN, w->Read, QSocketNotifier::Read);
  want(AVAHI_WATCH_OUT, w->Write, QSocketNotifier::Write);
}

AvahiWatch* WatchNew(const AvahiPoll*, int fd, AvahiWatchEvent event, AvahiWatchCallback callback,
                     void* userdata) {
  auto* w = new AvahiWatch;
  w->Fd = fd;
  w->Callback = callback;
  w->UserData = userdata;
  WatchUpdate(w, event);
  return w;
}

AvahiWatchEvent WatchGetEvents(AvahiWatch* w) { return w->Happened; }

void WatchFree(AvahiWatch* w) {
  // Not at once: Avahi may free a watch from inside its own callback.
  if (w->Read) w->Read->setEnabled(false);
  // A notifier left enabled could still call Avahi about a watch it has already given up.
  if (w->Write) w->Write->setEnabled(false);
  QTimer::singleShot(0, [w] { delete w; });
}

void TimeoutUpdate(AvahiTimeout* t, const struct timeval* tv) {
  t->Timer.stop();
  // A null time disarms the time-out but keeps the object for a later update.
  if (!tv) return;
  // avahi_age: microseconds since tv, negative while it lies ahead.
  const AvahiUsec ahead = -avahi_age(tv);
  // Avahi counts microseconds and QTimer milliseconds: 2500 ahead starts a 2 ms timer. A moment
  // already past gives 0 and fires on the next pass of the loop.
  t->Timer.start(int(std::max<AvahiUsec>(ahead / 1000, 0)));
}

AvahiTimeout* TimeoutNew(const AvahiPoll*, const struct timeval* tv, AvahiTimeoutCallback callback,
                         void* userdata) {
  auto* t = new AvahiTimeout;
  t->Callback = callback;
  t->UserData = userdata;
  // One deadline gives one callback; Avahi re-arms it through TimeoutUpdate.
  t->Timer.setSingleShot(true);
  QObject::connect(&t->Timer, &QTimer::timeout, [t] { t->Callback(t, t->UserData); });
  TimeoutUpdate(t, tv);
  return t;
}

void TimeoutFree(AvahiTimeout* t) {
  t->Timer.stop();
  QTimer::singleShot(0, [t] { delete t; });
}

}  // namespace

AvahiQtPoll::AvahiQtPoll() {
  api_.userdata = this;
  api_.watch_new = WatchNew;
  api_.watch_update = WatchUpdate;
  api_.watch_get_events = WatchGetEvents;
  api_.watch_free = WatchFree;
  api_.timeout_new = TimeoutNew;
  api_.timeout_update = TimeoutUpdate;
  api_.timeout_free = TimeoutFree;
}

}  // namespace vlnovec::net
