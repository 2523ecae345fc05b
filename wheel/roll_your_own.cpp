/*
 * Takes a ticket count and a mix of hot, due and random picks from the keyboard, then prints that
 * many six-number tickets. Control runs in one line through the count, the picks and the print
 * job, and ESC at either entry ends it before anything is printed. Each entry loops on its own
 * refusals and hands on both the typed text, for display, and the values worked out from it. The
 * tickets draw on the run's ranking and generator, which must be stirred before the pools are
 * made.
 */
#include "wheel/roll_your_own.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/console/glyphs.h"
#include "common/printer/closing.h"
#include "common/printer/page_counter.h"
#include "common/text/brand.h"
#include "common/text/numtext.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "common/ui/print_job.h"
#include "common/ui/title_frame.h"
#include "wheel/failure_panel.h"
#include "wheel/printout_head.h"
#include "wheel/random_draws.h"
#include "wheel/tickets.h"

namespace quorvix {
namespace {

using namespace colour;

// Three digits at most, which fits the three cells of the entry and the three-place game number of
// the printout.
constexpr int kMostTickets = 100;
// The tickets of the first page: a form feed comes before the next one.
constexpr int kTicketsOnFirstPage = 50;

constexpr int kCountRow = 12;
// The prompt written from column 9 has its opening brace at 65 and its closing one at 69, so
// moving the prompt means moving this column too.
constexpr int kCountColumn = 66;  // the first of the count's three cells
constexpr Colours kRedOnWhiteMark{.fg = blinking(kRed), .bg = kWhite};
constexpr SingleKeyStyle kCountKey{.mark = blinking(kRed), .echo = kRed};

// The ticket count as typed: the entry text ("025") and T.
struct TicketCount {
  // Always three digits here, whichever way the count was typed; the picks panel shows this text
  // between its braces.
  std::string text;
  int tickets;
};

// The picks as typed and the mix they make. The DUE key is "0" when HOT took
// all six (the screen shows it so).
struct Picks {
  // The keys are kept beside the mix because the printed head shows them as text.
  Key hot_key;
  Key due_key;
  TicketMix mix;
};

void draw_screen(Console& console) {
  repaint_screen(console, kLightGreenOnBlack, kBlack);
  draw_title_frame(console,
                   {.right = 64, .notice = kScreenNotice, .title_colours = kYellowOnBlack});
  console.put(3, 26, "ROLL YOUR OWN LOTTERY TICKETS");
}

// The two refusals of the ticket count, each blanked in the screen's black
// from one column before its text.
const TimedMessage kInvalidCount{.row = 15,
                                 .column = 26,
                                 .text = " INVALID ENTRY - TRY AGAIN! ",
                                 .colours = kBlueOnWhite,
                                 .blank_width = 46,
                                 .blank_column = 25,
                                 .blank_colours = Colours{.fg = kBlue, .bg = kBlack}};
const TimedMessage kCountOutOfRange{.row = 15,
                                    .column = 25,
                                    .text = " CHOICE OUTSIDE RANGE - TRY AGAIN! ",
                                    .colours = kRedOnWhite,
                                    .blank_width = 39,
                                    .blank_column = 24,
                                    .blank_colours = Colours{.fg = kRed, .bg = kBlack}};

// The entry text of the keys: one digit and Enter, two digits above 10, or
// two digits of at most 10 and a third key (Enter or a digit). nullopt on
// ESC; an empty text for a key a cell does not take.
std::optional<std::string> count_keys(Console& console) {
  // The three outcomes must stay apart: nullopt leaves the screen, an empty text is refused as
  // invalid, and a text of three digits still has to pass the range check of the caller.
  const Key k1 = single_key_field(console, kCountRow, kCountColumn, kCountKey);
  if (is_esc(k1)) return std::nullopt;
  // Enter as the first key also ends here, so an empty entry is refused rather than read as 0.
  if (!is_digit_key(k1)) return std::string();
  const Key k2 = single_key_field(console, kCountRow, kCountColumn + 1, kCountKey);
  if (is_esc(k2)) return std::nullopt;
  // 5 and Enter give "005".
  if (is_enter(k2)) return "00" + k1;
  if (!is_digit_key(k2)) return std::string();
  // Two digits above 10 can't begin a count of at most 100, so the entry ends without a third key:
  // 2 and 5 give "025". At 10 or below a third key is read, so 1, 0 and Enter give "010", while 1,
  // 0, 0 give "100".
  if (std::lround(text_to_number(k1 + k2)) > 10) return "0" + k1 + k2;
  const Key k3 = single_key_field(console, kCountRow, kCountColumn + 2, kCountKey);
  if (is_esc(k3)) return std::nullopt;
  if (is_enter(k3)) return "0" + k1 + k2;
  if (!is_digit_key(k3)) return std::string();
  return k1 + k2 + k3;
}

std::optional<TicketCount> enter_ticket_count(Console& console) {
  for (;;) {
    console.color(kBlueOnWhite);
    console.put(kCountRow, 9, " Enter Number of Tickets You Wish to Create (1 to 100): {   } ");
    console.color(kRedOnWhiteMark);
    console.put(kCountRow, kCountColumn, std::string(1, glyph::kFieldMark));
    console.color(kBrightWhiteOnBlack);
    show_exit_hint(console, {.blanks = 22});
    console.color(kRedOnWhite);
    const std::optional<std::string> text = count_keys(console);
    if (!text) return std::nullopt;
    if (text->empty()) {
      show_timed_message(console, kInvalidCount);
      continue;
    }
    const int tickets = static_cast<int>(std::lround(text_to_number(*text)));
    // The keys can still make 0 ("000") and 101 to 109, since 10 accepts any third digit; those
    // are refused here.
    if (tickets < 1 || tickets > kMostTickets) {
      show_timed_message(console, kCountOutOfRange);
      continue;
    }
    // Writes the padded text over the keys as typed, so 5 and Enter now show as 005 during the
    // pause.
    console.put(kCountRow, kCountColumn, *text);
    console.pause(6000);
    console.color(kBlue, kBlack);
    // Columns 9 to 75, past the end of the prompt at 70, so nothing of it stays beside the picks
    // panel.
    console.blanks(kCountRow, 9, 67);
    return TicketCount{*text, tickets};
  }
}

void draw_picks_panel(Console& console) {
  console.color(kRedOnWhite);
  // The 41 is a width and the 61 below a right-hand column: 21 + 41 - 1 = 61, so the filled area
  // and the box have the same edges.
  blank_rows(console, 7, 18, 21, 41);
  draw_box(console, 7, 21, 18, 61);
  draw_box_divider(console, 9, 21, 61);
}

// The panel's texts, drawn again after every refusal.
void draw_picks(Console& console, const std::string& count_text) {
  console.color(kBlueOnWhite);
  console.put(8, 25, "TOTAL TICKETS TO PLAY:       {");
  console.color(kRedOnWhite);
  console.print(count_text, true);
  console.color(kBlueOnWhite);
  console.print("}", true);
  // Each line puts its range at column 45 and its cell at 57, the places pick() writes to. Writing
  // the lines again brings back the full 0 TO 6 where pick() had narrowed it and empties the
  // cells.
  console.put(10, 25, "Enter HOT Picks    (0 TO 6):   { }");
  console.put(12, 25, "Enter DUE Picks    (0 TO 6):   { }");
  console.put(14, 25, "Enter RANDOM Picks (0 TO 6):   { }");
  console.color(kRedOnWhite);
  draw_box_divider(console, 15, 21, 61);
  console.color(kBlackOnWhite);
  console.put(16, 22, " Your selections MUST TOTAL 6.  Choose");
  console.put(17, 22, " combinations of HOT, DUE & RANDOM #'s");
}

constexpr int kPickColumn = 57;
constexpr SingleKeyStyle kPickKey{.mark = blinking(kRed), .echo = kRed};

// For values 0 to 9 only: the text must fill a single cell.
std::string one_digit(int value) { return picture_text("#", static_cast<float>(value)); }

// Holds only for a key that is a digit, so callers test the key first.
int digit_of(const Key& key) { return key[0] - '0'; }

enum class PickEnd { Taken, OutOfRange, Left };

// HOT, then (unless HOT took all six) DUE; RANDOM is what is left.
PickEnd pick(Console& console, Picks& picks) {
  // Fills picks step by step; the mix is complete only when Taken is returned, and then its three
  // parts add up to 6.
  picks.hot_key = single_key_field(console, 10, kPickColumn, kPickKey);
  if (is_esc(picks.hot_key)) return PickEnd::Left;
  if (!is_one_of(picks.hot_key, "0123456")) return PickEnd::OutOfRange;
  const int hot = digit_of(picks.hot_key);
  // No DUE key is read here, since only 0 would be left to type; both remaining cells are filled
  // in instead.
  if (hot == 6) {
    console.put(12, kPickColumn, "0");
    console.put(14, kPickColumn, "0");
    picks.due_key = "0";
    picks.mix = {.hot = 6, .due = 0, .random = 0};
    return PickEnd::Taken;
  }
  console.color(kBlueOnWhite);
  // With 4 hot numbers both lines now read 0 TO 2.
  console.put(12, 45, "0 TO " + one_digit(6 - hot));
  console.put(14, 45, "0 TO " + one_digit(6 - hot));
  picks.due_key = single_key_field(console, 12, kPickColumn, kPickKey);
  if (is_esc(picks.due_key)) return PickEnd::Left;
  // The digit test must come first, as digit_of relies on it. HOT 4 with DUE 3 makes 7 and is
  // refused, though 3 alone is a valid key.
  if (!is_one_of(picks.due_key, "0123456") || hot + digit_of(picks.due_key) > 6) {
    return PickEnd::OutOfRange;
  }
  const int due = digit_of(picks.due_key);
  // RANDOM takes the rest and is never typed: HOT 2 and DUE 1 leave 3, shown as the range 3 TO 3.
  // As the sum was checked above, it can't fall below 0.
  const int random = 6 - hot - due;
  console.color(kBlueOnWhite);
  console.put(14, 45, one_digit(random) + " TO " + one_digit(random));
  console.color(kRedOnWhite);
  console.put(14, kPickColumn, one_digit(random));
  picks.mix = {.hot = hot, .due = due, .random = random};
  return PickEnd::Taken;
}

std::optional<Picks> enter_picks(Console& console, const std::string& count_text) {
  for (;;) {
    // Every round starts over with HOT, even when only the DUE key was refused.
    draw_picks(console, count_text);
    Picks picks;
    const PickEnd end = pick(console, picks);
    if (end == PickEnd::Left) return std::nullopt;
    if (end == PickEnd::Taken) return picks;
    // Row 21 lies below the panel, which ends at row 18, so the blanks are black like the screen
    // around it.
    show_timed_message(console, {.row = 21,
                                 .column = 23,
                                 .text = " INPUT is OUT OF RANGE -- TRY AGAIN! ",
                                 .colours = kRedOnWhite,
                                 .pause = 6000,
                                 .blank_width = 37,
                                 .blank_colours = kBlackOnBlack});
  }
}

// The printing message comes before the job begins.
constexpr PrintLook kLook{
    .job = "roll your own",
    .prompt = {.beep_first = true,
               .ready = {.row = 20,
                         .column = 24,
                         .text = " Make Sure PRINTER is ON and READY ",
                         .colours = kLightCyanOnRed},
               .begin = {.row = 21,
                         .column = 24,
                         .text = "   Press ANY Key To Continue....   ",
                         .colours = kLightCyanOnRed},
               .hint = std::nullopt,
               .ready_blanks = {.top = 20, .bottom = 20, .column = 24, .width = 35},
               .begin_blanks = {.top = 21, .bottom = 21, .column = 24, .width = 35},
               .blanks_colours = kBlackOnBlack,
               .loading = std::nullopt},
    .printing = {.row = 20,
                 .column = 24,
                 .text = " Printing ROLL YOUR OWN Selections ",
                 .colours = {.fg = blinking(kRed), .bg = kWhite}},
    .printing_shown = PrintingShown::BeforeJob,
    .not_ready = kBlackPrinterNotReady};

void print_head(Printer& printer, const TicketCount& count, const Picks& picks) {
  wheel_text::print_printout_head(printer);
  printer.end_line();
  printer.line("                         ROLL YOUR OWN TICKET SELECTIONS");
  printer.end_line();
  // When HOT took all six, RANDOM is the text "0", without the sign blank.
  const std::string random =
      picks.mix.hot == 6 ? "0" : str_text(static_cast<float>(picks.mix.random));
  printer.text("   TOTAL TICKETS:").number(static_cast<float>(count.tickets));
  printer.text("    HOT NUMBERS: ").text(picks.hot_key);
  printer.text("    DUE NUMBERS: ").text(picks.due_key);
  // No blank ends this label because the number's text brings its own: a mix with 3 random picks
  // prints "RANDOM NUMBERS: 3", one with HOT 6 "RANDOM NUMBERS:0".
  printer.text("    RANDOM NUMBERS:").text(random).end_line();
  printer.line(" " + std::string(79, '-'));
}

void print_tickets(WheelRun& run, Printer& printer, const TicketCount& count, const Picks& picks) {
  print_head(printer, count, picks);
  const Ranking& ranking = ranking_of_run(run, RankingNotice::Silent);
  // Must come before ticket_pools and the TicketMaker, which are both handed this generator;
  // stirring later would leave the pools untouched by the clock.
  stir_in_passes(run.clock, run.random);
  TicketMaker maker(ticket_pools(ranking, picks.mix, run.random), picks.mix, run.random);
  PageCounter pages({.first = kTicketsOnFirstPage}, [&](int) { printer.form_feed(); });
  for (int t = 1; t <= count.tickets; ++t) {
    const Ticket ticket = maker.next();
    // Called ahead of the ticket's text, so that a form feed falls between two tickets and a run
    // of exactly 50 gets none from here.
    pages.before_line();
    printer.text(std::string(26, ' ') + "GAME " + picture_text("###", static_cast<float>(t)));
    printer.line("):  " + ticket_text(ticket));
  }
  print_closing_block(printer, {.empty_lines_before_text = 2,
                                .text = "End of ROLL YOUR OWN Ticket Selections...........",
                                .title = false});
}

}  // namespace

void roll_your_own(WheelRun& run) {
  Console& console = run.console;
  draw_screen(console);
  const std::optional<TicketCount> count = enter_ticket_count(console);
  if (!count) return;
  draw_picks_panel(console);
  const std::optional<Picks> picks = enter_picks(console, count->text);
  if (!picks) return;
  // The callback refers to count and picks, locals of this function, so it may only run before
  // this function returns.
  print_in_run_trap(run, kLook,
                    [&](Printer& printer) { print_tickets(run, printer, *count, *picks); });
}

}  // namespace quorvix
