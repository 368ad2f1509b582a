/*
 * Plays particle effects described in JSON. LoadEffect reads an effect once into a list of
 * emitters and keeps it for later systems. Each frame Animate moves the living particles, lets
 * Emit add new ones and removes those whose life is over; Draw then works out size and opacity
 * from each particle's age. A particle points to its emitter for all that it does not hold itself,
 * so the emitters must outlive it.
 */
#include "engine/particles.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/run_state.h"
#include "engine/time.h"

namespace lantern {

// One source of particles within an effect, as read from its JSON and not changed afterwards.
struct Emitter {
  std::vector<const Sprite*> sprites;
  std::vector<Color> colors;
  Blend blend;
  float delay, rate, duration;
  // Made at once when the delay is over, and again at the start of each round if the emitter
  // loops.
  int burst;
  bool loop, align;
  Vec2 offset, area;
  // Ranges.
  Vec2 life, radius, direction, speed, rotation, spin, size;
  // Gravity is added to the upward speed, so a negative value pulls down. Drag is the share of
  // speed lost per second, and stretch widens the sprite.
  float gravity, drag, stretch;
  // Values spread evenly over a particle's life, for its size and its opacity.
  std::vector<float> grow, fade;
};

namespace {

using Json = nlohmann::json;

Emitter ReadEmitter(const Json& data) {
  // A lone number is its own front and back, so 5 reads as the range 5 to 5, and [2, 5] as 2 to 5.
  const auto pair = [&data](const char* name, Vec2 fallback = Vec2(0)) {
    if (!data.contains(name)) return fallback;
    return Vec2(data[name].front().get<float>(), data[name].back().get<float>());
  };
  // Without a rate or a burst an emitter makes a single particle; with a rate alone it only
  // streams.
  Emitter emitter{
      .blend = data.value("additive", false) ? Blend::kAdditive : Blend::kNormal,
      .delay = data.value("delay", 0.f),
      .rate = data.value("rate", 0.f),
      .duration = data.value("duration", 0.f),
      .burst = data.value("burst", data.contains("rate") ? 0 : 1),
      .loop = data.value("loop", false),
      .align = data.value("align", false),
      .offset = pair("offset"),
      .area = pair("area"),
      .life = pair("life", Vec2(0.5f)),
      .radius = pair("radius"),
      .direction = pair("direction", {0, 360}),
      .speed = pair("speed"),
      .rotation = pair("rotation"),
      .spin = pair("spin"),
      .size = pair("size", Vec2(60)),
      .gravity = data.value("gravity", 0.f),
      .drag = data.value("drag", 0.f),
      .stretch = data.value("stretch", 1.f),
      .grow = data.value("grow", std::vector<float>{1}),
      .fade = data.value("fade", std::vector<float>{1, 1, 0}),
  };
  // A single value reads as a list of one.
  for (const Json& name : data.at("sprite"))
    emitter.sprites.push_back(Sprite::Load(name.get<std::string>()));
  for (const Json& hex : data.value("color", Json("#ffffff"))) {
    emitter.colors.push_back(Color::Hex(std::stoul(hex.get<std::string>().substr(1), nullptr, 16)));
  }
  // Spawn picks from the first two lists and OverLife indexes the others, and neither can cope
  // with an empty one.
  if (emitter.sprites.empty() || emitter.colors.empty() || emitter.grow.empty() ||
      emitter.fade.empty()) {
    throw std::invalid_argument("an emitter has an empty list");
  }
  return emitter;
}

// The reference stays good as more effects are loaded, because a map does not move its entries.
const std::vector<Emitter>& LoadEffect(std::string_view name) {
  static std::map<std::string, std::vector<Emitter>, std::less<>> effects;
  if (const auto found = effects.find(name); found != effects.end()) return found->second;

  const std::string path = fmt::format("Effects/{}.json", name);
  const std::string text = Resources::Read(path);
  std::vector<Emitter> emitters;
  try {
    for (const Json& data : Json::parse(text)) emitters.push_back(ReadEmitter(data));
  } catch (const std::exception& fault) {
    // A FatalError passes through Guarded, so a malformed effect ends the game instead of being
    // reported on each use.
    throw FatalError(fmt::format("{} is malformed: {}", path, fault.what()));
  }
  return effects.emplace(name, std::move(emitters)).first->second;
}

// With {1, 1, 0} at 0.75, `along` is 1.5, halfway from the second value to the third, which gives
// 0.5. At 1 the index is already the last, and the min keeps its neighbour in range.
float OverLife(const std::vector<float>& values, float fraction) {
  const float along = Clamp01(fraction) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(along);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)],
              along - std::floor(along));
}

