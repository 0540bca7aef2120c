// The stored order of the start screen's offers: any text reads as an order the rotation can step
// through (not empty, every entry a row of the table) or as nothing, without throwing; and an order
// written back reads as written. The first byte sets the table's size.
#include <vector>

#include "engine/core/Log.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/meta/offers/NotificationQueue.hpp"

using game::NotificationQueue;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::log::setQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t rows = 1 + data[0] % 16;
    const std::string text(fuzz::text(data + 1, size - 1));
    const auto order = NotificationQueue::read(text, rows);
    if (!order) return 0;
    FUZZ_CHECK(!order->empty());
    for (int row : *order) FUZZ_CHECK(row >= 0 && static_cast<std::size_t>(row) < rows);
    FUZZ_CHECK(NotificationQueue::read(NotificationQueue::write(*order), rows) == order);
    return 0;
}
