#pragma once
// Full-screen and dialog backgrounds, each themed for its screen and left
// calm where the screen writes its text.

#include "image.h"

namespace vantor::gamefolder {

Image PaintMenuBackground();
Image PaintGradientBlue();
Image PaintGradientGold();
Image PaintMissionList();
Image PaintCampaignList();
Image PaintBriefing();
Image PaintCampaignScreen();
Image PaintMarketBackground();
Image PaintMarketGrid();
Image PaintObjectsBackground();
Image PaintCombatCity();
Image PaintCombatSky();
Image PaintCombatField();
Image PaintBaseBackground();
Image PaintRouteSky();
Image PaintFlightSky();
Image PaintIntroSlide(int slide);

enum class DialogTheme { Message, City, Fashion, Brand, Business };
Image PaintDialog(DialogTheme theme, int width, int height);

}  // namespace vantor::gamefolder
