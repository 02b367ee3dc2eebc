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

/// ParseDataFile for files read again and again (prefabs): while the file's text stays the
/// same, its parsed tree is kept and shared. Nothing writes to a parsed tree.
DataNode ParseKeptDataFile(const std::string& path, const std::string& shown_name);

}  // namespace sw
