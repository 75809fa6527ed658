// Placeholder until the device link lands.
#include "hid_transport.h"
namespace {
class NoTransport final : public Transport {
 public:
  OpenResult OpenBoard(uint16_t, uint16_t) override { return {}; }
};
}  // namespace
std::unique_ptr<Transport> MakeHidTransport() { return std::make_unique<NoTransport>(); }
