#pragma once
// An off-screen picture with its own canvas: the card and portrait targets,
// save-under buffers, loaded pictures. Pixels are RGB32.

#include <QImage>
#include <optional>

#include "platform/sys/colour.h"
#include "platform/ui/canvas.h"

namespace vantor::platform {

class Bitmap {
 public:
  Bitmap();                              // 0 x 0
  Bitmap(int width, int height);         // black
  explicit Bitmap(const QImage& image);  // converted to RGB32
  Bitmap(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(const Bitmap& other);
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap() = default;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Keeps the pixels that still fit; new pixels are black.
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }

  // A transparent bitmap is drawn without the pixels of its transparent
  // colour. Until a colour is set, that colour is the bottom-left pixel: the
  // game's transparent pictures have their background colour there.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  Colour TransparentColour() const;
  void SetTransparentColour(Colour colour);
  bool HasFixedTransparentColour() const { return fixedKey_; }

  platform::Canvas& Canvas() { return canvas_; }
  const platform::Canvas& Canvas() const { return canvas_; }
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
  platform::Canvas canvas_;
  bool transparent_ = false;
  bool fixedKey_ = false;
  Colour key_ = colours::kBlack;
};

// A bitmap with its size from the start and its pixels from its first use,
// for one that may never be drawn on: until then it holds no pixels.
class DeferredBitmap {
 public:
  int Width() const { return bitmap_ ? bitmap_->Width() : width_; }
  int Height() const { return bitmap_ ? bitmap_->Height() : height_; }
  // A new size, black when first used.
  void SetSize(int width, int height);
  // The bitmap, made black at its size on the first call.
  Bitmap& Get();
  bool Made() const { return bitmap_.has_value(); }
  DeferredBitmap& operator=(Bitmap bitmap);

 private:
  int width_ = 0;
  int height_ = 0;
  std::optional<Bitmap> bitmap_;
};

}  // namespace vantor::platform
