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

ProgramRegistry make_program_registry() {
  ProgramRegistry registry;
  registry.add(ProgramName::Zynmenu, make_menu_program);
  registry.add(ProgramName::Zynnew, make_bank_program);
  registry.add(ProgramName::Zynnew2, make_analysis_program);
  registry.add(ProgramName::Zynnew3, make_screen_trend_program);
  registry.add(ProgramName::Zynnew5, make_occurrence_program);
  registry.add(ProgramName::Zynstat1, make_number_statistics_program);
  registry.add(ProgramName::Zynstat2, make_database_listing_program);
  registry.add(ProgramName::Zynstat3, make_repeating_sets_program);
  registry.add(ProgramName::Zynsort, make_sort_program);
  registry.add(ProgramName::Zynwheel, make_wheel_program);
  return registry;
}

}  // namespace quorvix
