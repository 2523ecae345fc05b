// The shape the five chart programs share: each builds its ChartRun from the
// context, its rules and its look, and runs its screens, chart(), inside it
// (charts/frame/chart_run.h shows a chart program whole).
#pragma once

#include "charts/frame/chart_run.h"
#include "common/suite/program.h"

namespace quorvix {

class ChartProgram : public Program {
 public:
  // The screens inside the run: a file they cannot use is told on the
  // program's error screen, and control goes back to the analysis menu.
  ProgramName run() final { return frame_.run([this] { chart(); }); }

 protected:
  ChartProgram(SuiteContext& context, ChartRunRules rules, const ChartLook& look)
      : context_(context), console_(context.console), frame_(context, rules, look) {}

  // The program's screens; returns when the user leaves.
  virtual void chart() = 0;

  SuiteContext& context_;
  Console& console_;
  // What the screens read through: the setup record, the database and the
  // drawings (charts/frame/chart_run.h).
  ChartRun frame_;
};

}  // namespace quorvix
