// The profile's diamond balance, its composition and the limits of the daily reward and free offers.
#include "game/profile/PlayerState.h"

#include "engine/core/Clock.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/PlayerStateManager.h"
#include "game/profile/analytics/AnalyticsEvent.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <chrono>
#include <cstdlib>

namespace Brindell::Zintar2::SaveSystem
{
namespace
{
constexpr std::int32_t DEFAULT_DIAMOND_PURCHASE_COUNT = 3;
constexpr std::int32_t DEFAULT_DIAMOND_PURCHASE_COOLDOWN = 5;
constexpr TimeSpan ONE_DAY = std::chrono::hours(24);

// Falls back to the given default while no configuration exists, so the offer limits also work
// before settings are there.
std::int32_t RemoteInt(Settings::RemoteParameters _parameter, std::int32_t _default)
{
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    return settings != nullptr ? settings->GetIntValue(_parameter, _default) : _default;
}
} // namespace

void PlayerState::CashInDiamonds(int _amount, int& _newBalance)
{
    App::AnalyticsHelpers::LogEvent(
        App::AnalyticsEvent::EarnVirtualCurrency,
        {App::AnalyticsParameter(App::AnalyticsParameter::VirtualCurrencyName, "diamonds"),
         App::AnalyticsParameter(App::AnalyticsParameter::Value, _amount)});
    Diamonds += _amount;
    _newBalance = Diamonds;
    // Balance and out value are already updated here, so listeners read the new amount.
    OnDiamondsBalanceChanged.Raise();
    MarkDirty();
}

// Spending the exact balance is allowed. On refusal the balance stays as it is, no event is
// raised, and _newBalance still receives the current amount.
bool PlayerState::TryWithdrawDiamonds(int _amount, int& _newBalance)
{
    _newBalance = Diamonds;
    if (Diamonds < _amount)
        return false;
    Diamonds -= _amount;
    _newBalance = Diamonds;
    MarkDirty();
    OnDiamondsBalanceChanged.Raise();
    return true;
}

void PlayerState::CommitLevelReward(const std::string& _levelGameId, int _amount, int& _newBalance)
{
    _newBalance = Diamonds;
    const auto found = progressionByLevel.find(_levelGameId);
    if (found == progressionByLevel.end())
        return;
    // Counted per level as well, so that GetDiamondBalanceComposition can tell level rewards from
    // other income. An unknown level id pays nothing.
    found->second.diamondsReceived += _amount;
    CashInDiamonds(_amount, _newBalance);
}

DiamondBalanceComposition PlayerState::GetDiamondBalanceComposition() const
{
    DiamondBalanceComposition composition;
    for (const auto& [id, progression] : progressionByLevel)
        composition.levelRewards += progression.diamondsReceived;
    for (const auto& [id, collectible] : acquiredCollectibles)
        composition.spent += collectible.cost;
    // Not stored but derived: whatever the balance and spending leave unexplained by levels. With
    // a balance of 50, 30 spent and 60 from levels, it is 50 + 30 - 60 = 20.
    composition.otherRewards = Diamonds + composition.spent - composition.levelRewards;
    return composition;
}

int PlayerState::TotalCashedInDiamonds() const
{
    const DiamondBalanceComposition composition = GetDiamondBalanceComposition();
    return composition.levelRewards + composition.otherRewards;
}

std::string PlayerState::DiamondsToString(int _diamonds)
{
    // Widened before taking the absolute value, since the lowest int has no positive counterpart
    // in int.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(_diamonds)));
    std::string text = _diamonds < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        // A space goes in wherever a multiple of three digits remains: 1234567 breaks at i = 1 (6
        // left) and i = 4 (3 left), giving "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ' ';
        text += digits[i];
    }
    return text;
}

bool PlayerState::CanTryDailyReward() const
{
    if (!HasSeenTutorial)
        return false;
    const UtcDateTime now = UtcDateTime::Now();
    const TimeSpan elapsed = now - lastDailyRewardTime;
    if (elapsed >= ONE_DAY)
        return true;
    // Under 24 hours, a new UTC day is enough once the local clock reaches 12:00. Comparing only
    // the day of the month works because the gap is shorter than a day. A last reward time in the
    // future gives a negative gap and is refused.
    if (elapsed >= TimeSpan::zero() && now.ToDateTime().day != lastDailyRewardTime.ToDateTime().day)
        return Engine::Clock::UtcToLocal(now.ToDateTime()).hour > 11;
    return false;
}

void PlayerState::CommitDailyReward(int _diamondsEarned, int& _newBalance)
{
    _newBalance = Diamonds;
    if (!CanTryDailyReward())
        return;
    // Stamped before paying out, so a balance listener that asks again is already refused.
    lastDailyRewardTime = UtcDateTime::Now();
    CashInDiamonds(_diamondsEarned, _newBalance);
}

void PlayerState::ResetDailyDate()
{
    lastDailyRewardTime = UtcDateTime::Now() - ONE_DAY;
    MarkDirty();
    // Save writes the manager's live profile, so it is called only when this object is that
    // profile. HasPlayerState comes first because PlayerState asserts on null.
    if (PlayerStateManager::HasPlayerState() && PlayerStateManager::PlayerState() == this)
        PlayerStateManager::Save(true);
}

int PlayerState::DiamondPurchaseCooldown() const
{
    return RemoteInt(Settings::RemoteParameters::DiamondPurchaseCooldown, DEFAULT_DIAMOND_PURCHASE_COOLDOWN);
}

// Not a pure query: once the count is used up and the cooldown has passed, it refills the count.
// With the defaults, a third purchase at 10:00 blocks further ones until 10:05, when three are
// available again.
bool PlayerState::CanTryDiamondPurchase()
{
    if (!HasSeenTutorial)
        return false;
    if (remainingDiamondPurchase > 0)
        return true;
    const TimeSpan elapsed = UtcDateTime::Now() - lastDiamondPurchase;
    if (elapsed >= std::chrono::minutes(DiamondPurchaseCooldown()))
    {
        remainingDiamondPurchase =
            RemoteInt(Settings::RemoteParameters::DiamondPurchaseCount, DEFAULT_DIAMOND_PURCHASE_COUNT);
        return true;
    }
    return false;
}

void PlayerState::CommitDiamondPurchase(int _diamondsEarned, int& _newBalance)
{
    _newBalance = Diamonds;
    // This check must precede the decrement, as it may refill the count that is then reduced.
    if (!CanTryDiamondPurchase())
        return;
    lastDiamondPurchase = UtcDateTime::Now();
    --remainingDiamondPurchase;
    CashInDiamonds(_diamondsEarned, _newBalance);
}

// Measured from the last purchase even while purchases remain, and negative once the cooldown is
// over: with 5 minutes, a purchase 7 minutes ago gives -2 minutes.
TimeSpan PlayerState::NextAvailableDiamondPurchase() const
{
    return std::chrono::minutes(DiamondPurchaseCooldown()) - (UtcDateTime::Now() - lastDiamondPurchase);
}

} // namespace Brindell::Zintar2::SaveSystem
