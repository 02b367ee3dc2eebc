#include "services/publisher/reminders.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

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
}  // namespace

void ReminderStore::CancelAll() {
  const std::string path = UserData::File(kFileName);
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove(path, ignored);
}

void ReminderStore::Send(const PendingReminder& r) {
  const std::string path = UserData::File(kFileName);
  if (path.empty()) return;
  const json pending = json::array({{{"channel_id", r.channel_id},
                                     {"title", r.title},
                                     {"content", r.content},
                                     {"small_icon", r.small_icon},
                                     {"large_icon", r.large_icon},
                                     {"fire_at", r.fire_at},
                                     {"repeat_seconds", r.repeat_seconds}}});
  // Written aside and moved into place, so the notifier never reads half a file.
  const std::string temp = path + ".tmp";
  std::ofstream(temp, std::ios::trunc) << pending.dump(2) << '\n';
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) log::Warn("could not keep the reminder: {}", error.message());
}

std::vector<PendingReminder> ReminderStore::Pending() {
  std::vector<PendingReminder> found;
  const std::string path = UserData::File(kFileName);
  std::ifstream in(path);
  if (path.empty() || !in) return found;
  const json pending = json::parse(in, nullptr, false);
  if (!pending.is_array()) return found;
  for (const json& r : pending)
    found.push_back({r.value("channel_id", ""), r.value("title", ""), r.value("content", ""),
                     r.value("small_icon", ""), r.value("large_icon", ""), r.value("fire_at", 0LL),
                     r.value("repeat_seconds", 0)});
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

void LOcalNotification::Awake() {
  engine().KeepOnLoad(object());
  if (instanceNotification) {
    engine().Destroy(*this);
    return;
  }
  instanceNotification.Reset(this);
}

void LOcalNotification::OnApplicationPause(bool /*paused*/) {
  if (instanceNotification.get() == this && RemindersOn()) Reschedule();
}

void LOcalNotification::Reschedule() {
  const auto& chosen = Notifications[Random::Range(0, static_cast<int>(Notifications.size()))];
  ReminderStore::CancelAll();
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

void OmbrixPush::Awake() {
  Instance.Reset(this);
  engine().KeepOnLoad(object());
}

void OmbrixPush::InitializePush() {
  const auto* settings = OBPushSettings::settings();
  if (!settings || !settings->enabled || subscribed_) return;
  log::Info("InitializePush");
  subscribed_ = true;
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
