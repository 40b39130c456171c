// A level modifier made of other modifiers, its parts: its parameters are the union of theirs, and each
// part of a run is a copy bound to the level with the outermost combined modifier as its combiner.
#pragma once

#include "engine/core/Log.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"

#include <optional>
#include <vector>

namespace Brindell::Zintar2::Definitions
{

class AbstractCombinedLevelModifierDefinition : public AbstractLevelModifierDefinition
{
  public:
    AbstractCombinedLevelModifierDefinition() = default;
    AbstractCombinedLevelModifierDefinition(const AbstractCombinedLevelModifierDefinition& _other);
    AbstractCombinedLevelModifierDefinition&
    operator=(const AbstractCombinedLevelModifierDefinition&) = delete;

    int CombinedModifierCount() const { return static_cast<int>(combinedModifiers.size()); }
    // The union of the parts' defaults, built once; none when no part has defaults.
    const DefaultParameterMap* DefaultParameters() const override;
    void Init(const Definitions::LevelDefinition* _levelDefinition,
              const AbstractCombinedLevelModifierDefinition* _combiner) override;

    template <class T> T* GetFirstModifier() const
    {
        for (const auto& part : instantiatedCombinedModifiers)
            if (T* typed = dynamic_cast<T*>(part.get()))
                return typed;
        return nullptr;
    }
    // The first part that is a T, seen as a TResult: the part's class is looked for, another of its faces
    // is used. A T that is not a TResult is a fault of the code that asks: logged, and none is answered.
    template <class T, class TResult> TResult* GetFirstModifier() const
    {
        for (const auto& part : instantiatedCombinedModifiers)
        {
            if (dynamic_cast<T*>(part.get()) == nullptr)
                continue;
            auto* result = dynamic_cast<TResult*>(part.get());
            if (result == nullptr)
                Engine::Log::Error("AbstractCombinedLevelModifierDefinition.GetFirstModifier: the part " +
                                   part->Id() + " of " + Id() + " cannot be seen as the type asked for");
            return result;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetAllModifiers() const
    {
        std::vector<T*> all;
        for (const auto& part : instantiatedCombinedModifiers)
            if (T* typed = dynamic_cast<T*>(part.get()))
                all.push_back(typed);
        return all;
    }
    const std::vector<std::unique_ptr<AbstractLevelModifierDefinition>>& InstantiatedCombinedModifiers() const
    {
        return instantiatedCombinedModifiers;
    }

    void Transfer(Engine::AssetFields& _fields);

    // The authored parts, in order.
    std::vector<AbstractLevelModifierDefinition*> combinedModifiers;

  protected:
    mutable std::optional<DefaultParameterMap> defaultParametersContainer;

  private:
    std::vector<std::unique_ptr<AbstractLevelModifierDefinition>> instantiatedCombinedModifiers;
};

} // namespace Brindell::Zintar2::Definitions
