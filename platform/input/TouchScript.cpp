#include "platform/input/TouchScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

bool ParsePhase(const std::string& word, TouchPhase& phase) {
  static const std::pair<const char*, TouchPhase> kPhases[] = {
      {"began", TouchPhase::began},         {"moved", TouchPhase::moved},
      {"stationary", TouchPhase::stationary}, {"ended", TouchPhase::ended},
      {"cancelled", TouchPhase::cancelled},
  };
  for (const auto& [name, p] : kPhases) {
    if (word == name) {
      phase = p;
      return true;
    }
  }
  return false;
}

}  // namespace

bool TouchScript::Parse(const std::string& text, std::string& error) {
  events_.clear();
  next_ = 0;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    words.seekg(0);
    Event e{};
    std::string phase, extra;
    bool ok = static_cast<bool>(words >> e.time >> e.finger_id >> e.position.x >> e.position.y >> phase) &&
              !(words >> extra) && std::isfinite(e.time) && e.time >= 0 && ParsePhase(phase, e.phase);
    if (!ok) {
      error = "touch script line " + std::to_string(number) +
              ": expected \"TIME ID X Y PHASE\" (PHASE began/moved/stationary/ended/cancelled), got \"" + line + "\"";
      return false;
    }
    events_.push_back(e);
  }
  std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  return true;
}

bool TouchScript::Load(const std::string& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read touch script \"" + path + "\"";
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return Parse(text.str(), error);
}

void TouchScript::Feed(double now) {
  constexpr double kEpsilon = 1e-9;
  while (next_ < events_.size() && events_[next_].time <= now + kEpsilon) {
    const Event& e = events_[next_++];
    switch (e.phase) {
      case TouchPhase::began: Input::FingerDown(e.finger_id, e.position); break;
      case TouchPhase::moved:
      case TouchPhase::stationary: Input::FingerMove(e.finger_id, e.position); break;
      case TouchPhase::ended: Input::FingerUp(e.finger_id, e.position); break;
      case TouchPhase::cancelled: Input::FingerCancel(e.finger_id); break;
    }
  }
}

}  // namespace platform
