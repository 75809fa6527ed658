#include "sim_board.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr int kKeysPerPage = 8;
constexpr int kPayloadStart = 5;
constexpr int kHeldMaskByte = 37;
constexpr int kOutputMaskByte = 41;
constexpr int kShortWriteBytes = 10;
constexpr uint8_t kOtherSection = 3;  // a name answer is foreign to every key page request
// A key page write is acknowledged with command and direction repeated and these two bytes
// after them instead of slot and section: the tool looks only at the first two.
constexpr uint8_t kKeyWriteAckTail[2] = {0xA5, 0x5A};

void PutMask(Frame& frame, int first_byte, uint32_t mask) {
  for (int i = 0; i < 3; ++i) frame[first_byte + i] = static_cast<uint8_t>(mask >> (8 * i));
}

// One open interface of the simulated board. It dies with an unplug or with the board itself.
class SimLink final : public BoardLink {
 public:
  SimLink(std::shared_ptr<SimulatedBoard*> board, int connection)
      : board_(std::move(board)), connection_(connection) {}

  int Write(const Frame& frame) override {
    SimulatedBoard* board = Live();
    return board ? board->Receive(frame) : -1;
  }

  // A read that waits for an answer takes the board's pace; one that only empties the queue does not.
  LinkRead Read(Frame& frame, int timeout_ms) override {
    SimulatedBoard* board = Live();
    if (!board) return LinkRead::Failed;
    if (timeout_ms > 0 && board->answer_delay_ms > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(board->answer_delay_ms));
    return board->Answer(frame) ? LinkRead::Report : LinkRead::TimedOut;
  }

 private:
  SimulatedBoard* Live() const {
    SimulatedBoard* board = *board_;
    return board && board->present() && board->connection() == connection_ ? board : nullptr;
  }

  std::shared_ptr<SimulatedBoard*> board_;
  int connection_;
};

class SimTransport final : public Transport {
 public:
  explicit SimTransport(std::shared_ptr<SimulatedBoard*> board) : board_(std::move(board)) {}

  OpenResult OpenBoard(uint16_t vendor_id, uint16_t product_id) override {
    OpenResult result;
    SimulatedBoard* board = *board_;
    if (!board || !board->present() || vendor_id != kBoardVendorId || product_id != kBoardProductId) {
      return result;
    }
    result.status = OpenStatus::Opened;
    result.path = board->node_path;
    result.link = std::make_unique<SimLink>(board_, board->connection());
    return result;
  }

 private:
  std::shared_ptr<SimulatedBoard*> board_;
};

}  // namespace

SimulatedBoard::SimulatedBoard() : self_(std::make_shared<SimulatedBoard*>(this)) {
  for (int slot = 0; slot < kSlots; ++slot) {
    for (int key = 0; key < kKeyCount; ++key) SetKey(slot, key, key, false, 20);
    names[slot].fill(0xFF);
  }
}

SimulatedBoard::~SimulatedBoard() { *self_ = nullptr; }

void SimulatedBoard::SetKey(int slot, int key, int mapped_code, bool turbo_on, int speed) {
  KeySetting setting;
  setting.mapped_code = mapped_code;
  setting.turbo_on = turbo_on;
  setting.turbo_speed = speed;
  EncodeKeyRecord(setting, records.at(slot).at(key).data());
}

void SimulatedBoard::SetName(int slot, const std::string& name_bytes) {
  EncodeNameField(name_bytes, names.at(slot).data());
}

KeyRecord SimulatedBoard::Key(int slot, int key) const { return DecodeKeyRecord(records.at(slot).at(key).data()); }

std::string SimulatedBoard::Name(int slot) const { return DecodeNameField(names.at(slot).data()); }

bool SimulatedBoard::present() const { return present_; }

void SimulatedBoard::Unplug() {
  present_ = false;
  ++connection_;
  pending_.clear();
  if (on_hotplug) on_hotplug({kDeviceRemoveComplete, kDeviceTypeInterface});
}

void SimulatedBoard::Plug() {
  present_ = true;
  ++connection_;
  if (on_hotplug) on_hotplug({kDeviceArrival, kDeviceTypeInterface});
}

