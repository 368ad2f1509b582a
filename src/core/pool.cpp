/*
 * Each pool puts its copies under a container object and stacks the ones given back, switched off,
 * so that a spawn reuses one of those before it makes another. The container dies with its scene,
 * so SmartPool sweeps out pools that have lost theirs after a scene load and before it looks one
 * up by template. Copies find their pool again by its address, which the list keeps fixed while
 * other pools come and go.
 */
#include "core/pool.h"

#include <fmt/core.h>

#include <algorithm>

namespace lantern {

Pool::Pool(Template prefab, int initQuantify)
    : prefab_(std::move(prefab)), container_(Object::Create(prefab_.name() + "_pool")) {
  inactive.reserve(std::max(initQuantify, 0));
}

Handle<Object> Pool::TakeInactive() {
  Handle<Object> taken;
  // A handle is popped even when its object has gone, so the search moves on to the next live one.
  for (; !taken && !inactive.empty(); inactive.pop_back()) taken = inactive.back();
  return taken;
}

Object& Pool::MakeCopy() {
  Object& copy = prefab_.Instantiate(container_.get());
  copy.name = fmt::format("{}_{:02}", prefab_.name(), nextId++);
  copy.Add<PoolIdentify>(this);
  return copy;
}

Object& Pool::Spawn(Vec3 position, Vec3 rotation) {
  Handle<Object> spawned = TakeInactive();
  BuildThenWake([&] {
    if (!spawned) spawned = MakeCopy();
    spawned->SetPosition(position);
    spawned->rotation = rotation;
    spawned->SetActive(true);
  });
  return *spawned;
}

void Pool::Despawn(Object& obj) {
  obj.SetActive(false);
  inactive.emplace_back(obj);
}

void Pool::ReturnPool() {
  for (Object* child : container_->children()) {
    // Skips those that are off, since an object stacked twice would be handed out twice.
    if (child->active_self()) Despawn(*child);
  }
}

void Pool::DestroyAll() {
  // The empty template is how DestroyPool knows which pool to remove.
  prefab_ = {};
  inactive.clear();
  if (container_) container_->Destroy();
}

void SmartPool::Awake() {
  SingletonMono::Awake();
  OnSceneLoaded().Add(this, &SmartPool::DropLostPools);
}

void SmartPool::DropLostPools() {
  pools.remove_if([](const Pool& pool) { return !pool.CheckPoolExist(); });
}

Pool& SmartPool::PoolOf(const Template& prefab, int quantity) {
  DropLostPools();
  const auto found = std::ranges::find(pools, prefab, &Pool::prefab);
  return found != pools.end() ? *found : pools.emplace_back(prefab, quantity);
}

Object& SmartPool::Init(const Template& prefab, int quantity) {
  return *PoolOf(prefab, quantity).GetPrefabContainer();
}

Object& SmartPool::Preload(const Template& prefab, int quantity) {
  Pool& pool = PoolOf(prefab, quantity);
  std::vector<Object*> copies;
  copies.reserve(std::max(quantity, 0));
  // All are out before the first goes back; otherwise every pass would take the same copy.
  // Preloading 3 with 2 waiting reuses both and makes 1.
  for (int i = 0; i < quantity; ++i) copies.push_back(&pool.Spawn(Vec3(0), Vec3(0)));
  for (Object* copy : copies) pool.Despawn(*copy);
  return *pool.GetPrefabContainer();
}

Object& SmartPool::Spawn(const Template& prefab, Vec3 position, Vec3 rotation) {
  return PoolOf(prefab).Spawn(position, rotation);
}

void SmartPool::Despawn(Object& obj) {
  const auto* mark = obj.Get<PoolIdentify>();
  for (Pool& pool : pools) {
    // An object whose pool has gone matches none and is destroyed below.
    if (mark && mark->pool == &pool) return pool.Despawn(obj);
  }
  obj.Destroy();
}

void SmartPool::DestroyPool(const Template& prefab) {
  PoolOf(prefab).DestroyAll();
  pools.remove_if([](const Pool& pool) { return !pool.prefab(); });
}

void SmartPool::ReturnPoolAll() {
  DropLostPools();
  for (Pool& pool : pools) pool.ReturnPool();
}

}  // namespace lantern
