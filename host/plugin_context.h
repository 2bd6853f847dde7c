// Which plug-in the host is currently calling into, so that registrations get their owner
// and XPLMGetMyID answers for the right plug-in.
#pragma once

namespace aerolocution::host {

// Ids the host hands out: 0 the simulator itself, 1 plug-in code linked into this process,
// 2 the test driver ("another plug-in"), 3 and up plug-ins loaded from disk.
inline constexpr int kSimulatorId = 0;
inline constexpr int kInProcessPluginId = 1;
inline constexpr int kTestDriverId = 2;
inline constexpr int kFirstLoadedPluginId = 3;

class PluginContext {
 public:
  int current() const { return current_; }
  int depth() const { return depth_; }

 private:
  friend class PluginCallScope;
  int current_ = kInProcessPluginId;
  int depth_ = 0;
};

// Marks the time spent inside one call into a plug-in.
class PluginCallScope {
 public:
  PluginCallScope(PluginContext& context, int plugin_id)
      : context_(context), previous_(context.current_) {
    context_.current_ = plugin_id;
    ++context_.depth_;
  }
  ~PluginCallScope() {
    context_.current_ = previous_;
    --context_.depth_;
  }
  PluginCallScope(const PluginCallScope&) = delete;
  PluginCallScope& operator=(const PluginCallScope&) = delete;

 private:
  PluginContext& context_;
  int previous_;
};

}  // namespace aerolocution::host
