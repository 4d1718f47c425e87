/*
 * Holds the constant stats of everything that has a kind, from staff and jets to factories and
 * technologies. A row is identified by the pair of kind and sub-kind, the same pair that mission
 * staff lines and start objects use. Sub-kind numbers have gaps (kind 2 goes from 2 to 6, kind 3
 * has only 2), so a row must be found by matching both numbers, not by computing an index.
 * Strength and price are written as one number or as four, one for each level.
 */
#include "core/content/world_data.h"

namespace vantor::content {
namespace {

// kind, sub-kind, name, seats needed, strength kind, strength by level 0..3,
// price by level 0..3, economy modifier, named person
constexpr SubKindRow kSubKinds[] = {
    {1, 1, "Secretary", 1, 1, {1, 2, 3, 4}, 14000, 0, 0},
    {2, 1, "SuperModel", 1, 2, {10, 12, 14, 16}, {12000, 12000, 14000, 16000}, 0, 1},
    {2, 2, "Model", 1, 2, {6, 8, 10, 12}, {8000, 8000, 10000, 12000}, 0, 1},
    {2, 6, "Prize", 1, 2, {6, 7, 8, 9}, 18000, 0, 0},
    {2, 7, "Jury", 1, 2, 6, 6000, 0, 0},
    {2, 8, "Critics", 1, 2, 4, 4000, 0, 0},
    {3, 2, "Jet", 20000, 0, 0, 50000, 0, 0},
    {4, 1, "Designer", 1, 4, {10, 12, 14, 16}, {12000, 12000, 14000, 16000}, 0, 1},
    {4, 2, "Celebrity", 1, 4, {6, 8, 10, 12}, {8000, 8000, 10000, 12000}, 0, 1},
    {4, 3, "Editor", 1, 4, 6, 6000, 0, 0},
    {4, 4, "Stylist", 1, 4, 4, 4000, 0, 0},
    {5, 1, "Director", 1, 5, {10, 12, 14, 16}, {9500, 9500, 11000, 12000}, 0, 1},
    {5, 2, "Deputy", 1, 5, {6, 8, 10, 12}, {6500, 6500, 8000, 9000}, 0, 1},
    {5, 3, "Manager", 1, 5, 6, 5000, 0, 0},
    {5, 4, "Supervisor", 1, 5, 4, 3000, 0, 0},
    {5, 5, "Lawyer", 1, 5, 6, 5000, 0, 0},
    {5, 6, "Inspector", 1, 5, 4, 3000, 0, 0},
    {6, 1, "Agency", 1, 4, 15, 15000, 0, 0},
    {6, 2, "Magazine", 1, 4, 25, 25000, 0, 0},
    {6, 3, "TV Station", 1, 4, 35, 35000, 0, 0},
    {7, 1, "S. Factory", 1, 5, 50, 15000, -5, 0},
    {7, 2, "M. Factory", 1, 5, 100, 25000, -10, 0},
    {7, 3, "L. Factory", 1, 5, 200, 40000, -20, 0},
    {8, 1, "Butique", 1, 5, 10, 10000, 5, 0},
    {8, 2, "Store", 1, 5, 40, 20000, 5, 0},
    {8, 3, "Chain Store", 1, 5, 60, 30000, 10, 0},
    {9, 1, "Prod Tech", 0, 0, 0, 150000, 0, 0},
    {9, 2, "Marketing Tech", 0, 0, 0, 55000, 0, 0},
    {9, 3, "Sales Tech", 0, 0, 0, 85000, 0, 0},
    {9, 4, "Model Tech", 0, 0, 0, 85000, 0, 0},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run and takes its length
// from the rows.
std::span<const SubKindRow> SubKindRows() { return kSubKinds; }

}  // namespace vantor::content
