#pragma once
// The byte string every cipher helper takes and gives.
#include <cstdint>
#include <vector>

namespace eng::crypto {

/// Raw bytes (cipher input and output, keys, encoded text).
using Bytes = std::vector<std::uint8_t>;

}  // namespace eng::crypto
