// Every screen reaches the desktop as a copy of its form's 800 x 600
// picture into the game window, at each repaint and before every step of a
// busy-wait animation. Measured on the headless desktop beside a plain
// memcpy of the same bytes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/game_window.h"

namespace {

using vantor::platform::Form;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr std::size_t kBytes = std::size_t{kWidth} * kHeight * 4;

// One shown full-screen form with a picture on it; made once for the run.
Form& ShownScreen() {
  static Form* screen = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_window";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    vantor::platform::GameWindow::Get().Widget()->show();
    auto* form = new Form();
    QImage& picture = form->Surface();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) picture.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    }
    form->Show();
    QCoreApplication::processEvents();
    return form;
  }();
  return *screen;
}

void BM_CopyFormPictureToWindow(benchmark::State& state) {
  QWidget* widget = ShownScreen().Widget();
  for (auto _ : state) {
    widget->repaint();  // what the busy-wait presenter does for each form
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(kBytes));
}
BENCHMARK(BM_CopyFormPictureToWindow);

void BM_MemcpyFormPictureBytes(benchmark::State& state) {
  std::vector<unsigned char> from(kBytes, 1);
  std::vector<unsigned char> to(kBytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(kBytes));
}
BENCHMARK(BM_MemcpyFormPictureBytes);

}  // namespace
