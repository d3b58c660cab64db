#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"

namespace platform {

using bullet::FromBt;
using bullet::ToBt;

namespace {

PhysicsWorld* g_current = nullptr;

// A pair begins touching when a contact point is this close (or the solver pushed on it);
// once touching it stays so while Bullet keeps any point, so grazing contacts do not flicker.
constexpr float kTouchSlop = 0.005f;
constexpr float kMaxRayDistance = 1e5f;

using PairKey = std::pair<const btCollisionObject*, const btCollisionObject*>;

PairKey Key(const btCollisionObject* a, const btCollisionObject* b) {
  return a < b ? PairKey{a, b} : PairKey{b, a};
}

int ClampLayer(int layer) { return std::clamp(layer, 0, 31); }

btTransform ColliderPose(const Collider& c) {
  const Transform& t = c.transform();
  return bullet::ToBt(t.TransformPoint(c.center), t.Rotation());
}

bool PointCounts(const btManifoldPoint& p, bool was_touching) {
  return was_touching || p.getDistance() <= kTouchSlop || p.getAppliedImpulse() > 0;
}

}  // namespace

struct PhysicsWorld::Impl {
  // Who a Bullet object stands for.
  struct Party {
    RigidBody* body = nullptr;      // the body it moves with, if any
    Collider* collider = nullptr;   // set for objects of their own (static geometry, triggers)
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
  };

  struct Filter : btOverlapFilterCallback {
    const Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return impl->ShouldCollide(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                                 *static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
  };

  // A pair that began touching this step, seen from side a; side b gets the mirror image.
  struct Event {
    bool alive = true;
    bool trigger = false;
    Collider* a = nullptr;
    Collider* b = nullptr;
    RigidBody* body_a = nullptr;
    RigidBody* body_b = nullptr;
    const btCollisionObject* native_a = nullptr;
    Collision for_a;
  };

  struct RayCallback;
  struct RayWalk;
  void Cast(RayCallback& cb);
  struct SweepCallback;

  static void AddPoints(Event& e, const btPersistentManifold& manifold);
  std::vector<Event> CollectNewPairs();
  bool SyncCollider(Collider& c);
  static void Deliver(Event& e);

  static Party Describe(const btCollisionObject& o) {
    if (o.getUserIndex() == bullet::kBodyObject) {
      auto* body = static_cast<RigidBody*>(o.getUserPointer());
      return {body, nullptr, body->layer_, false, !body->kinematic_};
    }
    auto* c = static_cast<Collider*>(o.getUserPointer());
    return {c->attached_, c, c->layer_, c->is_trigger, false};
  }

  // Static geometry never pairs with static geometry; kinematic bodies only touch dynamic
  // bodies and triggers; a body's own trigger never reports the body.
  bool ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const {
    Party pa = Describe(a), pb = Describe(b);
    if (!pa.body && !pb.body) return false;
    if (pa.body && pa.body == pb.body) return false;
    if (!pa.trigger && !pb.trigger && !pa.dynamic && !pb.dynamic) return false;
    return (ignore[pa.layer] & (1u << pb.layer)) == 0;
  }

  Impl() {
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Static geometry is refreshed when it moves; only moving bodies are redone each step.
    world.setForceUpdateAllAabbs(false);
  }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btEmptyShape empty_shape;
  Filter filter;
  std::array<uint32_t, 32> ignore{};
  std::vector<Collider*> colliders;
  std::vector<Collider*> changed;  // marked since the last step, each once
  std::vector<RigidBody*> bodies;
  std::vector<WheelCollider*> wheels;
  std::vector<PairKey> touching;  // sorted; the pairs in contact after the last step
  std::vector<Event>* delivering = nullptr;
  std::vector<float> scratch_key;

