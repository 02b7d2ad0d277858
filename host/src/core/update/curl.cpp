/*
 * Performs one blocking HTTPS GET with libcurl and hands the answer to the caller's sink piece by
 * piece. get sets up a Transfer on its stack, and curl calls on_body with it during
 * curl_easy_perform; start_if_needed reports status and length once, ahead of the first piece.
 * Errors raised inside the callback are parked in Transfer::failure, because curl can only be told
 * to stop, and get returns them afterwards.
 */
#include "core/update/curl.hpp"

#include <curl/curl.h>

#include <memory>

namespace tessaline {

// Whole MiB, rounded down: a limit of 268435456 bytes reads "256 MiB".
std::string too_large_text(std::uint64_t max_bytes) {
  return "The update package is larger than the allowed " + std::to_string(max_bytes / (1024ULL * 1024)) + " MiB";
}

std::string past_deadline_text(long deadline_seconds) {
  return "The update service did not finish answering within " + std::to_string(deadline_seconds) + " seconds";
}

namespace {

struct Transfer {
  CURL* curl = nullptr;
  const HttpSink* sink = nullptr;
  std::uint64_t max_bytes = 0;
  std::uint64_t received = 0;
  bool started = false;
  std::optional<Error> failure;  // a sink's or the cap's error, which wins over curl's own text
};

// Called from on_body for each piece and once more by get after the transfer, so the flag is set
// before anything can fail and on_start runs at most once.
Status start_if_needed(Transfer& t) {
  if (t.started) return Done{};
  t.started = true;
  long status = 0;
  curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &status);
  // curl reports -1 when the server sent no length; the sink then gets an empty optional instead
  // of a number.
  curl_off_t length = -1;
  curl_easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  std::optional<std::uint64_t> content_length;
  if (length >= 0) content_length = static_cast<std::uint64_t>(length);
  if (content_length && *content_length > t.max_bytes) return Error{too_large_text(t.max_bytes)};
  return t.sink->on_start ? t.sink->on_start(static_cast<int>(status), content_length) : Status(Done{});
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (auto s = start_if_needed(t); !s) {
    t.failure = Error{s.error()};
    // Makes curl_easy_perform stop with a write error; get then returns the stored failure instead
    // of curl's text for it.
    return CURL_WRITEFUNC_ERROR;
  }
  t.received += bytes;
  // Checked before the sink sees the piece: with a limit of 10 and 8 bytes received, a piece of 4
  // makes 12 and is not passed on. Reaching the limit exactly is allowed.
  if (t.received > t.max_bytes) {
    t.failure = Error{too_large_text(t.max_bytes)};
    return CURL_WRITEFUNC_ERROR;
  }
  if (t.sink->on_piece) {
    if (auto s = t.sink->on_piece(std::string_view(data, bytes)); !s) {
      t.failure = Error{s.error()};
      return CURL_WRITEFUNC_ERROR;
    }
  }
  return bytes;
}

struct CurlCleanup {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListCleanup {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

CurlHttpClient::CurlHttpClient(std::string trusted_ca) : trusted_ca_(std::move(trusted_ca)) {
  // A static local runs the global set-up once per process, however many clients are made.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

Result<int> CurlHttpClient::get(const HttpRequest& request, const HttpSink& sink) {
  // A case-sensitive prefix test, made before any handle exists.
  if (request.url.rfind("https://", 0) != 0) {
    return Error{"The configured updater endpoint must use a secure protocol like `https`."};
  }
  std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
  if (!curl) return Error{"the HTTPS client could not start"};
  // curl does not copy the header list, so it must live until the transfer is over.
  std::unique_ptr<curl_slist, ListCleanup> headers;
  for (const auto& [name, value] : request.headers) {
    std::string line = name;
    line.append(": ").append(value);
    // curl_slist_append returns the head of the list, so ownership is released for the call and
    // taken back from its result.
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }
  Transfer t{curl.get(), &sink, request.limits.max_bytes, 0, false, std::nullopt};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trusted_ca_.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, trusted_ca_.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, request.limits.connect_timeout_seconds);
  // Together with the next option: under 1 byte per second for the whole stall time ends the
  // transfer.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, request.limits.stall_timeout_seconds);
  // A server that sends a byte now and then never stalls: the deadline ends it all the same.
  if (request.limits.deadline_seconds > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT, request.limits.deadline_seconds);
  // Works from an announced size; the count in on_body catches answers that announce none.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.max_bytes));
  // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
  // several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  const CURLcode code = curl_easy_perform(c);
  if (t.failure) return *t.failure;
  if (code == CURLE_FILESIZE_EXCEEDED) return Error{too_large_text(request.limits.max_bytes)};
  if (code == CURLE_OPERATION_TIMEDOUT && request.limits.deadline_seconds > 0) {
    double total = 0;
    curl_easy_getinfo(c, CURLINFO_TOTAL_TIME, &total);
    // Connect, stall and deadline timeouts share one code, so the elapsed time tells them apart.
    // With a deadline of 60, a stop at 59.6 seconds counts as the deadline (60.1 >= 60), while one
    // at 30 keeps curl's own text. The half second absorbs timer inaccuracy.
    if (total + 0.5 >= static_cast<double>(request.limits.deadline_seconds)) {
      return Error{past_deadline_text(request.limits.deadline_seconds)};
    }
  }
  if (code != CURLE_OK) return Error{curl_easy_strerror(code)};
  // An empty body never reached on_body.
  if (auto s = start_if_needed(t); !s) return Error{s.error()};
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // An HTTP error such as 404 is a completed transfer here and returned as a status, so the caller
  // must check it.
  return static_cast<int>(status);
}

}  // namespace tessaline
