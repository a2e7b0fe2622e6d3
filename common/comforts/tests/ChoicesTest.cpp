/*
 * Tests Choices against settings::Settings stored in a file in a fresh temporary directory for
 * each test. The directory name holds the random seed and the test name, and it is removed before
 * and after each test. The tests check the stored defaults, that the marks switch is shared across
 * editions while full screen is kept per edition name, and that the choices survive a reload
 * through a new Settings.
 */
#include "Choices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace comforts {
namespace {

class ChoicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("comforts-choices-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "settings").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The whole settings file as text, or empty if it does not exist.
  std::string text() {
    std::ifstream f(path_);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(ChoicesTest, DefaultsMarksOffAndTheEditionsOwnStart) {
  settings::Settings s = settings::Settings::load(path_);
  // Nothing is stored yet, so the third argument, the edition's own starting value, decides full
  // screen.
  EXPECT_FALSE(Choices(s, "amber", false).marks());
  EXPECT_FALSE(Choices(s, "amber", false).fullScreen());
  EXPECT_TRUE(Choices(s, "cobalt", true).fullScreen());
}

TEST_F(ChoicesTest, ChoicesAreRememberedMarksForTheFamilyFullScreenPerEdition) {
  {
    settings::Settings s = settings::Settings::load(path_);
    Choices cobalt(s, "cobalt", true);
    cobalt.setFullScreen(false);
    Choices amber(s, "amber", false);
    amber.setMarks(true);
    amber.setFullScreen(true);
  }
  // The file is read only after the block has ended and its Choices and Settings are gone.
  EXPECT_NE(text().find("marks=on"), std::string::npos) << text();
  EXPECT_NE(text().find("fullscreen.cobalt=off"), std::string::npos) << text();
  EXPECT_NE(text().find("fullscreen.amber=on"), std::string::npos) << text();

  settings::Settings again = settings::Settings::load(path_);
  EXPECT_FALSE(Choices(again, "cobalt", true).fullScreen());
  EXPECT_TRUE(Choices(again, "amber", false).fullScreen());
  EXPECT_FALSE(Choices(again, "basalt", false).fullScreen());
  // basalt never set its marks, yet it sees amber's choice; its full screen stays at its own
  // default of false.
  EXPECT_TRUE(Choices(again, "basalt", false).marks());  // one switch for the whole family
}

}  // namespace
}  // namespace comforts
