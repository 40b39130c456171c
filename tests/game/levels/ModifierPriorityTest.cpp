/*
 * Checks how a modifier class's declared priorities are found for a capability, and how the
 * distance between capability types is measured. Small modifier classes stand for the situations,
 * and Declare objects attach lists of priorities to a class through its type_index. A query takes
 * a modifier object, a capability and a fallback, which is returned when that exact class has no
 * fitting declaration.
 */
#include "game/levels/modifiers/IControlRemappingModifier.h"
#include "game/levels/modifiers/IModifierExtensions.h"
#include "game/levels/modifiers/IRemainingRoomCountModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"
#include "game/levels/modifiers/ModifierTypePriorityAttribute.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <typeindex>

using namespace Brindell::Zintar2::Levels::Modifiers;

namespace
{
struct BareModifier : IModifier
{
    const std::string& Id() const override
    {
        // Static because the method returns a reference, which must stay valid after the call.
        static const std::string id = "bare";
        return id;
    }
    void Init(const Brindell::Zintar2::Definitions::LevelDefinition*,
              const Brindell::Zintar2::Definitions::AbstractCombinedLevelModifierDefinition*) override
    {
    }
};
// Declares high for two capabilities, then low for one of them again: the first declaration at the
// smallest distance wins.
struct DeclaringModifier : BareModifier
{
};
// Inherits from a declaring class: declarations are not inherited.
struct DerivedModifier : DeclaringModifier
{
};
// A class of its own, so that the faulty declarations registered for it cannot affect the queries
// on the other classes.
struct BrokenDeclarationModifier : BareModifier
{
};

const ModifierType notAnInterface{"Tests.SomeClass", false, nullptr};
// Marked as an interface but with no parent, so it passes the first check and fails the one that
// asks for descent from IModifier.
const ModifierType unrelatedInterface{"Tests.IUnrelated", true, nullptr};

// Built at namespace scope, so the list is registered before the tests run. Asking for
// ITimeModifier meets high first and never reaches low.
const ModifierTypePriorityAttribute::Declare declaring{
    std::type_index(typeid(DeclaringModifier)),
    {{ITimeModifier::Type(), ModifierPriority::high},
     {IRemainingRoomCountModifier::Type(), ModifierPriority::higher},
     {ITimeModifier::Type(), ModifierPriority::low},
     {IModifier::Type(), ModifierPriority::lowest}}};
} // namespace

TEST(ModifierPriorities, ADeclarationAnswersOnlyItsOwnCapabilityOfItsOwnClass)
{
    const DeclaringModifier declaringModifier;
    const DerivedModifier derivedModifier;
    const BareModifier bareModifier;
    struct Case
    {
        const IModifier* modifier;
        const ModifierType* capability;
        ModifierPriority expected;
    };
    // The third case has a trap: the class also declares lowest for IModifier, the parent type,
    // but that does not answer for IControlRemappingModifier, and the fallback normal is returned.
    const std::vector<Case> cases = {
        {&declaringModifier, &ITimeModifier::Type(), ModifierPriority::high},
        {&declaringModifier, &IRemainingRoomCountModifier::Type(), ModifierPriority::higher},
        {&declaringModifier, &IControlRemappingModifier::Type(), ModifierPriority::normal},
        {&derivedModifier, &ITimeModifier::Type(), ModifierPriority::normal},
        {&bareModifier, &ITimeModifier::Type(), ModifierPriority::normal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModifierTypePriorityAttribute::GetPriorityForModifierType(*c.modifier, *c.capability,
                                                                            ModifierPriority::normal),
                  c.expected)
            << c.capability->FullName();
}

TEST(ModifierPriorities, DeclarationsOfAClassOrAnUnrelatedTypeAreLoggedAndIgnored)
{
    Engine::LogCapture log;
    // A rejected declaration does not throw. It logs the reason and keeps a null type, which
    // lookups have to pass over.
    const ModifierTypePriorityAttribute ofClass(notAnInterface, ModifierPriority::highest);
    const ModifierTypePriorityAttribute ofUnrelated(unrelatedInterface, ModifierPriority::highest);
    EXPECT_EQ(ofClass.modifierType, nullptr);
    EXPECT_EQ(ofUnrelated.modifierType, nullptr);
    EXPECT_TRUE(log.Contains("Tests.SomeClass is not an interface type"));
    EXPECT_TRUE(
        log.Contains("Tests.IUnrelated must inherit from Brindell.Zintar2.Levels.Modifiers.IModifier"));

    const ModifierTypePriorityAttribute::Declare broken{std::type_index(typeid(BrokenDeclarationModifier)),
                                                        {ofClass, ofUnrelated}};
    const BrokenDeclarationModifier modifier;
    // The fallback low is far from the declared highest, so getting low back shows that neither
    // faulty entry was used.
    EXPECT_EQ(ModifierTypePriorityAttribute::GetPriorityForModifierType<ITimeModifier>(modifier,
                                                                                       ModifierPriority::low),
              ModifierPriority::low);
}

TEST(ModifierPriorities, DistanceIsZeroForTheSameTypeAndMinusOneWhenNotAssignable)
{
    EXPECT_EQ(IModifierExtensions::ExDistanceTo<ITimeModifier>(ITimeModifier::Type()), 0);
    // Distance counts steps upwards from the argument to the template type. ITimeModifier reaches
    // IModifier in one step, but the way down does not exist and gives -1, so callers must test
    // for a negative result before picking the smallest distance.
    EXPECT_EQ(IModifierExtensions::ExDistanceTo<ITimeModifier>(IModifier::Type()), -1);
    EXPECT_EQ(IModifierExtensions::ExDistanceTo<ITimeModifier>(IControlRemappingModifier::Type()), -1);
    EXPECT_EQ(IModifierExtensions::ExDistanceTo<IModifier>(ITimeModifier::Type()), 1);
}
