// The controls of the main window that hold texts, and the shape of its four grids.
#pragma once

#include <array>
#include <string_view>

namespace tarolin::layout {

struct GitterForm {
  std::string_view name;
  int spalten;
  int zeilen;
};

inline constexpr std::array<GitterForm, 4> kGitter{{
    {"StringGrid1", 4, 6},   // wing stations
    {"StringGrid2", 4, 4},   // tail stations
    {"StringGrid3", 4, 5},   // geometry results
    {"StringGrid4", 13, 4},  // trim table
}};

inline constexpr std::array<std::string_view, 10> kEdits{
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};

// Labels that the program writes; all start empty.
inline constexpr std::array<std::string_view, 13> kErgebnisLabels{
    "Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label30",
    "Label31", "Label32", "Label33", "Label34", "Label35", "Label36"};

}  // namespace tarolin::layout
