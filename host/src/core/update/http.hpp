#pragma once
// The update traffic behind one small interface: the program uses libcurl (update_curl), tests
// a scripted fake or the curl client against a loopback server.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/result.hpp"

namespace tessaline {

struct HttpLimits {
  long connect_timeout_seconds = 15;
  // A transfer that receives nothing for this long fails, so a dead network ends in an error.
  long stall_timeout_seconds = 30;
  // The whole transfer, however slowly it trickles in; 0 for none.
  long deadline_seconds = 0;
  // Larger answers fail, by their Content-Length and while they arrive.
  std::uint64_t max_bytes = 256ULL * 1024 * 1024;
};

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  HttpLimits limits;
};

// Told of the answer as it arrives; an error from either call ends the transfer with that error.
struct HttpSink {
  // The final status and Content-Length (when sent), before any byte of the body.
  std::function<Status(int status, std::optional<std::uint64_t> content_length)> on_start;
  std::function<Status(std::string_view piece)> on_piece;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // A GET over https only (redirects included), with certificates checked against their names.
  // Fails with the transport's error text; answers with the final status otherwise.
  virtual Result<int> get(const HttpRequest& request, const HttpSink& sink) = 0;
};

// The size text used when an answer passes the limit.
std::string too_large_text(std::uint64_t max_bytes);

// The text used when a transfer passes its deadline.
std::string past_deadline_text(long deadline_seconds);

}  // namespace tessaline
