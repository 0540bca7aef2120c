#include "content/scenes/OnlineStage.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/look/Look.hpp"
#include "content/sprites/OfferSprites.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Skeleton.hpp"
#include "engine/anim/SkeletonData.hpp"
#include "engine/core/Layers.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/foundation/ui/CameraFitRectTransform.hpp"
#include "game/foundation/ui/RectTransformDimensionsCallback.hpp"
#include "game/foundation/ui/RectransformFollowRectTransform.hpp"
#include "game/meta/offers/OnlineButtonAnimationController.hpp"
#include "game/meta/offers/OnlineButtonAnimationSceneController.hpp"
#include "game/meta/offers/OnlineButtonCameraController.hpp"

namespace content {

namespace {

using eng::AnimationCurve;
using eng::Color;
using eng::GameObject;
using eng::Vec2;

constexpr float pi = 3.14159265f;
constexpr std::uint32_t kStageMask = 1u << kOnlineStageLayer;

// ---- the figure: a stick runner in the fighters' look, about 30 units tall ----

constexpr float kStroke = 2.6f;
constexpr float kHipHeight = 13, kThigh = 7, kShin = 7, kTorso = 9, kUpperArm = 5.5f, kForearm = 5;
constexpr float kHeadRadius = 3.4f;
/// How far off the screen's middle a run starts and ends: just past its edge.
constexpr float kReach = kOnlineScreenWidth / 2 + 12;
/// Where the ground lies, from the screen's middle.
constexpr float kGround = -kOnlineScreenHeight / 2 + kOnlineScreenHeight * kOnlineGround;

/// How one kind of runner looks and moves.
struct RunnerStyle {
    const char* name;
    float stride;        ///< seconds of one running cycle (two steps)
    float lean;          ///< degrees the body leans into the run
    float run;           ///< seconds from one edge of the screen to the other
    bool bow;            ///< carries a bow in the front hand
    bool band;           ///< wears a headband
    float leapFrom = 0;  ///< seconds into the run a leap begins (0: no leap)
    float leapTo = 0;    ///< seconds into the run it lands
};

constexpr RunnerStyle kRunner{"Runner", 0.36f, 12, 1.1f, false, false};
constexpr RunnerStyle kArcher{"Archer", 0.38f, 10, 1.15f, true, false};
// The leap starts and ends a whole stride in: the legs hold their widest split in the air.
constexpr RunnerStyle kLeaper{"Leaper", 0.36f, 14, 1.15f, false, true, 0.36f, 0.72f};
constexpr RunnerStyle kSprinter{"Sprinter", 0.28f, 22, 0.75f, false, true};

/// a0 + a·cos(n·φ) + b·sin(n·φ) over one stride, φ going round once: sampled with exact slopes so
/// the limbs swing smoothly and the loop closes.
AnimationCurve wave(float stride, float a0, float a, float b, int n = 1) {
    std::vector<eng::CurveKey> keys;
    const int samples = 8 * n;
    const float w = 2 * pi * static_cast<float>(n) / stride;
    for (int i = 0; i <= samples; ++i) {
        const float t = stride * static_cast<float>(i) / static_cast<float>(samples);
        const float phase = w * t;
        const float slope = w * (-a * std::sin(phase) + b * std::cos(phase));
        keys.push_back({t, a0 + a * std::cos(phase) + b * std::sin(phase), slope, slope});
    }
    return AnimationCurve(std::move(keys));
}

/// The runner's bones, each pointing along its own x, and its "run" cycle. The two legs and the two
/// arms are half a stride apart; each arm swings against the leg on its side.
std::shared_ptr<eng::SkeletonData> runnerSkeleton(const RunnerStyle& style) {
    auto data = std::make_shared<eng::SkeletonData>();
    const float torso = 90 - style.lean;
    data->bone({"Hip", "", {0, kHipHeight}, 0});
    data->bone({"Torso", "Hip", {}, torso});
    for (const char* side : {"Back", "Front"}) {
        const std::string s = side;
        data->bone({s + "Thigh", "Hip", {}, -90});
        data->bone({s + "Shin", s + "Thigh", {kThigh, 0}, 0});
        data->bone({s + "Arm", "Torso", {kTorso - 1, 0}, -100 - torso});
        data->bone({s + "Forearm", s + "Arm", {kUpperArm, 0}, 85});
    }
    const float t = style.stride;
    data->animation("run", t);
    data->translate("run", "Hip", AnimationCurve::constant(0), wave(t, 0, 0.9f, 0, 2));
    data->rotate("run", "Torso", wave(t, 0, 0, 3, 2));
    // Front leg forward at the start of the cycle; the back one half a stride later. The knee folds
    // most as the leg swings through and straightens as it reaches.
    data->rotate("run", "FrontThigh", wave(t, 0, 34, 0));
    data->rotate("run", "BackThigh", wave(t, 0, -34, 0));
    data->rotate("run", "FrontShin", wave(t, -48, 22, 40));
    data->rotate("run", "BackShin", wave(t, -48, -22, -40));
    data->rotate("run", "FrontArm", wave(t, 0, -38, 0));
    data->rotate("run", "BackArm", wave(t, 0, 38, 0));
    data->rotate("run", "FrontForearm", wave(t, 0, 0, 12));
    data->rotate("run", "BackForearm", wave(t, 0, 0, -12));
    return data;
}

void setLayerBelow(GameObject& root, int layer) {
    root.setLayer(layer);
    for (const auto& child : root.children()) setLayerBelow(*child, layer);
}

/// A round-ended stroke along the bone's x, from its joint to `length`.
void limb(GameObject& bone, float length, int order) {
    GameObject& stroke = bone.addChild("Stroke");
    stroke.transform().setLocalPosition({length / 2, 0, 0});
    auto& r = stroke.add<eng::SpriteRenderer>();
    r.setSprite(eng::SpriteRegistry::load("stick"));
    r.setSize({length + kStroke, kStroke});
    r.setColor(look::figure);
    r.setSortingOrder(order);
}

eng::SpriteRenderer& picture(GameObject& parent, const char* name, const char* sprite, Vec2 at, Vec2 size,
                             Color color, int order) {
    GameObject& o = parent.addChild(name);
    o.transform().setLocalPosition({at.x, at.y, 0});
    auto& r = o.add<eng::SpriteRenderer>();
    r.setSprite(eng::SpriteRegistry::load(sprite));
    r.setSize(size);
    r.setColor(color);
    r.setSortingOrder(order);
    return r;
}

/// What makes a run: across the screen and back out of sight, with the leap if the style has one;
/// its end removes the figure.
std::shared_ptr<eng::AnimationClip> runClip(const RunnerStyle& style) {
    auto clip = std::make_shared<eng::AnimationClip>("Run", style.run, eng::WrapMode::Once);
    clip->curve("Runner", eng::ClipProperty::PositionX,
                AnimationCurve::linear(0, -kReach, style.run, kReach));
    if (style.leapFrom > 0) {
        const float mid = (style.leapFrom + style.leapTo) / 2;
        clip->curve("Runner", eng::ClipProperty::PositionY,
                    AnimationCurve({{0, 0, 0, 0},
                                    {style.leapFrom, 0, 0, 45},
                                    {mid, 8, 0, 0},
                                    {style.leapTo, 0, -45, 0},
                                    {style.run, 0, 0, 0}}));
        clip->event(style.leapFrom, "StopAnimation");
        clip->event(style.leapTo, "ResumeAnimation");
    }
    clip->event(style.run, "Destroy");
    return clip;
}

/// An inactive figure of the stage, standing on its ground out of sight to the left.
game::OnlineButtonAnimationController& figure(GameObject& stage, const RunnerStyle& style) {
    GameObject& root = stage.addChild(style.name);
    root.transform().setLocalPosition({0, kGround, 0});
    GameObject& runner = root.addChild("Runner");
    runner.transform().setLocalPosition({-kReach, 0, 0});
    auto data = runnerSkeleton(style);
    data->build(runner);

    auto bone = [&](const std::string& name) { return runner.find(data->bonePath(name)); };
    limb(*bone("BackThigh"), kThigh, 0);
    limb(*bone("BackShin"), kShin, 0);
    limb(*bone("BackArm"), kUpperArm, 0);
    limb(*bone("BackForearm"), kForearm, 0);
    limb(*bone("Torso"), kTorso, 1);
    picture(*bone("Torso"), "Head", "stickround", {kTorso + kHeadRadius + 0.8f, 0},
            {2 * kHeadRadius, 2 * kHeadRadius}, look::figure, 1);
    if (style.band)
        picture(*bone("Torso"), "Band", "stick", {kTorso + kHeadRadius + 1.6f, 0},
                {1.8f, 2 * kHeadRadius + 0.6f}, look::diamond, 1);
    limb(*bone("FrontThigh"), kThigh, 2);
    limb(*bone("FrontShin"), kShin, 2);
    limb(*bone("FrontArm"), kUpperArm, 2);
    limb(*bone("FrontForearm"), kForearm, 2);
    if (style.bow) {
        picture(*bone("FrontForearm"), "Bow", sprite::onlineBow, {kForearm, 0}, {4, 12}, look::figure, 3);
    }

    // A faint streak behind the hips says how fast the figure goes.
    auto& trail = bone("Hip")->add<eng::TrailRenderer>();
    trail.setTime(style.run * 0.2f);
    trail.setWidthMultiplier(5);
    trail.setWidthCurve(eng::LinearCurve::line(1, 0));
    trail.setColorGradient(eng::ColorGradient::line({1, 1, 1, 0.45f}, {1, 1, 1, 0}));
    trail.setSortingOrder(-1);

    auto& skeleton = runner.add<eng::Skeleton>();
    skeleton.data = std::move(data);
    skeleton.setAnimation(0, "run", true);
    auto& clip = root.add<eng::Animation>();
    clip.setDefaultClip(runClip(style));
    auto& controller = root.add<game::OnlineButtonAnimationController>();
    controller.duration = 1.2f;
    setLayerBelow(root, kOnlineStageLayer);
    root.setActive(false);
    return controller;
}

}  // namespace

void mainCamera() {
    auto& camera = GameObject::create("Main Camera").add<eng::Camera>();
    camera.setCullingMask(eng::Camera::kEverything & ~kStageMask);
}

void onlineStage(GameObject& button, GameObject& hud) {
    eng::Layers::setName(kOnlineStageLayer, "OnlineStage");
    GameObject& face = *button.child("Face");
    eng::Image& screen = ui::image(face, "Screen", sprite::onlineScreen, Color::white(),
                                   ui::at({0.5f, 0.5f}, {0, 0}, {kOnlineScreenWidth, kOnlineScreenHeight}));
    screen.setRaycastTarget(false);
    eng::RectTransform& screenRect = *screen.gameObject().rectTransform();

    // The stage stands in the world behind the screen, where only its own camera looks.
    GameObject& stage = GameObject::create("OnlineStage", nullptr, true);
    stage.setLayer(kOnlineStageLayer);
    stage.add<game::RectransformFollowRectTransform>().destination = screenRect;
    auto& show = stage.add<game::OnlineButtonAnimationSceneController>();
    auto& runner = figure(stage, kRunner);
    auto& archer = figure(stage, kArcher);
    auto& leaper = figure(stage, kLeaper);
    auto& sprinter = figure(stage, kSprinter);
    show.StartAnimation = {runner, archer};
    show.RandomAnimation = {runner, archer, leaper, sprinter};

    GameObject& rig = GameObject::create("OnlineCameraRig");
    auto& fit = rig.add<game::CameraFitRectTransform>();
    GameObject& lens = rig.addChild("Camera");
    auto& camera = lens.add<eng::Camera>();
    camera.setCullingMask(kStageMask);
    camera.setClearFlags(eng::CameraClear::Nothing);
    camera.setDepth(1);
    fit.RectTransform = screenRect;
    fit.Camera = camera;
    rig.add<game::OnlineButtonCameraController>();
    // The screen keeps its place under the window's bottom edge, but its share of a wider or narrower
    // window changes, and the camera's viewport with it.
    hud.add<game::RectTransformDimensionsCallback>().onDimensionChanged =
        [fit = eng::Ref<game::CameraFitRectTransform>(fit)](eng::RectTransform&) {
            if (fit) fit->UpdateRect();
        };
    // The canvas takes the window's shape now rather than at the first layout, so the stage starts
    // where the screen is and never jumps there with its streaks behind it.
    if (auto* canvas = hud.get<eng::Canvas>()) canvas->fitToView();
    stage.transform().setPosition(screenRect.position());
}

}  // namespace content