  // A collider's own Bullet object: static geometry, or a trigger (which follows its body).
  void AddOwnObject(Collider& c) {
    auto* o = new btCollisionObject();
    o->setCollisionShape(c.shape_);
    o->setUserPointer(&c);
    o->setUserIndex(bullet::kColliderObject);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    o->setFriction(c.friction);
    o->setRestitution(c.bounciness);
    o->setWorldTransform(ColliderPose(c));
    o->setActivationState(ISLAND_SLEEPING);
    c.static_object_ = o;
    c.seen_version_ = c.transform().Version();
    world.addCollisionObject(o);
  }

  void RemoveOwnObject(Collider& c) {
    if (!c.static_object_) return;
    Forget(c.static_object_);
    world.removeCollisionObject(c.static_object_);
    delete c.static_object_;
    c.static_object_ = nullptr;
  }

  void Forget(const btCollisionObject* o) {
    std::erase_if(touching, [&](const PairKey& k) { return k.first == o || k.second == o; });
  }

  // Callbacks may destroy what later events point at; those events are dropped.
  void Scrub(const void* gone) {
    if (!delivering) return;
    for (Event& e : *delivering) {
      if (e.a == gone || e.b == gone || e.body_a == gone || e.body_b == gone) e.alive = false;
    }
  }
};

// ---------------------------------------------------------------- lifetime

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { g_current = this; }

// Bodies go first, so that taking their colliders out rebuilds nothing.
PhysicsWorld::~PhysicsWorld() {
  for (RigidBody* b : impl_->bodies) {
    if (b->body_) impl_->world.removeRigidBody(b->body_);
    b->Unbuild();
    b->wheels_.clear();
    b->world_ = nullptr;
  }
  for (Collider* c : impl_->colliders) {
    DetachCollider(*c);
    c->object().Unwatch(*c);
    c->world_ = nullptr;
    c->marked_ = false;
  }
  for (WheelCollider* w : impl_->wheels) {
    w->world_ = nullptr;
    w->body_ = nullptr;
  }
  if (g_current == this) g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_current; }

void PhysicsWorld::Clear() { impl_->touching.clear(); }

btDiscreteDynamicsWorld& PhysicsWorld::Native() { return impl_->world; }
btCollisionShape& PhysicsWorld::EmptyShape() { return impl_->empty_shape; }
size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size(); }

Vector3 PhysicsWorld::Gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
  if (!math::IsFinite(gravity)) return;
  impl_->world.setGravity(ToBt(gravity));
  for (RigidBody* b : impl_->bodies) {
    if (b->body_) b->UpdateMassProperties();
  }
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider& collider) {
  impl_->colliders.push_back(&collider);
  collider.object().Watch(collider);
  MarkChanged(collider);
  dirty_ = true;
}

void PhysicsWorld::MarkChanged(Collider& collider) {
  if (collider.marked_) return;
  collider.marked_ = true;
  impl_->changed.push_back(&collider);
}

// Wheels standing on the collider lose their contact at once: a frame without a physics step
// may read their ground hit before they look again.
void PhysicsWorld::Remove(Collider& collider) {
  std::erase(impl_->colliders, &collider);
  collider.object().Unwatch(collider);
  if (collider.marked_) std::erase(impl_->changed, &collider);
  collider.marked_ = false;
  DetachCollider(collider);
  impl_->Scrub(&collider);
  for (WheelCollider* w : impl_->wheels) {
    if (w->hit_.collider != &collider) continue;
    w->hit_.collider = nullptr;
    w->grounded_ = false;
  }
}

void PhysicsWorld::Add(RigidBody& body) {
  impl_->bodies.push_back(&body);
  dirty_ = true;
}

// Its colliders stay in the world and turn into static geometry at the next rebuild.
void PhysicsWorld::Remove(RigidBody& body) {
  std::erase(impl_->bodies, &body);
  if (body.body_) {
    impl_->Forget(body.body_);
    impl_->world.removeRigidBody(body.body_);
  }
  for (Collider* c : body.colliders_) impl_->RemoveOwnObject(*c);
  body.Unbuild();
  for (WheelCollider* w : body.wheels_) w->body_ = nullptr;
  body.wheels_.clear();
  impl_->Scrub(&body);
  dirty_ = true;
}

