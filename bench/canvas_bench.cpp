// The map recolours every country with a flood fill at each redraw, and every
// screen reaches the window as one copy of its 800 x 600 canvas. Each is
// measured beside a plain memcpy of the same bytes.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>
#include <vector>

#include "platform/ui/bitmap.h"

namespace {

using vantor::Colour;
using vantor::Rgb;
using vantor::platform::Bitmap;
using vantor::platform::Bounds;
using vantor::platform::Canvas;
using vantor::platform::Point;

constexpr int kMapWidth = 600;
constexpr int kMapHeight = 552;
constexpr int kColumns = 17;
constexpr int kRows = 3;  // 51 countries
constexpr int kColumnWidth = 35;
constexpr int kRowHeight = 184;

// White countries between black borders: slanted columns, wavy rows.
Bitmap MakeMap() {
  Bitmap map(kMapWidth, kMapHeight);
  Canvas& canvas = map.Canvas();
  canvas.brush.colour = vantor::colours::kWhite;
  canvas.FillRect(Bounds(0, 0, kMapWidth, kMapHeight));
  canvas.pen.colour = vantor::colours::kBlack;
  for (int i = 1; i < kColumns; ++i) {
    canvas.MoveTo(kColumnWidth * i - 8, 0);
    canvas.LineTo(kColumnWidth * i + 8, kMapHeight);
  }
  for (int j = 1; j < kRows; ++j) {
    canvas.MoveTo(0, kRowHeight * j);
    for (int x = 20; x <= kMapWidth + 20; x += 20) canvas.LineTo(x, kRowHeight * j + ((x / 20) % 2 ? 6 : -6));
  }
  return map;
}

std::vector<Point> Seeds() {
  std::vector<Point> seeds;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) seeds.push_back({kColumnWidth * c + 17, kRowHeight * r + kRowHeight / 2});
  }
  return seeds;
}

void BM_FloodFillMap51(benchmark::State& state) {
  Bitmap map = MakeMap();
  Canvas& canvas = map.Canvas();
  const std::vector<Point> seeds = Seeds();
  int round = 0;
  for (auto _ : state) {
    // Alternate the levels so that every fill really recolours its country.
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      canvas.brush.colour = Rgb(static_cast<std::uint8_t>(40 + i), static_cast<std::uint8_t>(round & 1 ? 200 : 100), 0);
      canvas.FloodFill(seeds[i].x, seeds[i].y, vantor::colours::kBlack);
    }
    ++round;
    benchmark::ClobberMemory();
  }
  if (canvas.Pixel(seeds.back().x, seeds.back().y) == vantor::colours::kWhite)
    state.SkipWithError("the map was not filled");
  state.SetBytesProcessed(state.iterations() * kMapWidth * kMapHeight * 4);
}
BENCHMARK(BM_FloodFillMap51);

void MemcpyOf(benchmark::State& state, std::size_t bytes) {
  std::vector<unsigned char> from(bytes, 1);
  std::vector<unsigned char> to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes));
}

void BM_MemcpyMapBytes(benchmark::State& state) { MemcpyOf(state, std::size_t{kMapWidth} * kMapHeight * 4); }
BENCHMARK(BM_MemcpyMapBytes);

void BM_CopyCanvasToWindow(benchmark::State& state) {
  constexpr int kW = 800;
  constexpr int kH = 600;
  Bitmap screen(kW, kH);
  screen.Canvas().brush.colour = vantor::colours::kNavy;
  screen.Canvas().FillRect(Bounds(0, 0, kW, kH));
  QImage window(kW, kH, QImage::Format_RGB32);
  Canvas target(window);
  for (auto _ : state) {
    target.CopyRect(Bounds(0, 0, kW, kH), screen.Canvas(), Bounds(0, 0, kW, kH));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}
BENCHMARK(BM_CopyCanvasToWindow);

void BM_MemcpyCanvasBytes(benchmark::State& state) { MemcpyOf(state, std::size_t{800} * 600 * 4); }
BENCHMARK(BM_MemcpyCanvasBytes);

}  // namespace
