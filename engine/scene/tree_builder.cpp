/*
 * Turns a TreeDescription into world objects in three phases that callers run in order: Create,
 * SetFields, Wake. Create takes descriptions from the pending_ stack and appends to built_ and
 * components_; SetFields walks built_ by index and reads the values through a Context, which
 * resolves references; Wake finishes the roots. The first two accept a budget and can be resumed,
 * so objects may vanish between calls: they are held through Ref and tested before use. The
 * description tree is held by reference and must outlive the builder.
 */
#include "engine/scene/tree_builder.h"

#include <algorithm>
#include <span>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"

namespace engine::detail {

// Reads one object's settings; references resolve against the objects built so far.
class TreeBuilder::Context final : public FieldContext {
  public:
    explicit Context(TreeBuilder& builder) : FieldContext(builder.options_.checking), builder_(builder) {}

    // Must precede each field read: BindRef and Report depend on this index and setting, and
    // setting_ is null until the first call. Only the address is kept, so the setting has to
    // outlive the read.
    void Begin(std::size_t objectIndex, const FieldSetting& setting) {
        objectIndex_ = objectIndex;
        setting_ = &setting;
    }

    // Splits "Body/Glow:Light" into the object path "Body/Glow" and the type "Light". ":Light" has
    // an empty path and means the base object itself; "Body" has no type, so the kind of reference
    // decides what is picked.
    bool BindRef(std::string_view text, const RefKind& kind, void* ref) override {
        std::string_view objectPath = text;
        std::string_view typeName;
        // The last colon separates the type, so "A:B:Light" is the object "A:B" with type "Light".
        if (auto colon = text.rfind(':'); colon != std::string_view::npos) {
            objectPath = text.substr(0, colon);
            typeName = text.substr(colon + 1);
            if (typeName.empty()) return Broken(text, "no component type after ':'");
        }
        if (!objectPath.empty() && objectPath.front() == '/')
            return Broken(text, "paths are relative to the root");
        // Compares whole path segments: "Body/../Glow" is refused, but an object named "a..b" is
        // accepted.
        for (std::string_view rest = objectPath; !rest.empty();) {
            auto slash = rest.find('/');
            if (rest.substr(0, slash) == "..") return Broken(text, "the path leaves the template");
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        GameObject* target = FindTarget(objectPath);
        if (!target) return Broken(text, "no such object");

        Object* chosen = nullptr;
        if (!typeName.empty()) {
            // Takes the first live component with exactly this type name, and only then tests
            // whether it fits the reference. A misfit is an error; no later component is tried.
            for (const auto& c : target->components())
                if (!c->destroyed() && c->typeName() == typeName) {
                    chosen = c.get();
                    break;
                }
            if (!chosen) return Broken(text, "no " + std::string(typeName) + " there");
            if (!kind.fits(*chosen))
                return Broken(text, std::string(typeName) + " is not a " + kind.typeName);
        } else if (kind.targetsObject) {
            chosen = target;
        } else {
            for (const auto& c : target->components())
                if (!c->destroyed() && kind.fits(*c)) {
                    chosen = c.get();
                    break;
                }
            if (!chosen) return Broken(text, "no " + kind.typeName + " there");
        }
        // Reached only on success, so a broken reference leaves the field's ref unwritten.
        kind.set(ref, chosen);
        return true;
    }

    // Reports against the setting being read.
    void Report(std::string_view fieldPath, std::string_view message) override {
        // The file comes from the setting and the path from the object, so settings on one object
        // can name different files.
        const Built& built = builder_.built_[objectIndex_];
        builder_.Report(*setting_->file + ": " + built.description->path + ": " + std::string(fieldPath) +
                        ": " + std::string(message));
    }

  private:
    bool Broken(std::string_view text, const std::string& why) {
        return Fail("broken reference '" + std::string(text) + "': " + why);
    }

    GameObject* FindTarget(std::string_view objectPath) const {
        auto& built = builder_.built_;
        // Climbs refRootUp parents to the object that paths start from. From index 3 with parent
        // 1, whose parent is 0, two steps give 0; a third gives -1, which stands for the level
        // above the roots.
        int base = static_cast<int>(objectIndex_);
        for (int up = setting_->refRootUp; up > 0 && base >= 0; --up)
            base = built[static_cast<std::size_t>(base)].parent;
        const bool self = objectPath.empty() || objectPath == ".";
        if (base >= 0) {
            GameObject* from = built[static_cast<std::size_t>(base)].object.get();
            if (!from) return nullptr;
            Transform* t = self ? from->transform() : from->transform()->Find(objectPath);
            return t ? t->gameObject() : nullptr;
        }
        // Above a scene's roots: the first name picks the root.
        if (self) return nullptr;
        // "Menu/Body/Glow" becomes the root name "Menu" and the rest "Body/Glow".
        auto slash = objectPath.find('/');
        std::string_view rootName = objectPath.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view() : objectPath.substr(slash + 1);
        // Roots may share a name: if the rest of the path is not found under one, the search goes
        // on to the next. Names are compared with the description, not with the live object.
        for (const Built& b : built) {
            if (b.parent >= 0 || b.description->name != rootName) continue;
            GameObject* root = b.object.get();
            if (!root) continue;
            if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
        }
        return nullptr;
    }

    TreeBuilder& builder_;
    std::size_t objectIndex_ = 0;
    const FieldSetting* setting_ = nullptr;
};

namespace {
// A type the data names may be on the object already, added first because a component named before it
// requires it: the data then sets that one instead of adding a second. `named` are the components the
// data added to this object so far.
Component* AddedAsRequired(const GameObject& go, const ComponentType& type,
                           std::span<const Ref<Component>> named) {
    for (const auto& owned : go.components()) {
        const Component& c = *owned;
        // typeid demands the exact type, so a component of a derived class is not taken for the
        // one named.
        if (&c == go.transform() || c.destroyed() || typeid(c) != *type.info) continue;
        // Components the data has already claimed are passed over. If A requires B and the data
        // lists A, B, B, the first B claims the one that came with A and the second gets a
        // component of its own.
        if (std::none_of(named.begin(), named.end(), [&c](const Ref<Component>& n) { return n.get() == &c; }))
            return owned.get();
    }
    return nullptr;
}
}  // namespace

TreeBuilder::TreeBuilder(World& world, const TreeDescription& tree, BuildOptions options)
    : world_(world), tree_(tree), options_(options) {
    built_.reserve(tree.objectCount);
    // pending_ is popped from the back, so pushing in reverse builds the roots in the order they
    // were written.
    for (auto it = tree.roots.rbegin(); it != tree.roots.rend(); ++it) pending_.push_back({&*it, -1});
}

TreeBuilder::~TreeBuilder() = default;

// Logged at once in a real build; a checking build only collects the lines for its caller to read
// through errors().
void TreeBuilder::Report(const std::string& line) {
    if (!options_.checking) Log::Error(line);
    errors_.push_back(line);
}

bool TreeBuilder::Create(int budget) {
    // A negative budget is not counted down and so never stops the loop; zero creates nothing and
    // just tells whether work is left.
    while (!pending_.empty() && budget != 0) {
        Pending next = pending_.back();
        pending_.pop_back();
        CreateOne(next);
        if (budget > 0) --budget;
    }
    return pending_.empty();
}

// Creates one object with its components and queues its children. If its parent is gone it returns
// before queuing them, so the whole subtree is dropped.
void TreeBuilder::CreateOne(const Pending& pending) {
    const ObjectDescription& d = *pending.description;
    Transform* parent = options_.parent;
    if (pending.parent >= 0) {
        GameObject* parentObject = built_[static_cast<std::size_t>(pending.parent)].object.get();
        if (!parentObject) return;  // destroyed while the build waited; its subtree goes with it
        parent = parentObject->transform();
    }
    GameObject* go = world_.CreateUnderConstruction(d.name, parent);
    go->SetTag(d.tag);
    go->SetLayer(d.layer);
    if (options_.scene != BuildOptions::kKeepScene) go->SetScene(options_.scene);
    Transform* t = go->transform();
    t->SetLocalPosition(d.position);
    t->SetLocalRotation(d.rotation);
    t->SetLocalScale(d.scale);
    // A root hidden here gets its described state back in Wake.
    if (!d.active || (pending.parent < 0 && options_.hideRoots)) go->SetActive(false);

    // The position this object is about to take in built_; its children carry it as their parent
    // index, so parents come before children there.
    const int index = static_cast<int>(built_.size());
    // components_ is one flat list for all objects. If the first object has three components, it
    // starts at 0 and the next one at 3.
    built_.push_back({&d, pending.parent, Ref<GameObject>(go), components_.size()});
    for (const ComponentDescription& cd : d.components) {
        // Rebuilt for each component, because the emplace_back below can reallocate the list and
        // leave an older span dangling.
        std::span<const Ref<Component>> named(
            components_.begin() + static_cast<std::ptrdiff_t>(built_.back().firstComponent),
            components_.end());
        Component* c = AddedAsRequired(*go, *cd.type, named);
        if (!c) c = go->AddComponentByType(*cd.type);
        // A null is stored as well: SetFieldsOf finds component j at firstComponent + j, and a
        // skipped slot would shift the later ones.
        components_.emplace_back(c);
        // An unset `enabled` leaves the component as it was created. For something that is not a
        // Behaviour, true is accepted silently and false is reported.
        if (!c || !cd.enabled) continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(c))
            behaviour->SetEnabled(*cd.enabled);
        else if (!*cd.enabled)
            Report(*cd.file + ": " + d.path + ": " + cd.type->name +
                   ".enabled: only a Behaviour can be switched off");
    }
    // Reversed for the same stack: the first child and its whole subtree are built before the
    // second child.
    for (auto it = d.children.rbegin(); it != d.children.rend(); ++it) pending_.push_back({&*it, index});
}

bool TreeBuilder::SetFields(int budget) {
    Context context(*this);
    while (fieldsDone_ < built_.size() && budget != 0) {
        // The index advances even when the object is gone, so destroyed objects count as done and
        // cannot stall the load.
        SetFieldsOf(fieldsDone_++, context);
        if (budget > 0) --budget;
    }
    // Also needs pending_ to be empty; otherwise catching up with a half-finished Create would
    // look like completion.
    return pending_.empty() && fieldsDone_ == built_.size();
}

void TreeBuilder::SetFieldsOf(std::size_t index, Context& context) {
    const Built& built = built_[index];
    if (!built.object) return;
    const auto& descriptions = built.description->components;
    for (std::size_t j = 0; j < descriptions.size(); ++j) {
        const ComponentDescription& cd = descriptions[j];
        Component* c = components_[built.firstComponent + j].get();
        if (!c || !cd.table || cd.fields.empty()) continue;
        void* object = cd.table->fromComponent(*c);
        FieldContext::Scope typeScope(context, cd.type->name);
        // Settings are read in list order, so when two set the same field the later one is read
        // over the earlier.
        for (const FieldSetting& setting : cd.fields) {
            context.Begin(index, setting);
            FieldContext::Scope fieldScope(context, setting.field->name);
            setting.field->read(object, FieldNode(setting.value), context);
        }
    }
}

void TreeBuilder::Wake() {
    for (const Built& built : built_) {
        // Only roots are handled here; FinishConstruction takes care of the objects below them.
        if (built.parent >= 0) continue;
        GameObject* root = built.object.get();
        if (!root) continue;
        // Has to come before FinishConstruction, which would otherwise find the root still hidden.
        if (options_.hideRoots) root->SetActive(built.description->active);
        world_.FinishConstruction(*root);
    }
}

// Live roots in creation order; empty before Create has made one.
std::vector<GameObject*> TreeBuilder::roots() const {
    std::vector<GameObject*> out;
    for (const Built& built : built_)
        if (built.parent < 0 && built.object) out.push_back(built.object.get());
    return out;
}

}  // namespace engine::detail
