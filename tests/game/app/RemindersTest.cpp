/*
 * Drives the reminder scheduling against a fake device that records which notifications are
 * pending, with the clock overridden to stand for a launch at a chosen time. The manager keeps
 * static state, so the fixture resets it before and after each test and installs the fake in
 * between. Each Init is expected to clear the device and schedule again, and the tests then read
 * the fake's lists. Fire times are also checked directly on a definition, without a device.
 */
#include "tests/game/app/ServicesFixture.h"
#include "tests/support/LogCount.h"
#include "tests/support/TestSupport.h"

#include "engine/core/Clock.h"
#include "engine/services/LocalNotifications.h"
#include "game/app/notifications/LocalNotificationsManager.h"
#include "game/levels/notifications/LocalNotificationDefinition.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::App::LocalNotificationDefinition;
using Brindell::Zintar2::App::LocalNotificationsManager;
using Engine::DateTime;

namespace
{
// A device with local notifications: what is pending after each call.
class RecordingNotifications : public Engine::Services::LocalNotifications
{
  public:
    bool IsSupported() const override { return true; }
    void RegisterChannel(const Engine::Services::NotificationChannel& _channel) override
    {
        channels.push_back(_channel);
    }
    void CancelAllNotifications() override
    {
        ++cancels;
        pending.clear();
    }
    int Schedule(const Engine::Services::LocalNotification& _notification) override
    {
        pending.push_back(_notification);
        // Counts up before returning, so the first number is 101. A cancel empties the list but
        // leaves the counter, which lets a test tell a new schedule from an old one.
        return ++lastNumber;
    }

    std::vector<Engine::Services::NotificationChannel> channels;
    std::vector<Engine::Services::LocalNotification> pending;
    int cancels = 0;
    int lastNumber = 100;
};

class Reminders : public ZtTest::ServicesFixture
{
  protected:
    // The zone is fixed before anything computes a time, so the local times in the tests equal
    // UTC. The raw pointer is taken before ownership moves away.
    Reminders() : zone("TZ", "UTC")
    {
        LocalNotificationsManager::Reset();
        auto fake = std::make_unique<RecordingNotifications>();
        device = fake.get();
        Engine::Services::LocalNotifications::SetCurrent(std::move(fake));
    }
    ~Reminders() override
    {
        Engine::Clock::OverrideNow(std::nullopt);
        Engine::Services::LocalNotifications::SetCurrent(nullptr);
        LocalNotificationsManager::Reset();
    }
    static void LaunchAt(const DateTime& _local) { Engine::Clock::OverrideNow(_local.ToUnixSeconds()); }

    ZtTest::ScopedEnvironment zone;
    RecordingNotifications* device = nullptr;
};

TEST(ReminderTimes, TheFireTimeIsDaysAheadAtTheSetHourOrAtTheLaunchTime)
{
    struct Case
    {
        DateTime launch;
        unsigned days;
        bool specificTime;
        int hour;
        int minute;
        DateTime expected;
    };
    // Whole calendar days are added first and the set time then replaces the clock time: 23:30 on
    // 9 March plus one day at 12:00 is only 12.5 hours later. Without a specific time the hour and
    // minute are ignored and 17:20:05 is kept. The last two dates of the other rows cross a year's
    // end and reach a leap day.
    const std::vector<Case> cases = {
        {{2026, 3, 9, 23, 30, 0}, 1, true, 12, 0, {2026, 3, 10, 12, 0, 0}},
        {{2026, 3, 9, 9, 0, 0}, 1, true, 12, 0, {2026, 3, 10, 12, 0, 0}},
        {{2026, 12, 31, 18, 45, 10}, 1, true, 8, 30, {2027, 1, 1, 8, 30, 0}},
        {{2026, 3, 9, 17, 20, 5}, 3, false, 12, 0, {2026, 3, 12, 17, 20, 5}},
        {{2028, 2, 27, 10, 0, 0}, 2, true, 12, 0, {2028, 2, 29, 12, 0, 0}},
    };
    for (const Case& c : cases)
    {
        LocalNotificationDefinition definition;
        definition.daysInterval = c.days;
        definition.useSpecificTime = c.specificTime;
        definition.hour = c.hour;
        definition.minute = c.minute;
        EXPECT_EQ(definition.GetFireDateTime(c.launch), c.expected) << c.launch.ToString();
    }
    LocalNotificationDefinition fresh;
    EXPECT_TRUE(fresh.HasTag(Brindell::Collections::Tags::Tag("type=Local")));
    EXPECT_TRUE(fresh.ScheduleAutomatically());
}

TEST_F(Reminders, EachLaunchCancelsAndSchedulesEveryAutomaticReminderAgain)
{
    LaunchAt({2026, 5, 4, 23, 30, 0});
    LocalNotificationsManager::Init();
    ASSERT_EQ(device->channels.size(), 1u);
    EXPECT_EQ(device->channels[0].id, "zintar2-notifications");
    EXPECT_EQ(device->channels[0].name, "Default Zintar 2 Channel");
    EXPECT_EQ(device->channels[0].importance, 3);
    EXPECT_EQ(LocalNotificationsManager::Notifications().size(), 4u)
        << "the remote one is not a local reminder";
    // Four definitions are held but only two get scheduled: one for noon the next day, one three
    // days ahead at the launch's own 23:30.
    ASSERT_EQ(device->pending.size(), 2u);
    EXPECT_EQ(device->pending[0].fireTime, (DateTime{2026, 5, 5, 12, 0, 0}));
    EXPECT_EQ(device->pending[1].fireTime, (DateTime{2026, 5, 7, 23, 30, 0}));
    EXPECT_EQ(device->pending[0].smallIcon, "small_icon_zintar2");
    EXPECT_EQ(device->pending[0].channelId, "zintar2-notifications");
    EXPECT_TRUE(device->pending[0].title == "Come back" || device->pending[0].title == "The cube waits")
        << device->pending[0].title;
    EXPECT_EQ(device->pending[0].text, "A new room is ready");
    EXPECT_EQ(ZtTest::CountLogEntries(log, "At least one I18n key must exist"), 1)
        << "the definition without titles";

    LaunchAt({2026, 5, 5, 9, 0, 0});
    LocalNotificationsManager::Init();
    EXPECT_EQ(device->cancels, 2);
    ASSERT_EQ(device->pending.size(), 2u) << "one pending reminder per automatic definition";
    EXPECT_EQ(device->pending[0].fireTime, (DateTime{2026, 5, 6, 12, 0, 0}));
    // The first launch used 101 and 102, so the map must hold the new number and not the cancelled
    // one.
    EXPECT_EQ(LocalNotificationsManager::NotificationNumbersByIdentifier().at("tomorrow"), 103);
}

TEST_F(Reminders, TheDesktopSchedulesNothing)
{
    // Replaces the fake, so device must not be read from here on. The definitions still load; only
    // the numbers stay empty.
    Engine::Services::LocalNotifications::SetCurrent(nullptr);
    LocalNotificationsManager::Init();
    EXPECT_TRUE(LocalNotificationsManager::NotificationNumbersByIdentifier().empty());
    EXPECT_EQ(LocalNotificationsManager::Notifications().size(), 4u);
}
} // namespace
