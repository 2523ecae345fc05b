#pragma once
// The verifier's own list of the wheel systems, kept apart from the
// builder's so that a slip in one of them shows up as a failed check.

#include <span>

namespace quorvix::wheel_check {

struct SystemEntry {
  char letter;
  int file_number;  // sysN.zyn
  int positions;    // S
  int games;        // G
  bool full;        // every 6-subset of 1..S once, in lexicographic order
  int match;        // m of the label m/k (6 for a full system)
  int drawn;        // k of the label m/k (6 for a full system)
};

std::span<const SystemEntry> wheel_systems();

}  // namespace quorvix::wheel_check
