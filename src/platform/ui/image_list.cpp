/*
 * Stores equal-sized cells as separate images and hands them out by index. Add and AddCells copy
 * source pixels into a fresh cell, so the list does not depend on the source bitmap afterwards.
 * Transparency is not stored per cell: GetBitmap applies the list's mask colour to the copy, and
 * Draw goes through GetBitmap.
 */
#include "platform/ui/image_list.h"

#include <algorithm>

namespace vantor::platform {

ImageList::ImageList(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), masked_(false), mask_(colours::kBlack) {}

ImageList::ImageList(int width, int height, Colour maskColour)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), masked_(true), mask_(maskColour) {}

int ImageList::Add(const Bitmap& bitmap) {
  Bitmap cell(width_, height_);
  cell.Canvas().CopyRect(Bounds(0, 0, width_, height_), bitmap.Canvas(), Bounds(0, 0, width_, height_));
  images_.push_back(cell.Image());
  return Count() - 1;
}

int ImageList::AddCells(const Bitmap& sheet, int columns, int count, int pitchX, int pitchY) {
  const int first = Count();
  // Guards the division below; the answer is then an index that no image has yet.
  if (columns < 1) return first;
  for (int n = 0; n < count; ++n) {
    // With 4 columns, n = 6 is column 2 of row 1, cut at (2 * pitchX, pitchY).
    const int x = pitchX * (n % columns);
    const int y = pitchY * (n / columns);
    Bitmap cell(width_, height_);
    cell.Canvas().CopyRect(Bounds(0, 0, width_, height_), sheet.Canvas(), Bounds(x, y, width_, height_));
    images_.push_back(cell.Image());
  }
  return first;
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count()) return;
  // The list draws its own way, whatever copy mode the canvas was left in.
  const CopyMode mode = canvas.copyMode;
  canvas.copyMode = CopyMode::SrcCopy;
  canvas.Draw(x, y, GetBitmap(index));
  canvas.copyMode = mode;
}

Bitmap ImageList::GetBitmap(int index) const {
  if (index < 0 || index >= Count()) return Bitmap();
  Bitmap bitmap(images_[static_cast<std::size_t>(index)]);
  if (masked_) {
    bitmap.SetTransparent(true);
    bitmap.SetTransparentColour(mask_);
  }
  return bitmap;
}

}  // namespace vantor::platform
