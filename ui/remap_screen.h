// The remap screen: choose a key, then the function it sends.
#pragma once

#include <array>
#include <vector>

#include "config/key_data.h"
#include "editing_kit.h"

class ScreenHost;
struct EditState;
class QWidget;
class PictureControl;
class LabelControl;
class KitControl;

class RemapScreen {
 public:
  RemapScreen(ScreenHost& host, EditState& edit, QWidget* page);  // builds the page's controls
  void SetUp();       // OpenRemap, with the edit state fresh
  void AllDefault();  // RemapAllDefault, before the picture goes back

  void ChooseKey(int code);  // the key whose function changes next
  void Assign(int code);     // gives the chosen key the function of a choice (23: its own)
  void RefreshKeyPictures();
  void RefreshChoicePictures();

  // Clicks on the footer's buttons (a key picture chooses its key, a choice picture assigns).
  void OnHomeClicked();
  void OnAllDefaultClicked();
  void OnSaveClicked();

 private:
  void ApplyLanguage();
  std::vector<KitControl*> ChoiceControls() const;  // in the order of the design table
  void HighlightKey(int code);     // the key's picture in its marked form
  void HighlightChoice(int code);  // the choice of the code in its marked form, when it has one

  ScreenHost& host_;
  EditState& edit_;
  QWidget* page_;
  EditingHeader header_;  // Remap_Image_BKG, Remap_Image_Logo, Remap_Label_Console, Remap_Label_Profile, hint
  EditingFooter footer_;  // Remap_Image_Home, Remap_Image_All_Default, Remap_Image_Save and their labels
  std::array<PictureControl*, kKeyCount> key_pictures_{};     // by ButtonCode; null where none is shown
  std::array<PictureControl*, kKeyCount> choice_pictures_{};  // by the code they assign
};
