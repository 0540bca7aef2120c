#include "game/meta/offers/StartScreenNotificationController.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/store/Json.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"
#include "game/foundation/save/GameStringPreference.hpp"
#include "game/meta/offers/BuyArmorNotificationController.hpp"
#include "game/meta/offers/CharacterFreeTrialController.hpp"
#include "game/meta/rewards/FreeVideoBenefitController.hpp"

namespace game {

namespace {

std::string queueKey() {
    return std::string(StartScreenNotificationController::StartScreenNotificationKey) + "queue";
}

std::string toJson(const std::vector<int>& queue) {
    return nlohmann::json{{"value", queue}}.dump();
}

/// A row without an offer: it takes its place in the order and never has anything to show.
StartScreenNotificationController::NotificationInfo emptyRow() {
    return {{}, [](int) {}, [] { return 0; }};
}

std::vector<StartScreenNotificationController::NotificationInfo> buildTable() {
    // Each offer comes in one form, so the variant number is not passed on.
    std::vector<StartScreenNotificationController::NotificationInfo> rows;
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

/// The stored order as table indexes, or nothing when it cannot serve as one.
std::optional<std::vector<int>> readQueue(const std::string& text, std::size_t rows) {
    const std::string what = "the start screen's offer order";
    const nlohmann::json parsed = eng::json::parse(text, what);
    if (parsed.is_discarded()) return std::nullopt;
    const auto value = parsed.is_object() ? parsed.find("value") : parsed.end();
    if (!parsed.is_object() || value == parsed.end() || !value->is_array()) {
        eng::json::logUnreadable(what, "it is not a list of offers");
        return std::nullopt;
    }
    // An empty order would leave the rotation nothing to step through, and an index past the table
    // would open a row that is not there: both read as the default order.
    if (value->empty()) {
        eng::json::logUnreadable(what, "it is empty");
        return std::nullopt;
    }
    std::vector<int> queue;
    for (const nlohmann::json& entry : *value) {
        const std::optional<int> index =
            entry.is_number_integer() ? eng::json::number<int>(entry) : std::nullopt;
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= rows) {
            eng::json::logUnreadable(what,
                                     fmt::format("it names an offer that does not exist ({})", entry.dump()));
            return std::nullopt;
        }
        queue.push_back(*index);
    }
    return queue;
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
    static std::vector<NotificationInfo> table = buildTable();
    return table;
}

void StartScreenNotificationController::InitNotification() {
    Notifications();
    initialized = true;
}

std::vector<int> StartScreenNotificationController::GetNotificationQueue() {
    InitNotification();
    const std::string stored = GameStringPreference(queueKey(), toJson(defaultQueue())).getValue();
    return readQueue(stored, Notifications().size()).value_or(defaultQueue());
}

bool StartScreenNotificationController::SetNotificationQueue(const std::vector<int>& queue) {
    return GameStringPreference(queueKey(), {}).setValue(toJson(queue));
}

void StartScreenNotificationController::ShowNotification() {
    const std::vector<int> queue = GetNotificationQueue();
    const int n = static_cast<int>(queue.size());
    // Every position but the one shown last is asked, starting just after it; before anything was
    // shown in this process, every position but the last.
    for (int i = 1; i < n; ++i) {
        const int position = (i + count) % n;
        const NotificationInfo& row =
            Notifications()[static_cast<std::size_t>(queue[static_cast<std::size_t>(position)])];
        const int available = row.NotificationCount ? row.NotificationCount() : 0;
        eng::log::info(fmt::format("Show notification{}_{}", count, available));
        if (available <= 0) continue;
        if (row.ShowNotification) row.ShowNotification(eng::Random::range(0, available));
        count = position;
        return;
    }
    eng::log::info("Show nothing");
}

}  // namespace game
