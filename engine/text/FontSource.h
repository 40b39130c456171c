// Which font a chain names: a file name (looked up in the font folders) and a face within it.
#pragma once

#include <string>

namespace Engine
{

struct FontSource
{
    std::string file;  // "NotoSans-Regular.ttf", or a path
    int faceIndex = 0; // collections: NotoSansCJK-Regular.ttc holds 0 JP, 1 KR, 2 SC, 3 TC

    bool operator<(const FontSource& _other) const
    {
        return file != _other.file ? file < _other.file : faceIndex < _other.faceIndex;
    }
    bool operator==(const FontSource&) const = default;
};

} // namespace Engine
