/*
 * Keeps the bookkeeping that turns transfers into callbacks. Get files a request in open_ and
 * hands it to Begin, or puts it straight into ended_ when the address is refused. Finish moves a
 * request from open_ to ended_, and Poll empties ended_ by running the callbacks. The Call record
 * is shared between the client and the HttpRequest handles, which is how a handle marks a
 * cancellation for Poll to act on.
 */
#include "engine/http.h"

#include <algorithm>
#include <cctype>

namespace sw {

struct HttpRequest::Call {
  HttpCallback callback;
  bool cancelled = false;
  bool done = false;
};

std::string_view HttpErrorName(HttpError error) {
  switch (error) {
    case HttpError::kNone:
      return "none";
    case HttpError::kTimeout:
      return "timeout";
    case HttpError::kTooLarge:
      return "too large";
    case HttpError::kRefusedAddress:
      return "refused address";
    case HttpError::kNetwork:
      return "network";
    case HttpError::kCertificate:
      return "certificate";
    case HttpError::kCancelled:
      return "cancelled";
  }
  return "unknown";
}

void HttpRequest::Cancel() {
  if (call_) call_->cancelled = true;
}

bool HttpRequest::pending() const { return call_ && !call_->done; }

namespace {

// The prefix must be given in lower case, as only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

// The host part of the authority: after any user information, before any port.
std::string_view HostOf(std::string_view rest) {
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  // An IPv6 host contains colons, so it is cut after its bracket: "[::1]:80" gives "[::1]".
  // Without a closing bracket, npos + 1 wraps to 0 and the empty host gets the address refused.
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool IsFetchableUrl(std::string_view url) {
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7f;
  });
  if (!printable) return false;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithNoCase(url, scheme)) return !HostOf(url.substr(scheme.size())).empty();
  }
  return false;
}

HttpClient::~HttpClient() = default;

HttpRequest HttpClient::Get(std::string_view url, const HttpOptions& options,
                            HttpCallback callback) {
  auto call = std::make_shared<HttpRequest::Call>();
  call->callback = std::move(callback);
  if (!IsFetchableUrl(url)) {
    ended_.emplace_back(
        call, HttpResult::Failure(HttpError::kRefusedAddress, "not an http or https address"));
    return HttpRequest(call);
  }
  const TransferId id = next_id_++;
  // Filed before Begin, which may call Finish at once as NoHttp does; Finish ignores ids that are
  // not in open_.
  open_.emplace(id, call);
  Begin(id, std::string(url), options);
  return HttpRequest(call);
}

void HttpClient::Finish(TransferId id, HttpResult result) {
  auto it = open_.find(id);
  // An id that has already finished or been aborted has no entry, so a request cannot end twice.
  if (it == open_.end()) return;
  ended_.emplace_back(std::move(it->second), std::move(result));
  open_.erase(it);
}

void HttpClient::Poll() {
  // A callback that polls would deliver out of order; the outer Poll delivers everything.
  if (polling_) return;
  polling_ = true;
  for (auto it = open_.begin(); it != open_.end();) {
    if (it->second->cancelled) {
      Abort(it->first);
      ended_.emplace_back(std::move(it->second), HttpResult::Failure(HttpError::kCancelled));
      it = open_.erase(it);
    } else {
      ++it;
    }
  }
  Advance();
  // Requests that callbacks start or end land in ended_ afresh, for the next Poll.
  auto ended = std::move(ended_);
  ended_.clear();
  for (auto& [call, result] : ended) {
    // Catches a cancellation made after the transfer ended, including one by an earlier callback
    // in this loop.
    if (call->cancelled) result = HttpResult::Failure(HttpError::kCancelled);
    // Set before the callback runs, so pending() is already false inside it.
    call->done = true;
    auto callback = std::move(call->callback);
    call->callback = nullptr;
    if (callback) callback(std::move(result));
  }
  polling_ = false;
}

void NoHttp::Begin(TransferId id, const std::string&, const HttpOptions&) {
  Finish(id, HttpResult::Failure(HttpError::kNetwork, "no network"));
}

}  // namespace sw
