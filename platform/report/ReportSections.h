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
  // Sets every live section as a member of `report`, in the order they were added.
  static void AppendTo(Json& report);
};

}  // namespace platform
