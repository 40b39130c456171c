// Registers the content classes of the phone services (the reminders) with the asset store.
#pragma once

namespace Brindell::Zintar2::App
{

struct ServicesContentTypes
{
    static void Register();
};

} // namespace Brindell::Zintar2::App
