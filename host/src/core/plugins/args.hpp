#pragma once
// Reading command arguments that come from the page: absent or mistyped fields read as empty.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tessaline {

inline const nlohmann::json& field(const nlohmann::json& object, const char* name) {
  static const nlohmann::json absent;
  if (!object.is_object()) return absent;
  auto it = object.find(name);
  return it == object.end() ? absent : *it;
}

inline std::optional<std::string> text_field(const nlohmann::json& object, const char* name) {
  const auto& v = field(object, name);
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}

// A resource or listener id: a whole number from 0 to 2^32 - 1.
inline std::optional<std::uint32_t> id_field(const nlohmann::json& object, const char* name) {
  const auto& v = field(object, name);
  if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::uint64_t>() > UINT32_MAX) return std::nullopt;
  return v.get<std::uint32_t>();
}

inline bool flag_field(const nlohmann::json& object, const char* name) {
  const auto& v = field(object, name);
  return v.is_boolean() && v.get<bool>();
}

}  // namespace tessaline
