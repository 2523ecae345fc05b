// The band around the average hits that tells a number's status: below it a
// number is due, above it hot, inside it (a bound included) average. How wide
// the band is depends on how many drawings the counts cover; two charts use
// two tables. Values are single precision, as the charts compute them.
#pragma once

namespace quorvix {

struct Band {
  float lower = 0;
  float upper = 0;
};

enum class NumberStatus { Due, Hot, Average };

// The spot trend chart's band over S analysed drawings: average hits - 1 and
// + 1 up to 25 drawings, then factors narrowing with S (0.8/1.2 up to 50 ...
// 0.975/1.025 up to 1000). Above 1000 drawings the lower factor stays 0.975,
// so a long history still has due numbers.
Band spot_trend_band(float average_hits, int analysed);

// The number statistics' band over T recorded drawings (also the screen
// charts'): 0.8/1.2 up to 50 drawings ... 0.975/1.025 up to 1000, and 0.975/
// 1.025 above 1000 as well, so a long history still has due numbers.
Band statistics_band(float average_hits, int recorded);

// Due below the lower bound, else hot above the upper bound, else average.
NumberStatus classify(float hits, const Band& band);

}  // namespace quorvix
