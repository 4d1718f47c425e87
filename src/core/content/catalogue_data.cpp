/*
 * Holds the fixed rows for player characters, individual persons, generic staff, jets and company
 * objects as compile-time tables and hands them out as read-only spans. A person block states what
 * its rows share plus one level digit a row; names and picture codes come from the function in its
 * last column and are matched to rows by position. Generic rows take the row numbers left between
 * and after the person blocks, and the jets follow them. Two compile-time checks stop the build
 * when levels or jets no longer fit their row ranges. The tables have static storage, so a span
 * stays valid for the whole run.
 */
#include "core/content/catalogue_data.h"

namespace vantor::content {
namespace {

// clang-format off
// row, kind, sub-kind, ZV, strength 2, 4, 5, picture code, picture folder
constexpr PlayerCharacterRow kCharacters[] = {
    {  1, 5, 1, 2,  5,  5, 20, "BUS15", "pl"},
    {  2, 4, 2, 2, 10, 15,  5, "pFA02", "PL"},
    {  3, 5, 1, 2,  5, 10, 15, "pBU01", "pl"},
    {  4, 4, 1, 2,  5, 15, 10, "DIZ04", "PL"},
    {  5, 2, 1, 3, 20,  5,  5, "FAS06", "PL"},
    {  6, 4, 1, 2, 10, 20,  1, "pBR03", "PL"},
    {  7, 2, 2, 2, 10, 10, 10, "FAS02", "PL"},
    {  8, 5, 2, 2,  1, 15, 15, "pBU04", "pl"},
    {  9, 2, 2, 2, 15, 10,  5, "FAS03", "PL"},
    { 10, 4, 2, 2,  5, 20, 10, "pBR05", "PL"},
};

// kind, sub-kind, rows, ZV of each row in order, withdrawn rows, picture folder, names
constexpr PersonBlockRow kPersonBlocks[] = {
    {5, 1,  41,  54, "1 2 1 2 3 1 1 2 2 3 3 3 3 3",  41,  45, "9a", DirectorPersons},
    {5, 2,  55,  72, "1 2 3 1 1 1 1 1 1 2 2 2 3 3 2 3 3 3",  55,  58, "9a", DeputyPersons},
    {2, 1,  79, 112, "1 1 2 2 3 3 2 1 1 1 1 1 1 1 1 2 2 2 2 2 1 1 2 2 3 2 1 3 3 2 2 3 2 3",  79,  84, "9r", SuperModelPersons},
    {2, 2, 113, 163, "2 1 1 2 2 1 3 3 1 2 2 2 1 2 2 1 1 2 2 1 3 3 3 3 3 1 2 2 1 1 2 2 2 3 2 3 3 2 1 1 1 1 1 2 2 2 2 2 3 3 3", 113, 120, "9r", ModelPersons},
    {4, 1, 181, 206, "1 1 2 2 3 3 1 2 1 1 2 3 1 2 3 1 1 2 1 1 2 2 3 3 3 3", 181, 196, "9k", DesignerPersons},
    {4, 2, 207, 242, "3 2 1 1 2 3 2 1 3 2 1 1 1 1 1 1 1 3 1 1 2 3 1 3 2 2 3 3 1 2 3 1 2 3 1 2", 207, 211, "9k", CelebrityPersons},
};

// row, kind, sub-kind, name, ZV, state, picture code, picture folder
constexpr GenericRow kGenericRows[] = {
    { 73, 5, 3, "Business Manager", 0, 100, "buMA1", "dz"},
    { 74, 5, 3, "Business Manager", 0,   0, "buMA1", "dz"},
    { 75, 5, 4, "Deputy",           0, 100, "buSU1", "dz"},
    { 76, 5, 4, "Deputy",           0,   0, "buSU1", "dz"},
    { 77, 5, 5, "Lawyer",           0, 100, "A01m1", "9a"},
    { 78, 5, 6, "InspectorPC",      0, 100, "dAz01", "9a"},
    {164, 2, 6, "Oscar",            1, 100, "Oscar", "dz"},
    {165, 2, 6, "Oscar",            1, 100, "Oscar", "dz"},
    {166, 2, 6, "win1",             1, 100, "win1",  "dz"},
    {167, 2, 6, "win2",             1, 100, "win2",  "dz"},
    {168, 2, 6, "win3",             1, 100, "win3",  "dz"},
    {169, 2, 7, "Jury 1",           1, 100, "jury1", "dz"},
    {170, 2, 7, "Jury 2",           2, 100, "jury2", "dz"},
    {171, 2, 7, "Jury 3",           3, 100, "jury2", "dz"},
    {172, 2, 7, "Jury 4",           0, 100, "jury1", "dz"},
    {173, 2, 8, "Critics 1",        0, 100, "crit1", "dz"},
    {174, 2, 8, "Critics 2",        1, 100, "crit1", "dz"},
    {175, 2, 8, "Critics 3",        2, 100, "crit2", "dz"},
    {176, 2, 8, "Critics 4",        3, 100, "crit2", "dz"},
    {177, 2, 9, "Public 1",         0, 100, "R0001", "9r"},
    {178, 2, 9, "Public 2",         1, 100, "R0001", "9r"},
    {179, 2, 9, "Public 3",         2, 100, "R0001", "9r"},
    {180, 2, 9, "Public 4",         3, 100, "R0001", "9r"},
    {243, 4, 3, "Brand Editor",     0, 100, "BRed1", "dz"},
    {244, 4, 3, "Brand Editor",     0,   0, "BRed1", "dz"},
    {245, 4, 4, "Reporter",         0, 100, "brRE1", "dz"},
    {246, 4, 4, "Reporter",         0,   0, "brRE1", "dz"},
};

// row, seats, speed in mph, name, picture code; the price follows from seats and speed
constexpr JetRow kJets[] = {
    {247,  4, 200, "Tavra 4",       "jet01"},
    {248,  6, 200, "Tavra 6",       "jet02"},
    {249,  6, 300, "Orsel 6",       "jet03"},
    {250,  8, 300, "Orsel 8",       "jet04"},
    {251,  4, 400, "Quillo 4",      "jet05"},
    {252,  8, 400, "Quillo 8",      "jet06"},
    {253,  8, 500, "Lumeo 8",       "jet07"},
    {254, 10, 300, "Orsel 10",      "jet08"},
    {255, 14, 400, "Quillo 14",     "jet09"},
    {256, 18, 400, "Quillo 18",     "jet10"},
    {257, 18, 400, "Quillo 18 Lux", "jet11"},
    {258, 14, 500, "Lumeo 14",      "jet12"},
    {259,  8, 500, "Lumeo 8 Lux",   "jet13"},
    {260, 10, 500, "Lumeo 10",      "jet14"},
    {261, 10, 600, "Zerano 10",     "jet15"},
    {262,  8, 600, "Zerano 8",      "jet16"},
    {263, 14, 500, "Lumeo 14 Lux",  "jet17"},
};

// block, kind, sub-kind, name, picture code, picture folder
constexpr ObjectBlockRow kObjectBlocks[] = {
    {1, 8, 1, "Butique",        "BUT01", "9fas"},
    {2, 8, 2, "Store",          "STO02", "9FAS"},
    {3, 8, 3, "Chain Stores",   "DEP03", "9FAS"},
    {4, 7, 1, "Small Factory",  "FACs",  "OBJ"},
    {5, 7, 2, "Medium Factory", "FACm",  "OBJ"},
    {6, 7, 3, "Large Factory",  "FACL",  "OBJ"},
    {7, 6, 1, "Agency",         "brAGE", "OBJ"},
    {8, 6, 2, "Magazine",       "brMAG", "OBJ"},
    {9, 6, 3, "TV Station",     "brTVS", "OBJ"},
};
// clang-format on

constexpr int CountLevels(std::string_view levels) {
  int count = 0;
  // Only the digits 0 to 3 count, so the spaces are mere layout: "1 2 1 2 3" gives 5. A mistyped
  // level such as 4 is left out, which leaves the block one short and fails the check below.
  for (char c : levels) count += c >= '0' && c <= '3' ? 1 : 0;
  return count;
}

constexpr bool BlocksHoldOneLevelPerRow() {
  for (const PersonBlockRow& block : kPersonBlocks) {
    // Both row bounds are inclusive, hence the added 1. The first block runs 41..54, so it needs
    // 54 - 41 + 1 = 14 digits.
    if (CountLevels(block.levels) != block.lastRow - block.firstRow + 1) return false;
  }
  return true;
}
// Levels belong to rows by position alone, so a digit lost in the middle would shift the level of
// the later rows in that block. The check compares counts; it does not see two swapped digits, nor
// how many names a block has.
static_assert(BlocksHoldOneLevelPerRow(), "every person row needs its level");
// Rows 247..263 need 263 - 247 + 1 = 17 jets. A further jet also moves kLastJetRow and
// kFirstObjectRow, as the objects start at 264, right after the last jet.
static_assert(sizeof(kJets) / sizeof(kJets[0]) == kLastJetRow - kFirstJetRow + 1);

}  // namespace

// The three strengths stand in the order 2, 4, 5: row 5 has fashion 20, brand 5 and business 5.
std::span<const PlayerCharacterRow> PlayerCharacterRows() { return kCharacters; }
// A row's offset in its block is row - firstRow. Row 45 has offset 4, so it takes the fifth digit,
// 3, and the fifth entry of DirectorPersons.
std::span<const PersonBlockRow> PersonBlockRows() { return kPersonBlocks; }
// The rows have gaps: they cover 73..78, 164..180 and 243..246, so the entry at index 6 is row
// 164. Go by the row field, not by the index.
std::span<const GenericRow> GenericRows() { return kGenericRows; }
std::span<const JetRow> JetRows() { return kJets; }
// No row number is stored here, since a block stands for one row per country; the order of the
// nine blocks therefore decides where their objects land.
std::span<const ObjectBlockRow> ObjectBlockRows() { return kObjectBlocks; }

}  // namespace vantor::content
