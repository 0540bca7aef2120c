/*
 * Runs the bomb lesson from enabling to blast. Enabling holds the arena through the base class,
 * shows the view and drops one bomb, whose onExplode raises onGuideCompleted and hides the view.
 * The fuse routine runs beside the fall, so the lesson also ends when the bomb meets nothing.
 */
#include "game/modes/tutorial/BoomGuideController.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"

namespace game {

void BoomGuideController::onEnable() {
    GuideLessonController::onEnable();
    if (Popup* view = boomGuideView.get()) view->show();
    BoomController* bomb = dropBomb();
    if (!bomb) return;
    eng::Ref<BoomGuideController> self(*this);
    bomb->onExplode.addListener(*this, [self] {
        if (!self) return;
        self->onGuideCompleted.raise();
        if (Popup* view = self->boomGuideView.get()) view->hide();
    });
    startRoutine(fuse(*bomb));
}

void BoomGuideController::onDisable() {
    if (Popup* view = boomGuideView.get(); view && view->gameObject().activeSelf()) view->fullyHide();
    GuideLessonController::onDisable();
}

BoomController* BoomGuideController::dropBomb() {
    BoomController* tmpl = boomTemplate.get();
    eng::Canvas* canvas = eng::Canvas::topmost(true);
    if (!tmpl || !canvas) {
        eng::log::error("bomb lesson: no bomb template or no canvas; the lesson cannot finish");
        return nullptr;
    }
    // The place comes from the fighter, else from the match's playing clone, else from the
    // template itself, so a bomb falls even while no fighter exists.
    PlayingSceneController* match = PlayingSceneController::i.get();
    eng::Vec3 above = tmpl->transform().position();
    if (StickmanArcherCharacter* fighter = match ? match->player.get() : nullptr)
        above = fighter->transform().position();
    else if (eng::GameObject* clone = match ? match->playingStickman.get() : nullptr)
        above = clone->transform().position();
    // Only y comes from the canvas corner: a fighter at (300, 200) under a corner at y 900 gives a
    // start at (300, 900).
    if (const eng::RectTransform* rect = canvas->gameObject().rectTransform())
        above.y = rect->worldCorners()[1].y;

    eng::GameObject& bomb = eng::instantiate(tmpl->gameObject(), &canvas->gameObject());
    bomb.setAsFirstSibling();
    bomb.transform().setPosition(above);
    bomb.setActive(true);
    return bomb.get<BoomController>();
}

eng::Routine BoomGuideController::fuse(eng::Ref<BoomController> bomb) {
    co_await eng::wait::seconds(kFuseSeconds);
    // The reference reads null once the bomb is destroyed, and the exploded check keeps a bomb
    // that has already gone off from doing so twice.
    if (BoomController* b = bomb.get(); b && !b->exploded()) b->OnBoomCollision(nullptr, nullptr);
}

}  // namespace game
