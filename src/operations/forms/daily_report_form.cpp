#include "operations/forms/daily_report_form.h"

#include <string>
#include <string_view>

#include "core/content/game_files.h"
#include "core/draw/deadlines.h"
#include "core/draw/picture_files.h"
#include "core/draw/scaled_size.h"
#include "core/draw/widgets.h"
#include "core/state/data_limits.h"
#include "operations/day/daily_report.h"

namespace vantor {
namespace {

using namespace DailyReportLayout;
using platform::Canvas;

constexpr Colour kSilver = Rgb(192, 192, 192);
constexpr Colour kBand = Rgb(235, 235, 235);
constexpr Colour kNavy = colours::kNavy;
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kGrey = colours::kGrey;
constexpr Colour kBlack = colours::kBlack;

constexpr int kObjectiveY = 314;
constexpr int kTimeY = 332;
constexpr int kTextX = 128;

// Every text of the report goes on with a clear brush.
void UseFont(Canvas& canvas, int size, Colour colour, bool bold) {
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.name = "ARIAL";
  canvas.font.size = ScaledSize(size);
  canvas.font.pixels = 0;
  canvas.font.colour = colour;
  canvas.font.bold = bold;
  canvas.font.italic = false;
  canvas.font.underline = false;
}

void Text(Canvas& canvas, int x, int y, std::string_view text) { canvas.TextOut(x, y, text); }
void TextEndingAt(Canvas& canvas, int end, int y, std::string_view text) {
  canvas.TextOut(end - canvas.TextWidth(text), y, text);
}

void Line(Canvas& canvas, int width, Colour colour, platform::Point from, platform::Point to) {
  canvas.pen.width = width;
  canvas.pen.colour = colour;
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

void Sheet(Canvas& canvas) {
  constexpr int W = kWidth;
  constexpr int H = kHeight;
  canvas.brush = {kSilver, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, W, H});
  Line(canvas, 1, kBlack, {0, H}, {0, 0});
  canvas.LineTo(W, 0);
  Line(canvas, 3, kBlack, {0, H - 2}, {W - 1, H - 2});
  canvas.LineTo(W - 1, 0);
  canvas.brush.colour = kBand;
  canvas.FillRect({1, H - 66, W - 2, H - 2});
  Line(canvas, 1, kBlack, {1, H - 66}, {W - 2, H - 66});
  Line(canvas, 1, kBlack, {257, 25}, {257, kObjectiveY});
  canvas.brush.style = platform::BrushStyle::Clear;
}

void Objective(Canvas& canvas, const DailyReportContent& report) {
  UseFont(canvas, 10, kNavy, true);
  Text(canvas, 10, kObjectiveY, "Mission Objective:");
  canvas.font.colour = kBlack;
  Text(canvas, kTextX, kObjectiveY, report.objective);
}

void TimeLeft(Canvas& canvas, const DailyReportContent& report) {
  UseFont(canvas, 10, kNavy, true);
  if (report.timed) {
    Text(canvas, 10, kTimeY, "Time left:");
    FF_DRAW_DEADLINES(kTextX, kTimeY, canvas, true);
    return;
  }
  Text(canvas, 10, kTimeY, "Mission Time:");
  canvas.font.colour = kBlack;
  Text(canvas, kTextX, kTimeY, "As soon as possible!");
}

void Header(Canvas& canvas, const DailyReportContent& report) {
  UseFont(canvas, 12, kBlack, true);
  Text(canvas, 20, 5, report.header);
  Line(canvas, 1, kBlack, {0, 25}, {kWidth, 25});
}

void TableOf(Canvas& canvas, const DailyReportTable& table, bool stores, const DailyReportContent& report) {
  const int x = table.x;
  const int E = table.end;
  UseFont(canvas, 10, kNavy, true);
  const std::string objects = std::string(VocabularyWords::Company) + " " + std::string(VocabularyWords::Object) + "s";
  Text(canvas, x, 25, (stores ? "Profit for " : "Production in ") + objects);

  UseFont(canvas, 8, kGrey, false);
  Text(canvas, x, kTableTop, "Type");
  Text(canvas, x + 80, kTableTop, "Location");
  Text(canvas, x + 135, kTableTop, stores ? "Units sold" : "Units made");
  if (stores) Text(canvas, x + 195, kTableTop, "Daily profit");
  Line(canvas, 1, kGrey, {20, kTableTop + 13}, {E + 5, kTableTop + 13});

  for (const DailyReportRow& row : table.rows) {
    UseFont(canvas, 8, kBlack, true);
    Text(canvas, x, row.y, row.type);
    canvas.font.bold = false;
    Text(canvas, x + 80, row.y, row.location);
    TextEndingAt(canvas, E - 50, row.y, std::to_string(row.units));
    if (stores) {
      UseFont(canvas, 8, kGreen, true);
      TextEndingAt(canvas, E, row.y, row.profit);
    }
  }

  const int y = table.totalsY;
  if (stores) {
    // Read for each painting; a missing file is named once and the report goes on without it.
    DrawGamePicture(canvas, E - 199, y + 5, game_files::kGreenDollar.path);
    UseFont(canvas, 8, kBlack, false);
    Text(canvas, E - 160, y + 4, "Total per day:");
    UseFont(canvas, 8, kGreen, true);
    TextEndingAt(canvas, E, y + 4, report.totalProfit);
    if (report.factoryHint) FF_DRAW_BUILD_FACTORY_HINT(canvas, 0, E - 199, y + 16);
  }
  UseFont(canvas, 8, kBlack, false);
  TextEndingAt(canvas, E - 50, y + 4, std::to_string(table.totalUnits));
  Line(canvas, 1, kBlack, {x, y + 1}, {E + 5, y + 1});
}

void Competition(Canvas& canvas, const DailyReportContent& report) {
  const int h = report.rowHeight;
  UseFont(canvas, 10, kNavy, true);
  Text(canvas, 10, kCompetitionY, "Competition Activity:");
  UseFont(canvas, 8, kBlack, false);
  if (report.competitorCountry == 0) {
    Text(canvas, 11, kCompetitionY + h, report.competitorLine1);
    return;
  }
  Text(canvas, 11, kCompetitionY + h - 2, report.competitorLine1);
  Text(canvas, 11, kCompetitionY + 2 * h - 5, report.competitorLine2);
}

}  // namespace

TF_noviDan::TF_noviDan() : Form(kWidth, kHeight) {
  SetColour(kSilver);
  OnShow = [this] { FormShow(); };
  OnPaint = [this] { FormPaint(); };
  OnClick = [this] { FormClick(); };
}

void TF_noviDan::FormShow() { CreditDailyReport(Tag); }

void TF_noviDan::FormPaint() {
  const DailyReportContent report = BuildDailyReport();
  platform::Canvas& canvas = this->Canvas();
  const platform::Pen pen = canvas.pen;
  const platform::Brush brush = canvas.brush;
  const platform::Font font = canvas.font;
  Sheet(canvas);
  Objective(canvas, report);
  TimeLeft(canvas, report);
  Header(canvas, report);
  TableOf(canvas, report.stores, true, report);
  TableOf(canvas, report.factories, false, report);
  Competition(canvas, report);
  canvas.pen = pen;
  canvas.brush = brush;
  canvas.font = font;
}

void TF_noviDan::FormClick() { Close(); }

}  // namespace vantor
