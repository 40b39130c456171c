/*
 * Gives a file's bytes through m_data and m_size by one of two routes: a non-empty regular file is
 * mapped, and what cannot be mapped is read into m_copy. Folders are refused. m_mapped records the
 * route, so that the destructor unmaps only what was mapped.
 */
#include "engine/files/MappedFile.h"

#include <fcntl.h>
#include <fstream>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine
{

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& _path)
{
    std::shared_ptr<MappedFile> file(new MappedFile());
    const int descriptor = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status = {};
    const bool known = ::fstat(descriptor, &status) == 0;
    if (known && S_ISDIR(status.st_mode))
    {
        ::close(descriptor);
        return nullptr;
    }
    // mmap rejects a length of zero, so an empty file takes the stream route and ends with size 0.
    if (known && S_ISREG(status.st_mode) && status.st_size > 0)
    {
        void* mapped =
            ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (mapped != MAP_FAILED)
        {
            ::close(descriptor);
            // The mapping outlives the descriptor closed above.
            file->m_data = static_cast<const unsigned char*>(mapped);
            file->m_size = static_cast<std::size_t>(status.st_size);
            file->m_mapped = true;
            return file;
        }
    }
    ::close(descriptor);
    // Not mappable (empty, a pipe, a special file): read whole instead.
    std::ifstream stream(_path, std::ios::binary);
    if (!stream)
        return nullptr;
    file->m_copy.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (stream.bad())
        return nullptr;
    // Taken after the last change to m_copy, since growing the vector moves its bytes.
    file->m_data = file->m_copy.data();
    file->m_size = file->m_copy.size();
    return file;
}

MappedFile::~MappedFile()
{
    if (m_mapped)
        ::munmap(const_cast<unsigned char*>(m_data), m_size);
}

} // namespace Engine
