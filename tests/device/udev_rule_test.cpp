// Finding the installed udev rule in a set of rule folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/udev_rule.h"
#include "tests/config/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Builds an `etc` and a `lib` folder inside a temporary folder and checks which rule file the
// search reports when it is given them in that order. An empty string means no rule counts.
class UdevRuleTest : public TempFolderTest {
 protected:
  void SetUp() override {
    // Goes first, because `folder_` belongs to the base class and the folders below are made
    // inside it.
    TempFolderTest::SetUp();
    root_ = folder_;
    fs::create_directories(root_ / "etc");
    fs::create_directories(root_ / "lib");
  }

  std::vector<std::string> Folders() const { return {(root_ / "etc").string(), (root_ / "lib").string()}; }
  std::string RuleIn(const char* folder) const { return (root_ / folder / kUdevRuleFileName).string(); }
  // The stream is a temporary, so the file is written and closed when the statement ends.
  void Install(const char* folder) const { std::ofstream(RuleIn(folder)) << "KERNEL==\"hidraw*\"\n"; }

  fs::path root_;
};

TEST_F(UdevRuleTest, TheFirstFolderWithTheRuleDecides) {
  EXPECT_EQ(FindUdevRule(Folders()), "");  // none installed
  Install("lib");
  EXPECT_EQ(FindUdevRule(Folders()), RuleIn("lib"));
  Install("etc");
  EXPECT_EQ(FindUdevRule(Folders()), RuleIn("etc"));  // the administrator's copy wins
}

TEST_F(UdevRuleTest, AMaskOrAFolderOfThatNameIsNoRule) {
  Install("lib");
  fs::create_symlink("/dev/null", RuleIn("etc"));
  // The search stops at the mask in `etc` and does not fall back to the rule in `lib`.
  EXPECT_EQ(FindUdevRule(Folders()), "");
  // Removes the link itself, not its target, and frees the name for the directory.
  fs::remove(RuleIn("etc"));
  fs::create_directory(RuleIn("etc"));
  EXPECT_EQ(FindUdevRule(Folders()), "");
}

TEST_F(UdevRuleTest, ALinkToAnInstalledRuleCountsAndMissingFoldersAreSkipped) {
  Install("lib");
  fs::create_symlink(RuleIn("lib"), RuleIn("etc"));
  // The answer is the path of the link, not of the file it leads to.
  EXPECT_EQ(FindUdevRule({(root_ / "missing").string(), (root_ / "etc").string()}), RuleIn("etc"));
}

TEST(UdevRuleFolders, AdministratorsFolderFirstThenThePackages) {
  EXPECT_EQ(UdevRuleFolders(), (std::vector<std::string>{"/etc/udev/rules.d", "/usr/lib/udev/rules.d"}));
}

}  // namespace
