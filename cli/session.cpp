/*
 * Runs the board session that commands share, from choosing a transport to telling the user why a
 * step failed. OpenBoard() gets a real or simulated board from transport(), locks its node through
 * LockBoard(), and only then hands the link to channel_, which the slot reads use. Failures pass
 * through Fail(), which prints the sentence or leaves it in failure_sink, and clears a progress
 * line first. A simulated board is built on first use, and its content at that moment is kept in
 * demo_start_. KeepDemoBoard() compares against that snapshot after the command's work to decide
 * whether the file needs writing.
 */
#include "cli/session.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>
#include <string_view>

#include "cli/describe.h"
#include "cli/messages.h"
#include "config/file_io.h"
#include "config/names.h"
#include "config/tables.h"
#include "device/demo_board.h"
#include "device/udev_rule.h"

namespace {

struct ExitRow {
  CliResult result;
  int code;
};
// Clear of 100..127, which CLI11 uses for its own errors.
constexpr ExitRow kExitCodes[] = {
    {CliResult::Done, 0},     {CliResult::BoardFailed, 1},  {CliResult::FileFailed, 1},
    {CliResult::BadUsage, 2}, {CliResult::FileRejected, 2}, {CliResult::TurboOn, 1},
};

struct RefusalText {
  OpenRefusal refusal;
  const char* text;  // %1 the node, %2 the system's reason, %3 the permission advice
};
// OpenFailureSentence() takes the first row that matches. Only the NoPermission text has a %3, so
// a new row that uses it also needs the advice to be built there.
constexpr RefusalText kRefusalTexts[] = {
    {OpenRefusal::NoPermission,
     QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the board at %1 cannot be opened (%2): no permission; %3.")},
    {OpenRefusal::NodeGone,
     QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                       "the board at %1 cannot be opened (%2): its device node has gone, the board was unplugged or "
                       "reset; plug it in and try again.")},
    {OpenRefusal::Failed,
     QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                       "the board at %1 cannot be opened (%2): the system failed to open it; unplug and replug the "
                       "board, and if it still fails, look for the board's errors in the kernel log (\"journalctl "
                       "-k\").")},
};

// Returns a clause without a capital or a full stop, because it lands in the middle of the
// NoPermission sentence, which adds its own "." after %3.
std::string PermissionAdvice(int ui_language) {
  const std::string rule = FindUdevRule(UdevRuleFolders());
  const std::string apply = std::string("\"") + kUdevApplyCommand + "\"";
  // An empty result counts as "not installed"; there is then no path to show, so the second text
  // names the rule by its file name.
  if (!rule.empty()) {
    return Say(ui_language,
               QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                 "the udev rule %1 is installed; apply it with %2, or unplug and replug the board"),
               {rule, apply});
  }
  return Say(ui_language,
             QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                               "the udev rule %1 is not installed; install the korvo-arcade package (or copy the rule "
                               "file to /etc/udev/rules.d, see \"Permissions\" in the README), then run %2, or unplug "
                               "and replug the board"),
             {kUdevRuleFileName, apply});
}

}  // namespace

std::string OpenFailureSentence(int ui_language, const std::string& path, OpenRefusal refusal,
                                const std::string& error) {
  for (const RefusalText& row : kRefusalTexts) {
    if (row.refusal != refusal) continue;
    // The udev folders are searched only for the refusal whose text shows the advice; the other
    // texts have no %3 and get an empty string.
    const std::string advice = refusal == OpenRefusal::NoPermission ? PermissionAdvice(ui_language) : std::string();
    return Say(ui_language, row.text, {path, error, advice});
  }
  return {};
}

int ExitCode(CliResult result) {
  for (const ExitRow& row : kExitCodes) {
    if (row.result == result) return row.code;
  }
  // A result without a row still ends nonzero, so a script cannot take it for success.
  return 1;
}

std::string Cli::Text(const char* english) const { return Say(ui_language(), english); }

// The progress line ends without a newline, so it has to be cleared first, or the sentence would
// be printed right behind it.
void Cli::Tell(const std::string& sentence) {
  ProgressDone();
  err() << "korvo-tavrel-cli: " << TerminalText(BoundedMessage(sentence)) << "\n" << std::flush;
}

// The sink gets the sentence as it is, without the program's name or the length bound that Tell()
// applies. A second failure replaces the first, so a caller that needs both must read the sink in
// between.
CliResult Cli::Fail(CliResult result, const std::string& sentence) {
  if (failure_sink != nullptr) {
    ProgressDone();
    *failure_sink = sentence;
    return result;
  }
  Tell(sentence);
  return result;
}

