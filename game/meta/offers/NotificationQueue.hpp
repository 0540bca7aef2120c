#pragma once
// The start screen's order of offers as it is stored, a JSON object {"value": [row, ...]} of rows of
// the offer table: read back only when the rotation can step through it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct NotificationQueue {
    /// The stored order as rows of a table of `rows` offers; nothing (logged) when it is not such
    /// an order, is empty, or names a row past the table.
    static std::optional<std::vector<int>> read(const std::string& text, std::size_t rows);
    /// The text that stores `queue`.
    static std::string write(const std::vector<int>& queue);
};

}  // namespace game
