// The player profile: everything the game remembers about the player between runs. Every operation that
// changes it sets isDirty, and the profile storage writes a dirty profile at its next save; direct writes
// of the public values do not.
#pragma once

#include "game/levels/definitions/CollectibleType.h"
#include "game/profile/CollectibleActivationResult.h"
#include "game/profile/CollectibleProgression.h"
#include "game/profile/DiamondBalanceComposition.h"
#include "game/profile/IDeviceGUIDProvider.h"
#include "game/profile/ISerializableStateData.h"
#include "game/profile/LevelProgression.h"
#include "game/profile/ModifierTutorialStatus.h"
#include "game/profile/UtcDateTime.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::Definitions
{
class CollectibleDefinition;
}

namespace Brindell::Zintar2::SaveSystem
{

class PlayerState : public ISerializableStateData, public IDeviceGUIDProvider
{
  public:
    static constexpr std::int32_t CURRENT_VERSION = 1;
    static constexpr std::string_view WORLD_BASICS_PREFIX = "WorldBasics";
    static constexpr std::string_view WORLD_BASICS_ALTERNATIVE_PREFIX = "WorldBasics_Alternative";
    static constexpr std::string_view PREFNAME_DEVICE_GUID = "deviceGUID";

    // ---- Saved fields, in their stored order. ----
    std::int32_t VERSION = CURRENT_VERSION;
    bool HasSeenFirstBuyable = false;
    bool HasSeenTutorial = false;
    // Absent until the first MaskTutorial.
    std::optional<std::set<std::string>> maskedTutorialIds;
    std::map<std::string, ModifierTutorialStatus> modifierTutorialStatuses;
    std::int32_t LongestUndefeatedStrike = 0;
    std::int32_t OngoingUndefeatedStrike = 0;
    std::int32_t Diamonds = 0;
    // Seconds of the levels won.
    float TotalPlayedTime = 0.0f;
    std::map<std::string, LevelProgression> progressionByLevel;
    std::set<std::string> unlockedUnplayedLevels;
    std::map<Definitions::CollectibleType, std::string> enabledCollectibles;
    std::map<std::string, CollectibleProgression> acquiredCollectibles;
    UtcDateTime lastDailyRewardTime;
    UtcDateTime lastDiamondPurchase;
    std::int32_t remainingDiamondPurchase = 0;
    // In order of unlocking, without repeats.
    std::vector<std::string> unlockedAchievementIds;
    // The position of an identifier is the device index of the per-device statistics.
    std::vector<std::string> knownDeviceGUIDs;

    // ---- Not saved. ----
    bool isDirty = false;
    Engine::Event<> OnDiamondsBalanceChanged;
    Engine::Event<> OnStarsUnlocked;
    Engine::Event<> OnPlayCountChanged;
    Engine::Event<> OnLevelLockStatusChanged;

    // ---- Levels. ----
    bool TryGetProgressionForLevel(const std::string& _levelGameId, LevelProgression& _progression) const;
    // Unlocked and not won yet, or played (a record exists).
    bool IsLevelUnlocked(const std::string& _levelGameId) const;
    void UnlockLevel(const std::string& _levelGameId);
    // Developer menu: forgets the level's unlock and record.
    void LockLevel(const std::string& _levelGameId);
    // Merges a won attempt into the level's record (the merged record in _merged) and answers what improved.
    LevelProgressionImprovements PushVictoryResultForLevel(const std::string& _levelGameId,
                                                           const LevelVictoryResult& _result,
                                                           LevelProgression& _merged);
    void PushDeathResultForLevel(const std::string& _levelGameId, const LevelDeathResult& _result);
    // Developer menu: stores the record as it is.
    void ForceProgressionUpdate(const std::string& _levelGameId, const LevelProgression& _progression);
    // Levels of the daily tracks never played, unlocked or not.
    int GetUnplayedDailyLevelCount() const;
    // Unlocked levels of the track never played; 0 for an unknown track.
    int GetUnplayedLevelByTrackCount(const std::string& _trackGameId) const;

    // ---- Tutorials and twist explanations. ----
    void MarkTutorialSeen();
    void MarkFirstBuyableSeen();
    void MaskTutorial(const std::string& _tutorialId);
    bool HasTutorialBeenMasked(const std::string& _tutorialId) const;
    bool HasAnyTutorialBeenMaskedByPrefix(std::string_view _prefix) const;
    void ResetMaskedTutorial(const std::string& _tutorialId);
    void ResetAllMaskedTutorials();
    ModifierTutorialStatus GetModifierTutorialStatus(const std::string& _modifierId) const;
    void SetModifierTutorialStatus(const std::string& _modifierId, ModifierTutorialStatus _status);
    void ResetModifierTutorialStatus(const std::string& _modifierId);
    void ResetAllModifierTutorialStatuses();

