/*
 * Answers a configuration request with the content's configuration file, encoded as text and
 * signed.
 */
#include "Engine/Crypto/Encoding.h"
#include "LocalBackend/Routes/Routes.h"

namespace Quorvane::LocalBackend {

// Every player gets the same configuration, so no rule ever matches.
void AddConfigurationRoutes(Backend& backend) {
    backend.Route("POST", "configmaster", "config", Access::Player, [&backend](const Call& call) {
        if (const JsonReader fields = call.body.Member("request").Member("variables").Member("app"); !fields.IsObject())
            fields.Fail("expected an object");
        // The signature covers this encoded text, padding included, not the file's bytes, so the
        // same string must be both sent and signed.
        const std::string encoded = ToBase64Url(backend.Content(ConfigurationFile), Padding::Keep);
        return Json{
            {"configuration", encoded}, {"signature", backend.Sign(encoded)}, {"ruleMatchDetails", Json::array()}};
    });
}

} // namespace Quorvane::LocalBackend
