#include "engine/anim/PoseBlender.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/PathTargets.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace eng {
namespace {
/// One curve's value from one playing clip.
struct Sample {
    const std::string* path;
    GameObject* target;  ///< what the path leads to, or null
    ClipProperty property;
    int layer;
    float weight;
    float value;
};
/// One sprite track's key from one playing clip.
struct SpritePick {
    const std::string* path;
    GameObject* target;
    const std::string* sprite;
};
bool byChannel(const Sample& a, const Sample& b) {
    int c = a.path == b.path ? 0 : a.path->compare(*b.path);
    return c != 0 ? c < 0 : a.property < b.property;
}
/// Equal paths lead to one target, so different targets tell different paths without reading them.
bool samePath(const std::string* p, GameObject* pt, const std::string* q, GameObject* qt) {
    return p == q || (pt == qt && *p == *q);
}
bool sameChannel(const Sample& a, const Sample& b) {
    return a.property == b.property && samePath(a.path, a.target, b.path, b.target);
}
/// Whether a switch's value differs from what the object shows. Only a real switch runs code, so
/// only then must the marks written so far go out before it.
bool switches(const GameObject& target, ClipProperty property, float value) {
    return property == ClipProperty::Active && target.activeSelf() != (value > 0.5f);
}
/// The first clip in playing order that has a track for a path sets its sprite.
void writeSprites(std::vector<SpritePick>& sprites) {
    auto byPath = [](const SpritePick& a, const SpritePick& b) {
        return a.path != b.path && *a.path < *b.path;
    };
    if (!std::is_sorted(sprites.begin(), sprites.end(), byPath))
        std::stable_sort(sprites.begin(), sprites.end(), byPath);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SpritePick& pick = sprites[i];
        if (i > 0 && samePath(pick.path, pick.target, sprites[i - 1].path, sprites[i - 1].target)) continue;
        if (pick.target) writeClipSprite(*pick.target, *pick.sprite);
    }
}
}  // namespace

struct PoseBlender::Scratch {
    struct Part {
        const AnimationClip* clip;
        float time;
        int layer;
        float weight;
    };
    std::vector<Part> parts;
    std::vector<const Part*> order;
    std::vector<Sample> samples;
    std::vector<SpritePick> sprites;
    std::vector<GameObject*> found;
};

namespace {
// One storage per blender alive at once: a write that wakes an object may run another blend.
std::vector<std::unique_ptr<PoseBlender::Scratch>> pool;
std::size_t borrowed = 0;

PoseBlender::Scratch& borrow() {
    if (borrowed == pool.size()) pool.push_back(std::make_unique<PoseBlender::Scratch>());
    PoseBlender::Scratch& s = *pool[borrowed++];
    s.parts.clear();
    return s;
}
}  // namespace

PoseBlender::PoseBlender() : scratch_(borrow()) {}
PoseBlender::~PoseBlender() {
    --borrowed;
}

bool PoseBlender::empty() const {
    return scratch_.parts.empty();
}

void PoseBlender::add(const AnimationClip& clip, float clipTime, int layer, float weight) {
    scratch_.parts.push_back({&clip, clipTime, layer, weight});
}

