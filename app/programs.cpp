#include "app/programs.h"

// Each program folder that joins the build adds its library to the global
// property QUORVIX_PROGRAM_LIBS; app/CMakeLists.txt then defines
// QUORVIX_HAS_<FOLDER> here, and the program registers below. Each folder's
// header declares one factory per program: make_<program>(SuiteContext&).

#if QUORVIX_HAS_MENU
#include "menu/zynmenu.h"
#endif
#if QUORVIX_HAS_BANK
#include "bank/zynnew.h"
#endif
#if QUORVIX_HAS_ANALYSIS
#include "analysis/zynnew2.h"
#endif
#if QUORVIX_HAS_SORT
#include "sort/zynsort.h"
#endif
#if QUORVIX_HAS_WHEEL
#include "wheel/zynwheel.h"
#endif
#if QUORVIX_HAS_CHARTS
#include "charts/charts.h"
#endif

namespace quorvix {

ProgramRegistry make_program_registry() {
  ProgramRegistry registry;
#if QUORVIX_HAS_MENU
  registry.add(ProgramName::Zynmenu, make_zynmenu);
#endif
#if QUORVIX_HAS_BANK
  registry.add(ProgramName::Zynnew, make_zynnew);
#endif
#if QUORVIX_HAS_ANALYSIS
  registry.add(ProgramName::Zynnew2, make_zynnew2);
#endif
#if QUORVIX_HAS_SORT
  registry.add(ProgramName::Zynsort, make_zynsort);
#endif
#if QUORVIX_HAS_WHEEL
  registry.add(ProgramName::Zynwheel, make_zynwheel);
#endif
#if QUORVIX_HAS_CHARTS
  register_chart_programs(registry);
#endif
  return registry;
}

}  // namespace quorvix
