/*
 * Turns parsed data nodes into object descriptions by recursive descent. ParseTemplate and
 * ParseScene enter ParseObject, which builds a plain object itself and hands a node with a
 * "template" key to ParsePlacement. A problem is appended to the shared error list and parsing
 * goes on with the next item, so the output may be partly filled once errors exist. Transforms,
 * layers and flags are read at once, while component fields are only stored as pointers to their
 * field info and data node. The parsed document must therefore outlive the descriptions made from
 * it.
 */
#include "engine/scene/description_parser.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/scene/data_node.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace engine::detail {
namespace {

using Kind = DataNode::Kind;

// Reads plain values (transform parts) with the field readers; references have no place there.
class PlainValueContext final : public FieldContext {
  public:
    PlainValueContext(std::vector<std::string>& errors, std::string prefix)
        : FieldContext(true), errors_(errors), prefix_(std::move(prefix)) {}

    bool BindRef(std::string_view, const RefKind&, void*) override {
        return Fail("a reference is not allowed here");
    }

  protected:
    // The prefix already ends in "transform.", so the field path follows it directly: a bad second
    // number gives "Prefabs/Coin.yaml: Coin/Body: transform.position[1]: expected a number, not
    // 'x'".
    void Report(std::string_view fieldPath, std::string_view message) override {
        errors_.push_back(prefix_ + std::string(fieldPath) + ": " + std::string(message));
    }

  private:
    std::vector<std::string>& errors_;
    std::string prefix_;
};

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Rebuilds the paths of a whole subtree from the object names. It has to run again whenever a root
// is renamed or placed under another parent, because every path below contains the names above it.
void SetPaths(ObjectDescription& object, const std::string& parentPath) {
    object.path = JoinPath(parentPath, object.name);
    for (ObjectDescription& child : object.children) SetPaths(child, object.path);
}

std::size_t CountObjects(const ObjectDescription& object) {
    std::size_t count = 1;
    for (const ObjectDescription& child : object.children) count += CountObjects(child);
    return count;
}

// The object at `path` below `root` by child names, with its depth below the root; null when absent.
ObjectDescription* FindByPath(ObjectDescription& root, std::string_view path, int& depth) {
    // An empty path means the root itself, at depth 0. Empty parts and "." are skipped, so
    // "Body//Lid/" and "./Body/Lid" both reach Lid at depth 2. Among siblings with the same name
    // the first one wins.
    ObjectDescription* current = &root;
    depth = 0;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        ObjectDescription* next = nullptr;
        for (ObjectDescription& child : current->children)
            if (child.name == part) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        ++depth;
    }
    return current;
}

}  // namespace

DescriptionParser::DescriptionParser(std::shared_ptr<const std::string> file, LoadChain& chain,
                                     std::vector<std::string>& errors)
    : file_(std::move(file)), chain_(chain), errors_(errors) {}

void DescriptionParser::Error(const std::string& objectPath, std::string_view message) {
    std::string line = *file_ + ": ";
    if (!objectPath.empty()) line += objectPath + ": ";
    errors_.push_back(line + std::string(message));
}

// On a document that is not a map, `roots` stays empty and the object count is not set. The root
// is parsed at depth 0 because reference paths in a template start at the root itself.
void DescriptionParser::ParseTemplate(const DataNode& document, std::string_view defaultName,
                                      TreeDescription& out) {
    out.file = file_;
    if (document.kind != Kind::Map) {
        Error({}, document.kind == Kind::Null ? "the file is empty" : "expected the root object (a map)");
        return;
    }
    out.roots.emplace_back();
    ParseObject(document, {}, 0, defaultName, out.roots.back(), out);
    SetPaths(out.roots.back(), {});
    // Counted last, when the children exist; objects that came from placed templates are copied
    // into the tree and so count too.
    out.objectCount = CountObjects(out.roots.back());
}

// A bad key or value is reported and the remaining keys are still read. "objects" with no value is
// accepted as an empty list. The count is added to, not assigned, so `out` should be a fresh
// description.
void DescriptionParser::ParseScene(const DataNode& document, TreeDescription& out) {
    out.file = file_;
    if (document.kind == Kind::Null) return;  // an empty scene
    if (document.kind != Kind::Map) {
        Error({}, "expected a map with \"objects\"");
        return;
    }
    for (std::size_t i = 0; i < document.keys.size(); ++i) {
        const std::string& key = document.keys[i];
        const DataNode& value = document.items[i];
        if (key != "objects") {
            Error({}, "unknown key '" + key + "'");
            continue;
        }
        if (value.kind == Kind::Null) continue;
        if (value.kind != Kind::Sequence) {
            Error({}, "objects: expected a list of objects");
            continue;
        }
        for (const DataNode& item : value.items) {
            out.roots.emplace_back();
            // Scene paths start above the root objects, so they begin with a root's name.
            ParseObject(item, {}, 1, "GameObject", out.roots.back(), out);
        }
    }
    for (ObjectDescription& root : out.roots) {
        SetPaths(root, {});
        out.objectCount += CountObjects(root);
    }
}

