// A player template that holds no fighter leaves the arena as it was: the match logs it and keeps
// no clone of the template behind, in the endless match as in the level match.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/level/LevelPlayingScenePlayerGenerator.hpp"
#include "support/EngineTest.hpp"

namespace {

class PlayerTemplateFaultTest : public testing_support::EngineTest {};

TEST_F(PlayerTemplateFaultTest, ATemplateWithoutAFighterLeavesNoCloneBehind) {
    for (const bool level : {false, true}) {
        SCOPED_TRACE(level ? "level match" : "endless match");
        eng::log::Capture log;
        eng::GameObject& arena = eng::GameObject::create("Arena");
        eng::GameObject& tmpl = arena.addChild("Player", true);
        tmpl.setActive(false);
        eng::GameObject& match = eng::GameObject::create("Match");
        if (level)
            match.add<game::LevelPlayingScenePlayerGenerator>().playerTemplate = tmpl;
        else
            match.add<game::PlayingSceneController>().playerTemplate = tmpl;
        step(3);
        EXPECT_TRUE(log.hasError("holds no fighter placeholder"));
        EXPECT_EQ(arena.childCount(), 1) << "only the template itself";
        eng::destroy(match);
        eng::destroy(arena);
        step();
    }
}

}  // namespace
