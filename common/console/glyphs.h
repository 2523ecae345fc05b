// The code-page-437 glyphs the screens use, by name.
#pragma once

namespace quorvix::glyph {

// Where char is signed, the values from 0x80 up are negative: convert to unsigned char before
// indexing a table or comparing with a number, as Console::print() does before a glyph is stored.
inline constexpr char kBoxTopLeft = '\xC9';      // ╔
inline constexpr char kBoxTopRight = '\xBB';     // ╗
inline constexpr char kBoxBottomLeft = '\xC8';   // ╚
inline constexpr char kBoxBottomRight = '\xBC';  // ╝
inline constexpr char kBoxHorizontal = '\xCD';   // ═
inline constexpr char kBoxVertical = '\xBA';     // ║
inline constexpr char kBoxLeftTee = '\xCC';      // ╠
inline constexpr char kBoxRightTee = '\xB9';     // ╣
inline constexpr char kBoxCross = '\xCE';        // ╬
inline constexpr char kLightVertical = '\xB3';   // │
inline constexpr char kLightUpRight = '\xC0';    // └
inline constexpr char kLightHorizontal = '\xC4'; // ─
inline constexpr char kLightCross = '\xC5';      // ┼
inline constexpr char kLightLeftTee = '\xB4';    // ┤
inline constexpr char kShadeLight = '\xB0';      // ░
inline constexpr char kShadeDark = '\xB2';       // ▓
inline constexpr char kFullBlock = '\xDB';       // █
inline constexpr char kSquare = '\xFE';          // ■ menu marker
// The same byte as kBackspaceChar, but a picture when drawn: Console::put_glyph() stores it in a
// cell and the cursor moves on one column.
inline constexpr char kInverseBullet = '\x08';   // ◘ main-menu marker
inline constexpr char kUpDownArrow = '\x12';     // ↕ arrow hint
inline constexpr char kFieldMark = '_';

}  // namespace quorvix::glyph
