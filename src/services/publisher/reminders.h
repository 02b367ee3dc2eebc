#pragma once
// Keeping in touch while the game is closed: the daily reminder, and push messages.

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "services/publisher/module.h"

namespace sw {

/// The one reminder of the game waiting to be shown by the system.
struct PendingReminder {
  std::string channel_id, title, content, small_icon, large_icon;
  long long fire_at = 0;  // seconds since the epoch
  int repeat_seconds = 0;
};

/// A channel that reminders are sent on, as the system's notifier shows it.
struct ReminderChannel {
  std::string id, name, description;
  int importance = 0;             // 4: high
  int lockscreen_visibility = 0;  // 0: private
};

/// Where the game's reminder channels and pending reminders are kept: a file in the user's data
/// folder that the system's notifier reads.
class ReminderStore {
 public:
  static constexpr const char* kFileName = "reminder.json";
  /// Drops every pending reminder; the channels stay.
  static void CancelAll();
  /// Adds a channel, or replaces the one with its id.
  static void RegisterChannel(const ReminderChannel& channel);
  static void Send(const PendingReminder& reminder);
  /// What is pending (none without a data folder or a readable file).
  static std::vector<PendingReminder> Pending();
  static std::vector<ReminderChannel> Channels();
};

/// A reminder a day after the player last left or came back: "Hurry Up Doctor!" and the like.
class LOcalNotification : public Component {
 public:
  // Names as the scene data and the reminder texts use them.
  // NOLINTBEGIN(readability-identifier-naming)
  struct notificationListClass {
    std::string title, content;
  };

  LOcalNotification();
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  static inline Ref<LOcalNotification> instanceNotification;
  static inline const std::string GrinningFace = "\U0001F600", SmilingFace = "\u263A",
                                  _maskFace = "\U0001F637", _tempFace = "\U0001F915",
                                  _manDoc = "\U0001F468", _womenDoc = "\U0001F469",
                                  _pill = "\U0001F48A", _amblunce = "\U0001F691",
                                  _injection = "\U0001F489", _blood = "\U0001FA78",
                                  _hospital = "\U0001F3E5", boy = "\U0001F466", girl = "\U0001F467",
                                  sunglasses = "\U0001F60E", dissappointed = "\U0001F61E",
                                  foot = "\U0001F9B6", painTeethShown = "\U0001F62C",
                                  painEyeClosed = "\U0001F623", Man = "\U0001F468",
                                  Woman = "\U0001F469";
  // NOLINTEND(readability-identifier-naming)

  std::vector<notificationListClass> Notifications;

 private:
  void Reschedule();
};

/// What the push-messaging service raises; the platform that connects one implements it.
class PushMessaging {
 public:
  struct Message {
    std::string from;
    std::map<std::string, std::string> data;
  };
  virtual ~PushMessaging() = default;
  Event<const std::string&> TokenReceived;
  Event<const Message&> MessageReceived;
  /// Whether the service asks for a registration token as soon as it starts.
  bool token_registration_on_init = false;

  /// The service in use (by default one that never raises anything).
  static PushMessaging& service();
};

/// Connects push messages once the services have started; only the log hears of them.
class OmbrixPush : public Component {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming): the name its callers use
  static inline Ref<OmbrixPush> Instance;
  void Awake() override;
  void InitializePush();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessaging::Message& message);

 private:
  bool subscribed_ = false;
};

}  // namespace sw
