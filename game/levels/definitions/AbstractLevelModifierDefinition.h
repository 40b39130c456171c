// The base of every authored level modifier: its named parameters with their defaults, its icon and its
// translation keys. A level run plays a fresh copy of each listed definition, bound to the level by Init.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "brindell/Collections/Runtime/SerializableDictionary.h"
#include "brindell/Collections/Runtime/SerializableUnion.h"
#include "game/levels/modifiers/IModifier.h"

#include <map>
#include <memory>
#include <string>

namespace Brindell::Zintar2::Definitions
{

class AbstractCombinedLevelModifierDefinition;
class LevelDefinition;

class AbstractLevelModifierDefinition : public Collections::Definitions::GenericDefinition,
                                        public virtual Levels::Modifiers::IModifier
{
  public:
    struct DefaultParameterDescriptor
    {
        Collections::SerializableUnion parameterValue;
        // The authoring tool asks levels to override it; the game never reads it.
        bool mustBeOverridden = false;
    };
    using DefaultParameterMap = std::map<std::string, DefaultParameterDescriptor>;

    // The one id of both the definition and the modifier.
    const std::string& Id() const override { return GenericDefinition::Id(); }
    using GenericDefinition::Init;
    void Init(const Definitions::LevelDefinition* _levelDefinition,
              const AbstractCombinedLevelModifierDefinition* _combiner) override;

    virtual std::string I18nKey() const { return "game.level." + Id() + ".name"; }
    // The class's defaults; none for a class without parameters.
    virtual const DefaultParameterMap* DefaultParameters() const = 0;
    virtual std::string TutorialDescriptionI18nKey() const
    {
        return "game.level." + Id() + ".instructions.description";
    }
    virtual std::string TutorialShortDescriptionI18nKey() const
    {
        return TutorialDescriptionI18nKey() + ".short";
    }

    // The modifier's explanation for the modifier buttons, in the player's language.
    virtual std::string GetTutorialDescription(Levels::Modifiers::IPlayedLevel& _gameManager,
                                               bool _useShortDescription) const;

    // A copy of this definition, name included, as a level run plays it.
    virtual std::unique_ptr<AbstractLevelModifierDefinition> Clone() const = 0;

    const std::string& Sprite() const { return sprite; }
    const Definitions::LevelDefinition* LevelDefinition() const { return levelDefinition; }
    const AbstractCombinedLevelModifierDefinition* Combiner() const { return combiner; }

    // The authored value, else the default; false with an empty value when neither exists.
    bool TryGetParameterValue(const std::string& _parameterName,
                              Collections::SerializableUnion& _parameterValue) const;
    // Makes the authored parameters hold exactly the names of the defaults, as the authoring tool does.
    void SynchroniseParametersWithDefaults();

    void Transfer(Engine::AssetFields& _fields);
    void OnAfterDeserialize() override;
    void OnBeforeSerialize() override;

    Collections::SerializableDictionary<std::string, Collections::SerializableUnion> parameters;

  protected:
    // Reads a parameter through the level, so that the level's overrides come first.
    int IntParameter(const std::string& _name, int _fallback) const;
    float FloatParameter(const std::string& _name, float _fallback) const;

    // The sprite is named by its asset; the modifier button loads it.
    std::string sprite;

  private:
    const Definitions::LevelDefinition* levelDefinition = nullptr;
    const AbstractCombinedLevelModifierDefinition* combiner = nullptr;
};

} // namespace Brindell::Zintar2::Definitions
