/*
 * Runs a small TLS server whose constructor binds, listens and starts one thread, and whose
 * destructor stops and joins that thread. The thread takes one connection at a time, reads a
 * single request head, looks its path up in the route table, writes the answer and closes; an
 * unknown path gets a 404. Routes and recorded heads are shared with the callers under one mutex,
 * so routes can be added or replaced while it serves. Since connections are served in turn, a
 * stalling or trickling answer holds up the ones behind it.
 */
#pragma once
// A stand-in for the maker's release service: an HTTPS server on the loopback interface that
// answers each path with a scripted answer (status, headers, body; chunked or stalling on
// request). Tests and the window test's program variant serve releases from it.
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tessaline::testing {

struct ServedAnswer {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  bool chunked = false;        // no Content-Length: the body in chunks
  int stall_ms = 0;            // wait this long after the head, before the body
  int trickle_ms = 0;          // send the body one byte at a time, this long apart, until the client leaves
  // Kept as text and sent unchecked, so it can disagree with the body: "100" for a 5-byte body
  // leaves the client short of 95 bytes when the connection closes. It has no effect when chunked
  // is set.
  std::string content_length;  // sent instead of the body's own length when set

  static ServedAnswer of(int status, std::string body) {
    ServedAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
  }
  static ServedAnswer redirect(std::string location) {
    ServedAnswer a = of(302, "");
    a.headers.emplace_back("Location", std::move(location));
    return a;
  }
};

class ReleaseServer {
 public:
  // Port 0 lets the system pick a free port, which port() and base() then report.
  ReleaseServer(const std::string& cert_pem, const std::string& key_pem, std::uint16_t port = 0) {
    // A client that gives up mid-answer must not end the process with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    ctx_ = SSL_CTX_new(TLS_server_method());
    if (!ctx_ || SSL_CTX_use_certificate_chain_file(ctx_, cert_pem.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, key_pem.c_str(), SSL_FILETYPE_PEM) != 1) {
      throw std::runtime_error("release server: cannot load " + cert_pem);
    }
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 16) != 0) {
      throw std::runtime_error("release server: cannot listen");
    }
    // Reads back the bound address, because with port 0 the number is known only after bind.
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, since serve() uses ctx_ and fd_ as soon as it runs.
    thread_ = std::thread([this] { serve(); });
  }
  ~ReleaseServer() {
    // The thread still uses fd_ and ctx_, so it is joined before either is released. An answer
    // already under way is finished first, so a long stall_ms delays this destructor too.
    stop_ = true;
    thread_.join();
    close(fd_);
    SSL_CTX_free(ctx_);
  }
  ReleaseServer(const ReleaseServer&) = delete;
  ReleaseServer& operator=(const ReleaseServer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string base() const { return "https://localhost:" + std::to_string(port_); }
  void route(const std::string& path, ServedAnswer answer) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(answer);
  }
  // The request heads received so far, in order.
  std::vector<std::string> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 50 ms limit is what lets the loop look at stop_ again; a plain blocking accept would
      // keep the destructor waiting for one more client.
      if (poll(&p, 1, 50) <= 0) continue;
      const int client = accept(fd_, nullptr, nullptr);
      if (client < 0) continue;
      SSL* ssl = SSL_new(ctx_);
      SSL_set_fd(ssl, client);
      // A client that breaks off the handshake, for example because it does not trust the
      // certificate, gets no answer and leaves no entry in requests_.
      if (SSL_accept(ssl) == 1) answer(ssl);
      SSL_shutdown(ssl);
      SSL_free(ssl);
      close(client);
    }
  }

  void answer(SSL* ssl) {
    std::string head;
    char buf[4096];
    // The blank line can be split across two reads, so the whole head is searched each time and
    // not just the new bytes.
    while (head.find("\r\n\r\n") == std::string::npos) {
      const int n = SSL_read(ssl, buf, sizeof buf);
      if (n <= 0) return;
      head.append(buf, static_cast<size_t>(n));
    }
    const auto sp = head.find(' ');
    // For "GET /p HTTP/1.1" the spaces are at 3 and 6, so this takes 2 characters from position 4:
    // "/p". A query string stays part of the path and has to be in the route as well.
    const std::string path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
    ServedAnswer a = ServedAnswer::of(404, "not found");
    {
      // The answer is copied under the lock and sent without it, so route() and requests() do not
      // wait for a slow answer.
      std::lock_guard lock(mutex_);
      requests_.push_back(head.substr(0, head.find("\r\n\r\n")));
      if (const auto it = routes_.find(path); it != routes_.end()) a = it->second;
    }
    std::string out = "HTTP/1.1 " + std::to_string(a.status) + " Answer\r\nConnection: close\r\n";
    for (const auto& [k, v] : a.headers) out += k + ": " + v + "\r\n";
    if (a.chunked)
      out += "Transfer-Encoding: chunked\r\n";
    else
      out +=
          "Content-Length: " + (a.content_length.empty() ? std::to_string(a.body.size()) : a.content_length) + "\r\n";
    out += "\r\n";
    write_all(ssl, out);
    if (a.stall_ms) std::this_thread::sleep_for(std::chrono::milliseconds(a.stall_ms));
    if (a.trickle_ms) {
      for (const char c : a.body) {
        // A failed write is how the client's leaving is noticed; without this return the loop
        // would sleep through the rest of the body.
        if (!write_all(ssl, std::string(1, c))) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(a.trickle_ms));
      }
      return;
    }
    if (!a.chunked) {
      write_all(ssl, a.body);
      return;
    }
    constexpr size_t kChunk = 64 * 1024;
    // Each piece is preceded by its size in hex: a body of 100000 bytes goes out as "10000" (65536
    // bytes) and "86a0" (34464 bytes).
    for (size_t at = 0; at < a.body.size(); at += kChunk) {
      const std::string piece = a.body.substr(at, kChunk);
      char size[32];
      std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
      if (!write_all(ssl, size + piece + "\r\n")) return;
    }
    // The chunk of size zero ends the body. For an empty body it is the only one sent.
    write_all(ssl, "0\r\n\r\n");
  }

  // Returns false once the connection fails. Each call is capped at 1 MiB because SSL_write takes
  // its length as an int, and empty data succeeds without a call.
  static bool write_all(SSL* ssl, const std::string& data) {
    for (size_t at = 0; at < data.size();) {
      const int n = SSL_write(ssl, data.data() + at, static_cast<int>(std::min<size_t>(data.size() - at, 1 << 20)));
      if (n <= 0) return false;
      at += static_cast<size_t>(n);
    }
    return true;
  }

  SSL_CTX* ctx_ = nullptr;
  int fd_ = -1;
  std::uint16_t port_ = 0;
  // Atomic because the destructor sets it on one thread while serve() reads it on another.
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, ServedAnswer> routes_;
  std::vector<std::string> requests_;
};

}  // namespace tessaline::testing
