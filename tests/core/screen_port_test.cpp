#include <gtest/gtest.h>

#include "core/ports/screen_port.h"
#include "support/fake_screens.h"

namespace vantor {
namespace {

TEST(ScreenPortTest, WithoutAProgramNothingIsShown) {
  Screens().Show(FormId::f_mapa);
  EXPECT_FALSE(Screens().Visible(FormId::f_mapa));
  EXPECT_EQ(Screens().ShowModal(FormId::F_PORraz), 0);
  Screens().SetTag(FormId::F_PORraz, 2);
  EXPECT_EQ(Screens().Tag(FormId::F_PORraz), 0);
}

TEST(ScreenPortTest, AFakeAnswersModalFormsAndGivesThePortBack) {
  {
    vantor::testing::FakeScreens screens;
    screens.Answer(FormId::F_PORraz, [] { return 1; });
    Screens().SetTag(FormId::F_noviDan, 7);
    EXPECT_EQ(Screens().ShowModal(FormId::F_PORraz), 1);
    EXPECT_EQ(Screens().ShowModal(FormId::F_noviDan), 7);  // unanswered: the Tag it had
    EXPECT_EQ(screens.ModalCount(FormId::F_PORraz), 1);
  }
  EXPECT_EQ(Screens().ShowModal(FormId::F_PORraz), 0);
}

}  // namespace
}  // namespace vantor
