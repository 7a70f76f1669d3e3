#pragma once
// Templates: object trees written in YAML under the resources folder, loaded by path without extension
// ("Prefabs/screens/FrontUI") and instantiated into a world.
//
//   name: Coin                       # default: the file's name
//   tag: Pickup                      # default "Untagged"
//   layer: 8                         # 0..31 or a layer name
//   active: true
//   transform: {position: [0, 1, 0], rotation: [0, 90, 0], scale: [1, 1, 1]}   # euler degrees
//   components:                      # each item: the type name, then its fields by name (fields.h)
//     - Coin: {value: 5, glow: "Body/Glow"}
//     - Spinner:                     # no fields: the type's defaults
//     - Light: {enabled: false}      # `enabled` switches a Behaviour off, unless the type has such a field
//   children:
//     - name: Body
//       components: [...]
//     - template: Prefabs/Sparkle    # places another template; only these keys go with it:
//       name: Sparkle                #   name, active and transform replace those of the placed root
//       transform: {position: [0, 2, 0]}
//       overrides:                   #   field values set after the placed template's own
//         - path: Glow               #   below the placed root ("" or left out: the root)
//           component: Light         #   the first component of that type there
//           fields: {range: 4}
//
// Ref paths are relative to the root of the file that writes them, overrides included (".." is refused);
// asset references are resource paths. Everything is checked at load: an unknown key, component type or
// field, a bad value, a broken reference, a missing or cyclic nested template and a YAML error each log an
// error naming the file and the field path, and the load returns null.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class World;

namespace detail {
struct TreeDescription;
}

class Template {
  public:
    // The template at resource `path`; parsed once and cached. Null after logging what is wrong.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // Forgets every parsed template (files changed, or a test points the resources elsewhere).
    static void ClearCache();

    Template(std::string path, std::unique_ptr<detail::TreeDescription> description);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // "Prefabs/Coin" as found on disk.
    const std::string& path() const { return path_; }
    // The root object's name.
    const std::string& name() const;
    const detail::TreeDescription& description() const { return *description_; }

  private:
    std::string path_;
    std::unique_ptr<detail::TreeDescription> description_;
};

// Builds the template's tree under `parent` (a root when null) without callbacks, sets its fields and
// references, then wakes its active objects. Returns the root.
GameObject* InstantiateTemplate(World& world, const Template& source, Transform* parent = nullptr);

}  // namespace engine
