#pragma once
// The bridge's message format, apart from any platform: what the page posts is decoded into an
// invocation, and every answer is encoded as JSON text that the page parses as data. Any frame
// can post to the bridge, so decoding must refuse, never trust or crash on, what it is given.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/result.hpp"
#include "core/bridge/dispatch.hpp"

namespace tessaline {

// The page posts JSON text holding `token`, `cmd`, and `args` or a base64 `body`, with optional
// `headers` (text values only).
struct BridgeMessage {
  // Only a message carrying this run's token is read past its `cmd`: for any other the
  // invocation holds the key alone.
  bool carries_token = false;
  Invocation invocation;
};

// Larger than any project file the page saves (a 48 MiB file as base64), far below what would
// hold the main thread for seconds.
inline constexpr std::size_t kBridgeMaxMessageBytes = std::size_t{64} << 20;

// Deeper than any call of the app's pages; copying or printing a much deeper value would run
// out of stack.
inline constexpr int kBridgeMaxNesting = 64;

// Refuses, before any value is built from it, text larger than kBridgeMaxMessageBytes or nested
// deeper than kBridgeMaxNesting, text that is not a command message, and a body that is not
// base64. The token is compared (in constant time) before the arguments are read; an empty
// expected token matches nothing.
Result<BridgeMessage> decode_bridge_message(const std::string& posted_json, std::string_view token);

// Whether `sent` is exactly the run's token, compared in constant time.
bool tokens_match(std::string_view sent, std::string_view token);

// The reply as the page receives it: {"ok": value}, {"bytes": base64} or {"err": text}. Text
// that is not UTF-8 arrives as replacement characters.
std::string encode_reply(const Reply& reply);

// Standard base64 with or without padding; nothing is read after the first '='.
std::optional<std::string> from_base64(std::string_view text);

}  // namespace tessaline
