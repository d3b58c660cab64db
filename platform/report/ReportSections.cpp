/*
 * Keeps one process-wide registry of live section callbacks and kept values, and merges both into
 * a report object on request. Add and Keep drop a kept value of the same name, so each name has at
 * most one, while live entries may share a name and are told apart by id. AppendTo writes the kept
 * values first, so that a live section overwrites them.
 */
#include "platform/report/ReportSections.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Entry {
  int id;
  std::string name;
  ReportSections::Section section;
};

struct Registry {
  std::vector<Entry> entries;
  std::vector<std::pair<std::string, Json>> kept;
  int next_id = 1;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

int ReportSections::Add(const std::string& name, Section section) {
  Registry& r = TheRegistry();
  std::erase_if(r.kept, [&](const auto& k) { return k.first == name; });
  r.entries.push_back({r.next_id, name, std::move(section)});
  return r.next_id++;
}

void ReportSections::Remove(int id) {
  std::erase_if(TheRegistry().entries, [id](const Entry& e) { return e.id == id; });
}

void ReportSections::Keep(const std::string& name, Json value) {
  Registry& r = TheRegistry();
  std::erase_if(r.kept, [&](const auto& k) { return k.first == name; });
  r.kept.emplace_back(name, std::move(value));
}

void ReportSections::ForgetKept() { TheRegistry().kept.clear(); }

void ReportSections::AppendTo(Json& report) {
  for (const auto& [name, value] : TheRegistry().kept) report.Set(name, value);
  // A copy: a section may add or remove sections while it is asked.
  std::vector<Entry> entries = TheRegistry().entries;
  // Of two live entries with one name the later value wins, in the earlier one's position.
  for (const Entry& e : entries) report.Set(e.name, e.section());
}

}  // namespace platform