// How many particles an emitter has made before `time`.
int MadeBefore(const Emitter& emitter, float time) {
  const float running = time - emitter.delay;
  // Nothing counts at the very start, so the step that leaves it finds the first burst as new.
  if (running <= 0) return 0;
  const bool repeats = emitter.loop && emitter.duration > 0;
  // Looping with a duration of 2, a burst of 5 and a rate of 3, 2.5 seconds give 2 bursts and 7
  // streamed, 17 in all. Without the loop the stream stops at 2 seconds, for 5 + 6 = 11.
  const int bursts = repeats ? static_cast<int>(std::ceil(running / emitter.duration)) : 1;
  const float streaming = emitter.loop ? running : std::min(running, emitter.duration);
  return bursts * emitter.burst + static_cast<int>(streaming * emitter.rate);
}

struct Seeds {
  Dice dice{7};
};

}  // namespace

ParticleSystem::ParticleSystem(std::string_view effect_name)
    : emitters_(LoadEffect(effect_name)), dice_(RunState<Seeds>().dice.Next()) {}

// Restarts the clock only; particles still in the air live on.
void ParticleSystem::Play() {
  time_ = 0;
  emitting_ = true;
}

void ParticleSystem::OnEnable() {
  if (play_on_enable) Play();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Spawn(const Emitter& emitter) {
  const auto within = [this](Vec2 range) { return dice_.Range(range.x, range.y); };
  const auto one_of = [this](const auto& list) {
    return list[dice_.Range(0, static_cast<int>(list.size()))];
  };
  // Radius and speed share this heading, so with positive values a particle starts out from the
  // centre and flies on outwards.
  const float angle = Radians(within(emitter.direction));
  const Vec2 heading(std::cos(angle), std::sin(angle));
  const Vec2 scatter{dice_.Value() - 0.5f, dice_.Value() - 0.5f};
  particles_.push_back({
      .emitter = &emitter,
      .sprite = one_of(emitter.sprites),
      .color = one_of(emitter.colors),
      .position = emitter.offset + scatter * emitter.area + heading * within(emitter.radius),
      .velocity = heading * within(emitter.speed),
      .rotation = within(emitter.rotation),
      .spin = within(emitter.spin),
      .size = within(emitter.size),
      .life = within(emitter.life),
  });
}

void ParticleSystem::Emit(float dt) {
  const float before = std::exchange(time_, time_ + dt);
  emitting_ = false;
  for (const Emitter& emitter : emitters_) {
    // Taking the difference of two totals loses no fractions: at a rate of 10 and steps of 0.04
    // the totals are 0, 0 and 1, however short the frames.
    for (int made = MadeBefore(emitter, before); made < MadeBefore(emitter, time_); ++made)
      Spawn(emitter);
    // The equal case counts as running, because a burst due at exactly this time is made only by
    // the next step.
    emitting_ = emitting_ || emitter.loop || time_ <= emitter.delay + emitter.duration;
  }
}

void ParticleSystem::Animate() {
  if (!playing()) return;
  const float dt = real_time ? Time::kRealDelta : Time::Delta();
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.velocity.y += particle.emitter->gravity * dt;
    // In a long frame drag could exceed 1, and without the floor it would throw the particle
    // backwards.
    particle.velocity *= std::max(1 - particle.emitter->drag * dt, 0.f);
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  // Emitting after the movement leaves new particles at age 0 in their starting places for this
  // frame.
  if (emitting_) Emit(dt);
  // This also removes particles born with a life of zero before Draw would divide by it.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!playing() && destroy_object_when_done) object().Destroy();
}

void ParticleSystem::Draw(Painter& painter) const {
  // Going by emitter draws later emitters over earlier ones, whatever order their particles were
  // made in.
  for (const Emitter& emitter : emitters_) {
    for (const Particle& particle : particles_) {
      if (particle.emitter != &emitter) continue;
      const float lived = particle.age / particle.life;
      const Sprite& sprite = *particle.sprite;
      // The size is the width wanted, and the height follows the sprite's shape: a 100 by 50
      // sprite at size 60 is drawn 60 by 30, or 120 by 30 with a stretch of 2.
      const float scale = particle.size * OverLife(emitter.grow, lived) / sprite.size.x;
      const Vec2 size = sprite.size * scale * Vec2(emitter.stretch, 1);
      const float heading =
          emitter.align ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
      painter.Moved(particle.position, particle.rotation + heading)
          .Draw(sprite, Rect::Between(-sprite.pivot * size, (1.f - sprite.pivot) * size),
                color * particle.color.WithAlpha(OverLife(emitter.fade, lived)), emitter.blend);
    }
  }
}

}  // namespace lantern
