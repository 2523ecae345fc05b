/*
 * Prints the games of a wheel bet as one print job. print_wheel_listing hands kLook and a callback
 * to print_in_run_trap; the callback prints the head, then expand_wheel passes the games to a
 * PrinterSink, and the closing block follows. The sink keeps its place in the line between calls
 * and picks one column or three from the system's game count. It leaves the last line open, so the
 * line end after expand_wheel is needed.
 */
#include "wheel/bet_listing.h"

#include "common/game/drawing_text.h"
#include "common/printer/closing.h"
#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "common/ui/print_job.h"
#include "wheel/printout_head.h"
#include "wheel/printer_prompts.h"

namespace quorvix {
namespace {

using namespace colour;

// Systems of this many games or more print three games a line.
constexpr int kFewestForThreeAcross = 43;
constexpr int kOneAcrossColumn = 29;
// A game is 25 columns wide, so starts 27 apart leave two blank columns between games, and the
// third one ends at column 79.
constexpr int kThreeAcrossColumns[] = {1, 28, 55};

// The listing opens with an empty line; the printing message follows it.
constexpr PrintLook kLook{
    .job = "wheel bet",
    .prompt = begin_printing_prompt(kBlackOnWhite, kBlueOnWhite,
                                    LoadingMessage{.text = {.row = 12,
                                                            .column = 25,
                                                            .text = " Loading Printer Memory Now.... ",
                                                            .colours = kBrightWhiteOnRed},
                                                   .pause = 1500}),
    .printing = {.row = 12,
                 .column = 22,
                 .text = " Printing Number System Selections.... ",
                 .colours = {.fg = blinking(kBlue), .bg = kCyan}},
    .printing_shown = PrintingShown::AfterOpeningLine,
    .not_ready = {.bar = {.colours = {.fg = kWhite, .bg = kWhite},
                          .blanks = {.top = 12, .bottom = 12, .column = 20, .width = 43}},
                  .message = {.row = 12,
                              .column = 29,
                              .text = " Printer is Not Ready. ",
                              .colours = kYellowOnRed},
                  .prompt = {.row = 14,
                             .column = 24,
                             .text = "    Press Any Key To Continue.....",
                             .colours = kRedOnWhite}},
};

void print_head(Printer& printer, const ListingHead& head, std::span<const int> selected) {
  wheel_text::print_printout_head(printer);
  printer.end_line();
  printer.end_line();
  printer.line("                     WHEELING NUMBER SYSTEM GAME SELECTIONS");
  printer.line("                     ======================================");
  printer.end_line();
  printer.text(head.description).text(" ").text(head.label).text(" PICK 6 /");
  printer.number(static_cast<float>(head.highest)).end_line();
  printer.end_line();
  printer.text(" NUMBERS SELECTED: ");
  // A blank and two digits for each number: 18 numbers after the 19 columns of the label end at
  // column 73, still on one line.
  for (int number : selected) printer.text(" " + two_digits(number));
  printer.end_line();
  printer.end_line();
}

// One game: "GAME  7: 5 12 23 34 40 41", 25 columns, from its tab column. The
// next game's tab ends the line when it lies to the left.
class PrinterSink {
 public:
  PrinterSink(Printer& printer, int game_count) : printer_(printer), game_count_(game_count) {}

  bool operator()(int game, const WheelGame& numbers) {
    // Counts 1, 2, 3, 1 and so on, so game 4 goes back to the first column; its tab to column 1
    // then starts a new line.
    if (++in_line_ > 3) in_line_ = 1;
    // The head has already ended its last line, so this adds one more empty line before the first
    // game, and only there.
    if (printed_ == 0) printer_.end_line();
    ++printed_;
    printer_.tab(tab_column()).text("GAME").text(picture_text("###", static_cast<float>(game)));
    printer_.text(":");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (i > 0) printer_.text(" ");
      printer_.text(picture_text("##", static_cast<float>(numbers[i])));
    }
    return true;
  }

 private:
  int tab_column() const {
    // With 42 games or fewer each tab goes back to column 29, left of where the game before ended,
    // and so starts a new line; in_line_ is then not used.
    if (game_count_ < kFewestForThreeAcross) return kOneAcrossColumn;
    return kThreeAcrossColumns[in_line_ - 1];
  }

  // A reference, so the sink must not outlive the printer; print_listing_lines uses it as a
  // temporary within one call.
  Printer& printer_;
  int game_count_;
  int in_line_ = 0;  // the game's place in its line, 1 to 3
  int printed_ = 0;
};

// The lines of the listing from its head to its form feed.
void print_listing_lines(Printer& printer, const ListingHead& head, const WheelTable& table,
                         std::span<const int> selected) {
  print_head(printer, head, selected);
  expand_wheel(table, selected, PrinterSink(printer, table.system->games));
  printer.end_line();
  print_closing_block(printer, {.empty_lines_before_text = 1,
                                .text = "    Wheeling Selections Complete.....",
                                .empty_lines_before_title = 2});
}

}  // namespace

bool print_wheel_listing(WheelRun& run, const ListingHead& head, const WheelTable& table,
                         std::span<const int> selected) {
  return print_in_run_trap(run, kLook, [&](Printer& printer) {
    print_listing_lines(printer, head, table, selected);
  });
}

}  // namespace quorvix
