#pragma once
// The start screen's one offer per visit: a rotation over a fixed table of offer kinds that never
// shows the same kind twice in a row while another has something to show.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StartScreenNotificationController {
public:
    /// One kind of offer the rotation can open.
    struct NotificationInfo {
        /// Key of the row's counter (empty for rows without an offer).
        std::string NotificationPrefKey;
        /// Opens the offer; the variant number is for offers that come in several forms.
        std::function<void(int)> ShowNotification;
        /// How many variants are available now; 0 or less means nothing to show.
        std::function<int()> NotificationCount;

        /// The row's stored counter (0 when absent).
        int getCount() const;
        /// Stores the row's counter and saves; false when the store refused.
        bool setCount(int n) const;
    };

    /// The stored form of the rotation order: table indexes.
    struct QueueArray {
        /// The rows in the order the rotation visits them.
        std::vector<int> value;
    };

    /// Prefix of the rotation order's key ("SSN" + "queue").
    static constexpr std::string_view StartScreenNotificationKey = "SSN";
    /// The order used when none is stored, or the stored one is unusable.
    static const std::vector<int>& defaultQueue();

    /// Position in the rotation order of the offer shown last; -1 until one was shown in this process.
    static inline int count = -1;
    /// Set once the table was built.
    static inline bool initialized = false;

    /// The six rows of the table, built on first use.
    static std::vector<NotificationInfo>& Notifications();
    /// Builds the table when it is not built yet.
    static void InitNotification();

    /// Opens the next offer after the one shown last that has something to show, or logs that
    /// nothing had.
    static void ShowNotification();
    /// The stored rotation order; the default one when it is missing, not a list of table indexes,
    /// empty, or names a row the table does not have.
    static std::vector<int> GetNotificationQueue();
    /// Stores a rotation order and saves; false when the store refused.
    static bool SetNotificationQueue(const std::vector<int>& queue);
};

}  // namespace game
