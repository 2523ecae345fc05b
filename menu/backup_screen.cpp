/*
 * Shows a fixed page of back-up instructions and holds it until a key is pressed.
 */
#include "menu/backup_screen.h"

#include <array>
#include <string_view>
#include <utility>

#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

// Each pair is a screen row and its text; row 12 is skipped to part the introduction from the
// steps. Keep the array size equal to the number of pairs: a larger size would add empty entries
// with row 0.
constexpr std::array<std::pair<int, std::string_view>, 11> kInstructions{{
    {8, "The lottery data base is named: NUMBERS.ZYN  To protect your data,"},
    {9, "you should make back-up copies frequently. NEVER TURN THE COMPUTER"},
    {10, "OFF while numbers are compiling. Back-up your data base by follow-"},
    {11, "ing these easy instructions:"},
    {13, "Type  'COPY d1:numbers.zyn d2:'  where 'd1:' is the drive with the"},
    {14, "ZYN system disk installed and 'd2:' is the formatted disk location"},
    {15, "for your back-up copy.   Example: COPY A:NUMBERS.ZYN B:  Where the"},
    {16, "ZYN system disk is in drive A and a formatted back-up disk is loc-"},
    {17, "ated in drive B. The example provided above also works with single"},
    {18, "drive computers. If your system includes a hard disk drive, simply"},
    {19, "type COPY A:NUMBERS.ZYN C: to save your back-up lottery data base."},
}};

}  // namespace

void show_backup_instructions(Console& console) {
  // Has to come first, since rows 6 to 22 hold every text written below.
  blank_rows(console, 6, 22, 10, 60);
  console.color(kLightCyanOnBlack);
  console.put(6, 20, "BACKING UP YOUR LOTTERY NUMBER DATA BASE");
  console.color(kLightGreenOnBlack);
  for (const auto& [row, text] : kInstructions) console.put(row, 8, text);
  console.put(21, 26, "< Press ANY Key To Continue >");
  // The key is not looked at, so ESC continues like the others.
  console.wait_key();
}

}  // namespace quorvix
