#include "game/combat/skills/LazerController.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/LineMaterial.hpp"

namespace game {

void LazerController::UpdateLine() {
    eng::Transform* from = LazerStart.get();
    eng::Transform* to = LazerEnd.get();
    eng::LineRenderer* line = LazerLine.get();
    if (!from || !to || !line) return;
    eng::Vec2 a = from->position().xy(), b = to->position().xy();
    line->setPointCount(2);
    line->setPoint(0, a);
    line->setPoint(1, b);
    eng::Vec2 d = b - a;
    if (d.length() > 0) {
        from->setAngle(d.angle());
        to->setAngle((-d).angle());
    }
    if (eng::LineMaterial* material = line->material().get()) {
        // The pattern repeats every `textureLengthScale` units however long the beam is; the
        // material counts its repeats per line width.
        float distance = d.length();
        float repeats = distance / textureLengthScale;
        if (distance > 0) material->setTextureScale(repeats * line->startWidth() / distance);
        material->setTextureOffset(material->textureOffset() - eng::Time::deltaTime() * textureScrollSpeed);
    }
}

}  // namespace game
