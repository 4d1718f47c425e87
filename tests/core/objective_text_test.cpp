#include "core/rules/objective_text.h"

#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "started_world.h"

namespace vantor {
namespace {

struct ObjectiveCase {
  std::uint8_t goal;
  std::uint16_t target;
  std::uint16_t parameter;
  std::uint16_t days;
  bool withTime;
  const char* expected;
};

class ObjectiveTextTest : public testing::StartedWorld, public ::testing::WithParamInterface<ObjectiveCase> {};

TEST_P(ObjectiveTextTest, SaysWhatTheMissionAsks) {
  const ObjectiveCase& c = GetParam();
  EXPECT_EQ(ObjectiveText(c.goal, c.target, c.parameter, c.days, c.withTime), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, ObjectiveTextTest,
    ::testing::Values(ObjectiveCase{11, 16, 0, 9, true, "Win Fashion Oscar in Rio de Janeiro in 9 days"},
                      ObjectiveCase{11, 16, 0, 9, false, "Win Fashion Oscar in Rio de Janeiro"},
                      ObjectiveCase{12, 346, 0, 0, true,
                                    "Brand cities in S.America, Middle East & Africa as soon as possible."},
                      ObjectiveCase{12, 27, 0, 13, true, "Brand cities in N.America & Russia in 13 days"},
                      ObjectiveCase{10, 0, 50, 0, true, "Reach daily profit of 50,000$ as soon as possible."},
                      ObjectiveCase{10, 0, 300, 7, true, "Reach daily profit of 300,000$ in 7 days."},
                      ObjectiveCase{1, 0, 1234, 9, true, "Make 1,234,000$ as soon as possible."},
                      ObjectiveCase{6, 0, 0, 4, true, "Make money as much as you can in 4 days."},
                      ObjectiveCase{7, 28, 0, 3, true, "Overthrow government in Tokyo in 3 days"},
                      ObjectiveCase{4, 3, 0, 12, true, "Rob the Central Bank of Berlin in 12 days"},
                      ObjectiveCase{4, 9, 0, 12, false, "Rob the Bank of England"},
                      ObjectiveCase{3, 2, 5, 10, true, "Establish 5 s in 10 days"},
                      ObjectiveCase{100, 0, 0, 5, true, ""}, ObjectiveCase{100, 0, 0, 0, false, ""},
                      ObjectiveCase{5, 1, 1, 5, false, ""},
                      // Targets outside their tables name nothing.
                      ObjectiveCase{2, 5000, 0, 5, true, "Eliminate  in 5 days"},
                      ObjectiveCase{11, 300, 0, 5, false, "Win Fashion Oscar in "},
                      ObjectiveCase{7, 151, 0, 0, false, "Overthrow government in "},
                      ObjectiveCase{4, 400, 0, 0, false, "Rob the Central Bank of "},
                      ObjectiveCase{3, 9, 2, 0, false, "Establish 2 s"}));

class ObjectiveNamesTest : public testing::StartedWorld {};

TEST_F(ObjectiveNamesTest, NamesTheRowToEliminateAndTheObjectsToEstablish) {
  EXPECT_EQ(ObjectiveText(2, 41, 0, 5, true), "Eliminate " + RO[41].Name.str() + " in 5 days");
  GoalObjectNames[2] = "Boutique";
  EXPECT_EQ(ObjectiveText(3, 2, 4, 0, true), "Establish 4 Boutiques as soon as possible.");
  GoalObjectNames[2] = "";
}

TEST_F(ObjectiveNamesTest, LongNamesAreCut) {
  RO[41].Name = "A Very Long Name Of Twenty";  // 25 characters kept
  EXPECT_EQ(ObjectiveText(2, 41, 0, 0, false), "Eliminate A Very Long Name Of Twent");
  EXPECT_EQ(ObjectiveText(2, 41, 0, 0, false).size(), 35u);
}

}  // namespace
}  // namespace vantor
