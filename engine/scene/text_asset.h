#pragma once
// A packaged text resource ("Text/Upgrades"): .txt, .json, .yaml and the other text kinds.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextAsset {
  public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    // Null when no text resource has that path.
    static std::shared_ptr<const TextAsset> Load(std::string_view path);

    // The file name without folder or extension.
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

  private:
    std::string name_;
    std::string text_;
};

}  // namespace engine
