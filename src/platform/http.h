#pragma once
// The game's HTTP client: transfers run in libcurl's multi interface and move on only when the
// main thread polls, so a slow or silent server never holds up a frame.

#include <memory>
#include <string>

#include "engine/http.h"

namespace sw {

/// How the client reaches the network, from the game's settings.
struct CurlHttpSettings {
  /// A proxy to go through, such as "http://host:port". Empty goes direct, whatever the
  /// environment's proxy variables say.
  std::string proxy;
  /// A file of trusted certificate authorities in PEM; empty trusts the system's.
  std::string ca_file;
  std::string user_agent = "SunnyWard";
};

/// Fetches over the network. Certificates and host names are always checked on https;
/// redirects are followed (at most three) only to http and https addresses.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(CurlHttpSettings settings = {});
  ~CurlHttpClient() override;

 protected:
  void Begin(TransferId id, const std::string& url, const HttpOptions& options) override;
  void Advance() override;
  void Abort(TransferId id) override;

 private:
  struct Transfers;
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace sw
