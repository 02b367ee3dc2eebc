#pragma once
// The network as the game's outside services see it: the HTTP client the program chose, and the
// limits every request of theirs runs under (the "Network" section of the settings file).

#include <string>

#include "engine/fields.h"
#include "engine/http.h"

namespace sw {

/// Limits of the services' requests.
struct NetworkLimits {
  float timeout_seconds = 8;
  float connect_timeout_seconds = 4;
  int max_document_kb = 256;  // remote values and the promotion feed
  int max_picture_kb = 2048;  // a promoted game's picture
  int max_picture_side = 2048;
  void Describe(Fields& f);

  /// The limits of the settings file, read anew (the defaults when it has no such section).
  static NetworkLimits Read();
  HttpOptions document() const;
  HttpOptions picture() const;
};

class ServiceNetwork {
 public:
  /// The client services fetch through; one without a network until the program hands one over.
  static HttpClient& client();
  /// Hands services a client (the program polls it once a frame); nullptr takes it back.
  static void Use(HttpClient* client);
};

/// `text` with every byte outside letters, digits and -._~ written as %XX, for a query value.
std::string PercentEncode(std::string_view text);

}  // namespace sw
