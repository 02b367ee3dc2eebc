// The promises every HTTP client keeps, shown on the one without a network: one callback per
// request, only from Poll, cancellation, and refusal of addresses that are not http or https.

#include "engine/http.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace sw {

// Exercises the HTTP client contract through NoHttp, so no test depends on a connection. The
// client tests pass callbacks, mostly made by Answers, to Get, then call Poll and compare the
// recorded names, errors and order with what they expect; checks placed before Poll show that
// nothing was delivered early. The last test feeds a table of addresses to IsFetchableUrl without
// a client. PrintTo makes failed assertions show an error's name, and stands outside the unnamed
// namespace so that GoogleTest finds it by argument-dependent lookup.
void PrintTo(HttpError error, std::ostream* out) { *out << HttpErrorName(error); }

namespace {

// Records every callback in order, by the name the test gave its request.
struct Answers {
  // The callback copies the name but keeps a pointer to this object, so an Answers must stay alive
  // and in place until the last Poll that can deliver to it.
  HttpCallback To(const std::string& name) {
    return [this, name](const HttpResult& result) {
      seen.push_back({name, result.error, result.detail});
    };
  }
  struct Answer {
    std::string name;
    HttpError error;
    std::string detail;
  };
  std::vector<Answer> seen;
};

TEST(NoHttpTest, FailsOnTheNextPollNotInsideGet) {
  NoHttp client;
  Answers answers;
  HttpRequest request = client.Get("https://example.invalid/config.json", {}, answers.To("a"));
  EXPECT_TRUE(answers.seen.empty());
  EXPECT_TRUE(request.pending());
  client.Poll();
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].error, HttpError::kNetwork);
  EXPECT_EQ(answers.seen[0].detail, "no network");
  EXPECT_FALSE(request.pending());
  client.Poll();
  EXPECT_EQ(answers.seen.size(), 1u) << "exactly one callback";
}

TEST(NoHttpTest, RefusesAnAddressItCannotFetch) {
  NoHttp client;
  Answers answers;
  // The returned handle is dropped at once, yet the callback is still expected: letting go of an
  // HttpRequest does not cancel it.
  client.Get("file:///etc/passwd", {}, answers.To("a"));
  EXPECT_TRUE(answers.seen.empty());
  client.Poll();
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].error, HttpError::kRefusedAddress);
}

TEST(NoHttpTest, CancelCallsBackOnceWithCancelled) {
  NoHttp client;
  Answers answers;
  HttpRequest before = client.Get("http://a.invalid/", {}, answers.To("before"));
  // A refused address still yields a handle, and cancelling it before Poll replaces the refusal
  // with kCancelled.
  HttpRequest refused = client.Get("ftp://a.invalid/", {}, answers.To("refused"));
  HttpRequest after = client.Get("http://a.invalid/", {}, answers.To("after"));
  before.Cancel();
  refused.Cancel();
  client.Poll();
  after.Cancel();  // its callback has run: nothing more happens
  after.Cancel();
  client.Poll();
  ASSERT_EQ(answers.seen.size(), 3u);
  EXPECT_EQ(answers.seen[0].name, "before");
  EXPECT_EQ(answers.seen[0].error, HttpError::kCancelled);
  EXPECT_EQ(answers.seen[1].name, "refused");
  EXPECT_EQ(answers.seen[1].error, HttpError::kCancelled);
  EXPECT_EQ(answers.seen[2].name, "after");
  EXPECT_EQ(answers.seen[2].error, HttpError::kNetwork);
}

TEST(NoHttpTest, CallbacksMayStartCancelAndPoll) {
  NoHttp client;
  Answers answers;
  // Declared ahead of the lambda that captures them by reference; `second` gets its request after
  // the lambda is made but before the Poll that runs it.
  HttpRequest second;
  HttpRequest chained;
  client.Get("http://a.invalid/1", {}, [&](const HttpResult&) {
    answers.seen.push_back({"first", HttpError::kNone, ""});
    second.Cancel();  // ended in this same Poll, not yet delivered
    chained = client.Get("http://a.invalid/3", {}, answers.To("chained"));
    client.Poll();  // does nothing from inside a callback
  });
  second = client.Get("http://a.invalid/2", {}, answers.To("second"));
  client.Poll();
  // Two entries, not three: the nested Poll delivered neither "chained" nor a second answer for
  // "second".
  ASSERT_EQ(answers.seen.size(), 2u);
  EXPECT_EQ(answers.seen[1].name, "second");
  EXPECT_EQ(answers.seen[1].error, HttpError::kCancelled);
  EXPECT_TRUE(chained.pending()) << "a request started in a callback waits for the next Poll";
  client.Poll();
  ASSERT_EQ(answers.seen.size(), 3u);
  EXPECT_EQ(answers.seen[2].name, "chained");
}

TEST(FetchableUrlTest, OnlyHttpAndHttpsWithAHostAndNoStrayBytes) {
  struct Case {
    std::string url;
    bool fetchable;
  };
  // The scheme matches in either case, and a user name or port does not stand in for a missing
  // host. The row with an embedded zero byte needs its explicit length: 23 characters of address,
  // the zero and the x make 25.
  const Case cases[] = {
      {"http://127.0.0.1:8080/a?b=c#d", true},
      {"HTTPS://user@example.invalid/promo.xml", true},
      {"http://[::1]:80/", true},
      {"file:///etc/passwd", false},
      {"ftp://example.invalid/", false},
      {"gopher://example.invalid/", false},
      {"data:text/plain,hello", false},
      {"javascript:alert(1)", false},
      {"example.invalid/config.json", false},
      {"//example.invalid/", false},
      {"http:/example.invalid/", false},
      {"http://", false},
      {"http:///path", false},
      {"http://:80/", false},
      {"http://user@/", false},
      {"http://[::1/", false},
      {"http://example.invalid/a b", false},
      {" http://example.invalid/", false},
      {"http://example.invalid/\r\nHost: other", false},
      {"http://example.invalid/\t", false},
      {std::string("http://example.invalid/\0x", 25), false},
      {"http://example.invalid/\x7f", false},
      {"http://ex\xc3\xa4mple.invalid/", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFetchableUrl(c.url), c.fetchable) << c.url;
}

}  // namespace
}  // namespace sw
