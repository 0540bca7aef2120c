/*
 * Turns each frame's touches and mouse state into pointer events for UI components. process() runs
 * update() once per pointer, which raycasts, then handles hover, press, drag and release in that
 * order against the record kept in pointers_. Events climb from the object hit to the nearest one
 * with a usable receiver, and send() delivers to the receivers there. Records hold objects by
 * handle between frames, since a handler may destroy them.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Raycaster.hpp"
#include "engine/ui/UISystem.hpp"

namespace eng {
namespace {
// The reference casts throw when the interface is absent, so a component must have passed
// receives() for this kind first.
void call(Component& c, const PointerEventData& e) {
    switch (e.kind) {
        case PointerKind::Enter: dynamic_cast<IPointerEnterHandler&>(c).onPointerEnter(e); break;
        case PointerKind::Exit: dynamic_cast<IPointerExitHandler&>(c).onPointerExit(e); break;
        case PointerKind::Down: dynamic_cast<IPointerDownHandler&>(c).onPointerDown(e); break;
        case PointerKind::Up: dynamic_cast<IPointerUpHandler&>(c).onPointerUp(e); break;
        case PointerKind::Click: dynamic_cast<IPointerClickHandler&>(c).onPointerClick(e); break;
        case PointerKind::BeginDrag: dynamic_cast<IBeginDragHandler&>(c).onBeginDrag(e); break;
        case PointerKind::Drag: dynamic_cast<IDragHandler&>(c).onDrag(e); break;
        case PointerKind::EndDrag: dynamic_cast<IEndDragHandler&>(c).onEndDrag(e); break;
        case PointerKind::Scroll:
            dynamic_cast<IScrollHandler&>(c).onScroll(e);
            break;
    }
}

bool usable(const Component& c) { return c.isActiveAndEnabled() && !c.pendingDestroy(); }
}  // namespace

EventSystem* EventSystem::current() {
    if (!Engine::exists()) return nullptr;
    auto* ui = Engine::current().system<UISystem>();
    return ui ? &ui->events() : nullptr;
}

// An EventTrigger answers by the kinds it handles, so it lets other kinds climb past it to a
// parent.
bool EventSystem::receives(const Component& c, PointerKind kind) {
    if (auto* t = dynamic_cast<const EventTrigger*>(&c)) return t->handles(kind);
    switch (kind) {
        case PointerKind::Enter: return dynamic_cast<const IPointerEnterHandler*>(&c);
        case PointerKind::Exit: return dynamic_cast<const IPointerExitHandler*>(&c);
        case PointerKind::Down: return dynamic_cast<const IPointerDownHandler*>(&c);
        case PointerKind::Up: return dynamic_cast<const IPointerUpHandler*>(&c);
        case PointerKind::Click: return dynamic_cast<const IPointerClickHandler*>(&c);
        case PointerKind::BeginDrag: return dynamic_cast<const IBeginDragHandler*>(&c);
        case PointerKind::Drag: return dynamic_cast<const IDragHandler*>(&c);
        case PointerKind::EndDrag: return dynamic_cast<const IEndDragHandler*>(&c);
        case PointerKind::Scroll:
            return dynamic_cast<const IScrollHandler*>(&c);
    }
    return false;
}

// The search includes the starting object: a press on an icon inside a button reaches the button
// when the icon takes no such event.
GameObject* EventSystem::receiverFor(GameObject* from, PointerKind kind) {
    for (GameObject* o = from; o; o = o->parent())
        for (auto& c : o->components())
            if (usable(*c) && receives(*c, kind)) return o;
    return nullptr;
}

void EventSystem::send(GameObject* target, PointerKind kind, PointerEventData e) {
    if (!target) return;
    e.kind = kind;
    // Earlier receivers may hide or destroy later ones: each is checked again just before its call.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->components())
        if (receives(*c, kind)) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.get(); c && usable(*c)) {
            if (auto* t = dynamic_cast<EventTrigger*>(c))
                t->receive(e);
            else
                call(*c, e);
        }
}

void EventSystem::process() {
    std::vector<int> seen;
    for (const Touch& t : Input::touches()) {
        bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
        update(t.fingerId, t.position, t.phase == TouchPhase::Began, up);
        seen.push_back(t.fingerId);
    }
    MouseState mouse = Input::mouse();
    if (mouse.present) {
        // The mouse uses id -1, which update() tells apart from fingers by its sign.
        update(-1, mouse.position, mouse.down, mouse.up);
        seen.push_back(-1);
        if (mouse.wheel != Vec2{}) scroll(mouse.position, mouse.wheel);
    }
    // A finger that vanished without an end (engine reset) leaves no stale press behind.
    std::erase_if(pointers_, [&](const auto& p) { return std::find(seen.begin(), seen.end(), p.first) == seen.end(); });
}

void EventSystem::scroll(Vec2 position, Vec2 wheel) {
    Graphic* top = Raycaster::raycast(position);
    GameObject* hit = top ? &top->gameObject() : nullptr;
    PointerEventData e;
    e.position = position;
    e.hit = hit;
    e.scrollDelta = wheel;
    send(receiverFor(hit, PointerKind::Scroll), PointerKind::Scroll, e);
}

void EventSystem::update(int id, Vec2 position, bool down, bool up) {
    auto [it, fresh] = pointers_.try_emplace(id);
    Pointer& p = it->second;
    PointerEventData e;
    e.pointerId = id;
    e.position = position;
    // A pointer seen for the first time has no earlier position, so its delta is zero.
    e.delta = fresh ? Vec2{} : position - p.position;
    p.position = position;
    Graphic* top = Raycaster::raycast(position);
    GameObject* hit = top ? &top->gameObject() : nullptr;
    e.hit = hit;

    // A finger hovers only while it touches; the mouse always does.
    GameObject* hoverTarget = id >= 0 && up ? nullptr : hit;
    // Compares the objects hit, not their receivers: moving from a button's background to its
    // label sends the button an Exit and then an Enter.
    if (hoverTarget != p.hovered.get()) {
        send(receiverFor(p.hovered.get(), PointerKind::Exit), PointerKind::Exit, e);
        p.hovered = hoverTarget;
        send(receiverFor(hoverTarget, PointerKind::Enter), PointerKind::Enter, e);
    }

    if (down) {
        // Starts a new record but carries the hover over. Click and drag receivers are settled
        // here, at the press, before the Down handlers run.
        p = Pointer{position, true, false, true, position, p.hovered, hit, receiverFor(hit, PointerKind::Click),
                    receiverFor(hit, PointerKind::Drag)};
        e.pressPosition = position;
        e.pressTarget = hit;
        send(receiverFor(hit, PointerKind::Down), PointerKind::Down, e);
    }
    if (!p.pressed) return;
    e.pressPosition = p.pressPosition;
    e.pressTarget = p.pressTarget;
    GameObject* dragger = p.dragReceiver.get();
    // Measured from the press point, not per frame: with a threshold of 10, moving from (0, 0) to
    // (6, 8) starts the drag. From then on the press can't become a click.
    if (!p.dragging && dragger && (position - p.pressPosition).length() >= dragThreshold_) {
        p.dragging = true;
        p.eligibleForClick = false;
        e.dragging = true;
        send(dragger, PointerKind::BeginDrag, e);
    }
    e.dragging = p.dragging;
    // The frame that begins a drag also sends Drag if the pointer moved in it; a pointer held
    // still sends none.
    if (p.dragging && !down && e.delta != Vec2{}) send(dragger, PointerKind::Drag, e);
    if (!up) return;
    // Up follows the object that was pressed, wherever the pointer is released.
    send(receiverFor(p.pressTarget.get(), PointerKind::Up), PointerKind::Up, e);
    GameObject* clicker = receiverFor(hit, PointerKind::Click);
    // Press and release must lead to the same receiver, not the same object: pressing a button's
    // icon and releasing on its label still clicks.
    if (p.eligibleForClick && clicker && clicker == p.clickReceiver.get()) send(clicker, PointerKind::Click, e);
    if (p.dragging) send(dragger, PointerKind::EndDrag, e);
    // The mouse's record outlives the release, so clearing these stops later movement from
    // dragging until the next press.
    p.pressed = p.dragging = p.eligibleForClick = false;
}

}  // namespace eng
