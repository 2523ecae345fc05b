#include "wheel/check_winners.h"

#include <optional>
#include <string>
#include <vector>

#include "common/console/glyphs.h"
#include "common/printer/closing.h"
#include "common/printer/page_counter.h"
#include "common/printer/printer.h"
#include "common/text/brand.h"
#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "common/ui/print_job.h"
#include "common/ui/range_question.h"
#include "common/ui/title_frame.h"
#include "common/ui/two_digit_field.h"
#include "wheel/bet_screen.h"
#include "wheel/failure_panel.h"
#include "wheel/printout_head.h"
#include "wheel/number_row_entry.h"
#include "wheel/printer_prompts.h"
#include "wheel/winner_search.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr int kFewestSearched = 3;
constexpr int kMostSearched = 18;

constexpr int kFieldRow = 12;
constexpr int kCountColumn = 59;

// What the search is asked for: the numbers, whether bonus numbers take part,
// and how many of the latest drawings are searched.
struct SearchRequest {
  WinnerSearch search;
  int drawings = 0;  // D
};

void draw_screen(Console& console) {
  repaint_screen(console, kLightCyanOnBlack, kBlack);
  draw_title_frame(console,
                   {.right = 64, .notice = kScreenNotice, .title_colours = kBrightWhiteOnBlack});
  console.put(3, 26, "CHECK FOR WINNERS IN DATA BASE");
}

// The key as the saved bet can hold it: a key that is not one printable
// character, or is the double quote its file form cannot carry, is an answer
// of no, held as "N".
std::string answer_text(const Key& key) {
  const bool printable = key.size() == 1 && key[0] >= ' ' && key[0] < 127 && key[0] != '"';
  return printable ? key : "N";
}

// Whether bonus numbers take part: asked only when the game has them.
// nullopt on ESC.
std::optional<bool> ask_bonus(WheelRun& run) {
  Console& console = run.console;
  bool included = false;
  if (run.setup.bonus_code != "0") {
    console.color(kBlueOnWhite);
    console.put(kFieldRow, 21, " Include BONUS NUMBER in Search (Y/N)?   ");
    const Key key =
        single_key_field(console, kFieldRow, 60, {.mark = blinking(kRed), .echo = kRed});
    if (is_esc(key)) return std::nullopt;
    console.pause(4000);
    run.include_bonus_answer = answer_text(key);
    included = is_yes(key);
  }
  console.color(kBrightWhiteOnBlack);
  console.blanks(kFieldRow, 21, 42);
  return included;
}

void refuse_count(Console& console, std::string_view text, Colours blanks) {
  show_timed_message(console, {.row = 14,
                               .column = 27,
                               .text = std::string(text),
                               .colours = kBlueOnWhite,
                               .pause = 5000,
                               .blank_width = 37,
                               .blank_colours = blanks});
}

std::optional<int> enter_search_count(Console& console) {
  const TwoDigitStyle field{.row = kFieldRow,
                            .column = kCountColumn,
                            .background = kWhite,
                            .keys = {.mark = blinking(kBlue), .echo = kBlue}};
  for (;;) {
    console.color(kRedOnWhite);
    console.put(kFieldRow, 19, " How Many Numbers To Search (3 To 18): {  } ");
    console.color(blinking(kBlue), kWhite);
    console.put(kFieldRow, kCountColumn, std::string(1, glyph::kFieldMark));
    console.color(kBrightWhiteOnBlack);
    show_exit_hint(console, {.blanks = 22});
    const TwoDigitEntry entry = two_digit_field(console, field);
    if (entry.end == TwoDigitEnd::Left) return std::nullopt;
    if (entry.end == TwoDigitEnd::Invalid) {
      refuse_count(console, " INVALID ENTRY - TRY AGAIN ", kBrightWhiteOnBlack);
      continue;
    }
    show_redisplay(console, field, entry);
    if (entry.value < kFewestSearched || entry.value > kMostSearched) {
      refuse_count(console, " OUT OF RANGE - TRY AGAIN! ", kLightCyanOnBlack);
      continue;
    }
    console.color(kBrightWhiteOnBlack);
    console.blanks(kFieldRow, 21, 40);
    return entry.value;
  }
}

constexpr Colours kRedOnBlack{.fg = kRed, .bg = kBlack};

void blank_depth_rows(Console& console) {
  console.color(kRedOnBlack);
  blank_rows(console, 12, 21, 1, 80);
}

// D: 10 to T, or T for an empty line (or one that starts with no number),
// by the question every chart of the suite asks; nullopt on ESC.
std::optional<int> enter_search_depth(Console& console, int recorded) {
  const std::optional<DrawingRange> range =
      ask_drawing_range(console, {.recorded = recorded, .wrong_blanks = kRedOnBlack});
  if (!range) return std::nullopt;
  blank_depth_rows(console);
  console.color(kBrightWhiteOnBlack);
  console.blanks(kFieldRow, 19, 48);
  return range->count;
}

