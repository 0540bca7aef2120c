/*
 * Keeps a panel's shown state in a stored integer and mirrors it into the animator's "show" flag.
 * At the start the stored choice places the panel directly; later toggles set the flag and the
 * store and leave the movement to the animation. The panel ignores requests to switch its slots
 * while the flag is set, so the order of the calls matters.
 */
#include "game/combat/items/ItemPanelButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "game/combat/items/ItemPanelController.hpp"
#include "game/foundation/save/GameIntegerPreference.hpp"

namespace game {

ItemPanelButton::ItemPanelButton() {
    // Registered on first construction: a static initialiser in a static library may never be linked.
    static const bool registered = [] {
        eng::Handlers::add("switchPanel", &ItemPanelButton::switchPanel);
        eng::Handlers::add("showPanel",
                           static_cast<void (ItemPanelButton::*)()>(&ItemPanelButton::showPanel));
        eng::Handlers::add("hidePanel", &ItemPanelButton::hidePanel);
        return true;
    }();
    (void)registered;
}

void ItemPanelButton::start() {
    // Found before the placing below, because setAnimShow silently skips a missing animator.
    if (ItemPanelController* p = panel.get()) anim = p->gameObject().get<eng::Animator>();
    isShow() ? initShowPanel() : initHidePanel();
}

bool ItemPanelButton::isShow() const {
    return GameIntegerPreference(panelKey, 1).getValue() == 1;
}

void ItemPanelButton::setShow(bool show) {
    GameIntegerPreference(panelKey, 1).setValue(show ? 1 : 0);
}

void ItemPanelButton::setAnimShow(bool show) {
    if (eng::Animator* a = anim.get()) a->setBool("show", show);
}

void ItemPanelButton::placeAt(float worldX) {
    ItemPanelController* p = panel.get();
    if (!p) return;
    eng::Vec3 at = p->transform().position();
    p->transform().setPosition(eng::Vec3{worldX, at.y, at.z});
}

void ItemPanelButton::initShowPanel() {
    placeAt(kShownX);
    setAnimShow(true);
    if (ItemPanelController* p = panel.get()) p->showPanel(true);
    setShow(true);
}

void ItemPanelButton::initHidePanel() {
    placeAt(kHiddenX);
    // Cleared before the slots are switched off: with the flag still set, the panel would ignore
    // that call.
    setAnimShow(false);
    if (ItemPanelController* p = panel.get()) p->showPanel(false);
}

void ItemPanelButton::switchPanel() {
    isShow() ? hidePanel() : showPanel();
}

// The slots are left active here, since switching them off now would empty the panel while it
// still slides.
void ItemPanelButton::hidePanel() {
    setAnimShow(false);
    setShow(false);
}

void ItemPanelButton::showPanel() {
    // The slots come back before the slide starts, so that they slide in with the panel.
    if (ItemPanelController* p = panel.get()) p->showPanel(true);
    setAnimShow(true);
    setShow(true);
}

}  // namespace game
