#pragma once
// Rows of equal small pictures (kind symbols, flags, level pictures,
// explosion frames) cut cell by cell from one sheet and drawn by index.

#include <QImage>
#include <vector>

#include "platform/sys/colour.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"

namespace vantor::platform {

class ImageList {
 public:
  ImageList(int width, int height);                     // plain: drawn opaque
  ImageList(int width, int height, Colour maskColour);  // masked: that colour is not drawn

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Masked() const { return masked_; }
  Colour MaskColour() const { return mask_; }
  int Count() const { return static_cast<int>(images_.size()); }
  void Clear() { images_.clear(); }

  // Adds the top-left Width() x Height() of the bitmap (black where it is
  // smaller) and answers its index.
  int Add(const Bitmap& bitmap);
  // Cuts `count` cells from the sheet row by row, left to right: cell (i, j)
  // at (pitchX * i, pitchY * j) for i < columns. Answers the first new index.
  int AddCells(const Bitmap& sheet, int columns, int count, int pitchX, int pitchY);

  // Draws image `index` with its top-left at (x, y); an index outside the
  // list draws nothing.
  void Draw(Canvas& canvas, int x, int y, int index) const;
  // A copy of image `index` (empty bitmap outside the list); a masked list's
  // copy is transparent with the mask colour.
  Bitmap GetBitmap(int index) const;

 private:
  int width_;
  int height_;
  bool masked_;
  Colour mask_;
  std::vector<QImage> images_;
};

}  // namespace vantor::platform
