/*
 * Prints the listing as one job of three parts: a heading, the drawings under a column header, and
 * a closing block. The wording, places and colours of the job's screen messages sit in kLook, so
 * the functions below write paper lines, apart from draw_print_screen, which prepares the screen
 * and must run before the job. Page breaks are counted in drawings, not in paper lines, so the
 * heading, the column headers and the closing block stay outside the count.
 */
#include "charts/database_listing/database_printout.h"

#include "charts/database_listing/record_line.h"
#include "charts/frame/chart_run.h"
#include "common/printer/closing.h"
#include "common/printer/page_counter.h"
#include "common/text/brand.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"
#include "common/ui/print_job.h"
#include "common/ui/title_frame.h"

namespace quorvix {
namespace {

using namespace colour;

// The printout opens with an empty line; the printing message follows it.
constexpr PrintLook kLook{
    .job = "database listing",
    .prompt = {.hint = PromptHint{.colours = kWhiteOnRed, .blanks = 22, .blanked_after_key = true},
               .ready_blanks = {.top = 11, .bottom = 11, .column = 24, .width = 35},
               .begin_blanks = {.top = 13, .bottom = 13, .column = 25, .width = 35},
               .loading = LoadingMessage{.text = {.row = 12,
                                                  .column = 25,
                                                  .text = " Loading Printer Memory Now.... ",
                                                  .colours = kBlueOnBrightWhite}}},
    .printing = {.row = 12,
                 .column = 21,
                 .text = " Printing Lottery Data Base Numbers.... ",
                 .colours = {.fg = blinking(kRed), .bg = kBrightWhite},
                 .border = kGreen},
    .printing_shown = PrintingShown::AfterOpeningLine,
    .not_ready = {.bar = {.colours = kRedOnRed,
                          .blanks = {.top = 12, .bottom = 12, .column = 24, .width = 35}},
                  .message = {.row = 12,
                              .column = 29,
                              .text = " Printer Is Not Ready. ",
                              .colours = kRedOnWhite,
                              .border = kRed},
                  .prompt = {.row = 14,
                             .column = 26,
                             .text = " Press Any Key To Continue....",
                             .colours = kRedOnWhite}},
};

void empty_lines(Printer& printer, int count) {
  for (int i = 0; i < count; ++i) printer.end_line();
}

// Begins with empty lines because kLook shows the printing message after the opening line. Besides
// the product title this writes 13 lines, on the first page alone, which is why that page has its
// own, smaller number of drawings. A line added here lengthens the first page without moving its
// break.
void print_heading(Printer& printer) {
  empty_lines(printer, 3);
  print_product_title(printer, 19);
  empty_lines(printer, 2);
  printer.tab(23).text(kPrintoutNoticeFirst).end_line();
  printer.tab(25).text(kPrintoutNoticeSecond).end_line();
  empty_lines(printer, 2);
  printer.tab(18).text("Winning Lottery Numbers and Dates in Data Base").end_line();
  printer.tab(18).text("==============================================").end_line();
  empty_lines(printer, 2);
}

void print_drawings(Printer& printer, std::span<const Drawing> drawings,
                    std::string_view bonus_code) {
  // The struct returned is a temporary, but its text views a string literal, so the header stays
  // valid for every page.
  const std::string_view header = column_header(bonus_code, ListingMedium::Printer).text;
  PageCounter pages({.first = kDrawingsOnFirstPage, .every = kDrawingsPerPage},
                    [&](int) {
                      // A later page gets the header without the empty line that follows it on the
                      // first page.
                      printer.form_feed();
                      printer.line(header);
                    });
  printer.line(header);
  printer.end_line();
  const auto listed = static_cast<int>(drawings.size());
  for (std::size_t k = 0; k < drawings.size(); ++k) {
    // Called ahead of the drawing's line, so that drawing 44 is printed under the new page's
    // header. A list of exactly 43 drawings starts no second page.
    pages.before_line();
    const int position = static_cast<int>(k) + 1;
    // The total goes along with the position so that each row reserves the same width for the
    // count.
    printer.line(
        record_line(position, listed, drawings[k], bonus_code, ListingMedium::Printer).joined());
  }
}

}  // namespace

void draw_print_screen(Console& console) {
  // Repainting comes first, as it would erase the frame and the titles.
  repaint_screen(console, kYellowOnRed, kRed);
  // The frame, its notice and the product title (row 23, column 19) in yellow on red.
  draw_title_frame(console, {.notice = kChartNotice, .title_column = 19});
  console.color(kLightCyanOnRed);
  console.put(3, 29, "PRINT LOTTERY DATA BASE");
}

void run_printed_listing(Console& console, PrintDevice& printer,
                         std::span<const Drawing> drawings, std::string_view bonus_code) {
  run_print_job(console, printer, kLook, [&](Printer& p) {
    print_heading(p);
    print_drawings(p, drawings, bonus_code);
    // The page counter ended with print_drawings, so these lines are not counted: after 43
    // drawings, no break is made here for the closing block.
    print_closing_block(p, {.empty_lines_before_text = 2,
                            .text = "Data Base List Complete....",
                            .empty_lines_before_title = 2,
                            .title_column = 20});
  });
}

}  // namespace quorvix
