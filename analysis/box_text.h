// The text lines of a printed explanation box whose sentences carry figures
// shown in full. Each line is "* ", its text and " *", as wide as the box's
// edge (79 characters). A text too long for its line (a figure wider than its
// picture) first gives up the doubled blanks between its words; if it is still
// too long, its last words go on to the start of the next line, whose text then
// does the same, down to the box's last line; words left over after it fill
// lines of their own. A text that fits keeps its line exactly as it is, so a
// box whose figures fit their pictures prints as it always has.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace quorvix {

// `texts` are the lines' texts without the frame and without trailing blanks.
std::vector<std::string> explanation_box_lines(std::span<const std::string> texts);

}  // namespace quorvix
