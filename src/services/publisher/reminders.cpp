/*
 * Keeps reminders in a JSON file and connects push messages to the log. ReminderStore changes the
 * file by reading it whole, editing it in memory and writing it back, and does nothing without a
 * data folder. LOcalNotification replaces the pending reminder whenever the game is paused or
 * resumed, so its time keeps moving ahead while the game is in use. OmbrixPush subscribes to the
 * shared push service once InitializePush is called with push switched on.
 */
#include "services/publisher/reminders.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "services/publisher/settings.h"

namespace sw {
namespace {
using nlohmann::json;

constexpr int kDaySeconds = 24 * 60 * 60;

bool RemindersOn() {
  const auto* settings = OBNotificationSettings::settings();
  return settings && settings->enabled;
}

// The file as it stands: {"channels": [...], "pending": [...]}; empty when absent or unreadable.
json ReadStore(const std::string& path) {
  // A file that can't be opened gives an empty object, and one that can't be parsed gives a
  // discarded value that the next test replaces.
  std::ifstream in(path);
  json store = in ? json::parse(in, nullptr, false) : json::object();
  if (!store.is_object()) store = json::object();
  // Guarantees both lists, so callers can append and iterate without testing. Other keys in the
  // file are left alone and survive the next write.
  for (const char* list : {"channels", "pending"})
    if (!store.contains(list) || !store[list].is_array()) store[list] = json::array();
  return store;
}

// Whole or not at all, so the notifier never reads half a file.
void WriteStore(const std::string& path, const json& store) {
  std::string error;
  if (!WriteAtomically(path, store.dump(2) + '\n', error))
    log::Warn("could not keep the reminder: {}", error);
}

// Runs `change` on the parsed file and saves the result. Both lists are sure to exist when
// `change` is called; without a data folder it isn't called at all.
template <class F>
void ChangeStore(F change) {
  const std::string path = UserData::File(ReminderStore::kFileName);
  if (path.empty()) return;
  json store = ReadStore(path);
  change(store);
  WriteStore(path, store);
}
}  // namespace

void ReminderStore::CancelAll() {
  ChangeStore([](json& store) { store["pending"] = json::array(); });
}

void ReminderStore::RegisterChannel(const ReminderChannel& c) {
  ChangeStore([&](json& store) {
    json& channels = store["channels"];
    const auto same = [&](const json& k) { return k.value("id", "") == c.id; };
    // Dropping the old entry before appending keeps ids unique; a channel registered again moves
    // to the end of the list.
    channels.erase(std::remove_if(channels.begin(), channels.end(), same), channels.end());
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"description", c.description},
                        {"importance", c.importance},
                        {"lockscreen_visibility", c.lockscreen_visibility}});
  });
}

// Appends without looking for duplicates, so a caller that wants a single pending reminder must
// call CancelAll first, as Reschedule does.
void ReminderStore::Send(const PendingReminder& r) {
  ChangeStore([&](json& store) {
    store["pending"].push_back({{"channel_id", r.channel_id},
                                {"title", r.title},
                                {"content", r.content},
                                {"small_icon", r.small_icon},
                                {"large_icon", r.large_icon},
                                {"fire_at", r.fire_at},
                                {"repeat_seconds", r.repeat_seconds}});
  });
}

std::vector<PendingReminder> ReminderStore::Pending() {
  std::vector<PendingReminder> found;
  const std::string path = UserData::File(kFileName);
  if (path.empty()) return found;
  const json store = ReadStore(path);
  // Missing fields take the given defaults. The default also sets the type that is read: 0LL keeps
  // `fire_at` a long long, where a plain 0 would narrow it to int.
  for (const json& r : store["pending"])
    found.push_back({r.value("channel_id", ""), r.value("title", ""), r.value("content", ""),
                     r.value("small_icon", ""), r.value("large_icon", ""), r.value("fire_at", 0LL),
                     r.value("repeat_seconds", 0)});
  return found;
}