// `depth` is the number of levels from this object up to the point where the file's reference
// paths start. It ends up as `refRootUp` in each stored field. A scene root has 1, its child 2; a
// template root has 0, its child 1.
void DescriptionParser::ParseObject(const DataNode& node, const std::string& parentPath, int depth,
                                    std::string_view defaultName, ObjectDescription& out,
                                    TreeDescription& tree) {
    if (node.kind != Kind::Map) {
        Error(parentPath, "expected an object (a map)");
        return;
    }
    // Looked for before anything else, because the key changes which other keys are valid,
    // wherever it stands in the map. Beside "template", keys such as "components" or "children"
    // are reported as unknown.
    for (const std::string& key : node.keys)
        if (key == "template") return ParsePlacement(node, parentPath, depth, out, tree);

    out.name = std::string(defaultName);
    // The name gets a pass of its own so that the errors and child paths made in the main loop
    // carry it even when "name" is written last. An invalid name is reported and the default
    // stays.
    for (std::size_t i = 0; i < node.keys.size(); ++i)
        if (node.keys[i] == "name") {
            if (node.items[i].kind == Kind::Scalar && !node.items[i].text.empty())
                out.name = node.items[i].text;
            else
                Error(JoinPath(parentPath, out.name), "name: expected text");
        }
    const std::string path = JoinPath(parentPath, out.name);
    // ParseComponents reports errors under `out.path`, so the path must be set before the main
    // loop.
    out.path = path;

    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const std::string& key = node.keys[i];
        const DataNode& value = node.items[i];
        if (key == "name") {
            continue;
        } else if (key == "tag") {
            if (value.kind == Kind::Scalar && !value.text.empty())
                out.tag = value.text;
            else
                Error(path, "tag: expected text");
        } else if (key == "layer") {
            ParseLayer(value, path, out.layer);
        } else if (key == "active") {
            ParseBool(value, path, key, out.active);
        } else if (key == "transform") {
            ParseTransform(value, path, out);
        } else if (key == "components") {
            ParseComponents(value, depth, out);
        } else if (key == "children") {
            if (value.kind == Kind::Null) continue;
            if (value.kind != Kind::Sequence) {
                Error(path, "children: expected a list of objects");
                continue;
            }
            for (const DataNode& item : value.items) {
                // The nested call only grows lists of the new child and the tree's keep-alive
                // list, so its reference into `out.children` stays valid until the next
                // emplace_back here.
                out.children.emplace_back();
                ParseObject(item, path, depth + 1, "GameObject", out.children.back(), tree);
            }
        } else {
            Error(path, "unknown key '" + key + "'");
        }
    }
}

// Starts from a copy of the template's root and lays this node's own keys over it: first the name,
// then active and transform, then the overrides. ParseObject calls it only after seeing a
// "template" key, so `templateNode` is set by the loop below.
void DescriptionParser::ParsePlacement(const DataNode& node, const std::string& parentPath, int depth,
                                       ObjectDescription& out, TreeDescription& tree) {
    const DataNode* templateNode = nullptr;
    const DataNode* overrides = nullptr;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const std::string& key = node.keys[i];
        if (key == "template") templateNode = &node.items[i];
        if (key == "overrides") overrides = &node.items[i];
    }
    if (templateNode->kind != Kind::Scalar || templateNode->text.empty()) {
        Error(parentPath, "template: expected a resource path");
        return;
    }
    const std::string& templatePath = templateNode->text;
    std::string loadError;
    std::shared_ptr<const Template> placed = LoadPlacedTemplate(templatePath, chain_, loadError);
    if (!placed) {
        Error(parentPath, loadError);
        return;
    }
    // The copied field entries are raw pointers made while the template was parsed, so the tree
    // holds on to the template as long as it exists itself.
    tree.keepAlive.push_back(placed);
    // A full copy, so changes for this placement leave the shared template untouched. Copied
    // fields keep their own file and `refRootUp`, which means references written in the template
    // still count from the template's root.
    out = placed->description().roots.front();

    for (std::size_t i = 0; i < node.keys.size(); ++i)
        if (node.keys[i] == "name") {
            if (node.items[i].kind == Kind::Scalar && !node.items[i].text.empty())
                out.name = node.items[i].text;
            else
                Error(JoinPath(parentPath, out.name), "name: expected text");
        }
    // The copied paths still start at the template's own root name. Placing a template Coin with a
    // child Body under Level as "Bonus" turns "Coin/Body" into "Level/Bonus/Body". This must come
    // before the loop below, which reports under `out.path`.
    SetPaths(out, parentPath);

    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const std::string& key = node.keys[i];
        const DataNode& value = node.items[i];
        if (key == "template" || key == "name" || key == "overrides") continue;
        if (key == "active") {
            ParseBool(value, out.path, key, out.active);
        } else if (key == "transform") {
            // Only the parts written here change; a position alone keeps the template's rotation
            // and scale.
            ParseTransform(value, out.path, out);
        } else {
            Error(out.path, "unknown key '" + key +
                                "' (a placed template takes name, active, transform and "
                                "overrides)");
        }
    }
    if (overrides) ParseOverrides(*overrides, depth, templatePath, out);
}

