#pragma once
// The save facade: best score, the coin and diamond balances (stored enciphered), the hand setting
// and four item counters. Balances and counters saturate: they never go below 0 nor wrap at the top.
// Every change answers false, with the stored value unchanged, when the store refused the write.
#include <cstdint>
#include <string_view>

// Test builds are a build setting (CMake option BOWSTRING_TEST_BUILD), off unless asked for.
#ifndef BOWSTRING_TEST_BUILD
#define BOWSTRING_TEST_BUILD 0
#endif

namespace game {

class GamePref {
public:
    /// Test build switch (not stored; false in every release build): a missing coin balance reads
    /// 1,000,000 and the debug tools act.
    static constexpr bool isTest = BOWSTRING_TEST_BUILD != 0;
    /// Build switch (not stored): hits show a floating damage number.
    static constexpr bool isBloodCount = false;

    static constexpr std::string_view scoreKey = "score";
    static constexpr std::string_view coinKey = "coin";
    static constexpr std::string_view diamondKey = "diamond";
    static constexpr std::string_view shieldKey = "shield";
    static constexpr std::string_view healthKey = "health";
    static constexpr std::string_view freezeKey = "freeze";
    static constexpr std::string_view saKey = "superArrow";
    static constexpr std::string_view handControlKey = "Hand";

    /// The endless best score (0 when none).
    static int getScore();
    /// Stores the score only when it beats the best.
    static bool updateScore(int score);

    /// The coin balance; 0 when it cannot be deciphered or parsed.
    static std::int64_t getCoin();
    /// Adds a signed amount (negative spends), clamped to [0, INT64_MAX], stored enciphered.
    static bool addCoin(std::int64_t amount);
    /// The diamond balance; 0 when it cannot be deciphered or parsed.
    static int getDiamond();
    /// Adds a signed amount, clamped to [0, INT32_MAX], stored enciphered.
    static bool addDiamond(int amount);

    /// The item counters (0 when none).
    static int getShield();
    static int getHealth();
    static int getFreeze();
    static int getSA();
    /// Adds to a counter, clamped to [0, INT32_MAX].
    static bool addShield(int n);
    static bool addHealth(int n);
    static bool addFreeze(int n);
    static bool addSA(int n);

    /// Left-handed unless the player chose the right hand (stored 2 left, 1 right; default 2).
    static bool isLeftHand();
    static bool setLeftHand(bool left);
};

}  // namespace game
