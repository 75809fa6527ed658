// The layout screen: drag key pictures, swap two by dropping one on the other.
#pragma once

#include <QPoint>
#include <QRect>
#include <array>

#include "editing_kit.h"

class ScreenHost;
struct EditState;
class QWidget;
class PictureControl;
class LabelControl;
class DragImage;
class QKeyEvent;

class LayoutScreen {
 public:
  static constexpr int kKeyPictures = 14;

  LayoutScreen(ScreenHost& host, EditState& edit, QWidget* page);  // builds the page's controls
  void SetUp();       // OpenLayout, with the edit state fresh
  void AllDefault();  // LayoutAllDefault: default positions in both drafts
  void LiveTick();    // after a successful poll of the layout screen: redraw with the live highlight unless dragging

  // The mouse on the arrangement area; x and y are relative to the area.
  void OnAreaPressed(Qt::MouseButton button, int x, int y);
  void OnAreaDragged(int x, int y);
  void OnAreaReleased(Qt::MouseButton button, int x, int y);
  void OnHomeClicked();
  void OnAllDefaultClicked();
  void OnSaveClicked();
  // Keyboard: Ctrl+arrow moves the focused key picture by one pixel (ten with Shift) as a drag
  // of that length would; Enter on one key and then on another swaps the two.
  bool KeyboardMove(QKeyEvent* event);
  void KeyActivated(int index);
  int keyboard_swap_source = -1;  // the key chosen first for a swap, or -1

  // Drag state; the dragged picture's position in layout_key_images is the edit state's selected_key.
  std::array<PictureControl*, kKeyPictures> layout_key_images{};  // hit-test and search order
  int swap_target = -1;
  bool dragging = false;
  bool drag_moved = false;
  bool swap_pending = false;
  int drag_half_width = 0;
  int drag_half_height = 0;

 private:
  void BuildControls();
  void ApplyTexts();
  void PlacePictures(int layout_type);
  void DrawPictures(bool live_highlight);
  int HitPicture(QPoint page_point) const;
  int FocusedKey() const;
  void StartDrag(int index);
  // Ends any drag or keyboard swap under way without moving anything; no key stays selected.
  void CancelDrag();
  void UpdateReadingOrder();
  // Top-left of the dragged picture held by its centre at (x, y) of the area, kept inside the
  // area's margins; bottom_margin is 32 while moving and 50 at the drop.
  QPoint ClampedTopLeft(int x, int y, int bottom_margin) const;
  void UpdateSwapTarget(QPoint top_left);
  // The first key other than `index` (in search order) whose disc the box's disc overlaps, or -1.
  int KeyUnder(int index, QRect box) const;
  bool LiesOverAnother(int index) const;
  void OfferSwap(int target);
  void WithdrawSwap();
  void SetSwapIndicatorVisible(bool visible);
  void StartDragImage(PictureControl* picture);
  void EndDragImage();

  ScreenHost& host_;
  EditState& edit_;
  QWidget* page_;

  EditingHeader header_;  // Layout_Image_BKG, Layout_Image_Logo, Layout_Label_Console, Layout_Label_Profile, hint
  PictureControl* Layout_Image_MoveZone = nullptr;
  EditingFooter footer_;  // Layout_Image_Home, Layout_Image_All_Default, Layout_Image_Save and their labels
  PictureControl* Layout_Image_Swap = nullptr;
  LabelControl* Layout_Label_Swappable = nullptr;
  PictureControl* Layout_Image_Src = nullptr;
  PictureControl* Layout_Image_Dec = nullptr;
  DragImage* m_imgDrag = nullptr;
};
