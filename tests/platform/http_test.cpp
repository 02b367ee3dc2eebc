// The network client against real servers on the loopback: answers only through Poll, limits of
// time and size, redirects, refused addresses, cancellation, proxies and certificates.

#include "platform/http.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "support/loopback.h"

namespace sw {

void PrintTo(HttpError error, std::ostream* out) { *out << HttpErrorName(error); }

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

using testing::Loopback;

// A listening socket on 127.0.0.1 that never answers; it only counts who connected to it.
class CountingListener {
 public:
  CountingListener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(::bind(socket_, any, size), 0);
    EXPECT_EQ(::listen(socket_, 16), 0);
    EXPECT_EQ(::getsockname(socket_, any, &size), 0);
    ::fcntl(socket_, F_SETFL, O_NONBLOCK);
    port_ = ntohs(address.sin_port);
  }
  ~CountingListener() { ::close(socket_); }

  int port() const { return port_; }
  std::string Address(std::string_view scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/";
  }
  int Connections() {
    for (int client; (client = ::accept(socket_, nullptr, nullptr)) >= 0;) {
      ::close(client);
      ++connections_;
    }
    return connections_;
  }

 private:
  int socket_ = -1;
  int port_ = 0;
  int connections_ = 0;
};

// What one request brought, and how the frames went while it ran.
struct Outcome {
  HttpResult result;
  int calls = 0;
  Clock::duration elapsed{};
  Clock::duration longest_poll{};
};

// Polls as the game does, once a frame (here every millisecond), until `done` or three
// seconds; returns the longest single Poll.
Clock::duration Frames(HttpClient& client, const std::function<bool()>& done) {
  Clock::duration longest{};
  for (auto deadline = Clock::now() + 3s; !done() && Clock::now() < deadline;) {
    const auto start = Clock::now();
    client.Poll();
    longest = std::max(longest, Clock::now() - start);
    std::this_thread::sleep_for(1ms);
  }
  return longest;
}

// Short limits, so that a test that goes wrong still ends soon.
HttpOptions Quick(std::size_t max_body = std::size_t{1} << 20,
                  std::chrono::milliseconds timeout = 2s) {
  return {.timeout = timeout, .connect_timeout = 1s, .max_body_bytes = max_body};
}
// The default limits but for the time.
HttpOptions Defaults(std::chrono::milliseconds timeout) {
  HttpOptions options;
  options.timeout = timeout;
  return options;
}

Outcome Fetch(HttpClient& client, const std::string& url, const HttpOptions& options = Quick()) {
  Outcome out;
  const auto start = Clock::now();
  client.Get(url, options, [&](HttpResult result) {
    out.result = std::move(result);
    out.elapsed = Clock::now() - start;
    ++out.calls;
  });
  EXPECT_EQ(out.calls, 0) << "no callback inside Get";
  out.longest_poll = Frames(client, [&] { return out.calls > 0; });
  EXPECT_EQ(out.calls, 1) << url;
  return out;
}

constexpr std::string_view kConfig = R"({"ShowFirstInter": true})";

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server_.routes();
    routes.Get("/config.json", [&](const httplib::Request&, httplib::Response& res) {
      ++config_hits_;
      res.set_content(std::string(kConfig), "application/json");
    });
    routes.Get("/silent", [&](const httplib::Request&, httplib::Response&) {
      ++silent_hits_;
      server_.Hang();
    });
    routes.Get("/loop", [&](const httplib::Request&, httplib::Response& res) {
      ++loop_hits_;
      res.set_redirect("/loop");
    });
    server_.Start();
  }

  Loopback server_;
  std::atomic<int> config_hits_{0}, silent_hits_{0}, loop_hits_{0};
  CurlHttpClient client_;
};

TEST_F(HttpTest, AnswerArrivesThroughPollAndNotBefore) {
  int calls = 0;
  HttpResult got;
  HttpRequest request = client_.Get(server_.Url("/config.json"), Quick(), [&](HttpResult r) {
    got = std::move(r);
    ++calls;
  });
  std::this_thread::sleep_for(100ms);  // long enough for the server, were anything sent
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(request.pending());
  EXPECT_EQ(config_hits_, 0) << "nothing goes out before the first Poll";

  Frames(client_, [&] { return calls > 0; });
  ASSERT_EQ(calls, 1);
  EXPECT_TRUE(got.ok()) << got.detail;
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, kConfig);
  EXPECT_EQ(got.content_type, "application/json");
  EXPECT_FALSE(request.pending());

  for (int frame = 0; frame < 20; ++frame) client_.Poll();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpTest, ReportsAnErrorStatusAsIs) {
  server_.routes().Get("/busy", [](const httplib::Request&, httplib::Response& res) {
    res.status = 429;
    res.set_content("slow down", "text/plain");
  });
  Outcome out = Fetch(client_, server_.Url("/busy"));
  EXPECT_EQ(out.result.error, HttpError::kNone) << out.result.detail;
  EXPECT_EQ(out.result.status, 429);
  EXPECT_EQ(out.result.body, "slow down");
  EXPECT_FALSE(out.result.ok());
}

