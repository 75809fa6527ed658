// The window's texts come from the translation of its interface language: labels, accessible
// names and tooltips, for as long as the window lives.
#include <QAccessible>
#include <QCoreApplication>

#include "config/ui_language.h"
#include "translations/translations.h"
#include "ui/kit.h"
#include "window_fixture.h"

namespace {

class TranslationTest : public WindowFixture {
 protected:
  QString Name(const char* control) const {
    return QAccessible::queryAccessibleInterface(Find<QWidget>(control))->text(QAccessible::Name);
  }
  QString Text(const char* label) const { return Find<LabelControl>(label)->text(); }
};

TEST_F(TranslationTest, MainAndRemapScreensSpeakJapanese) {
  StartOnMainScreen(0, 0, kJapanese);
  EXPECT_EQ(Text("Main_Label_Remap"), QString::fromUtf8("ボタン割当"));
  EXPECT_EQ(Name("Main_Image_Remap"), QString::fromUtf8("ボタン割当"));
  EXPECT_EQ(Find<QWidget>("Main_Image_Remap")->toolTip(), QString::fromUtf8("各ボタンが送る機能を変更します"));
  EXPECT_EQ(Name("Main_Label_ChooseConsole"), QString::fromUtf8("機種選択"));
  EXPECT_TRUE(Name("Main_Image_A").startsWith(QString::fromUtf8("ボタン A："))) << Name("Main_Image_A").toStdString();
  EXPECT_TRUE(Name("Main_Image_Profile1").startsWith(QString::fromUtf8("プロファイル 1："))) << Name("Main_Image_Profile1").toStdString();
  EXPECT_TRUE(Find<LabelControl>("Main_Label_Remap")->font().families().contains("Noto Sans CJK JP"));

  Click("Main_Image_Remap");
  Settle();
  ASSERT_EQ(Page(), 3);
  EXPECT_EQ(Text("Remap_Label_Save"), QString::fromUtf8("保存"));
  EXPECT_EQ(Text("Remap_Label_Home"), QString::fromUtf8("ホーム"));
  EXPECT_EQ(Name("Remap_Image_Home"), QString::fromUtf8("ホーム"));
  EXPECT_TRUE(Text("Remap_Label_Function_Hint").startsWith(QString::fromUtf8("1. 変更するボタン")));

  form.reset();  // the translation goes with the window
  EXPECT_EQ(Tr("Remap"), "Remap");
}

// Each language's translation is embedded and loads; English, the source, has none; every
// translated language renders the long hint of the main screen in its own words.
TEST(Translations, EveryLanguageLoadsItsEmbeddedFile) {
  const char* hint =
      "1. Arcade operation test, adjust button layout.\n2. Select the configuration and modify the name.\n"
      "3. Perform function setting operations.";
  for (const int language : AllLanguages()) {
    SCOPED_TRACE(LanguageFileName(language));
    InterfaceTranslation translation(language);
    EXPECT_TRUE(translation.ok());
    EXPECT_EQ(TranslationFile(language).isEmpty(), language == kEnglish);
    EXPECT_EQ(Tr(hint) == QString::fromUtf8(hint), language == kEnglish);
  }
}

}  // namespace
