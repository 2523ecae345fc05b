/*
 * Pads a text with blanks on both sides to fill a field.
 */
#include "menu/product_lines.h"

#include <algorithm>

namespace quorvix::brand {

std::string centred(std::string_view text, int width) {
  // Text wider than the field gets no padding and is not cut. "LOTTERY" in 10 leaves 3: 1 left, 2
  // right.
  const int room = std::max(0, width - static_cast<int>(text.size()));
  std::string field(static_cast<std::size_t>(room / 2), ' ');
  field += text;
  field.append(static_cast<std::size_t>(room - room / 2), ' ');
  return field;
}

}  // namespace quorvix::brand
