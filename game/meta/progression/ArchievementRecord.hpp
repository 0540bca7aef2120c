#pragma once
// The achievements' data records: one JSON object per achievement, a text resource under
// "Achievements/" named as the achievement, whose "kind" names its class. Records are read without
// trusting them: one that cannot serve is refused with an error line, and a field that is missing,
// mistyped or out of its range keeps its safe default.
#include <memory>
#include <string_view>

#include "game/meta/progression/ArchievementInterface.hpp"

namespace game {

class ArchievementRecord {
public:
    /// The folder of the records among the text resources.
    static constexpr std::string_view folder = "Achievements/";

    /// The achievement the record `text` describes, for the catalogue entry `name` of kind number
    /// `type`; null (with an error line) when the text is not a JSON object, its "kind" is not a
    /// kind of that number, its "prefKey" is missing or empty, or its "maximumValue" is not a goal
    /// of at least 1. A "chestID" that names none of the `chestCount` chests grants none (logged);
    /// negative numbers read as 0 where a count or a reward is meant.
    static std::unique_ptr<ArchievementInterface> parse(std::string_view text, std::string_view name,
                                                        int type, int chestCount);
    /// The record `name` from the text resources, parsed as above; null when it is missing.
    static std::unique_ptr<ArchievementInterface> load(std::string_view name, int type, int chestCount);
};

}  // namespace game
