// Code page 437, the character set of the screens: every byte 0-255 is a glyph.
#pragma once

#include <optional>

namespace quorvix {

// The Unicode character that shows CP437 byte `glyph` (0 shows as a blank;
// 1-31 and 127 as their CP437 pictures, so no byte is ever a control code).
char32_t cp437_to_unicode(unsigned char glyph);

// The CP437 byte for a typed Unicode character, if the code page has one.
std::optional<unsigned char> unicode_to_cp437(char32_t character);

}  // namespace quorvix
