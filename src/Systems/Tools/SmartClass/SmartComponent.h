#pragma once

#include "ApplicationContext/Common/CachingComponent.h"

namespace Quorvane {

/// Also remembers what is on its siblings: the other children of its object's parent, without what is below them.
class SmartComponent : public CachingComponent {
public:
    template <class T>
    const Handle<T>& FindInSiblings(Inactive inactive = Inactive::Skip) const {
        return One<T>(Scope::Siblings, inactive, [&] {
            const std::vector<T*> all = OnSiblings<T>(inactive);
            return all.empty() ? nullptr : all.front();
        });
    }

    /// Without a parent the list is empty, and that is not remembered.
    template <class T>
    List<T> FindAllInSiblings(Inactive inactive = Inactive::Skip) const {
        return Owner().Parent() ? All<T>(Scope::Siblings, inactive, [&] { return OnSiblings<T>(inactive); })
                                : List<T>();
    }

private:
    template <class T>
    std::vector<T*> OnSiblings(Inactive inactive) const {
        std::vector<T*> found;
        if (const SceneObject* parent = Owner().Parent()) {
            for (const auto& sibling : parent->Children()) {
                if (sibling.get() == &Owner() || (inactive == Inactive::Skip && !sibling->IsActiveInHierarchy()))
                    continue;
                for (T* match : sibling->FindAll<T>())
                    found.push_back(match);
            }
        }
        return found;
    }
};

} // namespace Quorvane