// Entries are handled one by one, and a faulty entry is skipped without stopping the others.
// Override fields are appended after the entries copied from the template; nothing is removed or
// replaced here.
void DescriptionParser::ParseOverrides(const DataNode& node, int depth, std::string_view templatePath,
                                       ObjectDescription& placed) {
    if (node.kind == Kind::Null) return;
    if (node.kind != Kind::Sequence) {
        Error(placed.path, "overrides: expected a list");
        return;
    }
    for (const DataNode& entry : node.items) {
        if (entry.kind != Kind::Map) {
            Error(placed.path, "overrides: expected a map with path, component and fields");
            continue;
        }
        const DataNode* pathNode = nullptr;
        const DataNode* componentNode = nullptr;
        const DataNode* fieldsNode = nullptr;
        bool ok = true;
        for (std::size_t i = 0; i < entry.keys.size(); ++i) {
            const std::string& key = entry.keys[i];
            if (key == "path") {
                pathNode = &entry.items[i];
            } else if (key == "component") {
                componentNode = &entry.items[i];
            } else if (key == "fields") {
                fieldsNode = &entry.items[i];
            } else {
                Error(placed.path, "overrides: unknown key '" + key + "'");
                ok = false;
            }
        }
        // An entry with an unknown key is dropped whole. A missing path means the placed root, so
        // a misspelt "path" would otherwise apply the fields to the wrong object.
        if (!ok) continue;
        std::string subPath;
        if (pathNode && pathNode->kind == Kind::Scalar) {
            subPath = pathNode->text;
        } else if (pathNode && pathNode->kind != Kind::Null) {
            Error(placed.path, "overrides: path: expected text");
            continue;
        }
        if (!componentNode || componentNode->kind != Kind::Scalar || componentNode->text.empty()) {
            Error(placed.path, "overrides: component: expected a component type");
            continue;
        }
        int below = 0;
        // The search goes by child names below the placed root, so renaming the placement does not
        // affect override paths.
        ObjectDescription* target = FindByPath(placed, subPath, below);
        if (!target) {
            Error(placed.path, "overrides: no object '" + subPath + "' in " + std::string(templatePath));
            continue;
        }
        ComponentDescription* component = nullptr;
        // Takes the first component of that type; a second one of the same type on the object
        // cannot be reached by an override.
        for (ComponentDescription& c : target->components)
            if (c.type->name == componentNode->text) {
                component = &c;
                break;
            }
        if (!component) {
            Error(target->path, "overrides: no " + componentNode->text + " component here");
            continue;
        }
        // References in an override count from where the enclosing file's paths start, not from
        // the template's root. For a template placed as a scene root (depth 1) and the path
        // "Body/Lid" (2 below), the start lies 1 + 2 = 3 levels above Lid.
        if (fieldsNode) ParseFieldMap(*fieldsNode, target->path, depth + below, *component);
    }
}

