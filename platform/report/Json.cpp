/*
 * Builds a JSON value as one variant and writes it out as compact text. The constructors pick a
 * scalar kind, Object and Array start an empty container, and Set and Push fill it and return the
 * same value so that calls can be chained. Dump creates one string and DumpTo appends to it
 * recursively, with keys and string values both going through JsonQuote. Set and Push need the
 * matching container: on another kind, a default null included, std::get throws
 * std::bad_variant_access.
 */
#include "platform/report/Json.h"

#include <cmath>
#include <cstdio>

namespace platform {

Json::Json() = default;
Json::Json(bool b) : value_(b) {}
Json::Json(int v) : value_(int64_t{v}) {}
Json::Json(int64_t v) : value_(v) {}
Json::Json(double v) : value_(v) {}
Json::Json(float v) : value_(double{v}) {}
Json::Json(const char* s) : value_(std::string(s)) {}
Json::Json(std::string s) : value_(std::move(s)) {}

Json Json::Object() {
  Json j;
  j.value_ = Members{};
  return j;
}

Json Json::Array() {
  Json j;
  j.value_ = Items{};
  return j;
}

Json& Json::Set(const std::string& key, Json value) {
  auto& members = std::get<Members>(value_);
  // A repeated key keeps its first position: setting a, b and then a again still writes a before
  // b.
  for (auto& [k, v] : members) {
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  }
  members.emplace_back(key, std::move(value));
  return *this;
}

Json& Json::Push(Json value) {
  std::get<Items>(value_).push_back(std::move(value));
  return *this;
}

bool Json::IsObject() const { return std::holds_alternative<Members>(value_); }

const Json* Json::Find(const std::string& key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [k, v] : std::get<Members>(value_)) {
    // The pointer leads into the member vector, so a later Set that adds a key can leave it
    // dangling.
    if (k == key) return &v;
  }
  return nullptr;
}

std::string JsonQuote(const std::string& s) {
  std::string out = "\"";
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and fall into the
  // control-character branch.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  if (std::holds_alternative<std::monostate>(value_)) {
    out += "null";
  } else if (auto* b = std::get_if<bool>(&value_)) {
    out += *b ? "true" : "false";
  } else if (auto* i = std::get_if<int64_t>(&value_)) {
    out += std::to_string(*i);
  } else if (auto* d = std::get_if<double>(&value_)) {
    if (!std::isfinite(*d)) {
      out += "null";
    } else {
      char buf[32];
      // Nine significant digits bring a float back exactly: 0.1f is written as 0.100000001, and
      // 2.0 as plain 2.
      std::snprintf(buf, sizeof buf, "%.9g", *d);
      out += buf;
    }
  } else if (auto* s = std::get_if<std::string>(&value_)) {
    out += JsonQuote(*s);
  } else if (auto* members = std::get_if<Members>(&value_)) {
    out += '{';
    for (size_t n = 0; n < members->size(); ++n) {
      if (n) out += ',';
      out += JsonQuote((*members)[n].first);
      out += ':';
      (*members)[n].second.DumpTo(out);
    }
    out += '}';
  } else {
    const auto& items = std::get<Items>(value_);
    out += '[';
    for (size_t n = 0; n < items.size(); ++n) {
      if (n) out += ',';
      items[n].DumpTo(out);
    }
    out += ']';
  }
}

}  // namespace platform
