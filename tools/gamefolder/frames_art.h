/*
 * Declares painters that each return a newly drawn Image by value; PictureJobs in game_folder.cpp
 * pairs them with entries of the file table.
 */
#pragma once
// Frames, panels and small pictures that screens draw over their backgrounds.

#include <string_view>

#include "image.h"

namespace vantor::gamefolder {

Image PaintStatusFrame();
Image PaintTimePanel(bool asap);
Image PaintProfitGoal();
Image PaintProfitCard();
Image PaintDollarIcon(bool green);
Image PaintCashPicture();
Image PaintEscortLabel();
Image PaintSidePanelFrame();
Image PaintDeployFrame();
Image PaintCombatInfoPanel();
Image PaintTurnLabelFrame();
Image PaintCharacterLamp();
Image PaintCharacterStripFrame();
Image PaintCharacterNamePanel();
Image PaintCharacterCardFrame();
Image PaintEscortDetailBow();
Image PaintEscortDetailBox();
Image PaintLamp(int width, int height);
// The title plaque is 140 pixels wide, so `width` has to be larger than that.
Image PaintBaseFrame(int width, int height, std::string_view title);
Image PaintMenuLogo();

}  // namespace vantor::gamefolder
