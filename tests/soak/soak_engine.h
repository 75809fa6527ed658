// The chaos soak: random user actions on the whole window against a simulated board that
// misbehaves, with the invariants that must hold after every step.
//
// A run is a list of steps played on a fresh world (window, board, temporary folder). Each step
// is one user action, made through the controls a user reaches, or one board event; after it the
// window's timers run on the counting clock until nothing is pending, and every invariant is
// checked. Steps are drawn from a seed while the run goes (the draw looks at the screen shown,
// so most actions land on a control that takes them); the recorded steps replay exactly,
// so a failing run shrinks to the shortest list that still fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

enum class Kind : uint8_t {
  // User actions (a control that is not on screen takes no click: the step does nothing).
  ClickProfile,      // a: profile 0..3, b: 0 its picture, 1 its name
  OpenRemap,
  RemapKey,          // a: key picture 0..13, b: choice picture 0..15
  RemapAllDefault,
  OpenTurbo,
  ToggleTurbo,       // a: key picture 0..13
  SpeedUp,
  SpeedDown,
  TurboClean,
  Save,              // the Save (Confirm on the layout screen) of the screen shown
  Home,              // the Home of the screen shown
  OpenRename,
  ConfirmName,       // a: name variant, b: 0 Confirm, 1 Enter, 2 Esc
  Export,            // a: 0 a file in the folder, 1 cancel, 2 a folder that does not exist
  Import,            // a: 0 the last export, 1 a new valid file (b seeds it), 2 a short file, 3 cancel
  BoardMenu,         // a: 0 back up to board.json, 1 back up then cancel, 2 restore board.json,
                     //    3 restore a rejected file, 4 restore then cancel; b: 1 answers Yes to the question
  OpenLayout,
  LayoutDrag,        // a: key picture 0..13, b: target (key picture, or a free point)
  LayoutAllDefault,
  ChooseConsole,
  PickConsole,       // a: 0..2
  PickDirection,     // a: 0..1
  Confirm,           // the console select screen's Confirm
  LivePoll,          // a: ticks of the live poll, b: held keys
  Key,               // a: Tab, Shift+Tab, Enter, Space, Esc, Left, Right, Up, Down; b: presses - 1
  // Board events.
  DropAnswers,       // a: the next 1..3 answers are lost
  GoSilent,          // a: for this many steps
  Stale,             // a: for this many steps each answer follows a foreign one
  ShortWrite,        // a: the write with this index (from now) is cut short
  IgnoreWrites,      // a: for this many steps, b: 0 key page writes, 1 name writes, 2 every request
  UnplugMidJob,      // a: the board goes away on the a-th configuration request from now
  Unplug,
  Plug,
  kCount
};

struct Step {
  Kind kind = Kind::LivePoll;
  int a = 0;
  int b = 0;
  bool operator==(const Step&) const = default;
};

bool IsBoardEvent(Kind kind);
// "RemapKey:3:5": the form --replay takes and a regression test can paste.
std::string Encode(const Step& step);
std::optional<Step> Decode(std::string_view text);
std::vector<Step> DecodeList(std::string_view text);  // steps separated by blanks or commas
// A line a person reads: "remap: key Remap_Image_DUp to Remap_Image_Set_A".
std::string Describe(const Step& step);

struct Figures {
  long long steps = 0;
  long long faults = 0;      // board events injected
  long long checks = 0;      // invariant checks made
  long long violations = 0;
  long long messages = 0;    // messages the window showed
  long long writes = 0;      // configuration writes the board received
  // Checks of a read slot that differs from the board where the window cannot know better:
  // the board took a write whose acknowledgement was lost. Violations only with
  // KORVO_SOAK_STRICT=1.
  long long lost_acknowledgements = 0;
  Figures& operator+=(const Figures& other);
};

struct Violation {
  int step = -1;  // index into the steps; -1 for the start
  std::string what;
};

struct RunResult {
  std::vector<Step> steps;  // what was played (drawn, or given)
  Figures figures;
  std::optional<Violation> violation;
};

// Options of a world: all drawn from the episode seed.
struct RunOptions {
  uint64_t seed = 1;
  int steps = 200;
};

// Draws and plays `options.steps` steps, stopping at the first violation.
RunResult Draw(const RunOptions& options);
// Plays the given steps on the world of `seed`, stopping at the first violation.
RunResult Replay(uint64_t seed, const std::vector<Step>& steps);
// The shortest list found, by dropping steps and replaying, that still breaks an invariant.
std::vector<Step> Shrink(uint64_t seed, std::vector<Step> steps);

}  // namespace soak
