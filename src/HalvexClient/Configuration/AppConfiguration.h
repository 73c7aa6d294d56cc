// Fetches the configuration that the backend has chosen for this player, and checks its signature.
#pragma once

#include "HalvexClient/Core/HalvexService.h"

namespace Quorvane::Veltra::Halvex {

/// One of the backend's rules that had a part in the choice.
struct ManageRule {
    enum class RuleType { Simple = 0, Variant = 1, Event = 2, VariantEvent = 3, Unknown = 4 };

    RuleType type = RuleType::Unknown;
    std::string id;
    std::int64_t eventFinishTime = 0;
    std::string recommendationId;
    /// These two are JSON text as the backend gave it, or empty.
    std::string ruleLabels;
    std::string schedule;
};

class AppConfiguration final : public HalvexService {
public:
    enum class ErrorCode { ErrorSignatureMismatch = 0, ErrorOther = 1, ErrorInvalidParameters = 2, ErrorNetwork = 3 };

    struct ConfigurationDetails {
        std::string configuration;
        std::string signature;
        std::vector<ManageRule> manageRules;
    };

    using SuccessCallback = std::function<void(const ConfigurationDetails&)>;
    using ErrorCallback = std::function<void(ErrorCode, const std::string& message)>;

    explicit AppConfiguration(std::shared_ptr<Session> session) : HalvexService(std::move(session)) {}

    void FetchDetailed(SuccessCallback onSuccess, ErrorCallback onError);

private:
    void Report(Response& response, const SuccessCallback& onSuccess, const ErrorCallback& onError) const;
};

} // namespace Quorvane::Veltra::Halvex
