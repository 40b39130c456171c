/*
 * Exercises the behaviour definitions share, using TagFilterDefinition as the concrete type: ids,
 * tag queries, text forms, tag comparison and the building of a lookup table. Make builds each
 * definition in memory, so the expected texts carry an empty path or no_path_found. Where messages
 * matter, a LogCapture is opened before the call that logs.
 */
#include "brindell/Collections/Runtime/Definitions/TagFilters/TagFilterDefinition.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Brindell::Collections::Definitions;

namespace
{
// A disabled definition is made by running Transfer over a one-field record after Init. The id and
// tags given to Init survive this, as the "DISABLED #d1  [a, b]" text below shows.
std::unique_ptr<TagFilterDefinition> Make(const std::string& _id, std::vector<Tag> _tags,
                                          bool _enabled = true)
{
    auto definition = std::make_unique<TagFilterDefinition>();
    definition->Init(_id, std::move(_tags));
    if (!_enabled)
    {
        nlohmann::json fields = {{"isEnabled", false}};
        Engine::AssetRecordContext context;
        Engine::AssetFields reader(static_cast<const nlohmann::json&>(fields), "", context);
        definition->Transfer(reader);
    }
    return definition;
}
} // namespace

TEST(Definitions, TheIdIsTheNameReadFirst)
{
    // The first call to Id() fixes the id, not Init. Once "level_01" has been read a rename has no
    // effect on it, while "first", renamed before any read, answers "second".
    auto definition = Make("level_01", {});
    EXPECT_EQ(definition->Id(), "level_01");
    definition->SetName("renamed");
    EXPECT_EQ(definition->Id(), "level_01");
    auto unread = Make("first", {});
    unread->SetName("second");
    EXPECT_EQ(unread->Id(), "second");
}

TEST(Definitions, TagQueriesMatchAsPatterns)
{
    const auto track = Make("track", {"gameId=ClassicTrack", "world", "World=2"});
    EXPECT_EQ(track->GetTagValue("gameId"), "ClassicTrack");
    // A tag without a value gives an empty string and an absent tag gives nullopt, so a caller can
    // tell the two apart.
    EXPECT_EQ(Make("bare", {"gameId"})->GetTagValue("gameId"), "");
    EXPECT_EQ(Make("none", {})->GetTagValue("gameId"), std::nullopt);
    // Case is ignored and the value need not be given: "world" matches both "world" and "World=2".
    EXPECT_EQ(track->CountTag("world"), 2);
    EXPECT_TRUE(track->HasTag("WORLD=2"));
    const Tag missing = track->GetFirstTag("status");
    EXPECT_TRUE(missing.Id().empty() && missing.SpecifiedValue().empty());
    EXPECT_FALSE(track->TryGetFirstTag("status").has_value());
    // The list passed in is replaced, not added to: "stale" goes and the two matches remain.
    std::vector<Tag> worlds = {"stale"};
    track->FillWithTagsMatching(worlds, "world");
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds[1].Value(), "World=2");
}

TEST(Definitions, TextFormsNameTheClassIdAndTags)
{
    const auto disabled = Make("d1", {"a", "b"}, false);
    EXPECT_EQ(disabled->ToString(), "TagFilterDefinition(d1)");
    // Passing the argument, even as false, selects the long form.
    EXPECT_EQ(disabled->ToString(true), "DISABLED #d1  [a, b] (of type TagFilterDefinition, at )");
    EXPECT_EQ(Make("", {})->ToString(false), "#noId  [] (of type TagFilterDefinition, at )");
    EXPECT_EQ(disabled->BuildDetailedMessage("bad value {0}", {3}),
              "bad value 3\n\ton Definition TagFilterDefinition #d1: \n\t\t at path no_path_found");
}

TEST(Definitions, TagComparisonRequiresBothSidesToSatisfyTheOther)
{
    struct Case
    {
        std::vector<Tag> first;
        std::vector<Tag> second;
        bool matching;
    };
    const Case cases[] = {
        {{}, {}, true},           {{"world"}, {"world"}, true},
        {{"world"}, {}, false},   {{"a", "b"}, {"a", "b", "c"}, false},
        {{"a=1"}, {"A=1"}, true},
    };
    for (const auto& c : cases)
    {
        // Both directions are checked, since {a, b} finds all its tags in {a, b, c} but c has no
        // partner the other way.
        EXPECT_EQ(Make("x", c.first)->HasMatchingTagWith(*Make("y", c.second)), c.matching);
        EXPECT_EQ(Make("y", c.second)->HasMatchingTagWith(*Make("x", c.first)), c.matching);
    }
    // Two empty tag lists match in the first case, so only the disabled state makes this false.
    EXPECT_FALSE(Make("x", {}, false)->HasMatchingTagWith(*Make("y", {})));
}

TEST(Definitions, ListToDictionaryKeepsTheFirstOfARepeatedId)
{
    auto a = Make("a", {});
    auto b = Make("b", {});
    auto again = Make("a", {});
    Engine::LogCapture log;
    const auto table =
        GenericDefinition::ListToDictionary<TagFilterDefinition>({a.get(), b.get(), again.get()}, nullptr);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(*table.find("a"), a.get());
    ASSERT_EQ(log.Warnings().size(), 1u);
    // rfind from position 0 can match only at the start, making this a prefix test.
    EXPECT_EQ(
        log.Warnings()[0].rfind("Definition dict: Duplicate found at indices 0 et 2 - Id a (file: a)", 0),
        0u);
    log.Clear();
    // The null entry prints as nothing, hence the comma straight after the bracket.
    GenericDefinition::ListToDictionary<TagFilterDefinition>({nullptr, b.get()}, nullptr);
    EXPECT_TRUE(log.Contains("Definition dictionary building: null found in the list :[, "
                             "TagFilterDefinition(b)] at no_path_found"));
}

TEST(NamedFilters, DefaultsAndClassifiers)
{
    TagFilterDefinition fresh;
    EXPECT_EQ(fresh.Filter()->ToString(), "");
    EXPECT_TRUE(fresh.IsEnabled());
    EXPECT_TRUE(TagFilterDefinition::IsTargetDefinitionId("#level1"));
    EXPECT_FALSE(TagFilterDefinition::IsTargetDefinitionId("#level1 x"));
    EXPECT_TRUE(TagFilterDefinition::IsTagFilterDefinitionId("@daily"));
    EXPECT_TRUE(TagFilterDefinition::IsStrTagFilter("world && !a"));
    EXPECT_TRUE(TagFilterDefinition::IsStrTagFilter(""));

    TagFilterDefinition empty;
    empty.OnAfterDeserialize();
    EXPECT_TRUE(empty.Filter()->IsEmpty());
}
