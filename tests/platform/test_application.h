#pragma once
// The one application object of a test program (tests/support/test_application.cpp).
// Every test that needs Qt running asks for it here; it is made on first use,
// headless as the test main has set up, and ends after the last test, with
// the game window, before the program's statics go: Qt frees its font caches
// only in the application's destructor. No test makes or ends one of its own.

#include <QApplication>

namespace vantor::testing {

QApplication& TestApplication();

}  // namespace vantor::testing
