/*
 * Keeps a queue of timed answers and one layer, shared by the whole program through a single state
 * object. A load puts an answer in the queue with its due time; the layer's update calls Deliver,
 * which runs the callbacks that have come due. Presenting goes straight to the layer, which holds
 * one ad at a time. When the layer is destroyed, the queue is emptied with it.
 */
#include "platform/ads/AdNetwork.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/ads/AdLayer.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace platform::ads {

namespace {

struct Answer {
  double due;
  std::weak_ptr<void> load;
  std::function<void()> give;
};

struct NetworkState {
  AdNetworkMode mode = AdNetworkMode::ready;
  AdNetwork::CreativeSource source;
  std::vector<Answer> answers;
  Handle<AdLayer> layer;
};

// Built on first use, so it is ready whichever caller comes first.
NetworkState& State() {
  static NetworkState state;
  return state;
}

constexpr std::array<std::pair<std::string_view, AdNetworkMode>, 4> kModeNames = {{
    {"ready", AdNetworkMode::ready},
    {"slow", AdNetworkMode::slow},
    {"fail", AdNetworkMode::fail},
    {"none", AdNetworkMode::none},
}};

// The layer of the running engine, made the first time it is wanted.
AdLayer* Layer() {
  NetworkState& s = State();
  if (AdLayer* layer = s.layer.get()) return layer;
  if (!Engine::Exists()) return nullptr;
  SceneObject* object = Objects::Create(AdLayer::kObjectName);
  Objects::KeepOnLoad(object);
  s.layer = object->AddComponent<AdLayer>();
  return s.layer.get();
}

// What the network answers a load with, decided when the load is asked for.
std::function<void()> AnswerFor(AdFormat format, const std::string& unit_id, AdNetwork::Loaded loaded,
                                AdNetwork::Failed failed) {
  // The mode is read now and the creative source on arrival, so changing the mode leaves loads
  // already under way as they were.
  if (State().mode == AdNetworkMode::fail) return [failed] { failed("the network failed to answer"); };
  if (unit_id.empty()) return [failed] { failed("no ad unit"); };
  return [format, loaded, failed] {
    const auto& source = State().source;
    std::optional<AdCreative> creative = source ? source(format) : std::nullopt;
    if (creative) {
      loaded(*creative);
    } else {
      failed("no ad to show");
    }
  };
}

}  // namespace

void AdNetwork::SetMode(AdNetworkMode mode) { State().mode = mode; }
AdNetworkMode AdNetwork::Mode() { return State().mode; }

std::optional<AdNetworkMode> AdNetwork::ModeNamed(std::string_view name) {
  for (const auto& [n, mode] : kModeNames) {
    if (n == name) return mode;
  }
  return std::nullopt;
}

void AdNetwork::SetCreativeSource(CreativeSource source) { State().source = std::move(source); }

void AdNetwork::Load(std::weak_ptr<void> load, AdFormat format, const std::string& unit_id, Loaded loaded,
                     Failed failed) {
  NetworkState& s = State();
  // The layer is made here because its update is what delivers: without one, the answer would stay
  // in the queue.
  if (s.mode == AdNetworkMode::none || !Layer()) return;
  const double delay = s.mode == AdNetworkMode::slow ? kDelaySlow : kDelayReady;
  s.answers.push_back({Time::UnscaledTime() + delay, std::move(load),
                       AnswerFor(format, unit_id, std::move(loaded), std::move(failed))});
}

bool AdNetwork::Present(Presentation presentation) {
  AdLayer* layer = Layer();
  if (!layer || layer->Showing()) return false;
  layer->Open(std::move(presentation));
  return true;
}

bool AdNetwork::Showing() {
  // Reads the handle directly, so merely asking does not create a layer.
  AdLayer* layer = State().layer.get();
  return layer && layer->Showing();
}

// Answers given now may ask for more; those wait for a later frame.
void AdNetwork::Deliver(double now) {
  auto& answers = State().answers;
  // Due answers leave the queue before they run, as a callback that loads again appends to it and
  // would invalidate the iterator.
  std::vector<Answer> due;
  for (auto it = answers.begin(); it != answers.end();) {
    // The small slack lets an answer through when rounding puts its due time a hair past now.
    if (it->due <= now + 1e-9) {
      due.push_back(std::move(*it));
      it = answers.erase(it);
    } else {
      ++it;
    }
  }
  for (const Answer& a : due) {
    // Checked just before each call, so an answer that releases a later load in the same batch
    // silences it.
    if (!a.load.expired()) a.give();
  }
}

void AdNetwork::LayerGone() {
  // The mode and the creative source are kept for the next engine.
  State().answers.clear();
  State().layer.reset();
  RewardBasedVideoAd::Instance().Forget();
}

}  // namespace platform::ads
