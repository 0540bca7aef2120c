// A module's frame hooks reach it exactly when its class, or a base of it, overrides them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SystemHooks.hpp"
#include "support/EngineTest.hpp"

namespace {
using eng::detail::SystemHook;

// Records hook calls in the order they arrive, so that one stepped frame shows both which hooks
// reached the module and in what sequence. The derived class adds a third hook to the two
// overridden here, and the test then puts the same question directly to overrides() for a table of
// hooks.
class Counting : public eng::System {
public:
    std::vector<std::string> calls;
    void afterFixedUpdate(float) override { calls.push_back("afterFixedUpdate"); }
    void onTweens() override { calls.push_back("onTweens"); }
};
class MoreCounting : public Counting {
public:
    void onLayout() override { calls.push_back("onLayout"); }
};

class SystemHooksTest : public testing_support::EngineTest {};

TEST_F(SystemHooksTest, AModuleGetsTheHooksItsClassOrABaseOverridesInPhaseOrder) {
    // The engine takes ownership, and the returned reference keeps the concrete type so the test
    // can read calls.
    auto& module = engine().addSystem(std::make_unique<MoreCounting>());
    step();
    EXPECT_EQ(module.calls, (std::vector<std::string>{"afterFixedUpdate", "onTweens", "onLayout"}));
    const std::pair<SystemHook, bool> table[] = {
        {SystemHook::Input, false},           {SystemHook::BeforeFixedUpdate, false},
        {SystemHook::AfterFixedUpdate, true}, {SystemHook::PointerEvents, false},
        {SystemHook::Tweens, true},           {SystemHook::Animation, false},
        {SystemHook::Layout, true},           {SystemHook::Render, false},
        {SystemHook::EndOfFrame, false},
    };
    // The rows marked true match the three calls recorded above, two of them overridden only in
    // the base class.
    for (auto [hook, overridden] : table) {
        SCOPED_TRACE(static_cast<int>(hook));
        EXPECT_EQ(eng::detail::overrides(module, hook), overridden);
    }
}

}  // namespace