std::unique_ptr<Transport> SimulatedBoard::MakeTransport() { return std::make_unique<SimTransport>(self_); }

int SimulatedBoard::Receive(const Frame& request) {
  if (record_requests) requests.push_back(request);
  if (short_write_after >= 0 && short_write_after-- == 0) return kShortWriteBytes;
  if (ignores && ignores(request)) return kFrameSize;
  const bool config = request[1] == ConfigCommand;
  if (config && before_config) before_config();
  Respond(request);
  if (config && request[2] == kDirWrite && after_store) after_store();
  return kFrameSize;
}

bool SimulatedBoard::Answer(Frame& frame) {
  if (silent || pending_.empty()) return false;
  const Frame answer = pending_.front();
  pending_.pop_front();
  if (drop_answers > 0) {
    --drop_answers;
    return false;
  }
  frame = answer;
  frame[0] = 0;
  return true;
}

// Queues the answer to a request: configuration reads and writes by slot and section, and the live query.
void SimulatedBoard::Respond(const Frame& request) {
  const uint8_t command = request[1], direction = request[2], slot = request[3], section = request[4];
  Frame answer = MakeRequest(command, direction, slot, section);
  if (command == InputStateCommand) {
    answer = LiveAnswer();
  } else if (command != ConfigCommand || slot >= kSlots || section > kNameSection) {
    return;  // the board ignores what it does not know
  } else if (direction == kDirRead && section == kNameSection) {
    std::copy(names[slot].begin(), names[slot].end(), answer.begin() + kPayloadStart);
  } else if (direction == kDirRead) {
    if (section == 0) active_slot = slot;  // the page 0 read is also the slot selection
    for (int k = 0; k < kKeysPerPage; ++k) {
      const auto& record = records[slot][section * kKeysPerPage + k];
      std::copy(record.begin(), record.end(), answer.begin() + kPayloadStart + 4 * k);
    }
  } else if (direction == kDirWrite && section == kNameSection) {
    if (!Forgets(slot)) std::copy_n(request.begin() + kPayloadStart, kNameBytes, names[slot].begin());
  } else if (direction == kDirWrite) {
    for (int k = 0; k < kKeysPerPage && !Forgets(slot); ++k) {
      std::copy_n(request.begin() + kPayloadStart + 4 * k, 4, records[slot][section * kKeysPerPage + k].begin());
    }
    answer[3] = kKeyWriteAckTail[0];
    answer[4] = kKeyWriteAckTail[1];
  } else {
    return;
  }
  if (stale_first) pending_.push_back(ForeignAnswer(answer));
  pending_.push_back(answer);
}

bool SimulatedBoard::Forgets(int slot) const {
  return std::find(forgetful_slots.begin(), forgetful_slots.end(), slot) != forgetful_slots.end();
}

// Held keys in bytes 37..39; their functions in the active slot in bytes 41..43, turbo keys
// sending theirs only on every other poll, keys without a function sending nothing.
Frame SimulatedBoard::LiveAnswer() {
  Frame answer = MakeRequest(InputStateCommand, kDirRead, 0, 0);
  const bool turbo_phase_on = live_polls_++ % 2 == 0;
  uint32_t output = 0;
  for (int key = 0; key < kKeyCount; ++key) {
    if (!(held_keys & (1u << key))) continue;
    const KeyRecord record = Key(active_slot, key);
    if (record.mapped_code == kNoFunction) continue;
    if (record.turbo_on && !turbo_phase_on) continue;
    output |= 1u << record.mapped_code;
  }
  PutMask(answer, kHeldMaskByte, held_keys & 0xFFFFFF);
  PutMask(answer, kOutputMaskByte, output);
  return answer;
}

// An answer of the same command for another slot or section, as a late answer would look.
Frame SimulatedBoard::ForeignAnswer(const Frame& answer) const {
  Frame foreign = answer;
  if (answer[1] == InputStateCommand) {
    foreign[3] = 1;
  } else {
    foreign[3] = static_cast<uint8_t>((answer[3] + 1) % kSlots);
    foreign[4] = answer[4] == kOtherSection ? 0 : kOtherSection;
  }
  return foreign;
}
