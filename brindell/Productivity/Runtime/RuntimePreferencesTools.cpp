// The digest comes from OpenSSL; the installation's data folder is the content folder it runs from.
#include "brindell/Productivity/Runtime/RuntimePreferencesTools.h"

#include "engine/assets/Resources.h"

#include <openssl/evp.h>

namespace Brindell::Productivity
{

std::string RuntimePreferencesTools::Md5Hex(std::string_view _bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(_bytes.data(), _bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* HEX = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i)
    {
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0xF];
    }
    return text;
}

std::string RuntimePreferencesTools::PrepareSettingName(std::string_view _settingName)
{
    static const std::string dataPathHash = Md5Hex(Engine::Resources::ContentDirectory().string());
    return dataPathHash + "." + std::string(_settingName);
}

} // namespace Brindell::Productivity
