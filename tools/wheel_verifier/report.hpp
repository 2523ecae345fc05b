#pragma once
// Prints the results of the wheel file checks: the faults found, and a table
// with each system's shortest covering prefix and the coverage of the next
// stronger guarantee.

#include <ostream>
#include <vector>

#include "tools/wheel_verifier/data_check.hpp"

namespace quorvix::wheel_check {

void print_failures(std::ostream& out, const std::vector<FileResult>& results);
void print_coverage_table(std::ostream& out, const std::vector<FileResult>& results);

}  // namespace quorvix::wheel_check
