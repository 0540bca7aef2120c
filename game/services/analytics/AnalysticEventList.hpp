#pragma once
// Event and parameter names of the analytics service's older event scheme; kept with the service,
// read by nothing.
#include <string_view>

namespace game {

struct AnalysticEventList {
    static constexpr std::string_view Event_Main = "Game";
    static constexpr std::string_view Parameter_Leaving_Game = "Leaving_Game";
    static constexpr std::string_view Parameter_Back_To_Menu = "Back_To_Menu";
    static constexpr std::string_view Parameter_Reset_Level = "Reset_Level";
    static constexpr std::string_view Parameter_Start_Level = "Start_Level";
    static constexpr std::string_view Parameter_Level_Complete = "Level_Complete";
};

}  // namespace game
