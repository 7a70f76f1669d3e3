#pragma once
// Reads template and scene documents into object descriptions, collecting every error with its file and
// object path ("Prefabs/Coin.yaml: Coin/Body: Collider.radius: unknown field").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object_description.h"
#include "engine/scene/template_loading.h"

namespace engine::detail {

class DescriptionParser {
  public:
    DescriptionParser(std::shared_ptr<const std::string> file, LoadChain& chain,
                      std::vector<std::string>& errors);

    // A template: one object tree; `defaultName` names the root when the file gives no name.
    void ParseTemplate(const DataNode& document, std::string_view defaultName, TreeDescription& out);
    // A scene: a map whose "objects" lists the root objects.
    void ParseScene(const DataNode& document, TreeDescription& out);

  private:
    void ParseObject(const DataNode& node, const std::string& parentPath, int depth,
                     std::string_view defaultName, ObjectDescription& out, TreeDescription& tree);
    void ParsePlacement(const DataNode& node, const std::string& parentPath, int depth,
                        ObjectDescription& out, TreeDescription& tree);
    void ParseComponents(const DataNode& node, int depth, ObjectDescription& out);
    void ParseFieldMap(const DataNode& node, const std::string& objectPath, int refRootUp,
                       ComponentDescription& out);
    void ParseOverrides(const DataNode& node, int depth, std::string_view templatePath,
                        ObjectDescription& placed);
    void ParseTransform(const DataNode& node, const std::string& objectPath, ObjectDescription& out);
    bool ParseBool(const DataNode& node, const std::string& objectPath, std::string_view key, bool& out);
    void ParseLayer(const DataNode& node, const std::string& objectPath, int& out);
    void Error(const std::string& objectPath, std::string_view message);

    std::shared_ptr<const std::string> file_;
    LoadChain& chain_;
    std::vector<std::string>& errors_;
};

}  // namespace engine::detail
