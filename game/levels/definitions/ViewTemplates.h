// The view templates that content records name in their template fields (a level's levelPrefab, a world's
// worldPrefab, a track's trackPrefab, a collection's collectionPrefab): each builds a fresh view of a record
// under a parent. The screens that show the records register them by name. The standard view of a kind is
// registered under the empty name: a record whose field is empty gets it, and so does one whose field names
// a template nothing registered (logged, since that is broken content).
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Brindell::Zintar2::Definitions
{

template <class TDefinition> class ViewTemplates
{
  public:
    using Template = std::function<Engine::GameObject*(const TDefinition&, Engine::Transform&)>;

    ViewTemplates() = delete;

    static void Register(const std::string& _name, Template _template)
    {
        Templates()[_name] = std::move(_template);
    }
    static void Unregister(std::string_view _name)
    {
        if (const auto found = Templates().find(_name); found != Templates().end())
            Templates().erase(found);
    }
    static bool Has(std::string_view _name) { return Templates().contains(_name); }

    // The view that the template named _templateName builds for _record under _parent, placed at the parent's
    // origin with no rotation; null when neither that template nor the standard one is registered.
    static Engine::GameObject* Instantiate(const TDefinition& _record, std::string_view _templateName,
                                           Engine::Transform& _parent)
    {
        auto found = Templates().find(_templateName);
        if (found == Templates().end() && !_templateName.empty())
        {
            Engine::Log::Error("ViewTemplates.Instantiate: no view template is named \"" +
                               std::string(_templateName) + "\", which " + _record.Id() +
                               " asks for; it shows the standard view");
            found = Templates().find(std::string_view());
        }
        if (found == Templates().end())
        {
            Engine::Log::Error("ViewTemplates.Instantiate: no standard view is registered for " +
                               _record.Id());
            return nullptr;
        }
        Engine::GameObject* view = found->second(_record, _parent);
        if (view != nullptr)
        {
            view->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            view->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        return view;
    }

  private:
    static std::map<std::string, Template, std::less<>>& Templates()
    {
        static std::map<std::string, Template, std::less<>> templates;
        return templates;
    }
};

} // namespace Brindell::Zintar2::Definitions
