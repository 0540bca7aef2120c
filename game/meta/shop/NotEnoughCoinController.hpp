#pragma once
// A small popup telling the player the coins are short, with a way to the shop.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/foundation/ui/Popup.hpp"

namespace game {

class NotEnoughCoinController : public eng::Cloneable<NotEnoughCoinController> {
public:
    /// The popup it hides.
    eng::Ref<Popup> popup;

    NotEnoughCoinController();
    /// Handler "GoToShop": opens a shop window of its own (destroyed when closed), then hides.
    void GoToShop();
    /// Handler "Later": hides.
    void Later();
};

}  // namespace game
