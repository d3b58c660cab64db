// Named sections of the exit report (--report) that the running scene adds: a component
// with figures worth reporting (the player's car, the race) registers a section while it
// lives, and the report asks every live section for its value at exit.
#pragma once

#include <functional>
#include <string>

#include "platform/report/Json.h"

namespace platform {

class ReportSections {
 public:
  using Section = std::function<Json()>;

  // Adds the section `name`; a later section of the same name hides an earlier one while
  // both live. Returns the id that Remove takes.
  static int Add(const std::string& name, Section section);
  static void Remove(int id);
  // Keeps `value` under `name` after its owner has gone, so a run that moves on to the next
  // scenes still reports what the ended one left: until a live section of that name is
  // added, Keep is called again for it, or ForgetKept.
  static void Keep(const std::string& name, Json value);
  static void ForgetKept();
  // Sets every kept, then every live section as a member of `report`, in the order they
  // were added; a live section wins over a kept one of the same name.
  static void AppendTo(Json& report);
};

}  // namespace platform
