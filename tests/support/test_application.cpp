#include "platform/test_application.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/game_window.h"

namespace vantor::testing {
namespace {

QApplication* application = nullptr;

class ApplicationEnd final : public ::testing::Environment {
 public:
  void TearDown() override {
    platform::GameWindow::Destroy();
    delete application;
    application = nullptr;
  }
};

[[maybe_unused]] ::testing::Environment* const kApplicationEnd =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnd);

}  // namespace

QApplication& TestApplication() {
  if (!application) {
    // A second owner would end it under the tests' feet, or too late.
    if (QCoreApplication::instance()) throw std::logic_error("the test program has an application of another owner");
    static int argc = 1;
    static char name[] = "vantor-tests";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
  }
  return *application;
}

}  // namespace vantor::testing
