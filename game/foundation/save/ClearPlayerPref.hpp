#pragma once
// The data-wipe test tool: a handler a test button binds. Active only in test builds.
#include "engine/core/Component.hpp"

namespace game {

class ClearPlayerPref : public eng::Cloneable<ClearPlayerPref> {
public:
    ClearPlayerPref();

    /// Deletes every stored key (committed at once), reloads the active scene and quits. Outside
    /// test builds it only logs, so a stray binding cannot wipe a player's progress.
    void clearPlayerPref();
};

}  // namespace game
