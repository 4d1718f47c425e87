#pragma once
// What the groups that moved today do where they arrived, at the end of the
// day: lower the company's brand where it has no objects, fight the player in
// his city, and attack the company's objects elsewhere.

namespace vantor {

// Each move that ended in neither the player's city nor a country with one
// of the company's objects lowers the brand there. Nothing is shown.
void FF_GROUP_BRAND_ATTACKS();

// Each move into the player's city fights him there, until the mission is
// decided or he is driven out of the city.
void FF_GROUP_FIGHTS_PLAYER();

// Each move into another country with the company's objects attacks one it
// wants; every such move fights, whatever the fights before decided.
void FF_GROUP_FIGHTS_BASES();

}  // namespace vantor
