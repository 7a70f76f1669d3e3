#pragma once
// A designer field that names an asset by resource path ("Prefabs/Coin", "Text/Upgrades") and loads it on
// first use. A missing asset is a load error of the template that names it.
//
// A new asset kind specialises AssetLoader<T> with
//   static std::shared_ptr<const T> Load(std::string_view path);  // null (logged) when it cannot be loaded
//   static bool Exists(std::string_view path);                     // checked when a template loads
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/fields.h"

namespace engine {

class Template;
class TextAsset;

template <class T>
struct AssetLoader;

template <>
struct AssetLoader<Template> {
    static std::shared_ptr<const Template> Load(std::string_view path);
    static bool Exists(std::string_view path);
};

template <>
struct AssetLoader<TextAsset> {
    static std::shared_ptr<const TextAsset> Load(std::string_view path);
    static bool Exists(std::string_view path);
};

template <class T>
class AssetRef {
  public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty(); }

    // The asset, loaded on the first call; null for an empty path or an asset that fails to load.
    const std::shared_ptr<const T>& Load() const {
        if (!tried_ && !path_.empty()) {
            asset_ = AssetLoader<T>::Load(path_);
            tried_ = true;
        }
        return asset_;
    }
    const T* get() const { return Load().get(); }
    const T* operator->() const { return get(); }

  private:
    std::string path_;
    mutable std::shared_ptr<const T> asset_;
    mutable bool tried_ = false;
};

template <class T>
struct FieldReader<AssetRef<T>> {
    static bool Read(const FieldNode& node, AssetRef<T>& out, FieldContext& context) {
        if (node.IsNull()) {
            out = AssetRef<T>();
            return true;
        }
        if (!node.IsScalar()) return context.Fail("expected a resource path");
        std::string path(node.text());
        if (context.checking() && !path.empty() && !AssetLoader<T>::Exists(path))
            return context.Fail("missing asset '" + path + "'");
        out = AssetRef<T>(std::move(path));
        return true;
    }
};

}  // namespace engine
