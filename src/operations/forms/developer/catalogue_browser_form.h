#pragma once
// The developers' catalogue browser F_ALL (800 x 522): the catalogue rows of
// one kind, or of one kind and sub-kind, in five columns with their
// pictures, names, prices, levels and places. Shown modally from the map's
// SVI; left by its close button.

#include <cstdint>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"

namespace vantor {

class TF_ALL : public platform::Form {
 public:
  TF_ALL();

  platform::Button btConvert{*this};
  platform::Button btFASHION{*this};
  platform::Button btAir{*this};
  platform::Button btMarketing{*this};
  platform::Button btBusiness{*this};
  platform::Button btObjmarket{*this};
  platform::Button btOBJprod{*this};
  platform::Button btSALES{*this};
  platform::Button btClose{*this};  // the caption bar's close button

  std::uint8_t Kind() const { return kind_; }
  std::uint8_t SubKind() const { return subKind_; }

 private:
  void FormActivate();
  void FormPaint();
  void btConvertClick();
  void btAirClick();
  void btFASHIONClick();
  void btMarketingClick();
  void btBusinessClick();
  void btObjmarketClick();
  void btOBJprodClick();
  void btSALESClick();
  void ShowKind(std::uint8_t kind);

  std::uint8_t kind_ = 5;
  std::uint8_t subKind_ = 2;  // 0: every sub-kind
};

}  // namespace vantor
