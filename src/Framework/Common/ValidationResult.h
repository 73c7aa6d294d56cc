#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Quorvane::Framework {

/// Complaints, grouped by the name of what they are about. Both keep the order in which they were added.
class ValidationResult {
public:
    using Group = std::pair<std::string, std::vector<std::string>>;

    const std::vector<Group>& Errors() const { return _errors; }
    bool IsValid() const { return _errors.empty(); }

    void AddError(const std::string& name, std::string message) {
        const auto found = std::ranges::find(_errors, name, &Group::first);
        (found == _errors.end() ? _errors.emplace_back(Group{name, {}}) : *found).second.push_back(std::move(message));
    }

private:
    std::vector<Group> _errors;
};

} // namespace Quorvane::Framework
