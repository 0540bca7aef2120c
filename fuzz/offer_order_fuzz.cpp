// The stored order of the start screen's offers: any text reads as an order the rotation can step
// through (not empty, every entry a row of the table) without throwing, the default order when it
// cannot serve as one; and an order written back is read as written.
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/meta/offers/StartScreenNotificationController.hpp"

using game::StartScreenNotificationController;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::log::setQuiet(true);
    eng::setStore(eng::PreferenceStore::inMemory());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string key = std::string(StartScreenNotificationController::StartScreenNotificationKey) + "queue";
    FUZZ_CHECK(eng::store().setString(key, std::string(fuzz::text(data, size))));
    const std::vector<int> order = StartScreenNotificationController::GetNotificationQueue();
    const std::size_t rows = StartScreenNotificationController::Notifications().size();
    FUZZ_CHECK(!order.empty());
    for (int row : order) FUZZ_CHECK(row >= 0 && static_cast<std::size_t>(row) < rows);

    FUZZ_CHECK(StartScreenNotificationController::SetNotificationQueue(order));
    FUZZ_CHECK(StartScreenNotificationController::GetNotificationQueue() == order);
    return 0;
}
