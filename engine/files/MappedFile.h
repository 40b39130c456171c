// A whole file seen as read-only bytes: mapped into memory rather than copied, so that only the pages
// that are read take memory, and the system may drop them again (they stay backed by the file). A file
// that cannot be mapped (a pipe, a special file) is read into memory instead.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace Engine
{

class MappedFile
{
  public:
    // The file's bytes, or null when it cannot be opened or read.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& _path);

    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    // Whether the bytes are mapped (false when they were read instead).
    bool IsMapped() const { return m_mapped; }

  private:
    MappedFile() = default;

    const unsigned char* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
    std::vector<unsigned char> m_copy;
};

} // namespace Engine