// The simulated board stays alive after CloseBoard(), so a command that opens it again finds its
// own earlier changes. With --demo the context's real transport is not touched.
Transport& Cli::transport() {
  if (demo && !demo_transport_) {
    demo_board_ = std::make_unique<SimulatedBoard>();
    // The board gets the lockable node path only when that node could be made; DemoBoardLockable()
    // later tells the two cases apart by this path.
    const std::string& kept = context_.demo_board_path;
    // The demo window holds the lock of this file while it is open, as it holds a real board's node.
    if (!kept.empty() && MakeDemoBoardNode(DemoBoardNode(kept))) demo_board_->node_path = DemoBoardNode(kept);
    LoadDemoBoard();
    demo_board_->record_requests = false;
    demo_transport_ = demo_board_->MakeTransport();
  }
  return demo ? *demo_transport_ : *context_.transport;
}

// The demo's own profiles are used after a reset, without a kept file, or when that file does not
// load. The snapshot is taken after either source, so a first demo command that changes nothing
// writes no file.
void Cli::LoadDemoBoard() {
  const std::string& kept = context_.demo_board_path;
  if (demo_reset || kept.empty() || !LoadBoardContent(*demo_board_, kept)) FillDemoBoard(*demo_board_, ui_language());
  demo_start_ = BoardContent(*demo_board_);
}

bool Cli::DemoBoardLockable() const {
  return demo_board_ && demo_board_->node_path == DemoBoardNode(context_.demo_board_path);
}

// True also covers "nothing to keep": no demo board was used, no path is set, or the content is
// unchanged. Call it after the command has finished with the board, since later changes would not
// be saved.
bool Cli::KeepDemoBoard() {
  if (demo && demo_reset && !demo_board_) transport();  // a reset alone still starts afresh
  if (!demo_board_ || context_.demo_board_path.empty()) return true;
  // A reset is written even when the content equals demo_start_: the snapshot was taken after the
  // reset, so equality says nothing about what the file still holds.
  if (!demo_reset && BoardContent(*demo_board_) == demo_start_) return true;
  // A reset alone has not opened the board: it is not written while the window holds it.
  if (DemoBoardLockable() && !lock_.held() && !LockBoard(demo_board_->node_path)) return false;
  if (SaveBoardContent(*demo_board_, context_.demo_board_path)) return true;
  Fail(CliResult::FileFailed,
       Say(ui_language(),
           QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                             "cannot keep the demo board in %1: %2; the next command starts from the demo's own profiles."),
           {context_.demo_board_path, std::strerror(errno)}));
  return false;
}

// After "no board" told as a command's own last word (not inside run's or autoswitch's lines): --demo.
std::string Cli::TryTheDemo() const {
  if (demo || failure_sink != nullptr) return {};
  // Appended, not " " + text: GCC 12's -Wrestrict misreads that form (GCC bug 105329).
  std::string hint = " ";
  hint += Say(ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "With --demo, the command runs on a simulated board."));
  return hint;
}

// Opening comes before locking because the node's path is known only from the open result. Calling
// it again while the board is open succeeds at once and takes no second lock.
bool Cli::OpenBoard() {
  if (channel_.board_handle) return true;
  OpenResult opened = device_path.empty() ? transport().OpenBoard(kBoardVendorId, kBoardProductId)
                                          : transport().OpenBoardAt(device_path);
  switch (opened.status) {
    case OpenStatus::Opened:
      // If the lock is refused, the link is dropped with `opened` and channel_ stays closed, so a
      // later call can try again. The reload below must wait for the lock, or the window could
      // still save after the file was read. It is skipped once the content differs from
      // demo_start_, as it would discard this command's own changes.
      if (!LockBoard(opened.path)) return false;
      // What the demo window saved before it let go of the board.
      if (DemoBoardLockable() && BoardContent(*demo_board_) == demo_start_) LoadDemoBoard();
      channel_.board_handle = std::move(opened.link);
      return true;
    case OpenStatus::NoAccess:
      Fail(CliResult::BoardFailed, OpenFailureSentence(ui_language(), opened.path, opened.refusal, opened.error));
      return false;
    case OpenStatus::NotFound:
      break;
  }
  Fail(CliResult::BoardFailed,
       device_path.empty()
           ? Say(ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "no Korvo board (0c12:0bf7) was found; plug it in and try again.")) +
                 TryTheDemo()
           : Say(ui_language(),
                 QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                   "there is no Korvo board at %1; \"korvo-tavrel-cli list\" shows the boards found."),
                 {device_path}));
  return false;
}

