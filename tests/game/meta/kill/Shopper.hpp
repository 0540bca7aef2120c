/*
 * Drives a seeded random script from the per-frame update: two countdowns decide when a store
 * operation runs and when the fighter dies. For an operation, the current holdings are read, the
 * expected result is worked out beside them, and both go down the pipe before the game call is
 * made; the holdings read back are then compared with the expectation. One generator supplies both
 * the choices and the waits, so an extra draw anywhere shifts the rest of the script. The pipe and
 * the seed must be set before the first update.
 */
#pragma once
// The scripted player of the kill test: every few frames it earns or spends coins or diamonds, or
// buys a character or a weapon, through the game's own calls, and reports each of them (the holdings
// before, the holdings expected after, then the holdings read back). Now and then it lets the
// player's fighter fall, so that the match writes its own entries (the revive's price, the best
// score, the reward) between the script's.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Component.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"
#include "game/meta/kill/ChildReport.hpp"
#include "game/meta/kill/Holdings.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace kill_test {

class Shopper : public eng::Cloneable<Shopper> {
public:
    /// Where the reports go.
    int fd = -1;
    /// Seed of the script's choices.
    std::uint32_t seed = 0;

    // The frame number goes out first, so later messages belong to that frame. An operation comes
    // before a fall due in the same frame, so its holdings are already compared when the fighter
    // dies.
    void update() override {
        if (frame_ == 0) rng_.seed(seed);
        send(fd, Report::Frame, std::to_string(frame_++));
        if (--untilNext_ <= 0) {
            act();
            untilNext_ = pick(2, 8);
        }
        if (--untilFall_ <= 0) {
            fall();
            untilFall_ = pick(300, 900);
        }
    }

private:
    // Both ends are included, and `lo` must not exceed `hi`.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    void act() {
        using game::GamePref;
        const Holdings before = Holdings::read();
        Holdings after = before;
        const auto& armors = game::ShopArmorList::armors();
        const auto& weapons = game::WeaponPref::weapons();
        // Seven equally likely draws: two of them, 4 and 5, lead to a character, and 6 falls to
        // the weapon.
        switch (pick(0, 6)) {
            case 0: {
                const int amount = pick(500, 60000);
                after.coin += amount;
                run(before, after, [amount] { GamePref::addCoin(amount); });
                break;
            }
            case 1: {
                // At most a quarter of the balance, so 1000 coins give 0 to 250; the cap keeps the
                // 64-bit balance within int for the cast.
                const int amount =
                    pick(0, static_cast<int>(std::min<std::int64_t>(before.coin / 4, 1 << 30)));
                after.coin -= amount;
                run(before, after, [amount] { GamePref::addCoin(-amount); });
                break;
            }
            case 2: {
                const int amount = pick(20, 900);
                after.diamond += amount;
                run(before, after, [amount] { GamePref::addDiamond(amount); });
                break;
            }
            case 3: {
                const int amount = pick(0, before.diamond / 3);
                after.diamond -= amount;
                run(before, after, [amount] { GamePref::addDiamond(-amount); });
                break;
            }
            case 4:
            case 5: {
                // Entry 0 is never drawn, so the list needs at least two entries.
                const auto& armor =
                    armors[static_cast<std::size_t>(pick(1, static_cast<int>(armors.size()) - 1))];
                // `Holdings::read` sets bits by list position, so `index` must equal that position
                // for the expectation to match.
                const bool owned = before.characters & (1u << armor.index);
                if (armor.price > 0) {
                    // When the character is owned or too dear, `after` stays equal to `before`;
                    // the purchase is still called and must change nothing.
                    if (!owned && before.coin >= armor.price) {
                        after.coin -= armor.price;
                        after.characters |= 1u << armor.index;
                    }
                    run(before, after, [&armor] { armor.buyWithCoin(); });
                } else {
                    if (!owned && before.diamond >= armor.DiamondPrice) {
                        after.diamond -= armor.DiamondPrice;
                        after.characters |= 1u << armor.index;
                    }
                    run(before, after, [&armor] { armor.buyWithDiamond(); });
                }
                break;
            }
            default: {
                const auto& weapon =
                    weapons[static_cast<std::size_t>(pick(1, static_cast<int>(weapons.size()) - 1))];
                const unsigned bit = 1u << weapon.index;
                if (!(before.weapons & bit) && before.coin >= weapon.price) {
                    after.coin -= weapon.price;
                    after.weapons |= bit;
                }
                run(before, after, [&weapon] { weapon.buy(false); });
                break;
            }
        }
    }

    // A mismatch sends a fault and then still the completion with the real holdings; the next
    // operation starts from a fresh read, so the difference is not carried on.
    template <class Op>
    void run(const Holdings& before, const Holdings& after, Op op) {
        send(fd, Report::OpStarted, before.text() + "|" + after.text());
        op();
        const Holdings now = Holdings::read();
        if (now != after)
            send(fd, Report::Fault, "expected " + after.text() + " after the step, read " + now.text());
        send(fd, Report::OpDone, now.text());
    }

    // Without a match, a player or a living archer this does nothing, and the caller still starts
    // a new wait of 300 to 900 frames.
    void fall() {
        auto* match = game::PlayingSceneController::i.get();
        game::StickmanArcherCharacter* player = match ? match->player.get() : nullptr;
        if (player && player->archer() && player->archer()->alive()) player->die();
    }

    std::mt19937 rng_;
    int frame_ = 0;
    // Counted down before the test, so 1 makes the script act in frame 0.
    int untilNext_ = 1;
    int untilFall_ = 600;
};

}  // namespace kill_test
