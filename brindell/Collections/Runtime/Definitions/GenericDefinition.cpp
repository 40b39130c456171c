// Ids, tag queries, text forms and storage of definitions.
#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"

#include "brindell/Collections/Runtime/Extensions/ListExtensions.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace Brindell::Collections::Definitions
{

// Gives a definition its id, class name and text forms, answers tag queries and moves its fields
// to and from storage. GetFirstTag and GetTagValue both rest on TryGetFirstTag, which walks the
// tags in list order with the searched tag doing the matching. The id is copied from the asset's
// name when first asked for, so a rename after that no longer reaches the messages built from it.
const std::string& GenericDefinition::Id() const
{
    // An empty name is not kept: the id stays empty and the next call reads the name again.
    if (id.empty())
        id = Name();
    return id;
}

std::string GenericDefinition::ShortClassName() const
{
    if (!ClassName().empty())
        return ClassName();
    int status = 0;
    // The demangler returns a buffer from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw type name is used, so there is still some text to show.
    std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
    const std::size_t template_start = name.find('<');
    // The search for the last scope starts at the template bracket, so scopes inside the arguments
    // are passed over: "A::Def<B::C>" has its bracket at 6, finds "::" at 1 and gives "Def<B::C>".
    // Without a bracket the whole name is searched.
    const std::size_t scope = name.rfind("::", template_start);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string GenericDefinition::ToString() const
{
    return ShortClassName() + "(" + Id() + ")";
}

std::string GenericDefinition::ToString(bool) const
{
    const std::string disabled = isEnabled ? "" : "DISABLED ";
    // A nameless definition shows as "#noId" rather than a bare "#".
    const std::string shownId = Id().empty() ? "noId" : Id();
    const std::string tagText = tags.ToString();
    const std::string className = ShortClassName();
    const Engine::FormatArg args[] = {disabled, shownId, tagText, className, ""};
    return Engine::CompositeFormat("{0}#{1} {2} (of type {3}, at {4})", args);
}

void GenericDefinition::Init(const std::string& _id, TagList _tags)
{
    SetName(_id);
    tags = std::move(_tags);
}

bool GenericDefinition::HasTag(const Tag& _searchedTag) const
{
    return tags.HasMatchingTag(_searchedTag);
}

int GenericDefinition::CountTag(const Tag& _searchedTag) const
{
    int count = 0;
    for (const Tag& tag : tags)
        count += _searchedTag.Matches(tag) ? 1 : 0;
    return count;
}

Tag GenericDefinition::GetFirstTag(const Tag& _searchedTag) const
{
    return TryGetFirstTag(_searchedTag).value_or(Tag(""));
}

std::optional<Tag> GenericDefinition::TryGetFirstTag(const Tag& _searchedTag) const
{
    // The first match in list order wins, and the caller gets a copy of it.
    for (const Tag& tag : tags)
    {
        if (_searchedTag.Matches(tag))
            return tag;
    }
    return std::nullopt;
}

void GenericDefinition::FillWithTagsMatching(std::vector<Tag>& _tagsToFill, const Tag& _searchedTag) const
{
    // Cleared even when nothing matches, so a reused vector does not carry over results of an
    // earlier query.
    _tagsToFill.clear();
    for (const Tag& tag : tags)
    {
        if (_searchedTag.Matches(tag))
            _tagsToFill.push_back(tag);
    }
}

std::optional<std::string> GenericDefinition::GetTagValue(const Tag& _tag) const
{
    // Later matching tags are not consulted, even when the first one has no value.
    if (const auto found = TryGetFirstTag(_tag))
        return found->SpecifiedValue();
    return std::nullopt;
}

bool GenericDefinition::HasMatchingTagWith(const GenericDefinition& _otherdefinition) const
{
    // Joining makes one filter that asks for the whole list: tags a and b become "a && b". With
    // just a on this side and a, b on the other, the second filter also asks for b, so the pair
    // does not match. A filter that fails to parse makes the answer false.
    const auto mine = Tags::TagFilterParser::Parse(tags.Join(" && "));
    const auto theirs = Tags::TagFilterParser::Parse(_otherdefinition.tags.Join(" && "));
    const bool otherSatisfiesMine =
        mine && mine->IsMatching(static_cast<const Tags::ITaggable*>(&_otherdefinition));
    const bool iSatisfyTheirs = theirs && theirs->IsMatching(static_cast<const Tags::ITaggable*>(this));
    return otherSatisfiesMine && iSatisfyTheirs;
}

std::string
GenericDefinition::BuildDetailedMessage(std::string_view _msg,
                                        std::initializer_list<Engine::FormatArg> _msgFormatParams) const
{
    const std::vector<Engine::FormatArg> args(_msgFormatParams);
    // The format arguments apply to the message alone. Class, id and path are appended afterwards,
    // so braces in them are not taken for placeholders.
    return Engine::CompositeFormat(_msg, args) + "\n\ton Definition " + ShortClassName() + " #" + Id() +
           ": \n\t\t at path " +
           GameObjects::EngineObjectExtensions::ExGetEditorAssetPath(this, "no_path_found");
}

void GenericDefinition::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("isEnabled", isEnabled);
    // Tags are stored as their texts, either as a list or as a record holding the list.
    if (_fields.IsReading())
    {
        const nlohmann::json* node = _fields.Find("tags");
        // Absent or null tags leave the current ones in place.
        if (node == nullptr || node->is_null())
            return;
        const nlohmann::json* list = node;
        // Both ["a"] and {"tags": ["a"]} are accepted; a record without the inner list ends in the
        // error below, with the current tags kept.
        if (node->is_object())
            list = node->contains("tags") ? &(*node)["tags"] : nullptr;
        if (list == nullptr || !list->is_array())
        {
            _fields.Error("tags", "expected a list of tag texts");
            return;
        }
        std::vector<Tag> read;
        // A bad element is reported by its index and skipped while the rest are still read: ["a",
        // 5, "b"] reports tags[1] and yields a and b.
        for (std::size_t i = 0; i < list->size(); ++i)
        {
            const nlohmann::json& element = (*list)[i];
            if (element.is_string())
                read.emplace_back(element.get<std::string>());
            else if (element.is_object() && element.contains("value") && element["value"].is_string())
                read.emplace_back(element["value"].get<std::string>());
            else
                _fields.Error("tags[" + std::to_string(i) + "]", "expected a tag text");
        }
        tags = TagList(std::move(read));
        return;
    }
    std::vector<std::string> texts;
    // The loop copies each tag, so OnBeforeSerialize works on the copy and not on the definition's
    // own list.
    for (Tag tag : tags)
    {
        tag.OnBeforeSerialize();
        texts.push_back(tag.Value());
    }
    _fields.Field("tags", texts);
}

void GenericDefinition::OnBeforeSerialize() {}
void GenericDefinition::OnAfterDeserialize() {}

std::string DefinitionTableText(const std::vector<std::string>& _ids)
{
    return ListExtensions::ExToString(_ids);
}

std::string DefinitionListText(const std::vector<const GenericDefinition*>& _list)
{
    // Null entries must be tolerated here, because ListToDictionary passes its whole list when it
    // warns about a null in it.
    return ListExtensions::ExToString(_list, false, ",",
                                      [](const GenericDefinition* const& _definition) {
                                          return _definition == nullptr ? std::string()
                                                                        : _definition->ToString();
                                      });
}

} // namespace Brindell::Collections::Definitions