// The handle goes first: if the lock were released before it, another program could take the lock
// while the board is still open here.
void Cli::CloseBoard() {
  channel_.board_handle.reset();
  lock_.Release();
}

bool Cli::LockBoard(const std::string& node) {
  // True means "go on", not "the lock is held". A demo board without its node, or a context that
  // does not ask for locking, passes without a lock.
  if (demo ? !DemoBoardLockable() : !context_.lock_board) return true;
  if (lock_.TryAcquire(node)) return true;
  // An error text means the locking itself failed; without one, somebody else holds the lock, and
  // the holder's name may still be unknown.
  if (!lock_.error().empty()) {
    Fail(CliResult::BoardFailed,
         Say(ui_language(),
             QT_TRANSLATE_NOOP("korvo-tavrel-cli", "the board at %1 cannot be locked (%2), so it is not used; try again."),
             {node, lock_.error()}));
  } else {
    const std::string holder =
        lock_.holder().empty() ? Say(ui_language(), QT_TRANSLATE_NOOP("korvo-tavrel-cli", "another program")) : lock_.holder();
    Fail(CliResult::BoardFailed,
         Say(ui_language(),
             QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                               "the board at %1 is in use by %2; close the configuration window or wait for that "
                               "command to end, then try again."),
             {node, holder}));
  }
  return false;
}

// Slots count from 0 across the consoles. With four profiles each, slot 5 gives 5 / 4 = 1 for the
// console and 5 % 4 + 1 = 2, so "profile 2". The slot must be in range, as the array index is not
// checked.
std::string SlotTitle(int slot, int ui_language) {
  const std::string_view family = ConsoleNames[slot / kProfileCount];
  return Say(ui_language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", "profile %1 of %2 (%3)"),
             {std::to_string(slot % kProfileCount + 1), family, SlotName(slot)});
}

CliResult Cli::BoardFailure(Outcome outcome, BoardWork work, int slot, const std::string& detail) {
  const int language = ui_language();
  // The leading space belongs to this piece, so that "%1%2" reads correctly both with it and when
  // it is empty.
  const std::string gone =
      outcome == Outcome::BoardGone ? Say(language, QT_TRANSLATE_NOOP("korvo-tavrel-cli", " (the board was disconnected)")) : "";
  const std::string title = SlotTitle(slot, language);
  std::string sentence;
  switch (work) {
    case BoardWork::Reading:
      sentence = Say(language,
                     QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                       "%1 could not be read from the board%2; check that the board is in configuration "
                                       "mode, then unplug it and plug it in again."),
                     {title, gone});
      break;
    case BoardWork::Writing:
      sentence = Say(language,
                     QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                       "the board did not take the change to %1%2; %3; check the connection, then try again."),
                     {title, gone, detail});
      break;
    case BoardWork::Selecting:
      sentence = Say(language,
                     QT_TRANSLATE_NOOP("korvo-tavrel-cli",
                                       "the board did not switch to %1%2; check the connection, then try again."),
                     {title, gone});
      break;
  }
  return Fail(CliResult::BoardFailed, sentence);
}

// For failed writes only: `again` starts with the write's outcome, and Answered there would pass
// blank profiles off as the slot's content. If the second read fails as well, `now` is null and
// SlotNowHolds() has only `before` to go by.
CliResult Cli::WriteFailure(Outcome outcome, int slot, const ProfileStatus& before) {
  BoardReadResult again;
  again.outcome = outcome;
  if (outcome == Outcome::NotAnswered) again = ReadBoardSlots(channel_, clock(), {slot});
  const ProfileStatus* now = again.outcome == Outcome::Answered ? &again.profiles[slot] : nullptr;
  return BoardFailure(outcome, BoardWork::Writing, slot, SlotNowHolds(before, now, ui_language()));
}

void Cli::DemoTick(int poll) {
  constexpr int kPollsPerStep = 5;  // 150 ms at the 30 ms poll
  // Whole-number division holds each step for five polls: polls 0 to 4 give step 0, polls 5 to 9
  // step 1. Without a demo board nothing happens, so callers need not check.
  if (demo_board_) demo_board_->held_keys = DemoHeldKeys(static_cast<size_t>(poll / kPollsPerStep));
}