NumberRowStyle search_number_style() {
  return {.background = kBlack,
          .mark = blinking(kBrightWhite),
          .echo = kBrightWhite,
          .first_cell_others = "Xx",
          .invalid = {27, "INVALID ENTRY - TRY AGAIN!", kYellowOnBlack, 28},
          .exceeds = {25, "CHOICE EXCEEDS PICK FROM NUMBER", kYellowOnBlack, 32},
          .duplicated = {25, "DUPLICATED CHOICE -- TRY AGAIN!", kYellowOnBlack, 35}};
}

std::optional<std::vector<int>> enter_search_numbers(Console& console, int count, int highest) {
  draw_position_legend(console, count,
                       {.positions_label = "NUM.:",
                        .numbers_label = "FIND:",
                        .labels = kLightCyanOnBlack,
                        .ruler = kLightCyanOnBlack});
  console.color(kBrightWhiteOnBlue);
  console.put(13, 24,
              " Enter Your" + number_text(static_cast<float>(count)) + "Numbers For Search ");
  console.color(kBrightWhiteOnBlack);
  show_exit_hint(console, {.text = "Press ESC To Exit", .blanks = 20});
  std::optional<std::vector<int>> numbers =
      enter_number_row(console, search_number_style(), count, highest);
  if (numbers) {
    console.color(kYellowOnBlack);
    console.blanks(13, 24, 48);
  }
  return numbers;
}

std::optional<SearchRequest> ask_search(WheelRun& run) {
  Console& console = run.console;
  const std::optional<bool> bonus = ask_bonus(run);
  if (!bonus) return std::nullopt;
  const std::optional<int> count = enter_search_count(console);
  if (!count) return std::nullopt;
  const std::optional<int> drawings = enter_search_depth(console, run.setup.drawings);
  if (!drawings) return std::nullopt;
  std::optional<std::vector<int>> numbers =
      enter_search_numbers(console, *count, run.setup.highest);
  if (!numbers) return std::nullopt;
  return SearchRequest{.search = {.numbers = std::move(*numbers), .bonus = *bonus},
                       .drawings = *drawings};
}

// The printing message comes before the job begins.
constexpr PrintLook kLook{.job = "winners search",
                          .prompt = begin_printing_prompt(kYellowOnBlack, kBrightWhiteOnBlack),
                          .printing = {.row = 12,
                                       .column = 23,
                                       .text = " Printing Search Selections Found.... ",
                                       .colours = {.fg = blinking(kBlue), .bg = kWhite}},
                          .printing_shown = PrintingShown::BeforeJob,
                          .not_ready = kBlackPrinterNotReady};

// "SEARCH #'s:", each number in "##" and a blank, " DRAWINGS: " and the
// drawings searched in "###", shown in full beyond 999. The line is 79
// characters with 18 numbers; 4,210 drawings make it 80. Where the drawings
// would take it past 80 (18 numbers and 10,000 drawings or more), the two
// blanks between the last number and "DRAWINGS:" become one: 80 characters up
// to 99,999 drawings. Past that the line (81 characters) is sent whole, so its
// last figure is never split.
std::string search_head(const SearchRequest& request) {
  std::string head = "SEARCH #'s:";
  for (int number : request.search.numbers) {
    head += picture_text("##", static_cast<float>(number)) + " ";
  }
  const std::string drawings = " DRAWINGS: " + count_text(request.drawings, 3);
  if (head.size() + drawings.size() > kPrinterLineWidth) head.pop_back();
  return head + drawings;
}

void print_head(Printer& printer, const SearchRequest& request) {
  printer.end_line();
  wheel_text::print_printout_head(printer);
  printer.end_line();
  printer.line("                        DATA BASE SEARCH SELECTIONS FOUND");
  printer.line("                        =================================");
  printer.end_line();
  printer.wide_line(search_head(request));
  printer.end_line();
}

void print_search(const WheelRun& run, Printer& printer, const SearchRequest& request) {
  print_head(printer, request);
  PageCounter pages({.first = kReportLinesOnFirstPage, .every = kReportLinesPerPage},
                    [&](int) { printer.form_feed(); });
  const int skipped = run.setup.drawings - request.drawings;
  const int found =
      search_winners(run.database(), skipped, request.search, [&](std::string_view line) {
        printer.line(line);
        pages.after_line();
      });
  if (found == 0) {
    printer.end_line();
    printer.line("                          NO DATA BASE SELECTIONS FOUND");
  }
  print_closing_block(printer, {.empty_lines_before_text = 1,
                                .text = "End of Search Selections Found..... ",
                                .title = false});
}

}  // namespace

void check_for_winners(WheelRun& run) {
  Console& console = run.console;
  run.include_bonus_answer = "N";
  draw_screen(console);
  const std::optional<SearchRequest> request = ask_search(run);
  if (!request) return;
  print_in_run_trap(run, kLook, [&](Printer& printer) { print_search(run, printer, *request); });
}

}  // namespace quorvix
