// The database size as the bank shows it: right-aligned in the places of its
// picture like "###", but never cut or marked with "%": a count with more
// digits than places takes as many places as it has digits.
#pragma once

#include <string>

namespace quorvix {

// count_text(7, 3) == "  7", count_text(4210, 3) == "4210".
std::string count_text(int count, int places);

}  // namespace quorvix
