#pragma once
// The one application object of a test program, made on first use (headless,
// as the test main has set up), for tests that need Qt running.

#include <QApplication>

namespace vantor::testing {

inline QApplication& TestApplication() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  static int argc = 1;
  static char name[] = "vantor-tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

}  // namespace vantor::testing
