/*
 * Gives each selection method its label, its colours and the places it takes from the ranked list.
 * The results are places, not lottery numbers: place 1 is the coldest and place N the hottest, and
 * the ranking turns them into numbers. YourOwn and Random have no places, so is_ranked tells which
 * methods the two place functions serve.
 */
#include "wheel/selection.h"

#include "common/ui/colours.h"

namespace quorvix {
namespace {

// ZYN Special COMBO's fixed places from the cold end, whatever N is.
constexpr int kComboColdPlace1 = 20;
constexpr int kComboColdPlace2 = 17;
// The hot numbers every ZYN Special COMBO wheel holds.
constexpr int kComboHotNumbers = 5;

}  // namespace

bool is_ranked(Method method) {
  return method == Method::Hot || method == Method::Due || method == Method::Combo;
}

std::string_view method_label(Method method) {
  switch (method) {
    case Method::Hot:
      return "- HOT NUMBERS -";
    case Method::Due:
      return "- DUE NUMBERS -";
    case Method::Combo:
      return "- ZYN NUMBERS -";
    case Method::YourOwn:
      return "- YOUR NUMBERS -";
    case Method::Random:
      return " RANDOM NUMBERS ";
  }
  return {};
}

Colours method_label_colours(Method method) {
  switch (method) {
    case Method::Hot:
      return {.fg = colour::kLightRed, .bg = colour::kBlue};
    case Method::Due:
      return kLightCyanOnBlue;
    case Method::Combo:
      return {.fg = colour::kLightMagenta, .bg = colour::kBlue};
    case Method::Random:
      return {.fg = colour::kWhite, .bg = colour::kBlue};
    case Method::YourOwn:
      break;
  }
  // YourOwn arrives here through its break.
  return kBrightWhiteOnBlue;
}

std::array<int, 6> straight_six_places(Method method, int highest) {
  const int n = highest;
  switch (method) {
    case Method::Hot:
      return {n, n - 1, n - 2, n - 3, n - 4, n - 5};
    case Method::Due:
      return {1, 2, 3, 4, 5, 6};
    case Method::Combo:
      // With N = 49 this gives 49, 48, 47, 1, 20, 17. The six stay different for N from 29 up,
      // where the third is at least 27.
      return {n, n - 1, n - 2, 1, kComboColdPlace1, kComboColdPlace2};
    case Method::YourOwn:
    case Method::Random:
      break;
  }
  // Six zeros, none of them a place, since places start at 1.
  return {};
}

std::vector<int> wheel_places(Method method, int size, int highest) {
  std::vector<int> places;
  for (int k = 1; k <= size; ++k) {
    switch (method) {
      case Method::Hot:
        places.push_back(highest - k + 1);
        break;
      case Method::Due:
        places.push_back(k);
        break;
      case Method::Combo: {
        // Size 10 with N = 49 has 5 cold places: k 1 to 5 give 1 to 5, and k 6 to 10 give 45 to
        // 49.
        const int cold = size - kComboHotNumbers;
        places.push_back(k <= cold ? k : highest - kComboHotNumbers + (k - cold));
        break;
      }
      case Method::YourOwn:
      case Method::Random:
        break;
    }
  }
  return places;
}

}  // namespace quorvix