// The components form a list of one-key maps rather than a single map, which lets the same type
// appear more than once and keeps the written order. An item that fails a check is skipped.
void DescriptionParser::ParseComponents(const DataNode& node, int depth, ObjectDescription& out) {
    if (node.kind == Kind::Null) return;
    if (node.kind != Kind::Sequence) {
        Error(out.path, "components: expected a list");
        return;
    }
    for (const DataNode& entry : node.items) {
        if (entry.kind != Kind::Map || entry.keys.size() != 1) {
            Error(out.path, "components: each item names one component type (Type: {fields})");
            continue;
        }
        const std::string& typeName = entry.keys.front();
        const ComponentType* type = FindComponentType(typeName);
        if (!type) {
            Error(out.path, "unknown component type '" + typeName + "'");
            continue;
        }
        if (type == TypeOf<Transform>()) {
            Error(out.path, "Transform: set it with 'transform'");
            continue;
        }
        if (!type->add) {
            Error(out.path, typeName + ": cannot be added (it has no default constructor)");
            continue;
        }
        ComponentDescription component;
        // The table is null for a type that has no registered fields; ParseFieldMap then accepts
        // nothing but "enabled".
        component.type = type;
        component.table = FindFieldTable(*type->info);
        // A raw pointer: the string lives on through the shared pointer that was also stored in
        // the tree's `file`.
        component.file = file_.get();
        ParseFieldMap(entry.items.front(), out.path, depth, component);
        // Added even when some of its fields were rejected; those have been reported and left out.
        out.components.push_back(std::move(component));
    }
}

// Checks the field names only. The values are not read here, so a wrong value type goes unnoticed
// at this point. Having no value at all is fine and adds no fields.
void DescriptionParser::ParseFieldMap(const DataNode& node, const std::string& objectPath, int refRootUp,
                                      ComponentDescription& out) {
    const std::string& typeName = out.type->name;
    if (node.kind == Kind::Null) return;
    if (node.kind != Kind::Map) {
        Error(objectPath, typeName + ": expected a map of fields");
        return;
    }
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const std::string& key = node.keys[i];
        const DataNode& value = node.items[i];
        const FieldInfo* field = out.table ? out.table->Find(key) : nullptr;
        // A registered field that is itself called "enabled" takes precedence; otherwise the key
        // sets the component's own flag.
        if (!field && key == "enabled") {
            bool enabled = true;
            if (ParseBool(value, objectPath, typeName + ".enabled", enabled)) out.enabled = enabled;
            continue;
        }
        if (!field) {
            Error(objectPath, typeName + "." + key + ": unknown field");
            continue;
        }
        // Stores where the value came from as well, so an override entry names the overriding file
        // while the template's entries keep theirs.
        out.fields.push_back({field, &value, file_.get(), refRootUp});
    }
}

// Unlike component fields, these values are read straight into the description. A missing key or a
// value that fails to read leaves that part as it was.
void DescriptionParser::ParseTransform(const DataNode& node, const std::string& objectPath,
                                       ObjectDescription& out) {
    if (node.kind == Kind::Null) return;
    if (node.kind != Kind::Map) {
        Error(objectPath, "transform: expected a map of position, rotation and scale");
        return;
    }
    PlainValueContext context(errors_, *file_ + ": " + objectPath + ": transform.");
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const std::string& key = node.keys[i];
        FieldNode value(&node.items[i]);
        // Opened before the read so that messages name the key, including the one for an unknown
        // key.
        FieldContext::Scope scope(context, key);
        if (key == "position") {
            FieldReader<glm::vec3>::Read(value, out.position, context);
        } else if (key == "rotation") {
            FieldReader<glm::quat>::Read(value, out.rotation, context);
        } else if (key == "scale") {
            FieldReader<glm::vec3>::Read(value, out.scale, context);
        } else {
            context.Fail("unknown key");
        }
    }
}

// Leaves `out` alone on failure, so a default or a template's value survives a bad entry.
bool DescriptionParser::ParseBool(const DataNode& node, const std::string& objectPath, std::string_view key,
                                  bool& out) {
    std::optional<bool> value = FieldNode(&node).AsBool();
    if (!value) {
        Error(objectPath, std::string(key) + ": expected true or false");
        return false;
    }
    out = *value;
    return true;
}

// Accepts a number or a layer name and leaves `out` alone on failure. Numbers are tried first, so
// 32 is reported as out of range and never looked up as a name.
void DescriptionParser::ParseLayer(const DataNode& node, const std::string& objectPath, int& out) {
    FieldNode value(&node);
    if (std::optional<std::int64_t> number = value.AsInteger()) {
        if (*number < 0 || *number >= LayerMask::kCount) {
            Error(objectPath, "layer: " + std::to_string(*number) + " is not a layer (0..31)");
            return;
        }
        out = static_cast<int>(*number);
        return;
    }
    // A list, a map or a null cannot be a name, so it goes directly to the error, where its text
    // shows as empty.
    int layer = value.IsScalar() ? LayerMask::NameToLayer(value.text()) : -1;
    if (layer < 0) {
        Error(objectPath, "layer: unknown layer '" + std::string(value.text()) + "'");
        return;
    }
    out = layer;
}

}  // namespace engine::detail