void PhysicsWorld::Add(WheelCollider& wheel) {
  impl_->wheels.push_back(&wheel);
  dirty_ = true;
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
  std::erase(impl_->wheels, &wheel);
  if (wheel.body_) std::erase(wheel.body_->wheels_, &wheel);
  wheel.body_ = nullptr;
}

void PhysicsWorld::AddNative(RigidBody& body) { impl_->world.addRigidBody(body.body_); }

// Takes the collider out of Bullet: its own object goes, or its body is rebuilt without it.
void PhysicsWorld::DetachCollider(Collider& c) {
  impl_->RemoveOwnObject(c);
  if (RigidBody* b = c.attached_) {
    std::erase(b->colliders_, &c);
    c.attached_ = nullptr;
    c.child_index_ = -1;
    if (b->body_) {
      impl_->world.removeRigidBody(b->body_);
      b->RebuildCompound();
      b->UpdateMassProperties();
      AddNative(*b);
    }
  }
  delete c.shape_;
  c.shape_ = nullptr;
}

// ---------------------------------------------------------------- building

namespace {

RigidBody* FindBody(SceneObject& object, const std::vector<RigidBody*>& bodies) {
  for (Transform* t = &object.transform(); t; t = t->Parent()) {
    RigidBody* b = t->object().GetComponent<RigidBody>();
    if (b && std::find(bodies.begin(), bodies.end(), b) != bodies.end()) return b;
  }
  return nullptr;
}

void ShapeKey(const Collider& c, Vector3 scale, std::vector<float>& key) {
  key.clear();
  const Vector3& center = c.center;
  key.insert(key.end(), {c.is_trigger ? 1.0f : 0.0f, center.x, center.y, center.z, scale.x, scale.y,
                         scale.z, c.friction, c.bounciness});
}

}  // namespace

void PhysicsWorld::Prepare() {
  if (dirty_) Rebuild();
}

// Works out which body every collider and wheel belongs to and rebuilds what changed.
void PhysicsWorld::Rebuild() {
  dirty_ = false;
  Impl& m = *impl_;
  std::unordered_map<RigidBody*, std::vector<Collider*>> wanted;
  for (Collider* c : m.colliders) {
    c->layer_ = ClampLayer(c->object().Layer());
    if (!c->shape_) {
      Vector3 scale = c->transform().LossyScale();
      ShapeKey(*c, scale, c->shape_key_);
      c->AppendShapeKey(c->shape_key_);
      c->shape_ = c->CreateShape(scale);
    }
    if (RigidBody* b = FindBody(c->object(), m.bodies)) wanted[b].push_back(c);
  }
  AttachColliders(wanted);
  for (RigidBody* b : m.bodies) b->wheels_.clear();
  for (WheelCollider* w : m.wheels) {
    w->body_ = FindBody(w->object(), m.bodies);
    if (w->body_) w->body_->wheels_.push_back(w);
  }
}

// Rebuilds the bodies whose collider set changed, then gives every static or trigger collider
// its own object (a trigger that changed bodies gets a new one, so Bullet re-pairs it).
void PhysicsWorld::AttachColliders(std::unordered_map<RigidBody*, std::vector<Collider*>>& wanted) {
  Impl& m = *impl_;
  std::vector<RigidBody*> changed;
  for (RigidBody* b : m.bodies) {
    if (!b->body_ || b->colliders_ != wanted[b]) changed.push_back(b);
  }
  std::vector<std::pair<Collider*, RigidBody*>> before;
  for (Collider* c : m.colliders) before.emplace_back(c, c->attached_);
  for (RigidBody* b : changed) {
    for (Collider* c : b->colliders_) {
      if (c->attached_ == b) c->attached_ = nullptr;
    }
  }
  for (RigidBody* b : changed) b->Build(wanted[b]);
  for (auto [c, old_body] : before) {
    bool own = !c->attached_ || c->is_trigger;
    if (!own || old_body != c->attached_) m.RemoveOwnObject(*c);
    if (own && !c->static_object_) m.AddOwnObject(*c);
  }
}

