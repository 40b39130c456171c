// The base of every authored asset: a named object read from a content record (or made by code),
// with the hooks that run after it is read and before it is written back.
#pragma once

#include <string>

namespace Engine
{

class Asset
{
  public:
    virtual ~Asset() = default;

    // The record's own name; references between assets use it.
    const std::string& Name() const { return m_name; }
    void SetName(std::string _name) { m_name = std::move(_name); }

    // The registered class name of the record it came from (empty for assets made by code).
    const std::string& ClassName() const { return m_className; }
    void SetClassName(std::string _className) { m_className = std::move(_className); }

    // The path it is loaded by ("LanguagePacks/English-Main_TranslationPack"); empty when made by code.
    const std::string& ResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string _path) { m_resourcePath = std::move(_path); }

    // Runs once the fields are read and every reference of the batch is resolved.
    virtual void OnAfterDeserialize() {}
    // Runs before the fields are written into a record, so that derived state can be folded back.
    virtual void OnBeforeSerialize() {}

  private:
    std::string m_name;
    std::string m_className;
    std::string m_resourcePath;
};

} // namespace Engine
