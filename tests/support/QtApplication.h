#pragma once

#include <QApplication>

namespace vlnovec::testing {

// The one QApplication a widget test program needs, made on first use.
inline void EnsureQApplication() {
  static int argc = 1;
  static char name[] = "vlnovec_tests";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

}  // namespace vlnovec::testing
