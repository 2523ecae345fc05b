#pragma once
// Shows that the checks catch faults: small designs held in memory, some
// right and some deliberately broken, each with the fault it must report.

#include <string>
#include <vector>

namespace quorvix::wheel_check {

// The names of the cases the checks judged wrongly; empty when all is well.
std::vector<std::string> self_check_mistakes();
int self_check_case_count();

}  // namespace quorvix::wheel_check