TEST_F(HttpTest, SilentServerTimesOutWhileEveryPollReturnsAtOnce) {
  server_.routes().Get("/stalls", [&](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [&](std::size_t, httplib::DataSink& sink) {
      sink.write("part", 4);
      server_.Hang();
      return false;
    });
  });
  constexpr auto kLimit = 300ms;
  for (const char* path : {"/silent", "/stalls"}) {
    Outcome out = Fetch(client_, server_.Url(path), Quick(1000, kLimit));
    EXPECT_EQ(out.result.error, HttpError::kTimeout) << path << ": " << out.result.detail;
    EXPECT_TRUE(out.result.body.empty()) << path;
    EXPECT_GE(out.elapsed, kLimit - 10ms) << path;
    EXPECT_LT(out.elapsed, kLimit + 700ms) << path;
    // A Poll that waited on the socket would take most of the limit.
    EXPECT_LT(out.longest_poll, 20ms) << path;
  }
}

TEST_F(HttpTest, BodyPastItsLimitIsTooLarge) {
  auto& routes = server_.routes();
  routes.Get("/declared", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(1001, 'x'), "text/plain");
  });
  routes.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(1000, 'x'), "text/plain");
  });
  // No length up front: chunks until the client hangs up (or a few seconds pass).
  routes.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
    const auto deadline = Clock::now() + 3s;
    res.set_chunked_content_provider("text/plain", [=](std::size_t, httplib::DataSink& sink) {
      const std::string chunk(std::size_t{16} * 1024, 'x');
      while (Clock::now() < deadline) {
        if (!sink.write(chunk.data(), chunk.size())) return false;
      }
      return false;
    });
  });
  const struct {
    const char* path;
    HttpOptions options;
    HttpError error;
  } cases[] = {
      {"/declared", Quick(1000), HttpError::kTooLarge},
      {"/exact", Quick(1000), HttpError::kNone},
      {"/endless", Quick(1000), HttpError::kTooLarge},
      {"/endless", Defaults(2s), HttpError::kTooLarge},  // the default of 1 MiB
  };
  for (const auto& c : cases) {
    Outcome out = Fetch(client_, server_.Url(c.path), c.options);
    EXPECT_EQ(out.result.error, c.error) << c.path << ": " << out.result.detail;
    EXPECT_EQ(out.result.body.size(), c.error == HttpError::kNone ? 1000u : 0u) << c.path;
  }
}

TEST_F(HttpTest, FollowsRedirectsOnlyToHttpAndOnlyAFew) {
  const std::string to_ftp = "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/";
  auto& routes = server_.routes();
  routes.Get("/to-http", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/config.json");
  });
  routes.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("file:///etc/passwd");
  });
  routes.Get("/to-ftp",
             [=](const httplib::Request&, httplib::Response& res) { res.set_redirect(to_ftp); });
  const struct {
    const char* path;
    HttpError error;
  } cases[] = {
      {"/to-http", HttpError::kNone},
      {"/to-file", HttpError::kRefusedAddress},
      {"/to-ftp", HttpError::kRefusedAddress},
      {"/loop", HttpError::kNetwork},
  };
  for (const auto& c : cases) {
    Outcome out = Fetch(client_, server_.Url(c.path));
    EXPECT_EQ(out.result.error, c.error) << c.path << ": " << out.result.detail;
  }
  EXPECT_EQ(config_hits_, 1);
  EXPECT_EQ(loop_hits_, 4) << "the first request and three redirects";
}

TEST(HttpAddressTest, RefusedAddressNeverReachesTheNetwork) {
  CountingListener listener;
  CurlHttpClient client;
  const std::string http = listener.Address("http");
  for (const std::string& url :
       {std::string("file:///etc/passwd"), listener.Address("ftp"), listener.Address("gopher"),
        listener.Address("dict"), std::string("data:text/plain,hello"), http + "a b",
        http + "\r\nX-Injected: 1"}) {
    Outcome out = Fetch(client, url);
    EXPECT_EQ(out.result.error, HttpError::kRefusedAddress) << url;
  }
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(listener.Connections(), 0);

  // The listener does count: a fetchable address reaches it (and waits in vain).
  Outcome out = Fetch(client, http, Quick(1000, 200ms));
  EXPECT_EQ(out.result.error, HttpError::kTimeout) << out.result.detail;
  EXPECT_EQ(listener.Connections(), 1);
}