// Picks up what scripts changed since the last step in the colliders marked meanwhile: fields,
// scale, layers, and static geometry or triggers that were moved.
void PhysicsWorld::SyncColliders() {
  Impl& m = *impl_;
  std::vector<Collider*> reshaped;
  for (Collider* c : m.changed) {
    c->marked_ = false;
    if (!m.SyncCollider(*c)) reshaped.push_back(c);
  }
  m.changed.clear();
  for (Collider* c : reshaped) {
    DetachCollider(*c);
    dirty_ = true;
  }
  for (RigidBody* b : m.bodies) {
    int layer = ClampLayer(b->object().Layer());
    if (layer == b->layer_ || !b->body_) continue;
    b->layer_ = layer;
    m.world.removeRigidBody(b->body_);
    AddNative(*b);
  }
  Prepare();
}

// False when the collider's shape must be built anew.
bool PhysicsWorld::Impl::SyncCollider(Collider& c) {
  const uint64_t version = c.transform().Version();
  if (version != c.scale_version_) {
    c.seen_scale_ = c.transform().LossyScale();
    c.scale_version_ = version;
  }
  ShapeKey(c, c.seen_scale_, scratch_key);
  c.AppendShapeKey(scratch_key);
  if (scratch_key != c.shape_key_) return false;
  int layer = ClampLayer(c.object().Layer());
  if (layer != c.layer_) {
    c.layer_ = layer;
    if (c.static_object_) {
      world.removeCollisionObject(c.static_object_);
      world.addCollisionObject(c.static_object_);
    }
  }
  if (c.transform().Version() == c.seen_version_) return true;
  c.seen_version_ = c.transform().Version();
  if (c.static_object_) {
    c.static_object_->setWorldTransform(ColliderPose(c));
    world.updateSingleAabb(c.static_object_);
  } else if (c.attached_ && c.child_index_ >= 0) {
    c.attached_->UpdateChild(c);
  }
  return true;
}

// ---------------------------------------------------------------- layers

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  a = ClampLayer(a);
  b = ClampLayer(b);
  auto set = [&](int row, int column) {
    if (ignore) {
      impl_->ignore[row] |= 1u << column;
    } else {
      impl_->ignore[row] &= ~(1u << column);
    }
  };
  set(a, b);
  set(b, a);
  // Bullet keeps the pairs it already found; re-adding makes it ask the filter again. Pairs
  // that still touch afterwards are not new: the touching list is kept.
  Impl& m = *impl_;
  for (RigidBody* body : m.bodies) {
    if (!body->body_) continue;
    m.world.removeRigidBody(body->body_);
    AddNative(*body);
  }
  for (Collider* c : m.colliders) {
    if (!c->static_object_) continue;
    m.world.removeCollisionObject(c->static_object_);
    m.world.addCollisionObject(c->static_object_);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return (impl_->ignore[ClampLayer(a)] & (1u << ClampLayer(b))) != 0;
}

uint32_t PhysicsWorld::CollisionMask(int layer) const { return ~impl_->ignore[ClampLayer(layer)]; }

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  Prepare();
  auto native = [](Collider& c) -> btCollisionObject* {
    if (c.static_object_) return c.static_object_;
    return c.attached_ ? c.attached_->body_ : nullptr;
  };
  btCollisionObject* oa = native(a);
  btCollisionObject* ob = native(b);
  if (!oa || !ob || oa == ob) return;
  oa->setIgnoreCollisionCheck(ob, ignore);
  ob->setIgnoreCollisionCheck(oa, ignore);
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::Step(double step) {
  float dt = static_cast<float>(step);
  if (!(dt > 0)) return;
  Impl& m = *impl_;
  Prepare();
  SyncColliders();
  for (RigidBody* b : m.bodies) {
    b->SyncFromTransform();
    b->ApplyPendingMoves();
    b->ApplyDrag(dt);
  }
  StepWheels(dt);
  for (RigidBody* b : m.bodies) b->RememberVelocities();
  m.world.stepSimulation(dt, 0);
  SweepFastBodies();
  // Queries between steps must see the bodies where they now are.
  m.world.updateAabbs();
  for (RigidBody* b : m.bodies) b->WriteBack();
  DeliverContacts();
}

