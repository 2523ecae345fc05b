/*
 * Runs the listing menu as a small state machine: each step does its work and returns the step to
 * follow, and the loop in chart() ends once that is Leave. The menu step rereads the drive file
 * and the setup, so it must come before a listing, which takes its bonus code from that setup.
 * Both listings lead back to the menu, and the way out is the menu's third item.
 */
#include "charts/database_listing/database_listing_program.h"

#include <string>
#include <vector>

#include "charts/database_listing/database_printout.h"
#include "charts/database_listing/screen_listing.h"
#include "charts/frame/chart_program.h"
#include "charts/frame/chart_run.h"
#include "common/console/glyphs.h"
#include "common/suite/make_program.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/menu.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr ChartLook kLook{.screen = kBlackOnWhite,
                          .border = kWhite,
                          .title = "LIST THE DATA BASE NUMBERS",
                          .title_column = 27,
                          .title_colours = kBlueOnWhite,
                          .product_title_column = 18,
                          .message = {.fg = kBrightWhite, .bg = kBlue},
                          .product_title_colours = kBlackOnWhite};

// Three items from row 11, two rows apart, fall on rows 11, 13 and 15, inside the box that
// draw_menu_panel draws from row 9 to row 17.
constexpr MenuLayout kMenuLayout{.column = 21,
                                 .first_row = 11,
                                 .spacing = 2,
                                 .marker = glyph::kSquare,
                                 .listing = kYellowOnBlue,
                                 .selected = kBlackOnWhite,
                                 .normal = kYellowOnBlue,
                                 .exit = kBlackOnCyan};

// choose_from_menu casts the menu's result straight to this type, so the values must keep the
// order of its labels: the second label gives 2, Printer.
enum class MenuItem { Screen = 1, Printer, Return };

MenuItem choose_from_menu(Console& console) {
  HighlightMenu menu(console, kMenuLayout,
                     {" VIEW Lottery Data Base On Screen ", " PRINT Lottery Data Base ",
                      " RETURN To SEARCHING HIGH & LOW Menu "});
  return static_cast<MenuItem>(menu.run());
}

}  // namespace

// Stands outside the unnamed namespace because the header declares this class in quorvix, and both
// declarations must name the same type.
class DatabaseListingProgram final : public ChartProgram {
 public:
  explicit DatabaseListingProgram(SuiteContext& context)
      : ChartProgram(context, {.setup_file = ChartSetupFile::OfDriveFile, .clears_sort_flag = true},
                     kLook) {}

 private:
  enum class Step { Menu, ScreenListing, PrintedListing, Leave };

  void chart() override {
    Step step = Step::Menu;
    while (step != Step::Leave) step = perform(step);
  }

  Step perform(Step step) {
    switch (step) {
      case Step::Menu:
        return menu();
      case Step::ScreenListing:
        return screen_listing();
      case Step::PrintedListing:
        return printed_listing();
      // The loop stops before it performs Leave; the case completes the switch and ends at the
      // return below.
      case Step::Leave:
        break;
    }
    return Step::Leave;
  }

  // The restart point: the menu screen, built anew each time, with the bar on item 1.
  Step menu() {
    repaint_screen(console_, kBlackOnWhite, kWhite);
    draw_chart_title_frame(console_, kLook);
    frame_.read_drive_file();
    frame_.read_setup();
    draw_menu_panel();
    switch (choose_from_menu(console_)) {
      case MenuItem::Screen:
        return Step::ScreenListing;
      case MenuItem::Printer:
        return Step::PrintedListing;
      case MenuItem::Return:
        break;
    }
    // The hand-back leaves a white screen behind.
    console_.color(kWhite, kWhite, kWhite);
    return Step::Leave;
  }

  // The blanks go down first, since they would wipe out an arrow or a box drawn before them.
  void draw_menu_panel() {
    console_.color(kYellowOnBlue);
    blank_rows(console_, 9, 17, 19, 42);
    console_.put(10, 59, std::string(1, glyph::kUpDownArrow));
    draw_box(console_, 9, 19, 17, 61);
  }

  // Every listing reads the database anew, from its start.
  Step screen_listing() {
    const std::vector<Drawing> drawings = frame_.recorded_drawings();
    show_screen_listing(console_, drawings, frame_.setup().bonus_code);
    return Step::Menu;
  }

  Step printed_listing() {
    // The red screen goes up before the database is read, so the menu does not linger during a
    // long read.
    draw_print_screen(console_);
    const std::vector<Drawing> drawings = frame_.recorded_drawings();
    run_printed_listing(console_, context_.printer, drawings, frame_.setup().bonus_code);
    return Step::Menu;
  }
};

// The class is complete in this source file alone, so the template is instantiated here for
// callers that see just the forward declaration.
template std::unique_ptr<Program> make_program<DatabaseListingProgram>(SuiteContext&);

}  // namespace quorvix
