#pragma once
// The bridge's message format, apart from any platform: what the page posts is decoded into an
// invocation, and every answer is encoded as JSON text that the page parses as data. Any frame
// can post to the bridge, so decoding must refuse, never trust or crash on, what it is given.
#include <optional>
#include <string>
#include <string_view>

#include "core/dispatch.hpp"
#include "core/result.hpp"

namespace tessaline {

// The page posts JSON text holding `token`, `cmd`, and `args` or a base64 `body`, with optional
// `headers` (text values only).
struct BridgeMessage {
  std::string token;
  Invocation invocation;
};

// Refuses text that is not a command message, a body that is not base64, and nesting deeper
// than kBridgeMaxNesting.
Result<BridgeMessage> decode_bridge_message(const std::string& posted_json);

// Deeper than any call of the app's pages; copying or printing a much deeper value would run
// out of stack.
inline constexpr int kBridgeMaxNesting = 128;

// Whether the message carries this run's token; an empty expected token matches nothing.
bool carries_token(const BridgeMessage& message, std::string_view token);

// The reply as the page receives it: {"ok": value}, {"bytes": base64} or {"err": text}. Text
// that is not UTF-8 arrives as replacement characters.
std::string encode_reply(const Reply& reply);

// Standard base64 with or without padding; nothing is read after the first '='.
std::optional<std::string> from_base64(std::string_view text);

}  // namespace tessaline
