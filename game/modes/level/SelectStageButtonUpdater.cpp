/*
 * Fills a slot with a clone of the stage button template, centred in the slot. It relies on the
 * page having set LevelID before start() runs.
 */
#include "game/modes/level/SelectStageButtonUpdater.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"
#include "game/modes/level/LevelList.hpp"

namespace game {

void SelectStageButtonUpdater::start() {
    // Pages of ten can hold slots past the table's end: those show nothing.
    if (LevelID < 0 || LevelID >= LevelList::kLevelCount) {
        gameObject().setActive(false);
        return;
    }
    SelectStageButtonController* tmpl = StageButtonTemplate.get();
    if (!tmpl) {
        eng::log::error(fmt::format("{}: no stage button template", describe()));
        return;
    }
    eng::GameObject& clone = eng::instantiate(tmpl->gameObject(), &gameObject());
    auto* button = clone.get<SelectStageButtonController>();
    Button = button;
    if (!button) return;
    // The clone comes from an inactive template, so its awake() has yet to run. LevelID has to be
    // in place before setActive(true) below, because awake() picks number, medal and lock from it.
    button->LevelID = LevelID;
    if (eng::RectTransform* rect = clone.rectTransform()) {
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setAnchoredPosition({0, 0});
    }
    clone.setActive(true);
}

}  // namespace game
