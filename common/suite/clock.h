// The time of day, passed to what needs it so tests can fix it.
#pragma once

#include <functional>

namespace quorvix {

struct LocalTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

using Clock = std::function<LocalTime()>;

// The machine's local time.
Clock system_clock();

}  // namespace quorvix
