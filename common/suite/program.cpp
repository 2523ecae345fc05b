/*
 * Translates between program names and their titles through one table, scanned from the top in
 * both directions.
 */
#include "common/suite/program.h"

#include <array>
#include <cctype>
#include <utility>

namespace quorvix {
namespace {

// The size is written out, so a new program needs a higher count as well as a row; a count larger
// than the rows would leave entries of End with an empty title.
constexpr std::array<std::pair<ProgramName, std::string_view>, 11> kTitles{{
    {ProgramName::End, "END"},
    {ProgramName::Zynmenu, "ZYNMENU"},
    {ProgramName::Zynnew, "ZYNNEW"},
    {ProgramName::Zynnew2, "ZYNNEW2"},
    {ProgramName::Zynnew3, "ZYNNEW3"},
    {ProgramName::Zynnew5, "ZYNNEW5"},
    {ProgramName::Zynstat1, "ZYNSTAT1"},
    {ProgramName::Zynstat2, "ZYNSTAT2"},
    {ProgramName::Zynstat3, "ZYNSTAT3"},
    {ProgramName::Zynsort, "ZYNSORT"},
    {ProgramName::Zynwheel, "ZYNWHEEL"},
}};

bool same_without_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::toupper is defined for unsigned char values and EOF, so a negative char must be cast
    // first.
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view program_title(ProgramName name) {
  for (const auto& [program, title] : kTitles) {
    if (program == name) return title;
  }
  return "?";
}

std::optional<ProgramName> program_from_name(std::string_view name) {
  for (const auto& [program, title] : kTitles) {
    // "END" is skipped, so typing it gives nullopt, not a program.
    if (program != ProgramName::End && same_without_case(title, name)) return program;
  }
  return std::nullopt;
}

}  // namespace quorvix
