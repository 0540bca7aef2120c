#pragma once
// An integer renewed once per period: a new value is drawn whenever the period marker (for example
// today's date) differs from the one stored with the value.
#include <functional>
#include <string>
#include <string_view>

namespace game {

class OrderIntegerPreference {
public:
    OrderIntegerPreference(std::function<int()> newValue, std::function<std::string()> order, std::string key,
                           int defaultValue);

    /// The value of the current period, drawing and storing a new one first when the period changed
    /// or no value is stored.
    int getValue() const;
    /// Stores a value and its period marker together, then saves; false (and neither stored) when the
    /// store refused.
    bool UpdateValue(int value, std::string_view marker) const;

    /// Draws the value of a new period.
    std::function<int()> newValue;
    /// The current period's marker.
    std::function<std::string()> order;
    /// Key of the value: key + "value".
    std::string valueKey;
    /// Key of the marker: key + "order".
    std::string orderKey;
    /// What the value reads as should its key vanish.
    int defaultValue;
};

}  // namespace game
