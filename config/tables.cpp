/*
 * Holds the fixed tables that turn a key code, console, layout or turbo speed into a name,
 * picture, label or position, and two lookups that cross between turbo speeds and their labels. An
 * entry's place in its array is its meaning, so the tables of kKeyCount entries must keep one code
 * order, or a key would show one picture and be saved under the name of another. The settings code
 * walks SettingsKeyOrder, builds its key names from SettingsKeyStems and falls back to
 * DefaultLayoutPositions.
 */
#include "tables.h"

// Indexed by console_type, which setting.ini keeps as a number: a new order here would give saved
// numbers another name.
const std::array<std::string_view, kConsoleCount> ConsoleNames = {
    "Xbox One/Series X|S", "Xbox 360", "Xbox Original"};

// Codes without a picture of their own (0, 3 and 16 to 23) hold a null name rather than a gap, so
// whatever ShownCode returns can index the table.
const std::array<std::string_view, kKeyCount> ButtonPictureNames = {
    "PNG_BUTTON_NULL",  "PNG_BUTTON_LSB",    "PNG_BUTTON_RSB",   "PNG_BUTTON_NULL",
    "PNG_BUTTON_DUP",   "PNG_BUTTON_DRIGHT", "PNG_BUTTON_DDOWN", "PNG_BUTTON_DLEFT",
    "PNG_BUTTON_LT",    "PNG_BUTTON_RT",     "PNG_BUTTON_LB",    "PNG_BUTTON_RB",
    "PNG_BUTTON_Y",     "PNG_BUTTON_B",      "PNG_BUTTON_A",     "PNG_BUTTON_X",
    "PNG_BUTTON_NULL",  "PNG_BUTTON_NULL",   "PNG_BUTTON_NULL",  "PNG_BUTTON_NULL",
    "PNG_BUTTON_NULL",  "PNG_BUTTON_NULL",   "PNG_BUTTON_NULL",  "PNG_BUTTON_NULL"};

// Runs entry for entry with ButtonPictureNames: code 4 is PNG_BUTTON_DUP there and
// PNG_BUTTON_DUP_MARK here.
const std::array<std::string_view, kKeyCount> ButtonMarkPictureNames = {
    "PNG_BUTTON_NULL_MARK",  "PNG_BUTTON_LSB_MARK",    "PNG_BUTTON_RSB_MARK",   "PNG_BUTTON_NULL_MARK",
    "PNG_BUTTON_DUP_MARK",   "PNG_BUTTON_DRIGHT_MARK", "PNG_BUTTON_DDOWN_MARK", "PNG_BUTTON_DLEFT_MARK",
    "PNG_BUTTON_LT_MARK",    "PNG_BUTTON_RT_MARK",     "PNG_BUTTON_LB_MARK",    "PNG_BUTTON_RB_MARK",
    "PNG_BUTTON_Y_MARK",     "PNG_BUTTON_B_MARK",      "PNG_BUTTON_A_MARK",     "PNG_BUTTON_X_MARK",
    "PNG_BUTTON_NULL_MARK",  "PNG_BUTTON_NULL_MARK",   "PNG_BUTTON_NULL_MARK",  "PNG_BUTTON_NULL_MARK",
    "PNG_BUTTON_NULL_MARK",  "PNG_BUTTON_NULL_MARK",   "PNG_BUTTON_NULL_MARK",  "PNG_BUTTON_NULL_MARK"};

// Code 23 has a picture name of its own here, PNG_REMAP_SET_DEFAULT, where the button tables hold
// a null one.
const std::array<std::string_view, kKeyCount> RemapSetPictureNames = {
    "PNG_REMAP_SET_NULL",   "PNG_REMAP_SET_LSB",     "PNG_REMAP_SET_RSB",    "PNG_REMAP_SET_NULL",
    "PNG_REMAP_SET_D_UP",   "PNG_REMAP_SET_D_RIGHT", "PNG_REMAP_SET_D_DOWN", "PNG_REMAP_SET_D_LEFT",
    "PNG_REMAP_SET_LT",     "PNG_REMAP_SET_RT",      "PNG_REMAP_SET_LB",     "PNG_REMAP_SET_RB",
    "PNG_REMAP_SET_Y",      "PNG_REMAP_SET_B",       "PNG_REMAP_SET_A",      "PNG_REMAP_SET_X",
    "PNG_REMAP_SET_NULL",   "PNG_REMAP_SET_NULL",    "PNG_REMAP_SET_NULL",   "PNG_REMAP_SET_NULL",
    "PNG_REMAP_SET_NULL",   "PNG_REMAP_SET_NULL",    "PNG_REMAP_SET_NULL",   "PNG_REMAP_SET_DEFAULT"};

