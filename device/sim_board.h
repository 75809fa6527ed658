// A simulated board that speaks the board's side of the protocol, for tests, the benchmark and the demo.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "hotplug.h"
#include "transport.h"

class SimulatedBoard {
 public:
  static constexpr int kSlots = 12;

  SimulatedBoard();  // every slot: identity mapping, turbo off, speed 20, name bytes all 0xFF; present
  ~SimulatedBoard();  // links and transports that outlive the board fail from then on
  SimulatedBoard(const SimulatedBoard&) = delete;
  SimulatedBoard& operator=(const SimulatedBoard&) = delete;

  // Stored configuration: 24 four-byte key records and 32 name bytes per slot.
  std::array<std::array<std::array<uint8_t, 4>, 24>, kSlots> records{};
  std::array<std::array<uint8_t, 32>, kSlots> names{};
  int active_slot = 0;

  // Convenience setters for a slot's content.
  void SetKey(int slot, int key, int mapped_code, bool turbo_on, int speed);
  void SetName(int slot, const std::string& name_bytes);
  // What a slot holds, decoded as the tool reads it.
  KeyRecord Key(int slot, int key) const;
  std::string Name(int slot) const;

  // Live state: held physical keys (bit = ButtonCode); the output mask follows the held keys'
  // mapped functions of the active slot, with turbo keys pulsing their output on alternate polls.
  uint32_t held_keys = 0;

  // Presence. Unplug/Plug also raise the hotplug events through on_hotplug.
  bool present() const;
  void Unplug();
  void Plug();
  std::function<void(const HotplugEvent&)> on_hotplug;

  // Fault injection.
  int drop_answers = 0;       // the next N answers are not delivered (the read times out)
  bool silent = false;        // never answers
  bool stale_first = false;   // each answer is preceded by a foreign answer (other slot/section)
  int short_write_after = -1; // the write with this index (0-based, counted from now) reports 10 bytes
  int answer_delay_ms = 0;    // each read that waits for an answer blocks this long first: the time of an exchange
  // Requests for which this returns true are taken off the wire and ignored: no answer, and a
  // write changes nothing.
  std::function<bool(const Frame& request)> ignores;
  // Writes to these slots are acknowledged as usual, but the slot keeps its content.
  std::vector<int> forgetful_slots;

  // The device path its transport reports for the board (tests point it at a file to lock).
  std::string node_path = "sim:korvo";

  // Called on the link's thread: before the board takes a configuration request, and after a
  // configuration write has changed what it stores (the demo keeps its file in step with these).
  std::function<void()> before_config;
  std::function<void()> after_store;

  // Every request frame received, in order, while record_requests is set (a long-running
  // demo turns it off, since the live poll would grow the list without end).
  std::vector<Frame> requests;
  bool record_requests = true;

  // A transport whose OpenBoard finds this board while it is present.
  std::unique_ptr<Transport> MakeTransport();

  // The board's side of one exchange, used by the links it hands out.
  int Receive(const Frame& request);
  bool Answer(Frame& frame);
  // Each Plug/Unplug starts a new connection; links of an earlier one stay dead.
  int connection() const { return connection_; }

 private:
  void Respond(const Frame& request);
  bool Forgets(int slot) const;
  Frame LiveAnswer();
  Frame ForeignAnswer(const Frame& answer) const;

  bool present_ = true;
  int connection_ = 0;
  int live_polls_ = 0;
  std::deque<Frame> pending_;  // answers waiting to be read
  std::shared_ptr<SimulatedBoard*> self_;  // cleared on destruction; held by links and transports
};
