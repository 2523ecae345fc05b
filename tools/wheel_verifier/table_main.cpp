// wheel_table DIR: prints, for the wheel files in DIR, the table of each
// system's shortest covering prefix and the coverage of the next stronger
// guarantee (and any fault found on the way).

#include <iostream>

#include "tools/wheel_verifier/data_check.hpp"
#include "tools/wheel_verifier/report.hpp"

int main(int argc, char** argv) {
  using namespace quorvix::wheel_check;
  if (argc != 2) {
    std::cerr << "usage: wheel_table DIR\n";
    return 2;
  }
  const auto results = check_directory(argv[1]);
  print_coverage_table(std::cout, results);
  print_failures(std::cerr, results);
  return all_right(results) ? 0 : 1;
}
