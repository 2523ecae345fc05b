// wheel_verify DIR: checks the wheel files sys1.zyn .. sys19.zyn in DIR by
// brute force and fails (exit 1) on any fault. It first shows on broken
// designs held in memory that its checks catch faults.

#include <iostream>

#include "tools/wheel_verifier/data_check.hpp"
#include "tools/wheel_verifier/report.hpp"
#include "tools/wheel_verifier/self_check.hpp"

int main(int argc, char** argv) {
  using namespace quorvix::wheel_check;
  if (argc != 2) {
    std::cerr << "usage: wheel_verify DIR\n";
    return 2;
  }
  const auto mistakes = self_check_mistakes();
  for (const auto& name : mistakes) std::cout << "self check judged wrongly: " << name << '\n';
  std::cout << "self check: " << self_check_case_count() << " in-memory cases, " << mistakes.size()
            << " judged wrongly\n";

  const auto results = check_directory(argv[1]);
  print_failures(std::cout, results);
  print_coverage_table(std::cout, results);
  return mistakes.empty() && all_right(results) ? 0 : 1;
}
