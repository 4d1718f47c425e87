#pragma once
// The grid of texts the market and the mission list are built on: a column
// collection (width, font, colour, alignment), fixed title rows and
// columns, whole-row selection, a background picture where no cell lies,
// and owner drawing. Each cell is first drawn with its text; OnDrawCell then
// draws over it on the grid's canvas. OnSelectCell runs before the current
// row moves: for every click on a row, and when SetRow changes the row.
// Cells are painted from the event loop (Invalidate) or at once (Repaint);
// a grid on a screen not on view is painted when the screen shows.

#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

class QScrollBar;

namespace vantor::platform {

class Bitmap;

struct GridColumn {
  int width = 64;
  std::optional<platform::Font> font;    // the grid's font when unset
  std::optional<vantor::Colour> colour;  // the grid's colour when unset
  Alignment alignment = Alignment::Left;
};

struct GridCellState {
  bool selected = false;
  bool fixed = false;
};

class StringGrid : public Control {
 public:
  explicit StringGrid(Container& parent);
  ~StringGrid() override;

  int ColCount() const { return static_cast<int>(columns_.size()); }
  void SetColCount(int count);
  int RowCount() const { return static_cast<int>(cells_.size()); }
  void SetRowCount(int count);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int count);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int count);
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultRowHeight(int height);
  void SetRowSelect(bool rowSelect);
  void SetGridLines(bool lines);
  void SetFixedColour(vantor::Colour colour);

  const GridColumn& Column(int col) const;
  void SetColumnWidth(int col, int width);
  void SetColumnFont(int col, const platform::Font& font);
  void SetColumnColour(int col, vantor::Colour colour);
  void SetColumnAlignment(int col, Alignment alignment);

  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view text);

  int Row() const { return row_; }
  void SetRow(int row);
  int Col() const { return col_; }
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  // Data rows that fit whole below the fixed rows.
  int VisibleRowCount() const;

  // The picture under the grid where no cell lies, tiled from the top left.
  void SetBackground(const Bitmap& picture);
  void ClearBackground();

  // The cells' canvas, in the coordinates of CellRect.
  platform::Canvas& Canvas() { return canvas_; }
  // A cell's place inside the grid's frame; empty when it is not shown.
  Rect CellRect(int col, int row) const;
  // Where the cells' coordinates start inside the control (the frame's width).
  static constexpr int kFrame = 2;

  void Invalidate();
  void Repaint();

  std::function<void(int col, int row)> OnSelectCell;
  std::function<void(int col, int row, const Rect& rect, GridCellState state)> OnDrawCell;

  QScrollBar* ScrollBar() const { return scrollBar_; }  // for tests

 protected:
  void MouseDownAt(MouseButton button, int x, int y) override;
  bool KeyPressed(int qtKey) override;
  void Paint(QPainter& painter) override;
  void Restyle() override { Invalidate(); }

 private:
  friend class GridWidget;
  struct Metrics {
    int clientWidth;
    int clientHeight;
    int capacity;
    bool scrolls;
  };
  Metrics Measure() const;
  void Arrange();
  void MoveTo(int col, int row);
  void ScrollIntoView(int row);
  void Wheel(int steps);
  bool Showing() const;
  void Shown();
  void QueueRender();
  void Render();
  void DrawCell(int col, int row, const QRect& rect, bool selected, bool fixed);
  int LineWidth() const { return lines_ ? 1 : 0; }
  int MaxTopRow() const;

  std::vector<GridColumn> columns_;
  std::vector<std::vector<std::string>> cells_;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int rowHeight_ = 24;
  int row_ = 1;
  int col_ = 1;
  int topRow_ = 1;
  bool rowSelect_ = false;
  bool lines_ = true;
  vantor::Colour fixedColour_ = kButtonFace;
  QImage background_;
  QImage client_;
  platform::Canvas canvas_;
  QScrollBar* scrollBar_ = nullptr;
  bool dirty_ = true;
  bool queued_ = false;
  bool rendering_ = false;
};

}  // namespace vantor::platform
