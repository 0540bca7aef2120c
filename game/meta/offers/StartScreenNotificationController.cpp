/*
 * Walks a stored order of table rows to find the next offer to open. ShowNotification loads the
 * order, which falls back to the default when unreadable, then asks each row in turn how many
 * variants it has and opens the first with any. The order is saved as a preference, while the
 * position reached lives in a static that lasts only as long as the process.
 */
#include "game/meta/offers/StartScreenNotificationController.hpp"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/foundation/save/GameStringPreference.hpp"
#include "game/meta/offers/BuyArmorNotificationController.hpp"
#include "game/meta/offers/CharacterFreeTrialController.hpp"
#include "game/meta/offers/NotificationQueue.hpp"
#include "game/meta/rewards/FreeVideoBenefitController.hpp"

namespace game {

namespace {

std::string queueKey() {
    return std::string(StartScreenNotificationController::StartScreenNotificationKey) + "queue";
}

/// A row without an offer: it takes its place in the order and never has anything to show.
StartScreenNotificationController::NotificationInfo emptyRow() {
    // A count of 0 makes the rotation pass over the row, so its empty opener is not reached from
    // there.
    return {{}, [](int) {}, [] { return 0; }};
}

std::vector<StartScreenNotificationController::NotificationInfo> buildTable() {
    // Each offer comes in one form, so the variant number is not passed on.
    std::vector<StartScreenNotificationController::NotificationInfo> rows;
    // A row's place here is the index that stored orders refer to. Inserting or removing a row in
    // the middle would make saved orders point at different offers, which is why the empty rows
    // hold their places.
    rows.push_back(emptyRow());
    rows.push_back(emptyRow());
    rows.push_back({"N_BC", [](int) { BuyArmorNotificationController::ShowNotification(); },
                    &BuyArmorNotificationController::GetNotificationLength});
    rows.push_back({"N_FP", [](int) { FreeVideoBenefitController::ShowNotification(); },
                    [] { return FreeVideoBenefitController::isAvailable() ? 1 : 0; }});
    rows.push_back({"N_NC", [](int) { CharacterFreeTrialController::ShowNotification(); },
                    &CharacterFreeTrialController::getNotificationCount});
    rows.push_back(emptyRow());
    return rows;
}

}  // namespace

int StartScreenNotificationController::NotificationInfo::getCount() const {
    return GameIntegerPreference(NotificationPrefKey, 0).getValue();
}

bool StartScreenNotificationController::NotificationInfo::setCount(int n) const {
    return GameIntegerPreference(NotificationPrefKey, 0).setValue(n);
}

const std::vector<int>& StartScreenNotificationController::defaultQueue() {
    static const std::vector<int> queue{0, 1, 2, 3, 4, 5};
    return queue;
}

std::vector<StartScreenNotificationController::NotificationInfo>&
StartScreenNotificationController::Notifications() {
    // Built once and returned by reference, so a caller that changes a row changes it for the
    // whole process.
    static std::vector<NotificationInfo> table = buildTable();
    return table;
}

void StartScreenNotificationController::InitNotification() {
    Notifications();
    initialized = true;
}

std::vector<int> StartScreenNotificationController::GetNotificationQueue() {
    InitNotification();
    const std::string stored =
        GameStringPreference(queueKey(), NotificationQueue::write(defaultQueue())).getValue();
    // The table's size goes along so that each index in the returned order is valid for
    // Notifications(), which ShowNotification relies on when it indexes without a check.
    return NotificationQueue::read(stored, Notifications().size()).value_or(defaultQueue());
}

bool StartScreenNotificationController::SetNotificationQueue(const std::vector<int>& queue) {
    return GameStringPreference(queueKey(), {}).setValue(NotificationQueue::write(queue));
}

void StartScreenNotificationController::ShowNotification() {
    const std::vector<int> queue = GetNotificationQueue();
    const int n = static_cast<int>(queue.size());
    // Every position but the one shown last is asked, starting just after it; before anything was
    // shown in this process, every position but the last.
    for (int i = 1; i < n; ++i) {
        // With six rows and count at 2 the positions asked are 3, 4, 5, 0, 1; with count at -1
        // they are 0 to 4. Starting i at 1 keeps the sum from being negative.
        const int position = (i + count) % n;
        const NotificationInfo& row =
            Notifications()[static_cast<std::size_t>(queue[static_cast<std::size_t>(position)])];
        const int available = row.NotificationCount ? row.NotificationCount() : 0;
        eng::log::info(fmt::format("Show notification{}_{}", count, available));
        if (available <= 0) continue;
        // The upper bound is exclusive, so 3 available variants give a number from 0 to 2.
        if (row.ShowNotification) row.ShowNotification(eng::Random::range(0, available));
        // Stores the position in the order, not the table row, and only once an offer was opened;
        // a pass that finds nothing leaves the rotation where it was.
        count = position;
        return;
    }
    eng::log::info("Show nothing");
}

}  // namespace game
