#include "operations/forms/message_box_form.h"

#include <array>
#include <string>
#include <vector>

#include "core/content/game_files.h"
#include "core/draw/kit/palette.h"
#include "core/draw/picture_files.h"
#include "core/draw/voices.h"
#include "core/draw/widgets.h"
#include "core/state/game_state.h"
#include "operations/dialogs/message_texts.h"

namespace vantor {
namespace {

constexpr int kWidth = 364;
constexpr int kHeight = 217;

platform::Font LineFont() {
  platform::Font font;
  font.name = "Arial";
  font.bold = true;
  font.pixels = 12;
  return font;
}

void PlaceLine(platform::Label& label, int left, int top) {
  label.SetAutoSize(false);
  label.SetBounds(left, top, 300, 15);
  label.SetAlignment(platform::Alignment::Centre);
  label.SetTransparent(true);
  label.SetFont(LineFont());
}

}  // namespace

TF_PORraz::TF_PORraz()
    : Form(kWidth, kHeight),
      LB1(*this),
      LB2(*this),
      LB3(*this),
      LB4(*this),
      LB5(*this),
      LB6(*this),
      BT1(*this, "YES"),
      BT2(*this, "NO"),
      bt3(*this, "OK"),
      Memo1(*this) {
  PlaceLine(LB1, 33, 10);
  PlaceLine(LB2, 32, 35);
  PlaceLine(LB3, 33, 62);
  PlaceLine(LB4, 33, 89);
  PlaceLine(LB5, 33, 114);
  LB6.SetAutoSize(false);
  LB6.SetBounds(52, 200, 249, 13);
  LB6.SetAlignment(platform::Alignment::Centre);
  LB6.SetTransparent(true);
  BT1.SetBounds(48, 169, 57, 25);
  BT2.SetBounds(247, 169, 57, 25);
  bt3.SetBounds(149, 169, 57, 25);
  Memo1.SetBounds(88, 109, 179, 52);
  Memo1.SetColour(palette::kSilver);
  Memo1.SetReadOnly(true);
  Memo1.SetScrollBars(platform::ScrollBars::Vertical);
  platform::Font memoFont;
  memoFont.name = "Arial";
  memoFont.pixels = 12;
  Memo1.SetFont(memoFont);
  const auto& credits = CreditsText();
  Memo1.SetLines(std::vector<std::string>(credits.begin(), credits.end()));
  Memo1.Hide();

  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnClick = [this] { FormClick(); };
  for (platform::Label* line : {&LB1, &LB2, &LB3, &LB4, &LB5}) line->OnClick = [this] { FormClick(); };
  BT1.OnClick = [this] { BT1Click(); };
  BT2.OnClick = [this] { BT2Click(); };
  bt3.OnClick = [this] { bt3Click(); };
}

void TF_PORraz::FormActivate() {
  const MessageRequestRecord& request = GameStatus.MessageRequest;
  const MessageContent content = ComposeMessage(request.MessageType, request.Param1, request.Param2);
  Memo1.SetVisible(content.credits);
  Tag = MessageAnswer::kOk;
  const std::array<platform::Label*, 5> lines = {&LB1, &LB2, &LB3, &LB4, &LB5};
  for (platform::Label* line : lines) line->SetCaption("");
  LB6.SetCaption("");
  BT1.SetCaption("YES");
  BT1.Show();
  BT2.SetCaption("NO");
  BT2.Show();
  bt3.SetCaption("OK");
  bt3.Hide();
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->SetCaption(content.lines[i]);
  switch (content.buttons) {
    case MessageButtonSet::OkOnly:
      BT1.Hide();
      BT2.Hide();
      bt3.Show();
      break;
    case MessageButtonSet::None:
      BT1.Hide();
      BT2.Hide();
      break;
    case MessageButtonSet::YesNo:
      break;
  }
}

void TF_PORraz::FormPaint() {
  if (const auto background = LoadGamePicture(game_files::kMessageBoxBackground.path)) Canvas().Draw(0, 0, *background);
  FF_DRAW_SHADOW(Canvas(), Width(), Height());
}

void TF_PORraz::BT1Click() {
  FF_PLAY_SOUND(kClickSound);
  Tag = MessageAnswer::kYes;
  Close();
}

void TF_PORraz::BT2Click() {
  FF_PLAY_SOUND(kClickSound);
  Tag = MessageAnswer::kNo;
  Close();
}

void TF_PORraz::bt3Click() {
  FF_PLAY_SOUND(kClickSound);
  Close();
}

void TF_PORraz::FormClick() {
  if (BT1.Visible() || BT2.Visible() || bt3.Visible()) return;
  FF_PLAY_SOUND(kClickSound);
  Close();
}

}  // namespace vantor
