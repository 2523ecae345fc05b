// The look of the error screen of the two chart programs that print (ZYNNEW5,
// the number occurrence chart, and ZYNSTAT3, the repeating sets chart). Both
// start on the red chart screen the analysis menu leaves, and a file they
// cannot use is shown on that screen itself: the chart's title in its box, as
// the table of printed charts (common/ui/printed_charts.h) gives it, whose
// look they also print and ask the bonus question in.
#pragma once

#include "charts/frame/chart_run.h"
#include "common/text/brand.h"
#include "common/ui/colours.h"
#include "common/ui/printed_charts.h"

namespace quorvix {

constexpr ChartLook printed_chart_error_look(PrintedChart chart) {
  const ScreenText title = printed_chart_look(chart).title;
  return {.screen = kYellowOnRed,
          .border = colour::kRed,
          .title = title.text,
          .title_column = title.column,
          .title_colours = title.colours,
          .product_title_column = 18,
          .message = kBlueOnWhite,
          .notice = kScreenNotice,
          .notice_column = 23,
          .product_title_colours = kYellowOnRed};
}

}  // namespace quorvix
