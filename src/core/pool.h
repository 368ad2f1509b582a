// Reuses the copies of a template instead of making and destroying them.
#pragma once

#include <list>
#include <vector>

#include "core/singleton.h"

namespace lantern {

class Pool {
 public:
  Pool(Template prefab, int initQuantify);

  Object& Spawn(Vec3 position, Vec3 rotation);
  // Each object is to be given back once.
  void Despawn(Object& obj);
  // Gives back everything that is out.
  void ReturnPool();
  void DestroyAll();
  // The container goes with its scene.
  bool CheckPoolExist() const { return static_cast<bool>(container_); }
  Handle<Object> GetPrefabContainer() const { return container_; }
  const Template& prefab() const { return prefab_; }

 private:
  Handle<Object> TakeInactive();
  Object& MakeCopy();

  Template prefab_;
  Handle<Object> container_;
  std::vector<Handle<Object>> inactive;
  int nextId = 0;
};

// Marks an object with the pool that made it.
class PoolIdentify final : public Component {
 public:
  explicit PoolIdentify(const Pool* pool) : pool(pool) {}

  // Only ever compared: the pool may have gone.
  const Pool* pool;
};

// One pool for each template, made on first use.
class SmartPool final : public SingletonMono<SmartPool> {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  void Awake() override;

  // Both answer the pool's container. Preload also makes that many copies ready.
  Object& Init(const Template& prefab, int quantity = DEFAULT_POOL_SIZE);
  Object& Preload(const Template& prefab, int quantity = 1);
  Object& Spawn(const Template& prefab, Vec3 position, Vec3 rotation);
  // An object that came from no pool is destroyed.
  void Despawn(Object& obj);
  void DestroyPool(const Template& prefab);
  void ReturnPool(const Template& prefab) { PoolOf(prefab).ReturnPool(); }
  void ReturnPoolAll();

 private:
  Pool& PoolOf(const Template& prefab, int quantity = DEFAULT_POOL_SIZE);
  void DropLostPools();

  std::list<Pool> pools;
};

}  // namespace lantern