    // ---- Collectibles. ----
    // False when already owned or, with a cost, when the balance is short; _newBalance is the balance after.
    bool TryAcquireCollectible(AcquisitionMethod _method, const std::string& _collectibleId, int _cost,
                               int& _newBalance);
    bool TryUnlockCollectible(const std::string& _collectibleId);
    // Developer menu: gives an owned, unselected collectible back (and its price), unless it is the
    // last owned one of its type.
    bool TryLockCollectible(const std::string& _collectibleId);
    bool IsOwningCollectible(const std::string& _collectibleId) const;
    bool CanBuy(const Definitions::CollectibleDefinition& _definition) const;
    int GetBuyableCollectibleCount(std::optional<Definitions::CollectibleType> _type = std::nullopt) const;
    int GetOwnedCollectibleCount(std::optional<Definitions::CollectibleType> _type = std::nullopt) const;
    int TotalEarnedCollectibles() const { return static_cast<int>(acquiredCollectibles.size()); }
    CollectibleActivationResult TrySetCollectibleEnabled(Definitions::CollectibleType _type,
                                                         const std::string& _collectibleId, bool _enabled);
    const std::map<Definitions::CollectibleType, std::string>& EnabledCollectibles() const
    {
        return enabledCollectibles;
    }
    bool IsCollectibleSelected(const Definitions::CollectibleDefinition* _definition) const;
    // The definition selected for the type when it is a T; null otherwise.
    template <class T> T* GetSelectedCollectible(Definitions::CollectibleType _type) const
    {
        return dynamic_cast<T*>(SelectedCollectibleDefinition(_type));
    }

    // ---- Achievements. ----
    const std::vector<std::string>& UnlockedAchievementIds() const { return unlockedAchievementIds; }
    bool IsAchievementUnlocked(const std::string& _achievementId) const;
    void UnlockAchievement(const std::string& _achievementId);

    // ---- Strikes of right answers. ----
    void IncreaseUndefeatedStrike();
    void ResetOngoingUndefeatedStrike();

    // ---- Totals over every level record. ----
    int TotalEarnedStars() const;
    int TotalEarnedGoldCube() const;
    int TotalDeathCount() const;
    // The fastest reaction of any level; none before the first one.
    std::optional<float> BestReactionTimeSeconds() const;

    // ---- Diamonds and reward limits. ----
    // A negative amount lowers the balance.
    void CashInDiamonds(int _amount, int& _newBalance);
    bool TryWithdrawDiamonds(int _amount, int& _newBalance);
    // Counts the diamonds as received for the level; nothing for a level without a record.
    void CommitLevelReward(const std::string& _levelGameId, int _amount, int& _newBalance);
    DiamondBalanceComposition GetDiamondBalanceComposition() const;
    // Every diamond ever received.
    int TotalCashedInDiamonds() const;
    // "1 234 567".
    static std::string DiamondsToString(int _diamonds);
    bool CanTryDailyReward() const;
    void CommitDailyReward(int _diamondsEarned, int& _newBalance);
    // Developer menu: makes the daily reward due (and saves at once).
    void ResetDailyDate();
    // Minutes after the last free-diamond offer before a refill.
    int DiamondPurchaseCooldown() const;
    // Refills the offers once the cooldown is over.
    bool CanTryDiamondPurchase();
    void CommitDiamondPurchase(int _diamondsEarned, int& _newBalance);
    // Zero or negative once the cooldown is over.
    TimeSpan NextAvailableDiamondPurchase() const;

    // ---- Devices. ----
    std::string DeviceGUID() override;
    int DeviceGUIDIndex() override { return GetDeviceGUIDIndex(DeviceGUID()); }
    int GetDeviceGUIDIndex(const std::string& _identifier) override;
    std::string GetDeviceGUIDFromIndex(int _index) const override;

    // ---- Start-up and merging. ----
    // Moves the records of the alternative first world to the first world's ids.
    void FixAlternativeWorldBasicsProgression();
    // Adds another copy of this player's profile into this one; true when anything changed. Neither
    // raises events nor sets isDirty.
    bool Merge(const PlayerState& _other);

    // A text dump for debugging.
    std::string ToString() const;

  private:
    Definitions::CollectibleDefinition*
    SelectedCollectibleDefinition(Definitions::CollectibleType _type) const;
    void MarkDirty() { isDirty = true; }

    std::string deviceGUID;
};

} // namespace Brindell::Zintar2::SaveSystem
