#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "net/RawGuest.h"

namespace vlnovec::net::testing {

// The hosts of these tests listen on loopback only.
inline void KeepToLoopback() { qputenv("VLNOVEC_NET_BIND", "127.0.0.1"); }

// Runs the event loop until the condition holds; false, with a FAIL line
// naming what was awaited, when it has not within the limit.
inline bool WaitFor(const std::function<bool()>& condition, const char* what, int seconds = 20) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.hasExpired(qint64(seconds) * 1000)) {
      ADD_FAILURE() << "FAIL: " << what;
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

}  // namespace vlnovec::net::testing
