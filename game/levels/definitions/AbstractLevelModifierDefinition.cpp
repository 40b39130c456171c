// Modifier definitions: parameters and their defaults, and the copies a level run plays.
#include "game/levels/definitions/AbstractCombinedLevelModifierDefinition.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "game/levels/definitions/LevelDefinition.h"

namespace Brindell::Zintar2::Definitions
{

using Collections::SerializableUnion;

// Settles what parameters a level modifier has and what value each one holds, for single modifiers
// and for those combined from parts. A value is first sought among the authored parameters, then
// among the defaults the class reports; the typed readers go through the level bound by Init, so
// they need that call first. A combined modifier merges the defaults of its authored parts once
// and keeps the result. Its Init clones each part and binds the clone to the same level, so a run
// works on copies while the authored parts stay as they were.
void AbstractLevelModifierDefinition::Init(const Definitions::LevelDefinition* _levelDefinition,
                                           const AbstractCombinedLevelModifierDefinition* _combiner)
{
    levelDefinition = _levelDefinition;
    combiner = _combiner;
}

std::string AbstractLevelModifierDefinition::GetTutorialDescription(Levels::Modifiers::IPlayedLevel&,
                                                                    bool _useShortDescription) const
{
    return Internationalization::I18n::Tr(_useShortDescription ? TutorialShortDescriptionI18nKey()
                                                               : TutorialDescriptionI18nKey());
}

bool AbstractLevelModifierDefinition::TryGetParameterValue(const std::string& _parameterName,
                                                           SerializableUnion& _parameterValue) const
{
    // An authored value wins even when it equals the default; the defaults are consulted only for
    // a name that is not authored at all.
    if (const SerializableUnion* authored = parameters.Find(_parameterName))
    {
        _parameterValue = *authored;
        return true;
    }
    if (const DefaultParameterMap* defaults = DefaultParameters())
    {
        const auto found = defaults->find(_parameterName);
        if (found != defaults->end())
        {
            _parameterValue = found->second.parameterValue;
            return true;
        }
    }
    // The output is overwritten on failure too, so a caller cannot keep a preset value in it and
    // must look at the result.
    _parameterValue = SerializableUnion();
    return false;
}

void AbstractLevelModifierDefinition::SynchroniseParametersWithDefaults()
{
    const DefaultParameterMap* defaults = DefaultParameters();
    // Built aside and moved in at the end, because the old parameters are still read in the loop.
    // With defaults a and b and authored b and c, the result holds a with its default and b with
    // its authored value, while c is dropped. Without defaults everything authored is dropped.
    Collections::SerializableDictionary<std::string, SerializableUnion> synchronised;
    if (defaults != nullptr)
    {
        for (const auto& [name, descriptor] : *defaults)
        {
            const SerializableUnion* authored = parameters.Find(name);
            synchronised[name] = authored != nullptr ? *authored : descriptor.parameterValue;
        }
    }
    parameters = std::move(synchronised);
}

int AbstractLevelModifierDefinition::IntParameter(const std::string& _name, int _fallback) const
{
    SerializableUnion value;
    // The level is asked rather than TryGetParameterValue, and it receives this modifier to know
    // whose parameter is meant. The fallback serves both a modifier not yet bound by Init and a
    // name for which the level finds no value.
    if (levelDefinition == nullptr || !levelDefinition->TryGetModifierParameterValue(*this, _name, value))
        return _fallback;
    return value.IntValue();
}

float AbstractLevelModifierDefinition::FloatParameter(const std::string& _name, float _fallback) const
{
    SerializableUnion value;
    if (levelDefinition == nullptr || !levelDefinition->TryGetModifierParameterValue(*this, _name, value))
        return _fallback;
    return value.FloatValue();
}

void AbstractLevelModifierDefinition::Transfer(Engine::AssetFields& _fields)
{
    GenericDefinition::Transfer(_fields);
    _fields.Field("parameters", parameters);
    _fields.Field("sprite", sprite);
}

void AbstractLevelModifierDefinition::OnAfterDeserialize()
{
    GenericDefinition::OnAfterDeserialize();
    parameters.OnAfterDeserialize(Name());
}

void AbstractLevelModifierDefinition::OnBeforeSerialize()
{
    GenericDefinition::OnBeforeSerialize();
    parameters.OnBeforeSerialize();
}

// Written by hand because the vector of unique_ptr cannot be copied. The authored part pointers
// are copied as pointers, so the copy shares those parts with its source, while defaults already
// merged are carried over by value.
AbstractCombinedLevelModifierDefinition::AbstractCombinedLevelModifierDefinition(
    const AbstractCombinedLevelModifierDefinition& _other)
    : AbstractLevelModifierDefinition(_other), combinedModifiers(_other.combinedModifiers),
      defaultParametersContainer(_other.defaultParametersContainer)
{
    // A copy starts without parts of its own: Init makes them for the run.
}

const AbstractLevelModifierDefinition::DefaultParameterMap*
AbstractCombinedLevelModifierDefinition::DefaultParameters() const
{
    // Once merged, the map is not rebuilt, so later changes to combinedModifiers do not show in
    // it. When no part has defaults the optional stays empty, and the parts are walked again at
    // the next call.
    if (!defaultParametersContainer)
    {
        for (const AbstractLevelModifierDefinition* part : combinedModifiers)
        {
            const DefaultParameterMap* partDefaults = part != nullptr ? part->DefaultParameters() : nullptr;
            if (partDefaults == nullptr)
                continue;
            if (!defaultParametersContainer)
                defaultParametersContainer.emplace();
            // When two parts share a name, the earlier part's descriptor stays, so the order of
            // combinedModifiers decides which default counts.
            for (const auto& [name, descriptor] : *partDefaults)
                if (DebugTools::Assert::IsFalse(defaultParametersContainer->contains(name),
                                                "A parameter named '{0}' already exists", name))
                    defaultParametersContainer->emplace(name, descriptor);
        }
    }
    return defaultParametersContainer ? &*defaultParametersContainer : nullptr;
}

void AbstractCombinedLevelModifierDefinition::Init(const Definitions::LevelDefinition* _levelDefinition,
                                                   const AbstractCombinedLevelModifierDefinition* _combiner)
{
    AbstractLevelModifierDefinition::Init(_levelDefinition, _combiner);
    // A second Init destroys the copies of the first, so pointers obtained from GetFirstModifier
    // or GetAllModifiers must not be kept across it.
    instantiatedCombinedModifiers.clear();
    for (const AbstractLevelModifierDefinition* part : combinedModifiers)
    {
        if (!DebugTools::Assert::IsNotNull(part, BuildDetailedMessage("A combined modifier part is missing")))
            continue;
        std::unique_ptr<AbstractLevelModifierDefinition> copy = part->Clone();
        // Passing the received combiner on keeps the outermost one: if A combines B and B combines
        // C, A gets no combiner, and both B and C get A. The copy must be initialised through its
        // virtual Init for B to make its own parts in turn.
        copy->Init(_levelDefinition, _combiner != nullptr ? _combiner : this);
        instantiatedCombinedModifiers.push_back(std::move(copy));
    }
}

void AbstractCombinedLevelModifierDefinition::Transfer(Engine::AssetFields& _fields)
{
    AbstractLevelModifierDefinition::Transfer(_fields);
    _fields.Field("combinedModifiers", combinedModifiers);
}

} // namespace Brindell::Zintar2::Definitions
