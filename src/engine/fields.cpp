/*
 * Reads YAML files into nodes that know their file and line, converts nodes to typed values, and
 * fills objects through the fields they describe. A describe callback names each field to a
 * visitor: RecordReader reads it from a map, Remapper redirects its references after a copy.
 * ReadRecord takes one map, while ReadFields merges layers in which later ones win. Object
 * references are only queued with the LoadContext, to be resolved once the file's objects exist. A
 * fault in the data throws DataError, and fields read before it keep their new values.
 */
#include "engine/fields.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "engine/data_node_impl.h"
#include "engine/scene_loader.h"

namespace sw {

// The base class is built first, so the message is put together before file_name is moved into the
// member.
DataError::DataError(std::string file_name, int line_number, const std::string& message)
    : std::runtime_error(file_name + ":" + std::to_string(line_number) + ": " + message),
      file(std::move(file_name)),
      line(line_number) {}

// Copies the scalar text into the Impl so that scalar() can return a reference to it; for maps and
// lists it stays empty. All nodes of a file share one file name.
DataNode WrapNode(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
  auto impl = std::make_shared<DataNode::Impl>();
  impl->node = node;
  impl->file = file;
  if (node.IsScalar()) impl->scalar = node.Scalar();
  return DataNode(std::move(impl));
}

namespace {

std::string ReadText(const std::string& path, const std::string& shown_name) {
  std::ifstream in(path);
  if (!in) throw DataError(shown_name, 0, "cannot read the file");
  std::stringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

YAML::Node ParseText(const std::string& text, const std::string& shown_name) {
  try {
    return YAML::Load(text);
  } catch (const YAML::Exception& e) {
    throw DataError(shown_name, e.mark.line + 1, e.msg);
  }
}

}  // namespace

DataNode ParseDataFile(const std::string& path, const std::string& shown_name) {
  const std::string text = ReadText(path, shown_name);
  return WrapNode(ParseText(text, shown_name), std::make_shared<const std::string>(shown_name));
}

// Reads the file on each call but parses it again only when its text has changed, so an edited
// file is picked up. The shown name is part of the key because the nodes carry it into their fault
// messages.
DataNode ParseKeptDataFile(const std::string& path, const std::string& shown_name) {
  struct Parsed {
    std::string text;
    DataNode root;
  };
  static std::map<std::pair<std::string, std::string>, Parsed> parsed;
  std::string text = ReadText(path, shown_name);
  Parsed& known = parsed[{path, shown_name}];
  // A new entry has a null root and so gets parsed. If parsing throws, the entry keeps what it
  // had, and the next call tries again.
  if (known.root.IsNull() || known.text != text) {
    DataNode root =
        WrapNode(ParseText(text, shown_name), std::make_shared<const std::string>(shown_name));
    known = {std::move(text), root};
  }
  return known.root;
}

// Even an empty node gets an Impl, because the queries use impl_ without a check. Copies of a node
// share one Impl.
DataNode::DataNode() : impl_(std::make_shared<Impl>()) {}
DataNode::~DataNode() = default;
DataNode::DataNode(const DataNode&) = default;
DataNode& DataNode::operator=(const DataNode&) = default;
DataNode::DataNode(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

bool DataNode::IsMap() const { return impl_->node.IsMap(); }
bool DataNode::IsList() const { return impl_->node.IsSequence(); }
bool DataNode::IsScalar() const { return impl_->node.IsScalar(); }
// A scalar that reads ~ or null counts as null even when quoted, so ReadString returns an empty
// text for it.
bool DataNode::IsNull() const {
  return !impl_->node.IsDefined() || impl_->node.IsNull() ||
         (impl_->node.IsScalar() && (impl_->scalar == "~" || impl_->scalar == "null"));
}
std::size_t DataNode::size() const { return impl_->node.size(); }
DataNode DataNode::operator[](std::size_t index) const {
  // The const lookup never adds to the tree, which parsed files share.
  return WrapNode(std::as_const(impl_->node)[index], impl_->file);
}
// A key with a null value still gives a node; nullopt means that the key is absent or that this is
// not a map. If a key occurs twice, the first one is taken.
std::optional<DataNode> DataNode::Get(std::string_view key) const {
  if (!impl_->node.IsMap()) return std::nullopt;
  for (auto it = impl_->node.begin(); it != impl_->node.end(); ++it)
    if (it->first.Scalar() == key) return WrapNode(it->second, impl_->file);
  return std::nullopt;
}
std::vector<std::string> DataNode::Keys() const {
  std::vector<std::string> keys;
  if (impl_->node.IsMap())
    for (auto it = impl_->node.begin(); it != impl_->node.end(); ++it)
      keys.push_back(it->first.Scalar());
  return keys;
}
const std::string& DataNode::scalar() const { return impl_->scalar; }
const std::string& DataNode::file() const {
  static const std::string kUnknown = "(data)";
  return impl_->file ? *impl_->file : kUnknown;
}
int DataNode::line() const { return impl_->node.Mark().line + 1; }
void DataNode::Fail(const std::string& message) const { throw DataError(file(), line(), message); }

namespace data {
namespace {

template <class T>
T ParseNumber(const DataNode& node, const char* what) {
  if (!node.IsScalar()) node.Fail(std::string("expected ") + what);
  const std::string& s = node.scalar();
  T value{};
  const char* begin = s.data();
  const char* end = s.data() + s.size();
  // from_chars does not accept a leading plus sign, so it is stepped over here.
  if (!s.empty() && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text must be used up: "12px" stops at the p, and "2.5" read as an int stops at the
  // dot, so both fail. Empty text and values out of range set ec.
  if (ec != std::errc() || ptr != end)
    node.Fail(std::string("expected ") + what + ", found '" + s + "'");
  return value;
}

// Two hex digits from `at` become 0 to 1: "ff" gives 1 and "80" gives 128 / 255, about 0.5. The
// caller must have checked the digits, as stoi throws its own exceptions.
float Channel(const std::string& hex, std::size_t at) {
  return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.f;
}

}  // namespace

bool ReadBool(const DataNode& node) {
  if (node.IsScalar()) {
    if (node.scalar() == "true") return true;
    if (node.scalar() == "false") return false;
  }
  node.Fail("expected true or false");
}

int ReadInt(const DataNode& node) { return ParseNumber<int>(node, "a whole number"); }
float ReadFloat(const DataNode& node) { return ParseNumber<float>(node, "a number"); }

std::string ReadString(const DataNode& node) {
  if (node.IsNull()) return {};
  if (!node.IsScalar()) node.Fail("expected a text");
  return node.scalar();
}

Vec2 ReadVec2(const DataNode& node) {
  if (!node.IsList() || node.size() != 2) node.Fail("expected [x, y]");
  return {ReadFloat(node[0]), ReadFloat(node[1])};
}

Vec3 ReadVec3(const DataNode& node) {
  if (!node.IsList() || node.size() < 2 || node.size() > 3)
    node.Fail("expected [x, y] or [x, y, z]");
  return {ReadFloat(node[0]), ReadFloat(node[1]), node.size() == 3 ? ReadFloat(node[2]) : 0.f};
}

Color ReadColor(const DataNode& node) {
  if (node.IsScalar()) {
    const std::string& s = node.scalar();
    // "#ff8000" has 7 characters and gives red 1, green about 0.5, blue 0 and alpha 1. In YAML the
    // text needs quotes, since a bare # after a space starts a comment.
    const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                     s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) node.Fail("expected a colour #rrggbb or #rrggbbaa");
    return {Channel(s, 1), Channel(s, 3), Channel(s, 5), s.size() == 9 ? Channel(s, 7) : 1.f};
  }
  if (!node.IsList() || node.size() < 3 || node.size() > 4) node.Fail("expected [r, g, b, a]");
  // List entries are taken as they are, without scaling or clamping.
  return {ReadFloat(node[0]), ReadFloat(node[1]), ReadFloat(node[2]),
          node.size() == 4 ? ReadFloat(node[3]) : 1.f};
}

int ReadEnum(const DataNode& node, const std::pair<std::string_view, int>* names,
             std::size_t count) {
  if (node.IsScalar()) {
    for (std::size_t i = 0; i < count; ++i)
      if (names[i].first == node.scalar()) return names[i].second;
    // A number is accepted only if it is one of the table's values, so the caller can cast the
    // result to its enum.
    int number = 0;
    const std::string& s = node.scalar();
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
    if (ec == std::errc() && ptr == s.data() + s.size())
      for (std::size_t i = 0; i < count; ++i)
        if (names[i].second == number) return number;
  }
  std::string expected = "expected one of:";
  for (std::size_t i = 0; i < count; ++i) expected += " " + std::string(names[i].first);
  node.Fail(expected);
}

namespace {

/// Reads the fields that a map names; all-or-nothing checks are the caller's.
class RecordReader : public Fields {
 public:
  using Keys = std::set<std::string, std::less<>>;
  /// `skip` names fields that a later layer sets: they count as used here but are not read, so
  /// that what this layer would leave behind (a list's references waiting to be resolved) never
  /// meets what replaces it.
  RecordReader(const DataNode& node, LoadContext& context, const Keys* skip = nullptr)
      : node_(node), context_(context), skip_(skip) {}
  Keys used;
  std::vector<std::string> missing;

 protected:
  // A field that the map does not name keeps its value, be it a default or one set by an earlier
  // layer.
  void Visit(std::string_view name, void* value, const FieldOps* ops, bool required) override {
    if (auto child = node_.Get(name)) {
      used.emplace(name);
      if (skip_ && skip_->contains(name)) return;
      ops->read(*child, value, context_);
    } else if (required) {
      missing.emplace_back(name);
    }
  }

 private:
  const DataNode& node_;
  LoadContext& context_;
  const Keys* skip_;
};

// Runs over the same description as reading does, but changes only what each field's codec remaps;
// plain values stay as they were copied.
class Remapper : public Fields {
 public:
  explicit Remapper(const RefRemap& remap) : remap_(remap) {}

 protected:
  void Visit(std::string_view, void* value, const FieldOps* ops, bool) override {
    ops->remap(value, remap_);
  }

 private:
  const RefRemap& remap_;
};

}  // namespace

void ReadRecord(const DataNode& node, const std::function<void(Fields&)>& describe,
                LoadContext& context) {
  if (!node.IsMap()) node.Fail("expected a map of fields");
  RecordReader reader(node, context);
  describe(reader);
  if (!reader.missing.empty()) node.Fail("missing required field '" + reader.missing.front() + "'");
  // Needs the finished `used` set, so it comes after describe. The fault is located at the unknown
  // field's own value.
  for (const std::string& key : node.Keys())
    if (!reader.used.contains(key)) node.Get(key)->Fail("unknown field '" + key + "'");
}

void ReadFields(const std::vector<std::pair<DataNode, Object*>>& layers,
                const std::function<void(Fields&)>& describe, LoadContext& context,
                const DataNode& where, const std::set<std::string, std::less<>>& accepted) {
  std::set<std::string, std::less<>> used;
  std::set<std::string, std::less<>> missing;
  // The keys that each layer's successors set.
  std::vector<RecordReader::Keys> later(layers.size());
  // Works backwards, so that later[i] holds the keys of all layers after i. With layers {a, b},
  // {b} and {c}, later[0] is {b, c}, later[1] is {c} and later[2] is empty: layer 0 reads only a.
  for (std::size_t i = layers.size(); i-- > 1;) {
    later[i - 1] = later[i];
    if (layers[i].first.IsMap())
      for (const std::string& key : layers[i].first.Keys()) later[i - 1].insert(key);
  }
  bool first = true;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const auto& [layer, ns] = layers[i];
    // Set before describe runs, so that references deferred while reading this layer belong to its
    // own namespace object. The last layer's namespace is still set on return.
    context.set_namespace(ns);
    if (!layer.IsMap() && !layer.IsNull()) layer.Fail("expected a map of fields");
    RecordReader reader(layer, context, &later[i]);
    describe(reader);
    // Keys in `accepted` pass without being read here.
    for (const std::string& key : layer.Keys())
      if (!reader.used.contains(key) && !accepted.contains(key))
        layer.Get(key)->Fail("unknown field '" + key + "'");
    used.insert(reader.used.begin(), reader.used.end());
    // A field that no layer sets is also missing from the first, so the first layer's list is
    // enough. Names that a later layer supplies drop out below through `used`.
    if (first) missing.insert(reader.missing.begin(), reader.missing.end());
    first = false;
  }
  for (const std::string& name : missing)
    if (!used.contains(name)) where.Fail("missing required field '" + name + "'");
}

void RemapRecord(const std::function<void(Fields&)>& describe, const RefRemap& remap) {
  Remapper remapper(remap);
  describe(remapper);
}

// Only the node's form is checked now. `assign` runs later, so whatever it captures by reference
// must live and stay in place until then.
void DeferRef(const DataNode& node, LoadContext& context,
              std::function<void(Object*, const DataNode&)> assign) {
  if (!node.IsScalar()) node.Fail("expected a path to an object");
  context.Defer(node, std::move(assign));
}

}  // namespace data
}  // namespace sw
