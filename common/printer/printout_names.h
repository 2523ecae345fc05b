// The names of the printouts in the printouts folder: the date and time a
// print job began and its chart, "20261222-153012-spot-trend.txt", with a
// number added when that name is taken ("20261222-153012-spot-trend-2.txt").
// The print device makes them; the listing of the printouts reads them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/suite/clock.h"

namespace quorvix {

// The chart as a part of a file name: lower case, every character other than
// a letter or a digit a '-' ("Hit & Skip" is "hit---skip"); "printout" for none.
std::string chart_slug(std::string_view chart);

// The name of the job that began at `began` with `chart`; `number` 1 is the
// name without a number, 2 and on add "-2" and so on.
std::string printout_file_name(const LocalTime& began, std::string_view chart, int number = 1);

struct PrintoutName {
  LocalTime began;
  std::string chart;  // as its name spells it, '-' read as a blank: "spot trend"
  int number = 1;
};

// What a file name made by printout_file_name() tells; nullopt for any other name.
std::optional<PrintoutName> read_printout_name(std::string_view file_name);

}  // namespace quorvix
