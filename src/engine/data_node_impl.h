#pragma once
// The YAML behind a DataNode (private to the engine's loader).

#include <yaml-cpp/yaml.h>

#include <memory>
#include <string>

#include "engine/fields.h"

namespace sw {

struct DataNode::Impl {
  YAML::Node node;
  std::shared_ptr<const std::string> file;
  std::string scalar;
};

DataNode WrapNode(const YAML::Node& node, const std::shared_ptr<const std::string>& file);

}  // namespace sw
