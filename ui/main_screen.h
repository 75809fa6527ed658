// The main screen: console, the four profiles, the key pictures with live highlight, the function buttons.
#pragma once

#include <QString>
#include <array>
#include <vector>

class ScreenHost;
class QWidget;
class PictureControl;
class LabelControl;
class KitControl;
class NoteLabel;

// The main screen's note, for work that ends elsewhere (a backup, an export, a restore): shown
// on the main screen of the window that holds `inside`.
void ShowMainScreenNote(QWidget* inside, const QString& text);
// The notes of the work that succeeded, in the interface language.
void NoteBackedUp(QWidget* inside, int profiles, const QString& path);
void NoteExported(QWidget* inside, const QString& path);
void NoteRestored(QWidget* inside, const QString& profiles);

class MainScreen {
 public:
  MainScreen(ScreenHost& host, QWidget* page);  // builds the page's controls, button pictures included
  void SetUp(int console, int profile, int direction);  // ShowMainScreen
  // Highlights the profile; by_user for a click, which makes it the user's choice.
  void ChooseProfile(int profile, bool by_user = false);
  // The game whose slot is shown, from the window (Main_Label_Game).
  void ShowGameCaption();
  void RefreshLiveKeyPictures();
  void SetMaskVisible(bool visible);  // Main_Image_Mask, shown while the name dialog is open
  // A short note over the bottom of the key panel ("Backed up 12 profiles to …") that fades
  // after a few seconds; screen readers are told it at once.
  void ShowNote(const QString& text);

 private:
  void DrawKeyPicture(PictureControl* picture, int code);
  void ApplyLanguage();
  QString ProfileAccessibleName(int console, int profile) const;
  bool ShowTurboMark(int console, int profile);

  // Clicks: the function buttons, the console button and a profile's picture or label.
  void OnFunctionClicked(int button);
  void OnChooseConsoleClicked();
  void OnProfileClicked(int profile);

  ScreenHost& host_;
  QWidget* page_;
  PictureControl* Main_Image_BKG = nullptr;
  PictureControl* Main_Image_Logo = nullptr;
  PictureControl* Main_Image_Save = nullptr;
  PictureControl* Main_Image_Mask = nullptr;
  NoteLabel* Main_Label_Note = nullptr;
  LabelControl* Main_Label_ProfileName = nullptr;
  LabelControl* Main_Label_ConsoleName = nullptr;
  LabelControl* Main_Label_Game = nullptr;
  std::array<PictureControl*, 4> profile_pictures_{};  // Main_Image_Profile1..4
  std::array<LabelControl*, 4> profile_labels_{};      // Main_Label_Profile1..4
  std::array<QWidget*, 4> turbo_marks_{};              // Main_Image_TurboMark1..4, on the profile pictures
  std::array<PictureControl*, 14> key_pictures_{};     // in the order of the key table
  std::vector<KitControl*> tab_stops_;                 // every control the keyboard reaches
};