bool Cli::ReadSlots(const std::vector<int>& slots, BoardProfiles& profiles) {
  BoardReadResult read = ReadBoardSlots(channel_, clock(), slots, Progress());
  // Needed on success too, or the command's output could start on the leftover progress line. On
  // failure `profiles` keeps its former content.
  ProgressDone();
  if (read.outcome != Outcome::Answered) {
    BoardFailure(read.outcome, BoardWork::Reading, read.failed_slot);
    return false;
  }
  profiles = read.profiles;
  return true;
}

// The returned function holds `this`, so it must not outlive the Cli. An empty one stands for
// "show no progress".
BoardProgress Cli::Progress() {
  if (!context_.progress) return {};
  return [this](BoardStep step, int index, int count) {
    const char* pattern = step == BoardStep::Reading ? QT_TRANSLATE_NOOP("korvo-tavrel-cli", "Reading slot %1 of %2")
                                                     : QT_TRANSLATE_NOOP("korvo-tavrel-cli", "Writing slot %1 of %2");
    // "\r" returns to the start of the line and "\033[K" erases what a longer earlier text left
    // behind it.
    err() << "\r" << Say(ui_language(), pattern, {std::to_string(index), std::to_string(count)}) << "\033[K"
          << std::flush;
    progress_shown_ = true;
  };
}

// Writes nothing unless a step was shown, so it can be called freely and puts no escape codes into
// a stderr without progress.
void Cli::ProgressDone() {
  if (!progress_shown_) return;
  err() << "\r\033[K" << std::flush;
  progress_shown_ = false;
}

CliResult ReadInputFile(Cli& cli, const std::string& path, size_t cap, std::string& bytes) {
  // Cleared so that a reason left by an earlier call cannot be taken for this read's.
  errno = 0;
  const ReadStatus status =
      path == "-" ? ReadBoundedStream(*cli.context().in, bytes, cap) : ReadBoundedFile(path, bytes, cap);
  if (status == ReadStatus::Ok) return CliResult::Done;
  // Separates exit code 2, for input refused by kind or size, from exit code 1, for input that
  // could not be read.
  const bool refused = status == ReadStatus::NotRegular || status == ReadStatus::TooLarge;
  const std::string shown = path == "-" ? cli.Text(QT_TRANSLATE_NOOP("korvo-tavrel-cli", "standard input")) : path;
  return cli.Fail(refused ? CliResult::FileRejected : CliResult::FileFailed,
                  FileRefusal(CliTranslate(cli.ui_language()), status, shown, cap));
}

namespace {

// Optimal string alignment distance, ignoring case: a letter wrong, left out, added, or two
// neighbours swapped each count one.
size_t TypingDistance(const std::string& a, const std::string& b) {
  // The casts matter: std::tolower() is undefined for negative values, which bytes outside ASCII
  // can be where char is signed.
  auto same = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  };
  // d[i][j] is the distance between the first i bytes of `a` and the first j of `b`. The borders
  // compare with an empty string, hence i or j edits. Bytes are counted, so a letter of several
  // bytes can cost more than one.
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t cost = same(a[i - 1], b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // "show" against "shwo" would cost 2 as two wrong letters; here "ow" matches "wo" crosswise,
      // so d[4][4] becomes d[2][2] + 1 = 1.
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string NearestName(const std::string& word, const std::vector<std::string>& names) {
  std::string nearest;
  // Starts one above the largest distance accepted: a word of 3 letters allows 2, one of 8 letters
  // allows 4.
  size_t best = std::max<size_t>(2, word.size() / 2) + 1;  // further than this is a different word
  for (const std::string& name : names) {
    const size_t distance = TypingDistance(word, name);
    // Strictly less, so of equally near names the first in the list wins.
    if (distance < best) {
      best = distance;
      nearest = name;
    }
  }
  return nearest;
}

// No names give an empty list, not nullopt; the caller decides what that means. The first bad name
// ends the parse, so only that one is told.
std::optional<std::vector<int>> ParseSlots(Cli& cli, const std::vector<std::string>& names) {
  std::vector<int> slots;
  for (const std::string& name : names) {
    const std::optional<int> slot = ParseSlot(name);
    if (!slot) {
      cli.Fail(CliResult::BadUsage, NotASlot(CliTranslate(cli.ui_language()), name));
      return std::nullopt;
    }
    // Compares slot numbers rather than the words typed, so two spellings of one slot count once;
    // the order of first mention is kept.
    if (std::find(slots.begin(), slots.end(), *slot) == slots.end()) slots.push_back(*slot);
  }
  return slots;
}