void PhysicsWorld::StepWheels(float step) {
  auto live = [](const WheelCollider* w) {
    return w->body_ && w->body_->body_ && !w->body_->kinematic_ && w->IsActiveAndEnabled();
  };
  for (WheelCollider* w : impl_->wheels) {
    if (live(w)) w->SuspensionStep(step);
  }
  for (WheelCollider* w : impl_->wheels) {
    if (!live(w)) continue;
    int grounded = 0;
    for (const WheelCollider* mate : w->body_->wheels_) grounded += mate->grounded_ && live(mate);
    w->TyreStep(step, 1.0f / std::max(1, grounded));
  }
  for (WheelCollider* w : impl_->wheels) {
    if (live(w)) w->ApplyTyre();
  }
}

// Only what the body would really hit stops the sweep: not itself, not triggers, not ignored
// layers, and not something it is already moving away from.
struct PhysicsWorld::Impl::SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const Impl& world, const btCollisionObject& me, btVector3 from, btVector3 to)
      : ClosestConvexResultCallback(from, to), impl(world), self(me), motion(to - from) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != &self && o->hasContactResponse() && self.checkCollideWith(o) && impl.ShouldCollide(self, *o);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(motion) >= 0) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
  }

  const Impl& impl;
  const btCollisionObject& self;
  btVector3 motion;
};

void PhysicsWorld::SweepFastBodies() {
  for (RigidBody* b : impl_->bodies) {
    if (!b->body_ || !b->NeedsSweep()) continue;
    btVector3 from = ToBt(b->SweepCenter(b->pre_step_center_, b->pre_step_rotation_));
    btVector3 to = ToBt(b->SweepCenter(FromBt(b->body_->getCenterOfMassPosition()),
                                       FromBt(b->body_->getOrientation())));
    btSphereShape sphere(b->sweep_radius_);
    Impl::SweepCallback cb(*impl_, *b->body_, from, to);
    impl_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                 btTransform(btQuaternion::getIdentity(), to), cb);
    if (cb.hasHit()) b->PullBackTo(cb.m_closestHitFraction);
  }
}

// ---------------------------------------------------------------- contacts

