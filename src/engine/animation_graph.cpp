/*
 * Loads animation graphs from JSON and works out the value of a track at a given time. Load keeps
 * each graph by name; on first use it merges the file with its includes, and a GraphReader turns
 * the result into parameters, clips and transitions. Transitions hold clips by address and
 * parameters by index, so both must be read before them. Faults in the content surface as a
 * FatalError that names the file.
 */
#include "engine/animation_graph.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/resources.h"

namespace lantern {
namespace {

using Json = nlohmann::json;
using Property = AnimationChannel::Property;

// Limits both nested includes and chains of "like". Counting starts at 0, so depth 8 still passes
// and 9 is taken for a ring.
constexpr int kDeepestReference = 8;

// In the order of Property.
constexpr auto kPropertyNames =
    std::to_array<std::string_view>({"x", "y", "z", "rotation", "yaw", "scale", "scale_x",
                                     "scale_y", "alpha", "fill", "active", "order", "sprite"});

// Gives the item's position and appends it if it is new: with a and b in the list, b gives 1 and c
// gives 2. The index is taken before the append, so it is right in both cases.
template <typename T>
std::size_t IndexAdding(std::vector<T>& list, const T& item) {
  const auto index = static_cast<std::size_t>(std::ranges::find(list, item) - list.begin());
  if (index == list.size()) list.push_back(item);
  return index;
}

// True counts as 1 and false as 0; a fraction is cut off.
int WholeNumber(const Json& value) {
  return value.is_boolean() ? value.get<bool>() : value.get<int>();
}

// Merges a file with all it includes. The groups are created even when absent, so the code that
// follows can index them without a check. Neither emplace nor insert replaces an existing key, so
// the including file wins over its includes, and an earlier include over a later one.
Json ReadWithIncludes(const std::string& name, int depth) {
  if (depth > kDeepestReference) throw std::invalid_argument("its includes go round in a ring");
  Json whole = Json::parse(Resources::Read("Animations/" + name + ".json"));
  whole.emplace("parameters", Json::object());
  whole.emplace("clips", Json::object());
  whole.emplace("transitions", Json::array());
  for (const Json& other : whole.value("include", Json::array())) {
    const Json part = ReadWithIncludes(other, depth + 1);
    for (const char* group : {"parameters", "clips"})
      whole[group].insert(part[group].begin(), part[group].end());
    // Transitions have no key to clash on. They are appended after the file's own, and a file
    // included by two routes adds its transitions twice.
    for (const Json& transition : part["transitions"]) whole["transitions"].push_back(transition);
    if (part.contains("default")) whole.emplace("default", part["default"]);
  }
  return whole;
}

// Resolves "like": the base clip is expanded first and the clip's own data laid over it.
Json Expanded(const Json& clips, const std::string& name, int depth) {
  if (depth > kDeepestReference) throw std::invalid_argument(name + " is like itself");
  const Json& own = clips.at(name);
  if (!own.contains("like")) return own;
  Json clip = Expanded(clips, own["like"], depth + 1);
  // Objects merge key by key, while arrays are replaced whole and a null removes the key. A clip
  // can thus change one property of a path and keep the others, but a new key list replaces the
  // old one entirely.
  clip.merge_patch(own);
  return clip;
}

class GraphReader {
 public:
  explicit GraphReader(AnimationGraph& graph) : graph_(graph) {}

  // Expects a file that ReadWithIncludes has completed, since the three groups are indexed
  // unchecked.
  void Read(const Json& file) {
    for (const auto& [name, value] : file["parameters"].items()) ReadParameter(name, value);
    for (const auto& clip : file["clips"].items())
      ReadClip(clip.key(), Expanded(file["clips"], clip.key(), 0));
    for (const Json& transition : file["transitions"]) ReadTransition(transition);
    if (file.contains("default")) graph_.default_clip = &ClipNamed(file["default"]);
  }

 private:
  const AnimationClip& ClipNamed(const Json& name) const {
    return graph_.Clip(name.get<std::string>());
  }

  void ReadParameter(const std::string& name, const Json& value) {
    using Kind = AnimationParameter::Kind;
    // The two words name a kind and start at 0. Anything else is the starting value of a plain
    // parameter.
    const Kind kind = value == "trigger" ? Kind::kTrigger
                      : value == "latch" ? Kind::kLatch
                                         : Kind::kValue;
    graph_.parameters.push_back({name, kind, kind == Kind::kValue ? WholeNumber(value) : 0});
  }

  float KeyValue(const Json& value, Property property) {
    if (property == Property::kSprite) {
      // A sprite is kept as its index in the graph's list of names, so the clips of a graph share
      // one numbering.
      return static_cast<float>(IndexAdding(graph_.sprite_names, value.get<std::string>()));
    }
    return value.is_boolean() ? static_cast<float>(value.get<bool>()) : value.get<float>();
  }

  AnimationTrack ReadTrack(const Json& keys, const AnimationChannel& channel) {
    AnimationTrack track;
    // A bare value is short for a single key at time 0: 0.5 reads as [[0, 0.5]].
    for (const Json& key : keys.is_array() ? keys : Json::array({Json::array({0, keys})})) {
      // The ease belongs to the stretch that ends at this key. On a stepping channel an ease given
      // in the file is ignored.
      const std::string ease_name = channel.steps() ? "Step" : key.size() > 2 ? key[2] : "Linear";
      const auto ease = EaseNamed(ease_name);
      if (!ease) throw std::invalid_argument("there is no ease named " + ease_name);
      track.keys.push_back({key.at(0), KeyValue(key.at(1), channel.property), *ease});
    }
    // AnimationTrack::At relies on both conditions. Two keys may share a time, which makes the
    // value jump there.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time)) {
      throw std::invalid_argument("the keys of '" + channel.path + "' are missing or out of order");
    }
    return track;
  }

