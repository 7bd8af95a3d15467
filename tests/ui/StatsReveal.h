#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include "ui/TfrmStats.h"

namespace vlnovec {

// Runs the event loop until the results dialog has revealed every row and
// its buttons, which come by its timer.
inline void RevealAll(const TfrmStats& stats) {
  constexpr int kLimitMs = 20000;
  const auto* cancel = stats.findChild<QPushButton*>(QStringLiteral("bCancel"));
  QElapsedTimer waited;
  waited.start();
  while (cancel && !cancel->isVisibleTo(&stats) && waited.elapsed() < kLimitMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  if (!cancel || !cancel->isVisibleTo(&stats))
    ADD_FAILURE() << "FAIL: the results dialog's buttons did not come within " << kLimitMs / 1000
                  << " s";
}

}  // namespace vlnovec
