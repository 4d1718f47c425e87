#pragma once
// The drawing routines give a caller's canvas back with the brush (and where
// they say so the pen colour) as they found it.

#include "platform/ui/canvas.h"

namespace vantor {

class BrushKeeper {
 public:
  explicit BrushKeeper(platform::Canvas& canvas) : canvas_(canvas), brush_(canvas.brush) {}
  ~BrushKeeper() { canvas_.brush = brush_; }
  BrushKeeper(const BrushKeeper&) = delete;
  BrushKeeper& operator=(const BrushKeeper&) = delete;

 private:
  platform::Canvas& canvas_;
  platform::Brush brush_;
};

class BrushAndPenKeeper {
 public:
  explicit BrushAndPenKeeper(platform::Canvas& canvas)
      : canvas_(canvas), brush_(canvas.brush), penColour_(canvas.pen.colour) {}
  ~BrushAndPenKeeper() {
    canvas_.brush = brush_;
    canvas_.pen.colour = penColour_;
  }
  BrushAndPenKeeper(const BrushAndPenKeeper&) = delete;
  BrushAndPenKeeper& operator=(const BrushAndPenKeeper&) = delete;

 private:
  platform::Canvas& canvas_;
  platform::Brush brush_;
  Colour penColour_;
};

// A filled rectangle in one colour; the brush is left solid in that colour.
inline void FillSolid(platform::Canvas& canvas, const platform::Rect& rect, Colour colour) {
  canvas.brush = {colour, platform::BrushStyle::Solid};
  canvas.FillRect(rect);
}

}  // namespace vantor
