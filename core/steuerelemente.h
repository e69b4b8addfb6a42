// The controls of the main window that hold texts, and the shape of its four grids: the one
// place their names are spelled. The window, the in-memory form, the model file and the report
// all take them from here.
#pragma once

#include <array>
#include <string_view>

namespace tarolin {

inline constexpr std::string_view kFluegelGitter = "StringGrid1";   // wing stations
inline constexpr std::string_view kLeitwerkGitter = "StringGrid2";  // tail stations
inline constexpr std::string_view kErgebnisGitter = "StringGrid3";  // geometry results
inline constexpr std::string_view kTrimmGitter = "StringGrid4";     // trim table

namespace steuerelemente {

struct GitterForm {
  std::string_view name;
  int spalten;
  int zeilen;
};

inline constexpr std::array<GitterForm, 4> kGitter{{
    {kFluegelGitter, 4, 6},
    {kLeitwerkGitter, 4, 4},
    {kErgebnisGitter, 4, 5},
    {kTrimmGitter, 13, 4},
}};

inline constexpr std::array<std::string_view, 10> kEdits{
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};

// Labels that the program writes; all start empty.
inline constexpr std::array<std::string_view, 13> kErgebnisLabels{
    "Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label30",
    "Label31", "Label32", "Label33", "Label34", "Label35", "Label36"};

}  // namespace steuerelemente

}  // namespace tarolin
