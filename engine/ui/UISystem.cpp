/*
 * Closes all fonts when the UI's system is shut down.
 */
#include "engine/ui/UISystem.hpp"

#include "engine/ui/Fonts.hpp"

namespace eng {

void UISystem::onShutdown() { Fonts::closeAll(); }

}  // namespace eng
