#pragma once
// The HttpClient of the program, on libcurl: https only, also for redirects; peer and host name
// always verified, against the system's authorities or the one trusted CA file configured.
#include <string>

#include "core/update/http.hpp"

namespace tessaline {

class CurlHttpClient final : public HttpClient {
 public:
  // `trusted_ca` is a PEM file, empty for the system's authorities.
  explicit CurlHttpClient(std::string trusted_ca);
  Result<int> get(const HttpRequest& request, const HttpSink& sink) override;

 private:
  std::string trusted_ca_;
};

}  // namespace tessaline