// Adds the manifold's touching points to the event, seen from side a (the pair can come in
// several manifolds, with its sides either way round). The first point names the colliders
// and gives the relative velocity.
void PhysicsWorld::Impl::AddPoints(Event& e, const btPersistentManifold& manifold) {
  bool flipped = manifold.getBody0() != e.native_a;
  for (int j = 0; j < manifold.getNumContacts(); ++j) {
    const btManifoldPoint& p = manifold.getContactPoint(j);
    if (!PointCounts(p, false)) continue;
    int index_a = flipped ? p.m_index1 : p.m_index0;
    int index_b = flipped ? p.m_index0 : p.m_index1;
    btVector3 on_a = flipped ? p.getPositionWorldOnB() : p.getPositionWorldOnA();
    btVector3 on_b = flipped ? p.getPositionWorldOnA() : p.getPositionWorldOnB();
    Vector3 normal = FromBt(flipped ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
    Collider* ca = e.a ? e.a : (e.body_a ? e.body_a->ColliderAtChild(index_a) : nullptr);
    Collider* cb = e.b ? e.b : (e.body_b ? e.body_b->ColliderAtChild(index_b) : nullptr);
    // On static geometry the point lies on its surface; between bodies, half way.
    btVector3 at = !e.body_b ? on_b : (!e.body_a ? on_a : (on_a + on_b) * 0.5f);
    Vector3 point = FromBt(at);
    Collision& col = e.for_a;
    if (col.contacts.empty()) {
      Vector3 va = e.body_a ? e.body_a->PreStepPointVelocity(point) : Vector3(0);
      Vector3 vb = e.body_b ? e.body_b->PreStepPointVelocity(point) : Vector3(0);
      col.relative_velocity = va - vb;
      col.rigidbody = e.body_b;
      e.a = ca;
      e.b = cb;
      col.collider = cb;
    }
    col.impulse += normal * p.getAppliedImpulse();
    col.contacts.push_back({point, normal, p.getDistance(), ca, cb});
  }
}

void PhysicsWorld::DeliverContacts() {
  std::vector<Impl::Event> events = impl_->CollectNewPairs();
  impl_->delivering = &events;
  for (Impl::Event& e : events) {
    if (e.a && e.b && !e.for_a.contacts.empty()) Impl::Deliver(e);
  }
  impl_->delivering = nullptr;
}

// Walks Bullet's manifolds: refreshes the list of touching pairs and returns the pairs that
// were not touching after the last step.
std::vector<PhysicsWorld::Impl::Event> PhysicsWorld::Impl::CollectNewPairs() {
  std::vector<PairKey> now;
  std::vector<Event> events;
  std::vector<PairKey> event_keys;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = manifold.getBody0();
    PairKey key = Key(o0, manifold.getBody1());
    bool was = std::binary_search(touching.begin(), touching.end(), key);
    bool touches = false;
    for (int j = 0; j < manifold.getNumContacts() && !touches; ++j) {
      touches = PointCounts(manifold.getContactPoint(j), was);
    }
    if (!touches) continue;
    now.push_back(key);
    if (was) continue;
    auto found = std::find(event_keys.begin(), event_keys.end(), key);
    if (found != event_keys.end()) {
      AddPoints(events[found - event_keys.begin()], manifold);
      continue;
    }
    event_keys.push_back(key);
    Event& e = events.emplace_back();
    Party pa = Describe(*o0), pb = Describe(*manifold.getBody1());
    e.native_a = o0;
    e.body_a = pa.body;
    e.body_b = pb.body;
    e.trigger = pa.trigger || pb.trigger;
    e.a = pa.collider;
    e.b = pb.collider;
    AddPoints(e, manifold);
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  touching = std::move(now);
  return events;
}

// Each side hears of it on its collider's object and, if that is another, on its body's object.
void PhysicsWorld::Impl::Deliver(Event& e) {
  auto deliver_to = [&e](Collider* receiver, Collider* other, const Collision* collision) {
    SceneObject* targets[2] = {&receiver->object(), nullptr};
    if (receiver->attached_ && &receiver->attached_->object() != targets[0]) {
      targets[1] = &receiver->attached_->object();
    }
    for (SceneObject* target : targets) {
      if (!target || !e.alive) continue;
      if (collision) {
        target->DispatchCollisionEnter(*collision);
      } else {
        target->DispatchTriggerEnter(*other);
      }
    }
  };
  if (e.trigger) {
    deliver_to(e.a, e.b, nullptr);
    deliver_to(e.b, e.a, nullptr);
    return;
  }
  Collision& for_a = e.for_a;
  for_a.object = e.body_b ? &e.body_b->object() : &e.b->object();
  Collision for_b;
  for_b.collider = e.a;
  for_b.rigidbody = e.body_a;
  for_b.object = e.body_a ? &e.body_a->object() : &e.a->object();
  for_b.relative_velocity = -for_a.relative_velocity;
  for_b.impulse = -for_a.impulse;
  for (const ContactPoint& c : for_a.contacts) {
    for_b.contacts.push_back({c.point, -c.normal, c.separation, c.other_collider, c.this_collider});
  }
  deliver_to(e.a, e.b, &for_a);
  deliver_to(e.b, e.a, &for_b);
}

// ---------------------------------------------------------------- queries

namespace {

// Bullet casts rays at convex shapes iteratively: it stops within millimetres, tilts normals by
// degrees and, far from the origin (a 2 km road box), misses outright; on a box floor that
// makes a car hop and fall through. Boxes and spheres are therefore cut exactly, and Bullet's
// own ray test is left to the other shapes.
enum class Exact { kNotApplicable, kHit, kMiss };

bool IsExact(const btCollisionShape& shape) {
  return shape.getShapeType() == BOX_SHAPE_PROXYTYPE || shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

// Slab test in the box's frame.
Exact CutBox(const btBoxShape& box, btVector3 from, btVector3 to, btScalar& fraction, btVector3& normal) {
  btVector3 half = box.getHalfExtentsWithMargin();
  btVector3 d = to - from;
  btScalar enter = 0, leave = 1;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(from[i]) > half[i]) return Exact::kMiss;
      continue;
    }
    btScalar t0 = (-half[i] - from[i]) / d[i], t1 = (half[i] - from[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return Exact::kMiss;
  }
  if (axis < 0) return Exact::kMiss;  // starts inside: not a hit, as for every other shape
  fraction = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = d[axis] > 0 ? -1 : 1;
  return Exact::kHit;
}

Exact CutSphere(const btSphereShape& sphere, btVector3 from, btVector3 to, btScalar& fraction, btVector3& normal) {
  btVector3 d = to - from;
  btScalar r = sphere.getRadius();
  btScalar a = d.dot(d), b = from.dot(d), c = from.dot(from) - r * r;
  btScalar disc = b * b - a * c;
  if (a <= 0 || disc < 0 || c < 0) return Exact::kMiss;
  btScalar t = (-b - std::sqrt(disc)) / a;
  if (t < 0 || t > 1) return Exact::kMiss;
  fraction = t;
  normal = (from + d * t).normalized();
  return Exact::kHit;
}

// `from`, `to` and the normal in world space.
Exact CutExactly(const btCollisionShape& shape, const btTransform& pose, btVector3 from, btVector3 to,
                 btScalar& fraction, btVector3& normal) {
  btVector3 a = pose.invXform(from), b = pose.invXform(to);
  Exact result = Exact::kNotApplicable;
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    result = CutBox(static_cast<const btBoxShape&>(shape), a, b, fraction, normal);
  } else if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    result = CutSphere(static_cast<const btSphereShape&>(shape), a, b, fraction, normal);
  }
  if (result == Exact::kHit) normal = pose.getBasis() * normal;
  return result;
}