  static AnimationEvent ReadEvent(const Json& entry, float clip_length) {
    // An event set past the end is pulled back to it, so that it still lies within the clip.
    AnimationEvent event{std::min(entry.at(0).get<float>(), clip_length), {entry.at(1), {}}};
    if (entry.size() < 3) return event;
    if (entry[2].is_string()) event.message.argument = entry[2].get<std::string>();
    if (entry[2].is_number_integer()) event.message.argument = entry[2].get<int>();
    if (entry[2].is_number_float()) event.message.argument = entry[2].get<float>();
    return event;
  }

  void ReadClip(const std::string& name, const Json& data) {
    AnimationClip& clip = graph_.clips[name];
    clip.name = name;
    clip.length = data.value("length", 0.f);
    clip.speed = data.value("speed", 1.f);
    // A clip without a length cannot loop, whatever the file says.
    clip.loop = data.value("loop", false) && clip.length > 0;

    const Json tracks = data.value("tracks", Json::object());
    for (const auto& [path, properties] : tracks.items()) {
      for (const auto& [property, keys] : properties.items()) {
        const auto* known = std::ranges::find(kPropertyNames, property);
        if (known == kPropertyNames.end())
          throw std::invalid_argument("nothing animates " + property);
        const AnimationChannel channel{path, static_cast<Property>(known - kPropertyNames.begin())};
        // The track is filed under the channel's index in the whole graph, so clips that animate
        // the same property of the same path use the same number.
        clip.tracks[IndexAdding(graph_.channels, channel)] = ReadTrack(keys, channel);
      }
    }
    for (const Json& event : data.value("events", Json::array())) {
      clip.events.push_back(ReadEvent(event, clip.length));
    }
    // Sorted only after the times were capped. Events at the same time keep the order of the file.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
  }

  // A term is a plain value, or an object such as {"not": 2} for its negation. An unknown
  // parameter name throws.
  std::vector<AnimationTransition::Term> ReadTerms(const Json& terms) const {
    std::vector<AnimationTransition::Term> read;
    for (const auto& [name, value] : terms.items()) {
      const bool negated = value.is_object();
      read.push_back(
          {graph_.ParameterIndex(name), WholeNumber(negated ? value.at("not") : value), negated});
    }
    return read;
  }

  void ReadTransition(const Json& data) {
    AnimationTransition transition{
        .to = &ClipNamed(data.at("to")),
        .when = ReadTerms(data.value("when", Json::object())),
        .set = ReadTerms(data.value("set", Json::object())),
        .at_end = data.value("at_end", false),
        .blend = data.value("blend", 0.f),
    };
    // A single name reads as a list of one.
    for (const Json& from : data.at("from")) {
      // A "*" adds no clip, so a transition from "*" alone has an empty list.
      if (from != "*") transition.from.push_back(&ClipNamed(from));
    }
    graph_.transitions.push_back(std::move(transition));
  }

  AnimationGraph& graph_;
};

}  // namespace

// Before the first key and after the last, the nearest key's value holds. Between linear keys of
// 10 at time 0 and 20 at time 2, time 0.5 is a quarter of the way and gives 12.5.
float AnimationTrack::At(float time) const {
  // Finds the first key strictly later than time. The previous key is then at or before it, so the
  // division below never has a zero divisor, even where keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& previous = *(next - 1);
  if (next == keys.end()) return previous.value;
  const float fraction = (time - previous.time) / (next->time - previous.time);
  return Lerp(previous.value, next->value, Eased(next->ease, fraction));
}

const AnimationGraph& AnimationGraph::Load(std::string_view name) {
  // Entries of a map stay in place as others are added, so the references handed out remain valid.
  static std::map<std::string, AnimationGraph, std::less<>> graphs;
  if (const auto found = graphs.find(name); found != graphs.end()) return found->second;

  AnimationGraph graph{.name = std::string(name)};
  try {
    GraphReader(graph).Read(ReadWithIncludes(graph.name, 0));
  } catch (const FatalError&) {
    // Passed on unchanged, so that "malformed" is kept for faults in the content.
    throw;
  } catch (const std::exception& fault) {
    throw FatalError(fmt::format("Animations/{}.json is malformed: {}", name, fault.what()));
  }
  // The transitions already point at clips, so the clips must keep their addresses through this
  // move. A failed load never gets here and is tried afresh next time.
  return graphs.emplace(name, std::move(graph)).first->second;
}

// While a graph is loading, Load turns this exception into a FatalError; any other caller gets it
// as it is.
const AnimationClip& AnimationGraph::Clip(std::string_view clip_name) const {
  if (const auto found = clips.find(clip_name); found != clips.end()) return found->second;
  throw std::invalid_argument(fmt::format("the animation {} has no clip {}", name, clip_name));
}

std::size_t AnimationGraph::ParameterIndex(std::string_view parameter_name) const {
  const auto found = std::ranges::find(parameters, parameter_name, &AnimationParameter::name);
  if (found != parameters.end()) return static_cast<std::size_t>(found - parameters.begin());
  throw std::invalid_argument(
      fmt::format("the animation {} has no parameter {}", name, parameter_name));
}

}  // namespace lantern
