#pragma once
// A period marker under one key: tells whether a new period (for example a new day) has begun.
#include <functional>
#include <string>

namespace game {

class OrderPreference {
public:
    OrderPreference(std::function<std::string()> order, std::string key) : order(std::move(order)), key(std::move(key)) {}

    /// Whether the key is missing or holds another marker than the current one.
    bool hasNew() const;
    /// Stores the current marker and saves; false when the store refused it.
    bool Renew() const;

    /// The current period's marker.
    std::function<std::string()> order;
    /// The store key.
    std::string key;
};

}  // namespace game
