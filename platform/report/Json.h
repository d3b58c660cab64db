// A small JSON value for reports: objects keep their keys in insertion order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Json {
 public:
  Json();  // null
  Json(bool b);
  Json(int v);
  Json(int64_t v);
  Json(double v);
  Json(float v);
  Json(const char* s);
  Json(std::string s);

  static Json Object();
  static Json Array();

  // Adds or replaces a member of an object.
  Json& Set(const std::string& key, Json value);
  // Appends to an array.
  Json& Push(Json value);

  bool IsObject() const;
  const Json* Find(const std::string& key) const;  // member of an object, or null

  // Compact text; non-finite numbers are written as null.
  std::string Dump() const;

 private:
  using Members = std::vector<std::pair<std::string, Json>>;
  using Items = std::vector<Json>;
  std::variant<std::monostate, bool, int64_t, double, std::string, Members, Items> value_;
  void DumpTo(std::string& out) const;
};

// The text of `s` as a quoted JSON string.
std::string JsonQuote(const std::string& s);

}  // namespace platform