struct RayFilter {
  uint32_t mask = 0;
  bool hit_triggers = false;
  const RigidBody* ignore = nullptr;
};

}  // namespace

// Collects the hits of one ray: the exact cuts and Bullet's results for the other shapes.
struct PhysicsWorld::Impl::RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(RayFilter f, btVector3 a, btVector3 b, bool every) : filter(f), from(a), to(b), all(every) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // the closer of Bullet's two
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Party p = Describe(*o);
    if (filter.ignore && p.body == filter.ignore) return false;
    if (!p.collider) return true;
    if (p.trigger && !filter.hit_triggers) return false;
    return (filter.mask & (1u << p.layer)) != 0;
  }

  // Bullet's results: `part` is the compound child (or the mesh triangle).
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const btCollisionObject& o = *r.m_collisionObject;
    const btCollisionShape* shape = o.getCollisionShape();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE && part >= 0 &&
        part < static_cast<const btCompoundShape*>(shape)->getNumChildShapes()) {
      shape = static_cast<const btCompoundShape*>(shape)->getChildShape(part);
    }
    if (IsExact(*shape)) return m_closestHitFraction;  // cut exactly already
    btVector3 n = normal_in_world ? r.m_hitNormalLocal : o.getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return Record(o, part, r.m_hitFraction, n);
  }

  btScalar Record(const btCollisionObject& o, int part, btScalar fraction, btVector3 n) {
    if (fraction > m_closestHitFraction) return m_closestHitFraction;
    Party p = Describe(o);
    Collider* c = p.collider ? p.collider : p.body->ColliderAtChild(part < 0 ? 0 : part);
    if (!c || (filter.mask & (1u << c->layer_)) == 0) return m_closestHitFraction;
    btVector3 dir = to - from;
    if (n.dot(dir) > 0) n = -n;
    RaycastHit hit;
    hit.point = FromBt(from.lerp(to, fraction));
    hit.normal = math::Normalized(FromBt(n));
    hit.distance = dir.length() * fraction;
    hit.collider = c;
    hit.rigidbody = c->AttachedRigidBody();
    hit.triangle_index = p.collider ? part : -1;
    if (all) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    m_collisionObject = &o;
    m_closestHitFraction = fraction;
    best = hit;
    return fraction;
  }

  // One object the broadphase says the ray passes: boxes and spheres (alone or as compound
  // children) are cut here, anything else goes to Bullet.
  void Test(btCollisionObject& o) {
    const btCollisionShape* shape = o.getCollisionShape();
    const btTransform& pose = o.getWorldTransform();
    btScalar fraction = 0;
    btVector3 n;
    bool others = !IsExact(*shape);
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      others = false;
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const btCollisionShape& child = *compound->getChildShape(i);
        others = others || !IsExact(child);
        if (CutExactly(child, pose * compound->getChildTransform(i), from, to, fraction, n) == Exact::kHit) {
          Record(o, i, fraction, n);
        }
      }
    } else if (CutExactly(*shape, pose, from, to, fraction, n) == Exact::kHit) {
      Record(o, -1, fraction, n);
    }
    if (others) {
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), &o, shape, pose, *this);
    }
  }

  RayFilter filter;
  btVector3 from, to;
  bool all;
  RaycastHit best;
  std::vector<RaycastHit> hits;
};

