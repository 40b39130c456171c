// Maps the class names of content records to factories and field readers. Register every
// concrete class that content names, once, before loading (an explicit call at start-up: a
// static registration object in a static library may never be linked in):
//
//     Engine::AssetTypeRegistry::Register<LevelDefinition>("LevelDefinition");   // uses its Transfer
//     Engine::AssetTypeRegistry::Register<Palette>("Palette", [](Palette& _palette, Engine::AssetFields&
//     _fields) {
//         _fields.Field("colors", _palette.colors);
//     });
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine
{

class AssetTypeRegistry
{
  public:
    struct Entry
    {
        std::string className;
        std::function<std::unique_ptr<Asset>()> create;
        // Reads or writes the fields of an asset created by `create`.
        std::function<void(Asset&, AssetFields&)> transfer;
    };

    template <class T>
    static void Register(std::string _className, std::function<void(T&, AssetFields&)> _transfer)
    {
        static_assert(std::is_base_of_v<Asset, T>, "only Asset classes are content records");
        Add(Entry{std::move(_className), [] { return std::unique_ptr<Asset>(std::make_unique<T>()); },
                  [transfer = std::move(_transfer)](Asset& _asset, AssetFields& _fields)
                  { transfer(static_cast<T&>(_asset), _fields); }},
            typeid(T));
    }

    template <class T> static void Register(std::string _className)
    {
        static_assert(TransferableRecord<T>, "give the class a Transfer function or pass a reader");
        Register<T>(std::move(_className), [](T& _asset, AssetFields& _fields) { _asset.Transfer(_fields); });
    }

    // The entry of a class name, or null.
    static const Entry* Find(std::string_view _className);
    // The entry a C++ type was registered under, or null.
    static const Entry* FindByType(std::type_index _type);

  private:
    // A second registration of a name replaces the first (and says so).
    static void Add(Entry _entry, std::type_index _type);
};

} // namespace Engine