void PoseBlender::apply(GameObject& root, PathTargets* targets) const {
    PathTargets once;
    PathTargets& paths = targets ? *targets : once;
    if (scratch_.parts.size() == 1) return applyLone(root, paths);

    using Part = Scratch::Part;
    std::vector<const Part*>& order = scratch_.order;
    order.clear();
    for (const Part& p : scratch_.parts) order.push_back(&p);
    auto byLayer = [](const Part* a, const Part* b) { return a->layer > b->layer; };
    if (!std::is_sorted(order.begin(), order.end(), byLayer))
        std::stable_sort(order.begin(), order.end(), byLayer);

    // Every sample in playing order (highest layer first), then grouped by channel keeping that
    // order: sums within a channel run in the same order as they are taken. A lone clip's curves
    // mostly come in channel order already, and a sorted list needs no stable sort's buffer.
    std::vector<Sample>& samples = scratch_.samples;
    std::vector<SpritePick>& sprites = scratch_.sprites;
    samples.clear();
    sprites.clear();
    for (const Part* p : order) {
        const std::vector<GameObject*>& found = paths.of(root, *p->clip);
        const std::vector<ClipCurve>& curves = p->clip->curves();
        for (std::size_t k = 0; k < curves.size(); ++k) {
            const ClipCurve& c = curves[k];
            samples.push_back(
                {&c.path, found[k], c.property, p->layer, p->weight, c.curve.evaluate(p->time)});
        }
        if (p->weight > 0) {
            const std::vector<ClipSpriteTrack>& tracks = p->clip->spriteTracks();
            for (std::size_t k = 0; k < tracks.size(); ++k)
                sprites.push_back({&tracks[k].path, found[curves.size() + k],
                                   &AnimationClip::spriteAt(tracks[k], p->time)});
        }
    }
    // A lone clip keeps its curves in channel order.
    if (order.size() > 1 && !std::is_sorted(samples.begin(), samples.end(), byChannel))
        std::stable_sort(samples.begin(), samples.end(), byChannel);

    // The writes mark their subtrees once, together, at the end (a fighter's bones sit one inside
    // another); switching an object on or off runs code that may read any pose, so the marks go
    // out before it.
    std::optional<Transform::MarkBatch> batch(std::in_place);
    for (std::size_t i = 0; i < samples.size();) {
        std::size_t end = i + 1;
        while (end < samples.size() && sameChannel(samples[i], samples[end])) ++end;
        const Sample& first = samples[i];
        GameObject* target = first.target;
        if (target && isDiscrete(first.property)) {
            for (std::size_t k = i; k < end; ++k)
                if (samples[k].weight > 0) {
                    if (switches(*target, first.property, samples[k].value)) {
                        batch.reset();
                        writeClipProperty(*target, first.property, samples[k].value);
                        batch.emplace();
                    }
                    break;
                }
        } else if (target) {
            // Layers from the highest down each take min(their weight sum, what is left of 1).
            float remaining = 1, taken = 0, sum = 0;
            for (std::size_t k = i; k < end;) {
                float weight = 0, weighted = 0;
                int layer = samples[k].layer;
                for (; k < end && samples[k].layer == layer; ++k) {
                    weight += samples[k].weight;
                    weighted += samples[k].weight * samples[k].value;
                }
                if (weight <= 0 || remaining <= 0) continue;
                float take = std::min(weight, remaining);
                sum += weighted / weight * take;
                taken += take;
                remaining -= take;
            }
            if (taken > 0) writeClipProperty(*target, first.property, sum / taken);
        }
        i = end;
    }
    batch.reset();
    if (!sprites.empty()) writeSprites(sprites);
}

void PoseBlender::applyLone(GameObject& root, PathTargets& paths) const {
    // One clip: its curves already come channel by channel, all on one layer at one weight. The
    // arithmetic is the blend's own, step for step, so a lone clip lands on the same floats.
    const Scratch::Part& part = scratch_.parts.front();
    const AnimationClip& clip = *part.clip;
    const std::vector<ClipCurve>& curves = clip.curves();
    const std::size_t n = curves.size();
    const std::vector<GameObject*>* found = &paths.of(root, clip);
    std::vector<SpritePick>& sprites = scratch_.sprites;
    sprites.clear();
    if (part.weight > 0) {
        const std::vector<ClipSpriteTrack>& tracks = clip.spriteTracks();
        for (std::size_t k = 0; k < tracks.size(); ++k)
            sprites.push_back(
                {&tracks[k].path, (*found)[n + k], &AnimationClip::spriteAt(tracks[k], part.time)});
    }

    std::optional<Transform::MarkBatch> batch(std::in_place);
    const float w = part.weight;
    for (std::size_t i = 0; i < n;) {
        std::size_t end = i + 1;
        while (end < n && curves[end].property == curves[i].property &&
               samePath(&curves[i].path, (*found)[i], &curves[end].path, (*found)[end]))
            ++end;
        GameObject* target = (*found)[i];
        ClipProperty property = curves[i].property;
        if (target && isDiscrete(property)) {
            float value = curves[i].curve.evaluate(part.time);
            if (w > 0 && switches(*target, property, value)) {
                // The code a switch runs may blend again with these targets: keep our own list.
                if (found != &scratch_.found) {
                    scratch_.found = *found;
                    found = &scratch_.found;
                }
                batch.reset();
                writeClipProperty(*target, property, value);
                batch.emplace();
            }
        } else if (target) {
            float weight = 0, weighted = 0;
            for (std::size_t k = i; k < end; ++k) {
                weight += w;
                weighted += w * curves[k].curve.evaluate(part.time);
            }
            if (weight > 0) {
                float take = std::min(weight, 1.0f);
                float sum = 0, taken = 0;
                sum += weighted / weight * take;
                taken += take;
                writeClipProperty(*target, property, sum / taken);
            }
        }
        i = end;
    }
    batch.reset();
    if (!sprites.empty()) writeSprites(sprites);
}

}  // namespace eng