// Walks the broadphase along the ray, as Bullet's own ray test does, handing each object over.
struct PhysicsWorld::Impl::RayWalk : btBroadphaseRayCallback {
  explicit RayWalk(RayCallback& cb) : result(cb) {
    btVector3 dir = (cb.to - cb.from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(cb.to - cb.from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (result.m_closestHitFraction == 0) return false;
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (result.needsCollision(o->getBroadphaseHandle())) result.Test(*o);
    return true;
  }

  RayCallback& result;
};

void PhysicsWorld::Impl::Cast(RayCallback& cb) {
  RayWalk walk(cb);
  broadphase.rayTest(cb.from, cb.to, walk);
}

namespace {

bool RayEnds(Vector3 origin, Vector3 direction, float max_distance, btVector3& from, btVector3& to) {
  Vector3 unit = math::Normalized(direction);
  if (!math::IsFinite(origin) || !math::IsFinite(direction) || unit == Vector3(0)) return false;
  if (std::isnan(max_distance) || max_distance <= 0) return false;
  float length = std::min(max_distance, kMaxRayDistance);
  from = ToBt(origin);
  to = ToBt(origin + unit * length);
  return true;
}

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float max_distance, RaycastHit& hit,
                           uint32_t layer_mask, bool hit_triggers, const RigidBody* ignore) {
  btVector3 from, to;
  if (!RayEnds(origin, direction, max_distance, from, to)) return false;
  Prepare();
  Impl::RayCallback cb({layer_mask, hit_triggers, ignore}, from, to, false);
  impl_->Cast(cb);
  if (!cb.hasHit()) return false;
  hit = cb.best;
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float max_distance,
                                                 uint32_t layer_mask, bool hit_triggers) {
  btVector3 from, to;
  if (!RayEnds(origin, direction, max_distance, from, to)) return {};
  Prepare();
  Impl::RayCallback cb({layer_mask, hit_triggers, nullptr}, from, to, true);
  impl_->Cast(cb);
  std::sort(cb.hits.begin(), cb.hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return cb.hits;
}

}  // namespace platform
