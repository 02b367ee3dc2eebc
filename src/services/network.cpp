/*
 * Turns the configured limits into options for HTTP requests, keeps the one client that services
 * fetch through, and encodes text for query values. Limits are clamped when the options are built,
 * not when they are read.
 */
#include "services/network.h"

#include <algorithm>
#include <chrono>

#include "services/publisher/settings.h"

namespace sw {
namespace {
// Returns the pointer by reference so that client() reads and Use() writes the same slot. The
// client is not owned here.
HttpClient*& Chosen() {
  static HttpClient* client = nullptr;
  return client;
}
std::chrono::milliseconds Millis(float seconds) {
  // Zero or negative settings become 50 ms; 2.5 s becomes 2500 ms.
  return std::chrono::milliseconds(static_cast<long>(std::max(seconds, 0.05f) * 1000));
}
}  // namespace

void NetworkLimits::Describe(Fields& f) {
  f.Optional("timeout_seconds", timeout_seconds);
  f.Optional("connect_timeout_seconds", connect_timeout_seconds);
  f.Optional("max_document_kb", max_document_kb);
  f.Optional("max_picture_kb", max_picture_kb);
  f.Optional("max_picture_side", max_picture_side);
}

NetworkLimits NetworkLimits::Read() {
  NetworkLimits limits;
  ServiceSettings::ReadSection("Network", [&](Fields& f) { limits.Describe(f); });
  return limits;
}

HttpOptions NetworkLimits::document() const {
  HttpOptions options;
  options.timeout = Millis(timeout_seconds);
  // Connecting may not outlast the whole request: with a timeout of 3 s and a connect limit of 4
  // s, both are 3 s.
  options.connect_timeout = std::min(options.timeout, Millis(connect_timeout_seconds));
  // Widened before multiplying, so a large setting cannot overflow int. 256 gives 262144 bytes,
  // and 0 or less counts as 1 KB.
  options.max_body_bytes = static_cast<std::size_t>(std::max(max_document_kb, 1)) * 1024;
  return options;
}

HttpOptions NetworkLimits::picture() const {
  HttpOptions options = document();
  options.max_body_bytes = static_cast<std::size_t>(std::max(max_picture_kb, 1)) * 1024;
  return options;
}

HttpClient& ServiceNetwork::client() {
  static NoHttp none;
  return Chosen() ? *Chosen() : none;
}

void ServiceNetwork::Use(HttpClient* client) { Chosen() = client; }

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so bytes above 127 still give table indexes from 0 to 15: byte 0xE9 becomes %E9.
  for (unsigned char c : text) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (alnum || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace sw
