#pragma once
// Number fields of stored JSON records, read without trusting them: a missing or mistyped field keeps
// the default, and a number beyond the field's range is clamped rather than converted out of range.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace game {

class RecordField {
public:
    /// The field as an int (fractions dropped, clamped to the int range); `def` when absent or not a number.
    static int readInt(const nlohmann::json& record, std::string_view key, int def);
    /// The field as a finite float (clamped to the float range); `def` when absent or not a number.
    static float readFloat(const nlohmann::json& record, std::string_view key, float def);
};

}  // namespace game
