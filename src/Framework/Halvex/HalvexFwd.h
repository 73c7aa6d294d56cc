// The backend client library's types that the providers' signatures name, so that the contracts need none of its
// headers. They stand outside the library's classes because a nested type cannot be declared ahead.
#pragma once

namespace Quorvane::Veltra::Halvex {

struct AssetsInfo;
enum class AssetsErrorCode;
enum class BillingPurchaseState;
enum class ConsentsAnswer;
struct ConsentsConsent;
enum class ConsentsErrorCode;
enum class ConsentsFev;
struct ConsentsSection;
enum class StorageErrorCode;
enum class StorageUploadMode;
enum class TrackingAuthorizationStatus;

} // namespace Quorvane::Veltra::Halvex
