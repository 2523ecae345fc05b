// ZYNWHEEL's own texts where its screens and printouts leave them to the
// program: the notice over the top edge of each screen's title box and the
// two notice lines at the head of its printouts.
#pragma once

#include <string_view>

namespace quorvix::wheel_text {

// Over the top edge of the bet menu, system selection and bet screen boxes.
inline constexpr std::string_view kScreenNotice = " Quorvix (tm) Lottery Wheeling ";

// The two lines under the product title of a printout.
inline constexpr std::string_view kPrintNotice1 =
    "           Copyright (c) 2026 Kestrava, Inc.  All Rights Reserved.";
inline constexpr std::string_view kPrintNotice2 =
    "              Lottery Tracking & Wheeling for PICK-6 Games";

}  // namespace quorvix::wheel_text
