// Databases of definitions, keyed by definition id. GenericDatabase<> is the base every database
// shares (a database is itself a definition); GenericDatabase<T> holds definitions of type T in
// the stored order of their ids, which every seeded draw walks.
#pragma once

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "brindell/Collections/Runtime/Definitions/ISerializedDefinition.h"
#include "brindell/Collections/Runtime/SerializableDictionary.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace Brindell::Collections::Definitions
{

using Maths::Randomization::SeededRandomizer;
using Tags::TagFilter;

// Draws through a named filter of the configuration; defined with the configuration's lookups.
TagFilter* FindNamedTagFilter(const std::string& _tagFilterId);

template <class T = void> class GenericDatabase;

template <> class GenericDatabase<void> : public GenericDefinition
{
  public:
    GenericDatabase() { isEnabled = true; }
    bool ShouldTestDatabasePresence() const override { return false; }

    virtual bool IdExists(std::optional<std::string_view> _id) const = 0;
    virtual GenericDefinition* GetGenericDefinitionById(std::string_view _definitionId) const = 0;
    virtual GenericDefinition* GetGenericDefinitionFromFilterId(SeededRandomizer _randomizer,
                                                                const std::string& _filterId) const = 0;
    virtual GenericDefinition* GetGenericDefinitionFromFilter(SeededRandomizer _randomizer,
                                                              TagFilter* _filter) const = 0;
    virtual bool CanContain(const GenericDefinition* _def) const = 0;
    // The ids and definitions in the stored order.
    virtual std::vector<std::string> GetIds() const = 0;
    virtual std::vector<GenericDefinition*> GetGenericDefinitions() const = 0;
};

template <class T> class GenericDatabase : public GenericDatabase<void>
{
  public:
    using DefinitionType = T;

    // Refers to one definition by ids; nothing stores one yet.
    struct SerializedDefinition : public ISerializedDefinition
    {
        SerializedDefinition() = default;
        SerializedDefinition(std::string _definitionId, std::string _databaseKey)
            : definitionId(std::move(_definitionId)), databaseKey(std::move(_databaseKey))
        {
        }

        std::string definitionId;
        std::string databaseKey;
        GenericDatabase<>* Database() const override;
        T* Definition() const
        {
            auto* database = dynamic_cast<GenericDatabase<T>*>(Database());
            return database == nullptr ? nullptr : (*database)[definitionId];
        }
    };

    // The definition stored under the id, or null.
    T* operator[](std::string_view _id) const
    {
        T* const* found = serializableEntryDictionary.Find(std::string(_id));
        return found == nullptr ? nullptr : *found;
    }
    // The same for an id already held as a std::string, found without copying it (a level's mix looks up
    // tens of ids, most of them too long to be copied without an allocation).
    template <class S>
    requires std::same_as<S, std::string> T* operator[](const S& _id) const
    {
        T* const* found = serializableEntryDictionary.Find(_id);
        return found == nullptr ? nullptr : *found;
    }
    bool IdExists(std::optional<std::string_view> _id) const override
    {
        return _id.has_value() && serializableEntryDictionary.ContainsKey(std::string(*_id));
    }
    GenericDefinition* GetGenericDefinitionById(std::string_view _definitionId) const override
    {
        return (*this)[_definitionId];
    }
    bool CanContain(const GenericDefinition* _def) const override
    {
        return dynamic_cast<const T*>(_def) != nullptr;
    }
    bool Contains(const GenericDefinition* _definition) const
    {
        return CanContain(_definition) &&
               serializableEntryDictionary.ContainsValue(const_cast<T*>(dynamic_cast<const T*>(_definition)));
    }
    bool TryGetValue(std::optional<std::string_view> _id, T*& _value) const
    {
        if (IdExists(_id))
        {
            _value = (*this)[*_id];
            return true;
        }
        _value = nullptr;
        return false;
    }

    // The definitions in the stored order of their ids.
    std::vector<T*> Definitions() const
    {
        const auto& values = serializableEntryDictionary.Values();
        return {values.begin(), values.end()};
    }
    std::vector<std::string> GetIds() const override
    {
        const auto& keys = serializableEntryDictionary.Keys();
        return {keys.begin(), keys.end()};
    }
    std::vector<GenericDefinition*> GetGenericDefinitions() const override
    {
        std::vector<GenericDefinition*> all;
        for (const auto& [key, value] : serializableEntryDictionary)
            all.push_back(value);
        return all;
    }
    auto begin() const { return serializableEntryDictionary.begin(); }
    auto end() const { return serializableEntryDictionary.end(); }

    // One definition drawn by the filter's weights with a copy of the randomizer; null when none is.
    T* GetDefinitionFromFilter(SeededRandomizer _randomizer, TagFilter* _tagFilter) const
    {
        if (_tagFilter == nullptr)
            return nullptr;
        typename Pooling::PoolList<T*>::Lease definitions;
        FillOrdered(*definitions);
        return _tagFilter->Pick(*definitions, _randomizer);
    }
    T* GetDefinitionFromFilter(SeededRandomizer _randomizer, std::string_view _tagFilter) const
    {
        const auto filter = Tags::TagFilterParser::Parse(_tagFilter);
        return GetDefinitionFromFilter(_randomizer, filter.get());
    }
    // Through a named filter of the configuration; a missing one is logged.
    T* GetDefinitionFromFilterId(SeededRandomizer _randomizer, const std::string& _tagFilterId) const
    {
        TagFilter* filter = FindNamedTagFilter(_tagFilterId);
        if (filter == nullptr)
        {
            Engine::Log::Error("GetDefinitionFromFilterId: unable to find filter with id \"" + _tagFilterId +
                               "\"");
            return nullptr;
        }
        return GetDefinitionFromFilter(_randomizer, filter);
    }
    GenericDefinition* GetGenericDefinitionFromFilter(SeededRandomizer _randomizer,
                                                      TagFilter* _filter) const override
    {
        return GetDefinitionFromFilter(_randomizer, _filter);
    }
    GenericDefinition* GetGenericDefinitionFromFilterId(SeededRandomizer _randomizer,
                                                        const std::string& _filterId) const override
    {
        return GetDefinitionFromFilterId(_randomizer, _filterId);
    }
    // The id of the drawn definition; empty when nothing is drawn.
    std::string GetDefinitionIdFromFilter(SeededRandomizer _randomizer, TagFilter* _tagFilter) const
    {
        T* drawn = GetDefinitionFromFilter(_randomizer, _tagFilter);
        return drawn == nullptr ? std::string() : drawn->Id();
    }

    // Appends, in order, every accepted definition that is a U; the list is not cleared.
    template <class U>
    void FillWithDefinitionsFromFilter(std::vector<U*>& _listToFill, TagFilter* _filter) const
    {
        if (_filter == nullptr)
            return;
        typename Pooling::PoolList<T*>::Lease definitions;
        FillOrdered(*definitions);
        _filter->FilterAndFill(*definitions, _listToFill);
    }
    // Clears the list, then the ids of every accepted definition in order.
    void FillWithDefinitionIdsFromFilter(std::vector<std::string>& _listToFill, TagFilter* _filter) const
    {
        typename Pooling::PoolList<T*>::Lease accepted;
        FillWithDefinitionsFromFilter(*accepted, _filter);
        _listToFill.clear();
        for (T* definition : *accepted)
            _listToFill.push_back(definition->Id());
    }

    void Transfer(Engine::AssetFields& _fields)
    {
        GenericDefinition::Transfer(_fields);
        _fields.Field("serializableEntryDictionary", serializableEntryDictionary);
    }
    void OnBeforeSerialize() override { serializableEntryDictionary.OnBeforeSerialize(); }
    void OnAfterDeserialize() override
    {
        serializableEntryDictionary.OnAfterDeserialize("database \"" + Name() + "\" (" + ResourcePath() +
                                                       ")");
        for (const auto& [key, value] : serializableEntryDictionary)
        {
            if (value == nullptr)
                Engine::Log::Error("GenericDatabase.OnAfterDeserialize: id \"" + key + "\" of database \"" +
                                   Name() +
                                   "\" refers to no definition of the database's type; it is never found");
        }
    }

  protected:
    SerializableDictionary<std::string, T*>& EntryDictionary() { return serializableEntryDictionary; }
    const SerializableDictionary<std::string, T*>& EntryDictionary() const
    {
        return serializableEntryDictionary;
    }

  private:
    void FillOrdered(std::vector<T*>& _definitions) const
    {
        for (const auto& [key, value] : serializableEntryDictionary)
            _definitions.push_back(value);
    }

    SerializableDictionary<std::string, T*> serializableEntryDictionary;
};

using GenericDatabaseBase = GenericDatabase<void>;

} // namespace Brindell::Collections::Definitions
