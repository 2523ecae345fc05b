/*
 * Binds each program name to the program class that runs under it, in one table built afresh for
 * the caller.
 */
#include "app/programs.h"

#include "analysis/analysis_program.h"
#include "bank/bank_program.h"
#include "charts/database_listing/database_listing_program.h"
#include "charts/number_statistics/number_statistics_program.h"
#include "charts/occurrence/occurrence_program.h"
#include "charts/repeating_sets/repeating_sets_program.h"
#include "charts/screen_trend/screen_trend_program.h"
#include "menu/menu_program.h"
#include "sort/sort_program.h"
#include "wheel/wheel_program.h"

namespace quorvix {

// The names do not tell which class they start (Zynnew2 is the analysis, Zynstat2 the database
// listing), so this table is the place to look it up. A new program needs its header included
// above and its own add line here; the registry is returned by value and belongs to the caller.
ProgramRegistry make_program_registry() {
  ProgramRegistry registry;
  registry.add(ProgramName::Zynmenu, make_program<MenuProgram>);
  registry.add(ProgramName::Zynnew, make_program<BankProgram>);
  registry.add(ProgramName::Zynnew2, make_program<AnalysisProgram>);
  registry.add(ProgramName::Zynnew3, make_program<ScreenTrendProgram>);
  registry.add(ProgramName::Zynnew5, make_program<OccurrenceProgram>);
  registry.add(ProgramName::Zynstat1, make_program<NumberStatisticsProgram>);
  registry.add(ProgramName::Zynstat2, make_program<DatabaseListingProgram>);
  registry.add(ProgramName::Zynstat3, make_program<RepeatingSetsProgram>);
  registry.add(ProgramName::Zynsort, make_program<SortProgram>);
  registry.add(ProgramName::Zynwheel, make_program<WheelProgram>);
  return registry;
}

}  // namespace quorvix
