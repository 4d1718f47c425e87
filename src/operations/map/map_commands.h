#pragma once
// The actions of a day in the current city, behind the world map's command
// panel and the market's: the market, the company objects, the three
// contests, the end of the day and the in-game menu. The mode says which
// screen called (EndOfDayFrom::kMap or kMarket): it decides which form a
// decided mission closes and where the clock is written again.

#include <cstdint>

namespace vantor {

// The click, the market prepared, the map gives way to the market.
void OpenMarket();
// The company objects overview, when the company owns any object.
void ShowOwnObjects();

void StartOscar(std::uint8_t mode);
void StartFashionShow(std::uint8_t mode);
void StartBrandCampaign(std::uint8_t mode);

// Straight to 00:00 of the next day, and the night that goes with it.
void EndDay(std::uint8_t mode);
// Save, quit or return, asked on F_poruka.
void GameMenu(std::uint8_t mode);

}  // namespace vantor
