#pragma once
// How a rule shows a screen or reads a screen's Tag without knowing the
// desktop: the end of the day showing the daily report, a contest showing the
// combat screen. The program installs its real forms; rule tests install a
// scripted fake. Without one installed, nothing is shown and every Tag is 0.

namespace vantor {

// The program's forms, by their form object names.
enum class FormId {
  F_MENI,
  F_SCEN,
  F_igrac,
  f_mapa,
  F_BUY,
  F_UVOD,
  F2_SERVIS,
  F_pratnja,
  F_COMBAT,
  F_BAZA,
  F_kupisebi,
  F_NEWS,
  F_PUT,
  F_DOLAR,
  F_LET,
  F_SPY,
  F_poruka,
  F0_KARA,
  F_POR_ost,
  F_PORraz,
  F_HQ,
  F_Baza3,
  F_ALL,
  F_noviDan,
  F_pobeda,
  F_SKOR,
  F_QHELP,
  FSUBMIT,
  F_misija,
  F_tut,
  Form1,
  F_PICK,
  f_splash,
  f_kamp,
};

class ScreenPort {
 public:
  virtual ~ScreenPort() = default;
  virtual void Show(FormId form) = 0;
  virtual void Close(FormId form) = 0;
  // Shows the form over the others and returns its Tag once it has closed.
  virtual int ShowModal(FormId form) = 0;
  virtual bool Visible(FormId form) = 0;
  virtual int Tag(FormId form) = 0;
  virtual void SetTag(FormId form, int tag) = 0;
  // Lets the pending window messages run (repaints, queued closes).
  virtual void ProcessMessages() = 0;
};

// nullptr restores the port that shows nothing.
void InstallScreenPort(ScreenPort* port);
ScreenPort& Screens();

}  // namespace vantor
