#pragma once

namespace Zn {

/// Whether the game runs for an author rather than a player. The JQDebug asset then stands in for the
/// activity's flags, and every ad counts as ready. An ordinary desktop is not a development host.
class DevelopmentHost {
 public:
  static bool IsOn() { return on; }
  static void SetOn(bool value) { on = value; }

 private:
  static inline bool on = false;
};

}  // namespace Zn
