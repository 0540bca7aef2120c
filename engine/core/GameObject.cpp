/*
 * Builds, rearranges, switches on and off and tears down trees of owned objects, keeping parent
 * links, scene pointers and the transforms' own child chain in step. An object is owned by one
 * list at a time, a parent's children or a scene's roots, so a move takes it out with detach and
 * hands it to adopt or to the root list. Activity is settled after placement: refreshActive writes
 * the flags of the changed subtree, then runs the component callbacks. While a scene builds,
 * waking is held back until wakeTree runs.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <deque>

#include "engine/core/Engine.hpp"
#include "engine/core/LiveCache.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scene.hpp"

namespace eng {

// The transform is the first entry of components_, which owns it; transform_ is a plain pointer to
// the same object.
GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->owner_ = this;
    t->transform_ = t.get();
    transform_ = t.get();
    components_.push_back(std::move(t));
}

// Scene, parent and activeInHierarchy_ keep their defaults, so a copy stays asleep until it is
// placed somewhere and refreshed.
GameObject::GameObject(const GameObject& source)
    : Object(source),
      name_(source.name_),
      tag_(source.tag_),
      layer_(source.layer_),
      activeSelf_(source.activeSelf_) {
    for (auto& c : source.components_) {
        auto copy = c->clone();
        copy->owner_ = this;
        if (c.get() == source.transform_) transform_ = static_cast<Transform*>(copy.get());
        components_.push_back(std::move(copy));
    }
    // A second pass, because the copied transform is known only once the loop above has reached
    // it.
    for (auto& c : components_) c->transform_ = transform_;
}

// Popping from the back leaves the transform, added first, for last, so the other components can
// still reach it while they are destroyed.
GameObject::~GameObject() {
    // Children first, then components in reverse order of adding: handles to them die with them.
    transform_->firstChild_ = nullptr;
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::create(std::string name, GameObject* parent, bool rect) {
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name), rect));
    GameObject& ref = *obj;
    if (parent) {
        parent->adopt(std::move(obj));
    } else {
        Scene& scene = Engine::current().activeScene();
        // The scene must be set before refreshActive, since a root without one counts as inactive.
        obj->setScene(&scene);
        scene.roots_.push_back(std::move(obj));
        ref.refreshActive();
    }
    return ref;
}

std::unique_ptr<GameObject> GameObject::createTemplate(std::string name, bool rect) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
}

bool GameObject::compareTag(std::string_view tag) const {
    // all_of is true for an empty range, so an empty tag counts as blank too.
    bool blank = std::all_of(tag.begin(), tag.end(), [](char ch) { return ch == ' ' || ch == '\t'; });
    return !blank && tag_ == tag;
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::error(fmt::format("Layer {} is out of range 0..31 ({})", layer, path()));
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    // Walks by index because a callback may add a component and reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->onLayerChanged();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

GameObject* GameObject::childAt(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

GameObject* GameObject::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts are skipped: "a//b/" visits a, then an empty part, then b, and ends there. A missing
// name makes `at` null, which stops the loop and is returned.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) at = at->child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

namespace {
template <class Container>
int indexIn(const Container& list, const GameObject* o) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return -1;
}
}  // namespace

int GameObject::siblingIndex() const {
    if (parent_) return indexIn(parent_->children_, this);
    return scene_ ? indexIn(scene_->roots_, this) : 0;
}

void GameObject::setSiblingIndex(int index) {
    // children_ stands in here for "no list": a template root has no siblings, and the next line
    // returns.
    auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    if (&list == &children_) return;
    int from = indexIn(list, this);
    if (from < 0) return;
    // The list holds at least this object, so the upper bound is never below 0. Oversized values,
    // such as the one from setAsLastSibling, land on the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == from) return;
    ++detail::layoutVersion;
    ++detail::hierarchyVersion;
    if (parent_) parent_->touchTree();
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    // The index is the place after removal: moving A to 2 in A, B, C leaves B, C, then inserts at
    // 2 for B, C, A.
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
    if (parent_) parent_->linkChildren();
}

// Copies the current global version, so callers raise hierarchyVersion first; otherwise
// treeVersion could stay the same and a change go unnoticed.
void GameObject::touchTree() {
    for (GameObject* o = this; o; o = o->parent_) o->treeVersion_ = detail::hierarchyVersion;
}

bool GameObject::isChildOf(const GameObject& other) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

std::vector<GameObject*> GameObject::allDescendants() const {
    std::vector<GameObject*> out;
    std::deque<const GameObject*> todo{this};
    while (!todo.empty()) {
        const GameObject* o = todo.front();
        todo.pop_front();
        for (auto& c : o->children_) {
            out.push_back(c.get());
            todo.push_back(c.get());
        }
    }
    return out;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // isChildOf also holds for the object itself, so this refuses self-parenting as well as
    // cycles.
    if (newParent && newParent->isChildOf(*this)) {
        log::error(fmt::format("Cannot move {} below itself", path()));
        return;
    }
    if (!newParent && !scene_) {
        log::error(fmt::format("A template object cannot become a root ({})", path()));
        return;
    }
    // Read before detach, which cuts the parent link that the world matrix depends on.
    Affine2 world = transform_->localToWorld();
    Scene* scene = scene_;
    // `self` now holds the ownership; dropping it before it is handed on would destroy this
    // object.
    auto self = detach();
    if (newParent) {
        newParent->adopt(std::move(self));
    } else {
        setScene(scene);
        scene->roots_.push_back(std::move(self));
        transform_->markResized();
        refreshActive();
    }
    if (keepWorld) transform_->setWorldMatrix(world);
    // The list is gathered before the first callback, so components added by a callback are not
    // visited.
    std::vector<Component*> moved = selfOrDescendants<Component>(true);
    for (Component* c : moved) c->onParentChanged();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    c->owner_ = this;
    c->transform_ = transform_;
    components_.push_back(std::move(c));
    // On an inactive object the component waits for refreshActive, and during a build for
    // wakeTree.
    if (activeInHierarchy_ && !Engine::current().building()) ref.activate();
}

// Goes backwards so that each child's successor is already known: for A, B, C it links C to null,
// B to C, A to B, and firstChild_ becomes A.
void GameObject::linkChildren() {
    Transform* next = nullptr;
    bool heardBelow = false;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Transform& t = *(*it)->transform_;
        t.parent_ = transform_;
        t.nextSibling_ = next;
        next = &t;
        heardBelow = heardBelow || !t.unheardBelow_;
    }
    transform_->firstChild_ = next;
    // A child someone reads makes this transform and those above it read too.
    for (Transform* t = transform_; heardBelow && t && t->unheardBelow_; t = t->parent_)
        t->unheardBelow_ = false;
}

// Parent and scene are set before refreshActive, which derives activity from them. An index that
// is negative or past the end appends.
void GameObject::adopt(std::unique_ptr<GameObject> child, int index) {
    GameObject& ref = *child;
    ++detail::hierarchyVersion;
    touchTree();
    child->parent_ = this;
    child->setScene(scene_);
    if (index < 0 || index > childCount())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    linkChildren();
    ref.transform_->markResized();
    ref.refreshActive();
}

// Leaves scene_ and activeInHierarchy_ as they were, so a move between two active parents shows no
// change to refreshActive and triggers no deactivate or activate.
std::unique_ptr<GameObject> GameObject::detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    ++detail::layoutVersion;
    ++detail::hierarchyVersion;
    if (parent_) parent_->touchTree();
    int i = indexIn(list, this);
    auto self = std::move(list[static_cast<std::size_t>(i)]);
    list.erase(list.begin() + i);
    if (parent_) parent_->linkChildren();
    parent_ = nullptr;
    transform_->parent_ = nullptr;
    transform_->nextSibling_ = nullptr;
    return self;
}

void GameObject::setScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setScene(scene);
}

void GameObject::refreshActive() {
    // Flags first, for the whole subtree, so that an awake or onEnable sees its children (and a
    // clone sees all of itself) already active; then the callbacks, pre-order.
    std::vector<GameObject*> changed;
    collectActiveChanges(changed);
    if (changed.empty()) return;
    // Without an engine nothing counts as building.
    bool building = Engine::exists() && Engine::current().building();
    for (GameObject* o : changed) {
        if (o->activeInHierarchy_) {
            // A build delays only waking; deactivation below still runs at once.
            if (building) continue;
            // Activity is checked again before each component, because a callback may switch the
            // object off, and the rest must then stay asleep.
            for (std::size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i)
                o->components_[i]->activate();
        } else {
            for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->deactivate();
        }
    }
}

void GameObject::collectActiveChanges(std::vector<GameObject*>& changed) {
    bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    if (now == activeInHierarchy_) return;  // then nothing below changes either
    // Written before the recursion, since each child works out its own state from its parent's new
    // flag.
    activeInHierarchy_ = now;
    ++detail::liveSetVersion;
    for (auto& c : components_) {
        c->refreshRunnable();
        detail::noticeLiveChange(*c);
    }
    changed.push_back(this);
    for (auto& c : children_) c->collectActiveChanges(changed);
}

// The flags were already set during the build, so refreshActive would find no change and wake
// nothing; this walk calls activate directly, parents before children.
void GameObject::wakeTree() {
    if (!activeInHierarchy_) return;
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) components_[i]->activate();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->wakeTree();
}

}  // namespace eng
