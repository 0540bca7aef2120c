#include "engine/anim/PoseBlender.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {
namespace {
struct LayerSum {
    float weight = 0;
    float weighted = 0;
};
struct Channel {
    std::map<int, LayerSum, std::greater<>> layers;  // highest layer first
    bool switched = false;
    float switchValue = 0;
};
}  // namespace

void PoseBlender::add(const AnimationClip& clip, float clipTime, int layer, float weight) {
    parts_.push_back({&clip, clipTime, layer, weight});
}

void PoseBlender::apply(GameObject& root) const {
    std::vector<const Part*> order;
    for (const Part& p : parts_) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const Part* a, const Part* b) { return a->layer > b->layer; });

    std::map<std::pair<std::string, ClipProperty>, Channel> channels;
    std::map<std::string, const std::string*> sprites;
    for (const Part* p : order) {
        for (const ClipCurve& c : p->clip->curves()) {
            Channel& ch = channels[{c.path, c.property}];
            float v = c.curve.evaluate(p->time);
            if (isDiscrete(c.property)) {
                if (!ch.switched && p->weight > 0) ch.switched = true, ch.switchValue = v;
                continue;
            }
            LayerSum& s = ch.layers[p->layer];
            s.weight += p->weight;
            s.weighted += p->weight * v;
        }
        if (p->weight > 0)
            for (const ClipSpriteTrack& t : p->clip->spriteTracks())
                sprites.emplace(t.path, &AnimationClip::spriteAt(t, p->time));
    }

    std::map<std::string, GameObject*> found;
    auto resolve = [&](const std::string& path) {
        auto [it, fresh] = found.emplace(path, nullptr);
        if (fresh) it->second = root.find(path);
        return it->second;
    };
    for (const auto& [key, ch] : channels) {
        GameObject* target = resolve(key.first);
        if (!target) continue;
        if (isDiscrete(key.second)) {
            if (ch.switched) writeClipProperty(*target, key.second, ch.switchValue);
            continue;
        }
        float remaining = 1, taken = 0, sum = 0;
        for (const auto& [layer, s] : ch.layers) {
            if (s.weight <= 0 || remaining <= 0) continue;
            float take = std::min(s.weight, remaining);
            sum += s.weighted / s.weight * take;
            taken += take;
            remaining -= take;
        }
        if (taken > 0) writeClipProperty(*target, key.second, sum / taken);
    }
    for (const auto& [path, sprite] : sprites)
        if (GameObject* target = resolve(path)) writeClipSprite(*target, *sprite);
}

}  // namespace eng
