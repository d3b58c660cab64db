/*
 * Reads a text script of touch events and replays it into Input as time passes. Load opens the
 * file, checks its kind and size, and hands the text to Parse, which validates the lines and
 * leaves the events sorted by time. Feed walks that list once, with next_ marking the first event
 * not yet sent, and only queues events: they become touches at the next Input::BeginFrame.
 */
#include "platform/input/TouchScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/scene/Log.h"

namespace platform {

namespace {

bool ParsePhase(std::string_view word, TouchPhase& phase) {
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

// Splits a line at blanks (CR too, so that scripts saved with CRLF line ends read the same).
std::vector<std::string_view> Words(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r\v\f";
  std::vector<std::string_view> words;
  for (size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;
       at = line.find_first_not_of(kBlanks, at)) {
    // find_first_of gives npos when the word runs to the line's end, and min turns that into the
    // line size.
    const size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word as a number, nothing skipped and nothing saturated: from_chars takes no
// blanks and reports a value out of the type's range.
template <typename T>
bool ParseNumber(std::string_view word, T& out) {
  const char* end = word.data() + word.size();
  auto [stop, failure] = std::from_chars(word.data(), end, out);
  // Both tests are needed: "12x" parses as 12 without an error but stops before the end of the
  // word.
  return failure == std::errc() && stop == end;
}

bool ParseCoordinate(std::string_view word, float& out) { return ParseNumber(word, out) && std::isfinite(out); }

// Why the words are not one event, or empty when they are.
std::string ReadEvent(const std::vector<std::string_view>& words, TouchScript::Event& e) {
  if (words.size() != 5) return "expected 5 fields \"TIME ID X Y PHASE\", found " + std::to_string(words.size());
  // from_chars accepts "inf" and "nan" as floating-point input, so finiteness is tested apart; a
  // NaN time would also break the ordering the sort in Parse relies on.
  if (!ParseNumber(words[0], e.time) || !std::isfinite(e.time) || e.time < 0) {
    return "TIME must be a finite number of seconds, 0 or more";
  }
  if (!ParseNumber(words[1], e.finger_id)) return "ID must be a whole number that fits an int";
  if (!ParseCoordinate(words[2], e.position.x) || !ParseCoordinate(words[3], e.position.y)) {
    return "X and Y must be finite numbers of pixels";
  }
  if (!ParsePhase(words[4], e.phase)) return "PHASE must be began, moved, stationary, ended or cancelled";
  return "";
}

// Reads at most one byte past the cap, so that an endless file costs no more than a full one.
std::string ReadRegularFile(int fd, std::string& text) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return std::string("cannot be read: ") + std::strerror(errno);
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  std::array<char, 65536> buffer;
  while (text.size() <= TouchScript::kMaxBytes) {
    // With exactly kMaxBytes read, this asks for one byte more: end of file there means the script
    // fits, and a byte arriving ends the loop with the size refused.
    const ssize_t n = read(fd, buffer.data(), std::min(buffer.size(), TouchScript::kMaxBytes + 1 - text.size()));
    if (n == 0) return "";
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::string("cannot be read: ") + std::strerror(errno);
    text.append(buffer.data(), static_cast<size_t>(n));
  }
  return "is larger than " + std::to_string(TouchScript::kMaxBytes >> 20) + " MB";
}

}  // namespace

bool TouchScript::Parse(const std::string& text, std::string& error) {
  events_.clear();
  next_ = 0;
  int number = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    // The last line may have no newline; end + 1 would then pass the end of the text, and min
    // empties rest instead.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    ++number;
    const std::string where = "touch script line " + std::to_string(number);
    if (line.size() > kMaxLineBytes) {
      error = where + " is longer than " + std::to_string(kMaxLineBytes) + " bytes: \"" + Log::Excerpt(line) + "\"";
      return false;
    }
    const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    Event e{};
    if (std::string why = ReadEvent(words, e); !why.empty()) {
      error = where + ": " + why + ", got \"" + Log::Excerpt(line) + "\"";
      return false;
    }
    events_.push_back(e);
  }
  // Stable, so events with equal times keep their file order, and a began and an ended both at 2.0
  // stay a press and then a release.
  std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  return true;
}

bool TouchScript::Load(const std::string& path, std::string& error) {
  const std::string named = "touch script \"" + Log::Excerpt(path, 400) + "\"";
  // Non-blocking, so that a pipe without a writer is refused below instead of waiting here.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read " + named + ": " + std::strerror(errno);
    return false;
  }
  std::string text;
  const std::string why = ReadRegularFile(fd, text);
  close(fd);
  // Parse is not reached on this path, so a failed read leaves any events already loaded as they
  // were.
  if (!why.empty()) {
    error = named + " " + why;
    return false;
  }
  return Parse(text, error);
}

void TouchScript::Feed(double now) {
  // Absorbs rounding in an accumulated clock: adding 0.1 eight times gives 0.7999999999999999,
  // which still releases an event set for 0.8.
  constexpr double kEpsilon = 1e-9;
  while (next_ < events_.size() && events_[next_].time <= now + kEpsilon) {
    const Event& e = events_[next_++];
    switch (e.phase) {
      case TouchPhase::began: Input::FingerDown(e.finger_id, e.position); break;
      case TouchPhase::moved:
      // A stationary event goes in as a move; Input ignores it when the position is unchanged.
      case TouchPhase::stationary: Input::FingerMove(e.finger_id, e.position); break;
      case TouchPhase::ended: Input::FingerUp(e.finger_id, e.position); break;
      case TouchPhase::cancelled: Input::FingerCancel(e.finger_id); break;
    }
  }
}

}  // namespace platform