std::vector<ReminderChannel> ReminderStore::Channels() {
  std::vector<ReminderChannel> found;
  const std::string path = UserData::File(kFileName);
  if (path.empty()) return found;
  const json store = ReadStore(path);
  for (const json& c : store["channels"])
    found.push_back({c.value("id", ""), c.value("name", ""), c.value("description", ""),
                     c.value("importance", 0), c.value("lockscreen_visibility", 0)});
  return found;
}

LOcalNotification::LOcalNotification() {
  Notifications = {
      {"Hurry Up Doctor! " + _manDoc, "Your Patients are waiting! " + _maskFace},
      {"Hurry Up Doctor! " + _womenDoc, "Your new Patient has just arrived! " + _tempFace},
      {"It's Doctor Time! " + SmilingFace + _hospital,
       "Let's have a look at your new patient! " + girl},
      {"Surgery Time! " + _womenDoc + SmilingFace,
       "Time to heal those wounds! " + _pill + _tempFace}};
}

// The first component to wake becomes the instance. A later one destroys itself and leaves the
// reference untouched.
void LOcalNotification::Awake() {
  engine().KeepOnLoad(object());
  if (instanceNotification) {
    engine().Destroy(*this);
    return;
  }
  instanceNotification.Reset(this);
}

// The flag is ignored because leaving and returning both restart the day. The instance test keeps
// a duplicate from rescheduling as well.
void LOcalNotification::OnApplicationPause(bool /*paused*/) {
  if (instanceNotification.get() == this && RemindersOn()) Reschedule();
}

void LOcalNotification::Reschedule() {
  const auto& chosen = Notifications[Random::Range(0, static_cast<int>(Notifications.size()))];
  // Cancelling before sending leaves one reminder pending however often the game is paused.
  // Leaving at second 1,000,000 sets `fire_at` to 1,086,400; coming back at 1,000,600 replaces
  // that with 1,087,000.
  ReminderStore::CancelAll();
  ReminderStore::RegisterChannel({.id = "channel_id",
                                  .name = "Default Channel",
                                  .description = "Generic notifications",
                                  .importance = 4,
                                  .lockscreen_visibility = 0});
  // Wall-clock time, since the notifier reads this value from outside the game and a clock counted
  // from the game's start would mean nothing to it.
  const auto now = std::chrono::system_clock::now();
  const long long seconds =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  ReminderStore::Send({.channel_id = "channel_id",
                       .title = chosen.title,
                       .content = chosen.content,
                       .small_icon = "icon_0",
                       .large_icon = "icon_1",
                       .fire_at = seconds + kDaySeconds,
                       .repeat_seconds = kDaySeconds});
}

PushMessaging& PushMessaging::service() {
  static PushMessaging silent;
  return silent;
}

// The latest component to wake takes over Instance, unlike LOcalNotification, which keeps the
// first.
void OmbrixPush::Awake() {
  Instance.Reset(this);
  engine().KeepOnLoad(object());
}

void OmbrixPush::InitializePush() {
  const auto* settings = OBPushSettings::settings();
  // `subscribed_` is set only past this test, so a call made while push is off leaves a later call
  // free to subscribe, and a repeated call adds no second pair of handlers.
  if (!settings || !settings->enabled || subscribed_) return;
  log::Info("InitializePush");
  subscribed_ = true;
  // The handlers stay in a static service that can outlast this component, so they hold a Ref and
  // test it instead of capturing `this`.
  Ref<OmbrixPush> self(this);
  PushMessaging& push = PushMessaging::service();
  push.TokenReceived += [self](const std::string& token) {
    if (self) self->OnTokenReceived(token);
  };
  push.MessageReceived += [self](const PushMessaging::Message& message) {
    if (self) self->OnMessageReceived(message);
  };
}

void OmbrixPush::OnTokenReceived(const std::string& /*token*/) {
  // The token is a secret of this device: only its arrival is noted.
  log::Info("Received a push registration token");
}

void OmbrixPush::OnMessageReceived(const PushMessaging::Message& message) {
  log::Info("Received a new message from: {}", message.from);
}

}  // namespace sw
