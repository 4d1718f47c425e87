#include "platform/ui/bitmap.h"

#include <algorithm>
#include <utility>

namespace vantor::platform {
namespace {

QImage Blank(int width, int height) {
  QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

}  // namespace

Bitmap::Bitmap() : image_(Blank(0, 0)), canvas_(image_) {}

Bitmap::Bitmap(int width, int height) : image_(Blank(width, height)), canvas_(image_) {}

Bitmap::Bitmap(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)), canvas_(image_) {}

// The canvas points at this bitmap's own picture; the tools come along.
Bitmap::Bitmap(const Bitmap& other)
    : image_(other.image_),
      canvas_(image_),
      transparent_(other.transparent_),
      fixedKey_(other.fixedKey_),
      key_(other.key_) {
  canvas_.pen = other.canvas_.pen;
  canvas_.brush = other.canvas_.brush;
  canvas_.font = other.canvas_.font;
  canvas_.copyMode = other.canvas_.copyMode;
}

Bitmap::Bitmap(Bitmap&& other) noexcept : Bitmap() { *this = std::move(other); }

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this == &other) return *this;
  image_ = other.image_;
  canvas_.pen = other.canvas_.pen;
  canvas_.brush = other.canvas_.brush;
  canvas_.font = other.canvas_.font;
  canvas_.copyMode = other.canvas_.copyMode;
  transparent_ = other.transparent_;
  fixedKey_ = other.fixedKey_;
  key_ = other.key_;
  return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this == &other) return *this;
  image_.swap(other.image_);
  canvas_.pen = other.canvas_.pen;
  canvas_.brush = other.canvas_.brush;
  canvas_.font = std::move(other.canvas_.font);
  canvas_.copyMode = other.canvas_.copyMode;
  transparent_ = other.transparent_;
  fixedKey_ = other.fixedKey_;
  key_ = other.key_;
  return *this;
}

void Bitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height()) return;
  QImage resized = Blank(width, height);
  const int w = std::min(width, Width());
  const int h = std::min(height, Height());
  for (int y = 0; y < h; ++y) {
    std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w,
                reinterpret_cast<QRgb*>(resized.scanLine(y)));
  }
  image_ = std::move(resized);
}

Colour Bitmap::TransparentColour() const {
  if (fixedKey_) return key_;
  if (Width() == 0 || Height() == 0) return colours::kBlack;
  return canvas_.Pixel(0, Height() - 1);
}

void Bitmap::SetTransparentColour(Colour colour) {
  key_ = colour;
  fixedKey_ = true;
}

void DeferredBitmap::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  bitmap_.reset();
}

Bitmap& DeferredBitmap::Get() {
  if (!bitmap_) bitmap_.emplace(width_, height_);
  return *bitmap_;
}

DeferredBitmap& DeferredBitmap::operator=(Bitmap bitmap) {
  width_ = bitmap.Width();
  height_ = bitmap.Height();
  bitmap_ = std::move(bitmap);
  return *this;
}

}  // namespace vantor::platform
