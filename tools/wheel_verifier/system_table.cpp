/*
 * Holds the expected shape of the nineteen wheel systems as constants and hands them out as a
 * read-only span, valid for the whole run since the array is static.
 */
#include "tools/wheel_verifier/system_table.hpp"

#include <array>

namespace quorvix::wheel_check {

namespace {

// A full system's game count is its number of 6-subsets, such as 28 for 8 positions.
constexpr std::array<SystemEntry, 19> kSystems{{
    {'B', 1, 7, 7, true, 6, 6},
    {'C', 2, 8, 28, true, 6, 6},
    {'D', 3, 9, 84, true, 6, 6},
    {'E', 4, 10, 210, true, 6, 6},
    {'F', 5, 8, 8, false, 4, 4},
    {'G', 6, 9, 12, false, 4, 4},
    {'H', 7, 10, 22, false, 4, 4},
    {'I', 8, 11, 38, false, 4, 4},
    {'J', 9, 12, 42, false, 4, 4},
    {'K', 10, 13, 72, false, 4, 4},
    {'L', 11, 14, 108, false, 4, 4},
    {'M', 12, 15, 154, false, 4, 4},
    {'N', 13, 8, 12, false, 5, 5},
    {'O', 14, 9, 32, false, 5, 5},
    {'P', 15, 10, 50, false, 5, 5},
    {'Q', 16, 14, 40, false, 4, 5},
    {'R', 17, 16, 38, false, 4, 6},
    {'S', 18, 18, 42, false, 4, 6},
    {'T', 19, 12, 42, false, 5, 6},
}};

}  // namespace

std::span<const SystemEntry> wheel_systems() { return kSystems; }

}  // namespace quorvix::wheel_check
