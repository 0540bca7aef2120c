// JSON records: damaged text and wrong member types give the caller's default, never a throw.
#include "engine/store/Json.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"

namespace {

// Feeds text through parseOr with a small record and its readers, and tells two levels of fallback
// apart. Text that does not parse, or a reader that throws, gives the caller's whole default and
// an error line. Text that parses goes to chestFrom, which replaces each unusable member on its
// own and logs no error.
struct Chest {
    std::string id = "none";
    int count = 0;
    bool operator==(const Chest&) const = default;
};

Chest chestFrom(const nlohmann::json& j) {
    // The type of the default picks the type read: 0 makes count an int, with an int's range.
    return {eng::json::value<std::string>(j, "id", "none"), eng::json::value(j, "count", 0)};
}

class JsonTest : public ::testing::Test {
protected:
    void SetUp() override { eng::log::setQuiet(true); }
    eng::log::Capture log;
};

TEST_F(JsonTest, GoodRecordIsRead) {
    EXPECT_EQ(eng::json::parseOr(R"({"id": "gold", "count": 3})", Chest{}, chestFrom, "chest"), (Chest{"gold", 3}));
    EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

TEST_F(JsonTest, DamagedTextGivesTheDefaultAndOneErrorLine) {
    for (const char* text : {"", "{", "nul", R"({"id": "gold",})", "[1, 2", "\xff\xfe", "{} trailing"}) {
        log.clear();
        // This default differs from the members' own, so a result of none and 0 would show that
        // the reader had run.
        EXPECT_EQ(eng::json::parseOr(text, Chest{"default", 9}, chestFrom, "chest record"), (Chest{"default", 9}))
            << text;
        EXPECT_EQ(log.count(eng::log::Level::Error), 1) << text;
        EXPECT_TRUE(log.hasError("chest record")) << text;
    }
}

// Members of the wrong type or a record that is not an object read as the member's default.
TEST_F(JsonTest, WrongShapesGiveMemberDefaults) {
    const struct {
        const char* text;
        Chest expected;
    } cases[] = {
        {R"({"id": 5, "count": "many"})", {"none", 0}},
        {R"({"count": 2})", {"none", 2}},
        {R"([1, 2, 3])", {"none", 0}},
        {R"("just text")", {"none", 0}},
        {R"({"id": null, "count": [1]})", {"none", 0}},
        {R"({"count": true})", {"none", 0}},
        // Numbers a count cannot hold read as its default, not as some converted value.
        {R"({"count": 1e300})", {"none", 0}},
        {R"({"count": 2147483648})", {"none", 0}},
        {R"({"count": -2147483649})", {"none", 0}},
        {R"({"count": 18446744073709551615})", {"none", 0}},
        {R"({"count": -2147483648.9})", {"none", INT32_MIN}},
        {R"({"count": 2.9})", {"none", 2}},
    };
    // A fraction is cut toward zero before the range matters: -2147483648.9 gives INT32_MIN, while
    // 2147483648 is one too many and gives 0.
    for (const auto& c : cases) EXPECT_EQ(eng::json::parseOr(c.text, Chest{}, chestFrom, "chest"), c.expected) << c.text;
    EXPECT_EQ(log.count(eng::log::Level::Error), 0);
}

TEST_F(JsonTest, ThrowingReaderGivesTheDefault) {
    // The record below has no count, so at() throws.
    const auto strict = [](const nlohmann::json& j) { return Chest{j.at("id").get<std::string>(), j.at("count")}; };
    EXPECT_EQ(eng::json::parseOr(R"({"id": "x"})", Chest{"d", 1}, strict, "chest"), (Chest{"d", 1}));
    // An int is not a std::exception, so parseOr has to catch more than that type.
    const auto failing = [](const nlohmann::json&) -> Chest { throw 42; };
    EXPECT_EQ(eng::json::parseOr("{}", Chest{"d", 2}, failing, "chest"), (Chest{"d", 2}));
    EXPECT_EQ(log.count(eng::log::Level::Error), 2);
}

}  // namespace
