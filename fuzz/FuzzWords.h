// A fuzz input read as command-line words: the bytes between NUL bytes, each a word (empty ones too).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> FuzzWords(const std::uint8_t* _data, std::size_t _size)
{
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < _size; ++i)
    {
        if (_data[i] == 0)
            words.emplace_back();
        else
            words.back().push_back(static_cast<char>(_data[i]));
    }
    return words;
}