const std::array<std::string_view, kKeyCount> RemapSetMarkPictureNames = {
    "PNG_REMAP_SET_NULL_MARK",   "PNG_REMAP_SET_LSB_MARK",     "PNG_REMAP_SET_RSB_MARK",    "PNG_REMAP_SET_NULL_MARK",
    "PNG_REMAP_SET_D_UP_MARK",   "PNG_REMAP_SET_D_RIGHT_MARK", "PNG_REMAP_SET_D_DOWN_MARK", "PNG_REMAP_SET_D_LEFT_MARK",
    "PNG_REMAP_SET_LT_MARK",     "PNG_REMAP_SET_RT_MARK",      "PNG_REMAP_SET_LB_MARK",     "PNG_REMAP_SET_RB_MARK",
    "PNG_REMAP_SET_Y_MARK",      "PNG_REMAP_SET_B_MARK",       "PNG_REMAP_SET_A_MARK",      "PNG_REMAP_SET_X_MARK",
    "PNG_REMAP_SET_NULL_MARK",   "PNG_REMAP_SET_NULL_MARK",    "PNG_REMAP_SET_NULL_MARK",   "PNG_REMAP_SET_NULL_MARK",
    "PNG_REMAP_SET_NULL_MARK",   "PNG_REMAP_SET_NULL_MARK",    "PNG_REMAP_SET_NULL_MARK",   "PNG_REMAP_SET_DEFAULT_MARK"};

// Paired by index with TurboSpeedLabels, so both change together. The board's value falls as the
// hits rise: 100 goes with "5", 20 with "25".
const std::array<int32_t, 5> TurboSpeedValues = {100, 50, 33, 25, 20};
const std::array<std::string_view, 5> TurboSpeedLabels = {"5", "10", "15", "20", "25"};

// Takes exact matches only: 33 is found at index 2 and gives "15", while 30 gives nothing rather
// than the nearest step.
std::optional<std::string_view> TurboHitsOf(int32_t speed) {
  for (size_t i = 0; i < TurboSpeedValues.size(); ++i)
    if (TurboSpeedValues[i] == speed) return TurboSpeedLabels[i];
  return std::nullopt;
}

// Compares text, not numbers: "25" is found at index 4 and gives 20, but "025" or "25 " gives
// nothing.
std::optional<int32_t> TurboSpeedOfHits(std::string_view hits) {
  for (size_t i = 0; i < TurboSpeedLabels.size(); ++i)
    if (TurboSpeedLabels[i] == hits) return TurboSpeedValues[i];
  return std::nullopt;
}

namespace {
// Builds one layout from (code, x, y) rows; unlisted codes stay (0, 0).
constexpr LayoutPositions MakeLayout(std::initializer_list<std::array<int32_t, 3>> rows) {
  LayoutPositions layout{};
  // The row's first number is used as an index unchecked, so it must be a valid code; a second row
  // for the same code would replace the first.
  for (const auto& r : rows) layout[r[0]] = Position{r[1], r[2]};
  return layout;
}
}  // namespace

// Layout 0 comes first, then layout 1; they differ only in codes 4 to 7. ReadLayout uses an entry
// when the saved position is missing, unreadable or off the page.
const std::array<LayoutPositions, kLayoutCount> DefaultLayoutPositions = {
    MakeLayout({{1, 465, 165}, {2, 555, 165}, {4, 290, 465}, {5, 254, 335}, {6, 174, 290},
                {7, 84, 290}, {8, 590, 352}, {9, 500, 352}, {10, 600, 260}, {11, 510, 260},
                {12, 420, 260}, {13, 410, 352}, {14, 325, 387}, {15, 335, 295}}),
    MakeLayout({{1, 465, 165}, {2, 555, 165}, {4, 140, 272}, {5, 200, 332}, {6, 140, 392},
                {7, 80, 332}, {8, 590, 352}, {9, 500, 352}, {10, 600, 260}, {11, 510, 260},
                {12, 420, 260}, {13, 410, 352}, {14, 325, 387}, {15, 335, 295}}),
};

// PositionKey adds the axis, so code 4 is saved as PAD_UP_POS_X and PAD_UP_POS_Y. Changing a stem
// makes positions already saved under the old one go unread.
const std::array<std::string_view, kKeyCount> SettingsKeyStems = {
    "", "LSB", "RSB", "", "PAD_UP", "PAD_RIGHT", "PAD_DOWN", "PAD_LEFT",
    "LT", "RT", "LB", "RB", "Y", "B", "A", "X",
    "", "", "", "", "", "", "", ""};

// Both reading and saving walk this list: a code left out would be neither loaded nor stored, and
// a code with an empty stem would share its key names with others.
const std::array<ButtonCode, 14> SettingsKeyOrder = {4, 7, 6, 5, 14, 13, 15, 12, 11, 10, 9, 8, 2, 1};