TEST_F(HttpTest, CancelCallsBackOnceWithCancelled) {
  int calls = 0;
  HttpError error = HttpError::kNone;
  HttpRequest request = client_.Get(server_.Url("/silent"), Quick(), [&](const HttpResult& r) {
    error = r.error;
    ++calls;
  });
  Frames(client_, [&] { return silent_hits_ > 0; });
  ASSERT_EQ(silent_hits_, 1) << "the request reached the server";

  request.Cancel();
  EXPECT_EQ(calls, 0) << "not inside Cancel";
  client_.Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(error, HttpError::kCancelled);
  request.Cancel();
  for (int frame = 0; frame < 20; ++frame) client_.Poll();
  EXPECT_EQ(calls, 1);

  // The client goes on serving after a cancellation.
  EXPECT_TRUE(Fetch(client_, server_.Url("/config.json")).result.ok());
}

// Sets a variable for the length of a test and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(HttpTest, GoesThroughAProxyOnlyWhenTheSettingsSaySo) {
  CountingListener environment_proxy;
  const std::string proxy = environment_proxy.Address("http");
  const ScopedEnv env[] = {{"http_proxy", proxy.c_str()}, {"HTTP_PROXY", proxy.c_str()},
                           {"all_proxy", proxy.c_str()},  {"ALL_PROXY", proxy.c_str()},
                           {"no_proxy", nullptr},         {"NO_PROXY", nullptr}};
  EXPECT_TRUE(Fetch(client_, server_.Url("/config.json")).result.ok());
  EXPECT_EQ(environment_proxy.Connections(), 0);

  Loopback settings_proxy;
  settings_proxy.routes().Get(".*", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("via proxy: " + req.target, "text/plain");
  });
  settings_proxy.Start();
  CurlHttpSettings settings;
  settings.proxy = settings_proxy.Url("");
  CurlHttpClient proxied(settings);
  Outcome out = Fetch(proxied, server_.Url("/config.json"));
  EXPECT_EQ(out.result.body, "via proxy: " + server_.Url("/config.json")) << out.result.detail;
  EXPECT_EQ(environment_proxy.Connections(), 0);
}

// A self-signed certificate for "localhost" only, valid from 2000 to 2999.
constexpr const char* kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBVTCB+6ADAgECAhRfqrfivAPjvWQGlSyao/JuFVPgcTAKBggqhkjOPQQDAjAU
MRIwEAYDVQQDDAlsb2NhbGhvc3QwIBcNMDAwMTAxMDAwMDAwWhgPMjk5OTEyMzEw
MDAwMDBaMBQxEjAQBgNVBAMMCWxvY2FsaG9zdDBZMBMGByqGSM49AgEGCCqGSM49
AwEHA0IABDiuK7y8RctMxgvmsHep072nXuL0YOwYA+vGxGcI3jlb3SFpJfFTDfBS
2keHfsJlLUYYH3p6k3Ny1X2/5axg51KjKTAnMA8GA1UdEwEB/wQFMAMBAf8wFAYD
VR0RBA0wC4IJbG9jYWxob3N0MAoGCCqGSM49BAMCA0kAMEYCIQDjg5HW2nPHbF22
zoNY+GqoVOQF8jKTyvoJXBf08Bf6CAIhAM4WrDwnBM6xJO5tZgXyBUDpOlLLCHCN
iNfDw29hNKj/
-----END CERTIFICATE-----
)";
constexpr const char* kPrivateKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgWlR23P1xvUjpoIHk
9E4hUlNvTR/QDh1V7Pjvey26/rOhRANCAAQ4riu8vEXLTMYL5rB3qdO9p17i9GDs
GAPrxsRnCN45W90haSXxUw3wUtpHh37CZS1GGB96epNzctV9v+WsYOdS
-----END PRIVATE KEY-----
)";

TEST(HttpsTest, ChecksTheCertificateAndTheHostName) {
  std::string folder = (std::filesystem::temp_directory_path() / "https-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const std::string cert = folder + "/cert.pem", key = folder + "/key.pem";
  std::ofstream(cert) << kCertificate;
  std::ofstream(key) << kPrivateKey;
  {
    Loopback server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    server.routes().Get("/config.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kConfig), "application/json");
    });
    server.Start();
    const struct {
      const char* name;
      std::string ca_file;
      const char* host;
      HttpError error;
    } cases[] = {
        {"unknown authority", "", "localhost", HttpError::kCertificate},
        {"another host's certificate", cert, "127.0.0.1", HttpError::kCertificate},
        {"trusted and matching", cert, "localhost", HttpError::kNone},
    };
    for (const auto& c : cases) {
      CurlHttpSettings settings;
      settings.ca_file = c.ca_file;
      CurlHttpClient client(settings);
      Outcome out = Fetch(client, server.Url("/config.json", "https", c.host));
      EXPECT_EQ(out.result.error, c.error) << c.name << ": " << out.result.detail;
      EXPECT_EQ(out.result.body, c.error == HttpError::kNone ? kConfig : "") << c.name;
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw
