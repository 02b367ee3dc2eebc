#pragma once
// Fetching small documents over HTTP without holding up a frame.
//
// A request is started with Get and answered later: its callback runs exactly once, on the main
// thread, during a later Poll (never inside Get), with the response or the reason there is none.
// The game polls its client once a frame. Only http and https addresses are accepted; any other
// is refused before it reaches the network.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sw {

/// Why a request brought no response.
enum class HttpError {
  kNone,
  kTimeout,         // the connect or total time limit ran out
  kTooLarge,        // the body grew past its limit
  kRefusedAddress,  // not an http or https address, or a redirect to one that is not
  kNetwork,         // no connection, a broken transfer or too many redirects
  kCertificate,     // the server's certificate or host name did not check out
  kCancelled,       // called off by its owner
};
std::string_view HttpErrorName(HttpError error);

/// Limits of one request.
struct HttpOptions {
  std::chrono::milliseconds timeout{8000};
  std::chrono::milliseconds connect_timeout{4000};
  std::size_t max_body_bytes = std::size_t{1} << 20;
  /// Sends a POST of an empty form in place of the GET (some feeds are served only so).
  bool post_empty_form = false;
};

/// What came back: a response (with any status, 4xx and 5xx included) or an error.
struct HttpResult {
  HttpError error = HttpError::kNone;
  int status = 0;  // 0 when no response arrived
  std::string body;
  std::string content_type;
  std::string detail;  // for the log: what went wrong, in the transport's words

  /// A response with a 2xx status.
  bool ok() const { return error == HttpError::kNone && status >= 200 && status < 300; }
  static HttpResult Failure(HttpError error, std::string detail = {}) {
    HttpResult result;
    result.error = error;
    result.detail = std::move(detail);
    return result;
  }
};

using HttpCallback = std::function<void(HttpResult)>;

/// A request on its way, which its owner may call off. Copies refer to the same request;
/// dropping every copy does not cancel it.
class HttpRequest {
 public:
  HttpRequest() = default;

  /// Calls the request off: unless its callback has already run, it runs once on the next Poll
  /// with kCancelled, and nothing else is delivered.
  void Cancel();
  /// Whether the callback is still to run.
  bool pending() const;

 private:
  friend class HttpClient;
  struct Call;
  explicit HttpRequest(std::shared_ptr<Call> call) : call_(std::move(call)) {}

  std::shared_ptr<Call> call_;
};

/// Whether `url` is one a client may fetch: http or https, a host, and no spaces, control
/// characters or other bytes outside printable ASCII.
bool IsFetchableUrl(std::string_view url);

/// Fetches addresses for game services. The base class keeps the promises of this header (one
/// callback per request, only from Poll, cancellation, refused addresses); an implementation
/// supplies the transfers.
class HttpClient {
 public:
  HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  /// Requests still open when the client goes away never call back.
  virtual ~HttpClient();

  HttpRequest Get(std::string_view url, const HttpOptions& options, HttpCallback callback);
  /// Moves transfers on without waiting, then runs the callbacks of those that ended. Callbacks
  /// may start and cancel requests; one started there is answered on a later Poll.
  void Poll();

 protected:
  using TransferId = std::uint64_t;

  /// Starts a transfer of a fetchable address. Must not call back nor wait.
  virtual void Begin(TransferId id, const std::string& url, const HttpOptions& options) = 0;
  /// Moves transfers on without waiting, reporting each one that ended through Finish.
  virtual void Advance() = 0;
  /// Drops a transfer that was called off before it ended.
  virtual void Abort(TransferId id) = 0;
  /// Records the end of a transfer; its callback runs in the Poll under way or the next one.
  void Finish(TransferId id, HttpResult result);

 private:
  std::map<TransferId, std::shared_ptr<HttpRequest::Call>> open_;
  std::vector<std::pair<std::shared_ptr<HttpRequest::Call>, HttpResult>> ended_;
  TransferId next_id_ = 1;
  bool polling_ = false;
};

/// A client without a network, for tests and headless runs: every request fails on the next
/// Poll with kNetwork ("no network").
class NoHttp : public HttpClient {
 protected:
  void Begin(TransferId id, const std::string& url, const HttpOptions& options) override;
  void Advance() override {}
  void Abort(TransferId) override {}
};

}  // namespace sw
