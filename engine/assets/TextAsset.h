// A plain text resource: any non-record file below the resources folder, or a record of class "TextAsset".
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"

#include <string>

namespace Engine
{

class TextAsset : public Asset
{
  public:
    const std::string& Text() const { return text; }

    void Transfer(AssetFields& _fields) { _fields.Field("text", text); }

    std::string text;
};

} // namespace Engine
