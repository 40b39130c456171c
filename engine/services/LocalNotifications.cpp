/*
 * Keeps one replaceable notification service in a slot, whose default ignores every request and
 * reports itself unsupported.
 */
#include "engine/services/LocalNotifications.h"

namespace Engine::Services
{
namespace
{
class NoLocalNotifications final : public LocalNotifications
{
  public:
    bool IsSupported() const override { return false; }
    void RegisterChannel(const NotificationChannel&) override {}
    void CancelAllNotifications() override {}
    int Schedule(const LocalNotification&) override { return 0; }
};

std::unique_ptr<LocalNotifications>& NotificationsSlot()
{
    // Made on first use, so callers running during static initialisation still find a service.
    static std::unique_ptr<LocalNotifications> service = std::make_unique<NoLocalNotifications>();
    return service;
}
} // namespace

LocalNotifications& LocalNotifications::Current()
{
    return *NotificationsSlot();
}

void LocalNotifications::SetCurrent(std::unique_ptr<LocalNotifications> _service)
{
    NotificationsSlot() = _service ? std::move(_service) : std::make_unique<NoLocalNotifications>();
}

} // namespace Engine::Services
