/*
 * Runs HTTP requests side by side on one libcurl multi handle, without blocking the caller. Begin
 * sets up a transfer and adds it to the running map; each Advance lets curl do what it can at
 * once, then turns finished transfers into results and hands them to Finish. Receive gathers the
 * body under the request's size limit while curl works. A Transfer stays at one address until
 * Remove, because curl keeps pointers into it.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace sw {
namespace {

constexpr long kMaxRedirects = 3;
// Applied to the first address and to redirects alike, so a redirect cannot lead to a local file
// or another protocol.
constexpr const char* kSchemes = "http,https";

// One transfer and what it has received so far.
struct Transfer {
  std::uint64_t id = 0;
  CURL* easy = nullptr;
  std::string body;
  std::size_t max_body = 0;
  bool too_large = false;
  // curl writes its message here while the transfer runs, so this buffer must outlive the easy
  // handle's use of it.
  char error[CURL_ERROR_SIZE] = {};
};

// The body never grows past max_body, so the subtraction below cannot wrap. With a limit of 100
// and 90 bytes received, a chunk of 20 exceeds the 10 left and ends the transfer; a chunk of
// exactly 10 is still taken.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // A body without a declared length is only caught here, so it is counted as it arrives.
  if (bytes > transfer.max_body - transfer.body.size()) {
    transfer.too_large = true;
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// The flag is tested before the code because a refusal by Receive reaches curl as a write error,
// which would otherwise count as kNetwork. An HTTP status such as 404 is no error here: curl
// reports CURLE_OK and the status tells the rest.
HttpError ErrorOf(CURLcode code, bool too_large) {
  if (too_large) return HttpError::kTooLarge;
  switch (code) {
    case CURLE_OK:
      return HttpError::kNone;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::kTimeout;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpError::kTooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpError::kRefusedAddress;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
      return HttpError::kCertificate;
    default:
      return HttpError::kNetwork;
  }
}

// curl reads a limit of 0 as "none"; a request always has one.
long AtLeastOneMs(std::chrono::milliseconds limit) {
  return static_cast<long>(std::max<std::chrono::milliseconds::rep>(limit.count(), 1));
}

void Configure(CURL* easy, Transfer& transfer, const std::string& url, const HttpOptions& options,
               const CurlHttpSettings& settings) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Lets Advance find the Transfer again from the easy handle in curl's message.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  // Keeps curl from using signals for its timeouts.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // A transfer called off (or timed out) while its host name is being looked up leaves the
  // lookup thread to end by itself, instead of making that Poll wait for it.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.user_agent.c_str());
  if (options.post_empty_form) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, 0L);
  }

  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kSchemes);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);

  // This limit covers the whole transfer, connecting included; the next one covers connecting
  // alone.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, AtLeastOneMs(options.timeout));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, AtLeastOneMs(options.connect_timeout));
  if (options.max_body_bytes > 0) {
    // Refuses a declared length past the limit before any of the body is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.max_body_bytes));
  }

  // An empty proxy and an empty exception list make the settings win over the environment.
  curl_easy_setopt(easy, CURLOPT_PROXY, settings.proxy.c_str());
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "");

  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to name the host that was asked for.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
  // Sets the lowest TLS version accepted; newer ones may still be agreed on.
  curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  if (!settings.ca_file.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings.ca_file.c_str());
}

// Must run before Remove, since it asks the easy handle for the status and type. A failed transfer
// keeps any status received but gives no body, so a partial one is not taken for an answer.
HttpResult ResultOf(Transfer& transfer, CURLcode code) {
  HttpResult result;
  result.error = ErrorOf(code, transfer.too_large);
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  result.status = static_cast<int>(status);
  if (result.error != HttpError::kNone) {
    // curl may leave the buffer empty; its general text for the code then stands in.
    result.detail = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
    return result;
  }
  result.body = std::move(transfer.body);
  const char* type = nullptr;
  curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_TYPE, &type);
  // The text belongs to the easy handle, so it is copied while the handle still exists.
  if (type) result.content_type = type;
  return result;
}

}  // namespace

struct CurlHttpClient::Transfers {
  CurlHttpSettings settings;
  CURLM* multi = nullptr;
  std::map<TransferId, std::unique_ptr<Transfer>> running;

  // An id that is not running is ignored, so calling off a finished transfer does nothing. The
  // handle leaves the multi before its cleanup, and the Transfer goes last because curl holds
  // pointers into it.
  void Remove(TransferId id) {
    auto it = running.find(id);
    if (it == running.end()) return;
    curl_multi_remove_handle(multi, it->second->easy);
    curl_easy_cleanup(it->second->easy);
    running.erase(it);
  }
};

CurlHttpClient::CurlHttpClient(CurlHttpSettings settings)
    : transfers_(std::make_unique<Transfers>()) {
  // Safe here: the client is made on the main thread before any transfer exists.
  static const bool kCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)kCurlReady;
  transfers_->settings = std::move(settings);
  transfers_->multi = curl_multi_init();
}

// Transfers still running are dropped without a call to Finish, and the multi handle is freed once
// no easy handle is left in it.
CurlHttpClient::~CurlHttpClient() {
  while (!transfers_->running.empty()) transfers_->Remove(transfers_->running.begin()->first);
  if (transfers_->multi) curl_multi_cleanup(transfers_->multi);
}

void CurlHttpClient::Begin(TransferId id, const std::string& url, const HttpOptions& options) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->max_body = options.max_body_bytes;
  // Without a multi handle no easy handle is made, so both setup failures take the path below.
  transfer->easy = transfers_->multi ? curl_easy_init() : nullptr;
  if (!transfer->easy) {
    // Finish is called here before Begin returns, and the transfer never enters the running map.
    Finish(id, HttpResult::Failure(HttpError::kNetwork, "the transfer could not be set up"));
    return;
  }
  Configure(transfer->easy, *transfer, url, options, transfers_->settings);
  if (curl_multi_add_handle(transfers_->multi, transfer->easy) != CURLM_OK) {
    curl_easy_cleanup(transfer->easy);
    Finish(id, HttpResult::Failure(HttpError::kNetwork, "the transfer could not be started"));
    return;
  }
  // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl in
  // Configure stay good.
  transfers_->running.emplace(id, std::move(transfer));
}

void CurlHttpClient::Advance() {
  // Also covers a missing multi handle, since no transfer can then have been added.
  if (transfers_->running.empty()) return;
  int still_running = 0;
  curl_multi_perform(transfers_->multi, &still_running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(transfers_->multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    const TransferId id = transfer->id;
    // The message is read in full first, as curl's pointer to it does not survive the removal of
    // its handle.
    HttpResult result = ResultOf(*transfer, message->data.result);
    transfers_->Remove(id);
    // The id has already left the running map, so an Abort made from within Finish finds nothing
    // to remove.
    Finish(id, std::move(result));
  }
}

void CurlHttpClient::Abort(TransferId id) { transfers_->Remove(id); }

}  // namespace sw
