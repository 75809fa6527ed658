// The interlude screen: connection instructions, "Loading", "Saving".
#pragma once

#include <QString>
#include <string>

class ScreenHost;
class QWidget;
class PictureControl;
class LabelControl;

// What the window says when the board is present but this user may not open it: the node that
// was refused, whether the udev rule is installed (rule_path, empty when not), and the command
// that applies it. Lines short enough for the instructions screen; the same text goes in the
// message box.
QString PermissionNote(const std::string& node, const std::string& rule_path);

// What the window says instead of the connection instructions while it cannot lock the board:
// who holds it (empty: unknown), or why its node could not be locked (error).
QString BoardLockNote(const std::string& node, const std::string& holder, const std::string& error);

class InterludeScreen {
 public:
  InterludeScreen(ScreenHost& host, QWidget* page);  // builds Interlude_Image_BKG and Interlude_Label_Hint
  void SetUp(int mode);  // ShowInterlude: 0 instructions, 1 loading, 2 saving
  // The loading or saving hint with the step of a longer read or write ("Saving    3 / 5"),
  // painted at once: the exchange that follows keeps the event loop from painting it.
  void ShowProgress(int mode, int index, int count);

 private:
  void ShowHint(int mode);  // text, font and left edge of the hint for mode 0..2

  ScreenHost& host_;
  QWidget* page_;
  PictureControl* Interlude_Image_BKG = nullptr;
  LabelControl* Interlude_Label_Hint = nullptr;
};
