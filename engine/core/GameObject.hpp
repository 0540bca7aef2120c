#pragma once
// A named object in a scene or a template: transform, components, children in sibling order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentCast.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Transform.hpp"

namespace eng {

class Scene;
/// A world position and angle to place a copy at.
struct Pose {
    Vec2 position;
    float angle = 0;
};

/// An object of the scene graph. A root object belongs to a scene (live) or is a template root
/// (kept by the resources, never awake). Children are owned by their parent, in sibling order, which
/// is also drawing and layout order.
class GameObject : public Object {
public:
    ~GameObject() override;

    /// Makes an object under `parent`, or at the root of the active scene when parent is null.
    /// `rect` gives it a RectTransform.
    static GameObject& create(std::string name, GameObject* parent = nullptr, bool rect = false);
    /// Makes the root of a template tree (for template builders; kept outside every scene).
    static std::unique_ptr<GameObject> createTemplate(std::string name, bool rect = false);
    /// Makes a child of this object.
    GameObject& addChild(std::string name, bool rect = false) { return create(std::move(name), this, rect); }

    const std::string& name() const { return name_; }
    void setName(std::string name) {
        name_ = std::move(name);
        ++detail::hierarchyVersion;
        if (parent_) parent_->touchTree();
    }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// Empty or blank tags never match.
    bool compareTag(std::string_view tag) const;
    /// Layer 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Active itself, all ancestors active, and in a scene (templates never are).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// The scene this object lives in, or null for templates.
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return scene_ == nullptr; }

    // ---- hierarchy ----
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* childAt(int index) const;
    /// The first direct child of that name, inactive ones included.
    GameObject* child(std::string_view name) const;
    /// The object at a slash path below this one ("" is this object), inactive ones included.
    GameObject* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    /// Moves under another parent (null: the scene root). keepWorld keeps the exact world matrix.
    void setParent(GameObject* parent, bool keepWorld = true);
    /// Whether this object is `other` or lies below it.
    bool isChildOf(const GameObject& other) const;
    /// The slash path from the root, for log lines.
    std::string path() const;
    /// Grows when an object below this one changes parent, place among its siblings or name: what
    /// find() answers from here can only change with it.
    std::uint64_t treeVersion() const { return treeVersion_; }

    // ---- components ----
    Transform& transform() const { return *transform_; }
    /// The RectTransform, or null for a plain transform.
    RectTransform* rectTransform() const {
        return transform_->isRect() ? static_cast<RectTransform*>(transform_) : nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Adds a component; on an active live object it wakes at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// Adds a copy of another object's component: its fields verbatim (handles are not remapped),
    /// its lifecycle fresh.
    Component& addCopy(const Component& source) {
        auto c = source.clone();
        Component& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// Destroys every component that is a T (at the next sweep).
    template <class T>
    void destroyAll();
    /// The first component that is a T, in add order (derived types count), or null.
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    /// The first T on this object or, nearest first, its ancestors.
    template <class T>
    T* selfOrAncestors() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    /// The first T on the ancestors (nearest first), this object excluded.
    template <class T>
    T* inAncestors() const {
        return parent_ ? parent_->selfOrAncestors<T>() : nullptr;
    }
    /// Every T on this object and below, pre-order; inactive objects only when asked.
    template <class T>
    std::vector<T*> selfOrDescendants(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive, true);
        return out;
    }
    /// Every T below this object, pre-order, this object excluded.
    template <class T>
    std::vector<T*> descendants(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& ch : children_) ch->collect<T>(out, includeInactive, true);
        return out;
    }
    /// The first T on this object or below, pre-order.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return nullptr;
        if (T* t = get<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every object below, breadth-first, inactive included, this one excluded.
    std::vector<GameObject*> allDescendants() const;

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend GameObject* instantiateTree(const GameObject&, GameObject*, Scene*, const Pose*);
    friend void keepAcrossLoads(GameObject&);
    GameObject(std::string name, bool rect);
    GameObject(const GameObject& source);  // copies name, tag, layer, flags and components; no children

    void attach(std::unique_ptr<Component> c);
    /// Tells the transforms the child list as it stands (after every change to it).
    void linkChildren();
    void adopt(std::unique_ptr<GameObject> child, int index = -1);
    std::unique_ptr<GameObject> detach();
    void setScene(Scene* scene);
    void refreshActive();
    void collectActiveChanges(std::vector<GameObject*>& changed);
    /// After a scene build: runs awake and onEnable over the active part of the tree.
    void wakeTree();
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive, bool self) const {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return;
        if (self)
            for (auto& c : components_)
                if (auto* t = componentCast<T>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->collect<T>(out, includeInactive, true);
    }

    /// Marks this object and its ancestors as changed below.
    void touchTree();

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::uint64_t treeVersion_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace eng
