#include "tools/wheel_builder/catalogue.hpp"

#include <array>

namespace quorvix::wheels {

namespace {

// best_known is the smallest design size known to meet the guarantee; the
// builder shrinks its covering towards it and fills the rest of G with games
// that double the coverage.
constexpr std::array<WheelSystem, 19> kCatalogue{{
    {'B', 1, 7, 6, 6, 7, true, 7},
    {'C', 2, 8, 6, 6, 28, true, 28},
    {'D', 3, 9, 6, 6, 84, true, 84},
    {'E', 4, 10, 6, 6, 210, true, 210},
    {'F', 5, 8, 4, 4, 8, false, 7},
    {'G', 6, 9, 4, 4, 12, false, 12},
    {'H', 7, 10, 4, 4, 22, false, 20},
    {'I', 8, 11, 4, 4, 38, false, 32},
    {'J', 9, 12, 4, 4, 42, false, 41},
    {'K', 10, 13, 4, 4, 72, false, 66},
    {'L', 11, 14, 4, 4, 108, false, 80},
    {'M', 12, 15, 4, 4, 154, false, 117},
    {'N', 13, 8, 5, 5, 12, false, 12},
    {'O', 14, 9, 5, 5, 32, false, 30},
    {'P', 15, 10, 5, 5, 50, false, 50},
    {'Q', 16, 14, 4, 5, 40, false, 29},
    {'R', 17, 16, 4, 6, 38, false, 25},
    {'S', 18, 18, 4, 6, 42, false, 42},
    {'T', 19, 12, 5, 6, 42, false, 38},
}};

}  // namespace

std::span<const WheelSystem> wheel_catalogue() { return kCatalogue; }

}  // namespace quorvix::wheels
