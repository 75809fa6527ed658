// Placeholder until the device link lands.
#include "hotplug.h"
namespace {
class NoSource final : public HotplugSource {
 public:
  int fd() const override { return -1; }
  std::vector<HotplugEvent> Drain() override { return {}; }
};
}  // namespace
std::unique_ptr<HotplugSource> MakeUdevHotplugSource() { return std::make_unique<NoSource>(); }
