#include "frontend/start/form_set.h"

#include "frontend/forms/main_menu_form.h"
#include "frontend/forms/screen_mode_form.h"
#include "operations/forms/daily_report_form.h"
#include "operations/forms/message_box_form.h"
#include "platform/ui/application.h"

namespace vantor {
namespace {

// Creation order and size of every screen; 0 x 0 is the whole screen. The
// sizes are those of the screens still to be made; the others size themselves.
struct FormPlan {
  FormId id;
  int width;
  int height;
};

constexpr std::array<FormPlan, kFormCount> kFormPlans = {{
    {FormId::F_MENI, 0, 0},          // main menu
    {FormId::F_SCEN, 0, 0},          // mission and campaign choice
    {FormId::F_igrac, 0, 0},         // character choice
    {FormId::f_mapa, 0, 0},          // world map
    {FormId::F_BUY, 0, 0},           // market
    {FormId::F_UVOD, 0, 0},          // intro slides, never shown
    {FormId::F2_SERVIS, 0, 0},       // developer screen
    {FormId::F_pratnja, 0, 0},       // escort screen
    {FormId::F_COMBAT, 0, 0},        // combat screen
    {FormId::F_BAZA, 0, 0},          // base screen
    {FormId::F_kupisebi, 292, 237},  // hidden buy dialog
    {FormId::F_NEWS, 0, 0},          // news form
    {FormId::F_PUT, 269, 288},       // travel route
    {FormId::F_DOLAR, 450, 155},     // developer pop-up
    {FormId::F_LET, 451, 285},       // flight animation
    {FormId::F_SPY, 0, 0},           // developer screen
    {FormId::F_poruka, 356, 240},    // combat announcement and in-game menu
    {FormId::F0_KARA, 0, 0},         // screen-mode check
    {FormId::F_POR_ost, 333, 225},   // hidden report screen
    {FormId::F_PORraz, 364, 217},    // message box
    {FormId::F_HQ, 0, 0},            // developer screen
    {FormId::F_Baza3, 0, 0},         // company objects overview
    {FormId::F_ALL, 800, 522},       // developer catalogue browser
    {FormId::F_noviDan, 515, 380},   // daily report
    {FormId::F_pobeda, 0, 0},        // end of mission
    {FormId::F_SKOR, 0, 0},          // score tables
    {FormId::F_QHELP, 705, 495},     // quick help
    {FormId::FSUBMIT, 0, 0},         // score submission
    {FormId::F_misija, 0, 0},        // mission briefing
    {FormId::F_tut, 339, 236},       // tutorial prompts
    {FormId::Form1, 0, 0},           // empty form, never shown
    {FormId::F_PICK, 360, 238},      // owned item dialog
    {FormId::f_splash, 0, 0},        // splash, never shown
    {FormId::f_kamp, 700, 500},      // campaign progress
}};

constexpr bool InOrder() {
  for (int i = 0; i < kFormCount; ++i) {
    if (static_cast<int>(kFormPlans[i].id) != i) return false;
  }
  return true;
}
static_assert(InOrder(), "the forms are created in the order of their ids");

// The screens that exist; nullptr for the ones still to be made.
std::unique_ptr<platform::Form> MakeScreen(FormId id, FormSet& forms) {
  switch (id) {
    case FormId::F_MENI:
      return std::make_unique<TF_MENI>(forms);
    case FormId::F0_KARA:
      return std::make_unique<TF0_KARA>();
    case FormId::F_PORraz:
      return std::make_unique<TF_PORraz>();
    case FormId::F_noviDan:
      return std::make_unique<TF_noviDan>();
    default:
      return nullptr;
  }
}

std::unique_ptr<platform::Form> MakePlaceholder(const FormPlan& plan) {
  if (plan.width == 0) return std::make_unique<platform::Form>();
  return std::make_unique<platform::Form>(plan.width, plan.height);
}

}  // namespace

FormSet::FormSet() {
  for (const FormPlan& plan : kFormPlans) {
    const int i = Index(plan.id);
    forms_[i] = MakeScreen(plan.id, *this);
    placeholder_[i] = !forms_[i];
    if (placeholder_[i]) forms_[i] = MakePlaceholder(plan);
  }
  InstallScreenPort(this);
}

FormSet::~FormSet() {
  InstallScreenPort(nullptr);
  // Later forms may refer to earlier ones: they go first.
  for (int i = kFormCount - 1; i >= 0; --i) forms_[i].reset();
}

void FormSet::Show(FormId form) {
  if (!Placeholder(form)) Get(form).Show();
}

void FormSet::Close(FormId form) { Get(form).Close(); }

int FormSet::ShowModal(FormId form) {
  if (Placeholder(form)) return Get(form).Tag;
  return Get(form).ShowModal();
}

bool FormSet::Visible(FormId form) { return Get(form).Visible(); }

int FormSet::Tag(FormId form) { return Get(form).Tag; }

void FormSet::SetTag(FormId form, int tag) { Get(form).Tag = tag; }

void FormSet::ProcessMessages() { platform::ProcessMessages(); }

void FormSet::Repaint(FormId form) {
  if (!Placeholder(form)) Get(form).Repaint();
}

void FormSet::SetTimerEnabled(FormId form, bool enabled) {
  if (Placeholder(form)) return;
  switch (form) {
    case FormId::F0_KARA:
      static_cast<TF0_KARA&>(Get(form)).Timer1.SetEnabled(enabled);
      return;
    default:
      return;  // a form without a timer
  }
}

// The world map is still to come: nothing to refresh.
void FormSet::UpdateMapButtons() {}
void FormSet::DrawMapStatusPanel() {}

CombatView& FormSet::Combat() { return noCombatScreen_; }

}  // namespace vantor
