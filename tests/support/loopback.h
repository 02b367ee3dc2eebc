#pragma once
// A real HTTP server on the loopback for tests of what fetches over the network.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace sw::testing {

// A server on 127.0.0.1 and a free port, serving from its own thread until the test ends.
class Loopback {
 public:
  explicit Loopback(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {}
  ~Loopback() {
    released_ = true;
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }

  httplib::Server& routes() { return *server_; }
  void Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    // The socket listens from here on, so requests wait in its queue until the thread accepts.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }
  int port() const { return port_; }
  std::string Url(std::string_view path, std::string_view scheme = "http",
                  std::string_view host = "127.0.0.1") const {
    return std::string(scheme) + "://" + std::string(host) + ":" + std::to_string(port_) +
           std::string(path);
  }
  // Holds a handler until the test ends, and never longer than a few seconds.
  void Hang() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (!released_ && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> released_{false};
  int port_ = 0;
};

}  // namespace sw::testing
