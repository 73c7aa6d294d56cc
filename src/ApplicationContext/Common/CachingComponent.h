// A component that searches for its relatives once and remembers the answer, so that hot paths may ask freely.
//
// Nothing is ever refreshed: a list stays as it was found, and a handle to something that has been destroyed stays
// empty. Only a single look-up that found nothing searches again. What is returned lives as long as this component.
#pragma once

#include "Engine/Scene/SceneObject.h"

#include <typeindex>

namespace Quorvane {

class CachingComponent : public Component {
public:
    template <class T>
    using List = std::vector<Handle<T>>;

    template <class T>
    const Handle<T>& Find() const {
        return One<T>(Scope::Self, Inactive::Skip, [&] { return Owner().Find<T>(); });
    }

    template <class T>
    const List<T>& FindAll() const {
        return All<T>(Scope::Self, Inactive::Skip, [&] { return Owner().FindAll<T>(); });
    }

    template <class T>
    const Handle<T>& FindInChildren(Inactive inactive = Inactive::Skip) const {
        return One<T>(Scope::Children, inactive, [&] { return Owner().FindInChildren<T>(inactive); });
    }

    template <class T>
    const List<T>& FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive, [&] { return Owner().FindAllInChildren<T>(inactive); });
    }

    template <class T>
    const Handle<T>& FindInParent(Inactive inactive = Inactive::Skip) const {
        return One<T>(Scope::Parent, inactive, [&] { return Owner().FindInParent<T>(inactive); });
    }

    template <class T>
    const List<T>& FindAllInParent(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Parent, inactive, [&] { return Owner().FindAllInParent<T>(inactive); });
    }

protected:
    enum class Scope { Self, Children, Parent, Siblings };

    template <class T, class Search>
    const Handle<T>& One(Scope scope, Inactive inactive, Search search) const {
        auto& answer = AnswerTo<Handle<T>>(scope, inactive);
        if (!answer.known) {
            answer.value = search();
            answer.known = static_cast<bool>(answer.value);
        }
        return answer.value;
    }

    template <class T, class Search>
    const List<T>& All(Scope scope, Inactive inactive, Search search) const {
        auto& answer = AnswerTo<List<T>>(scope, inactive);
        if (!answer.known) {
            const std::vector<T*> found = search();
            answer = {List<T>(found.begin(), found.end()), true};
        }
        return answer.value;
    }

private:
    template <class Value>
    struct Answer {
        Value value;
        bool known = false;
    };

    struct Entry {
        std::type_index type;
        Scope scope;
        Inactive inactive;
        std::shared_ptr<void> answer;
    };

    template <class Value>
    Answer<Value>& AnswerTo(Scope scope, Inactive inactive) const {
        for (const Entry& entry : _cache) {
            if (entry.scope == scope && entry.inactive == inactive && entry.type == typeid(Value))
                return *static_cast<Answer<Value>*>(entry.answer.get());
        }
        const auto answer = std::make_shared<Answer<Value>>();
        _cache.push_back({typeid(Value), scope, inactive, answer});
        return *answer;
    }

    mutable std::vector<Entry> _cache; // A handful of entries, so a scan beats a hash.
};

} // namespace Quorvane
