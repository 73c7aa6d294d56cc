/*
 * Simulates a store: it sells products from a fixed list and keeps the purchases in memory and, if
 * it has a path, in a JSON file. Purchase checks the item, lets Decide choose the outcome, and
 * records a pending or completed purchase through Save. Acknowledge, Consume and
 * CompletePendingPurchases edit a copy of the list and pass it to Save as well, which replaces the
 * list in memory only after the file is written. The constructor loads what an earlier run has
 * saved.
 */
#include "Platform/Store/DesktopStore.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Serialization/JsonReader.h"
#include "Engine/Text/Currencies.h"
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"
#include "Platform/Dialogs/INativeDialogs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <array>

namespace Quorvane::Platform {
namespace {

namespace fs = std::filesystem;

// The order must be that of StoreProductKind's values, for ReadKind casts the position in this
// array to the enum.
constexpr std::array<std::string_view, 3> KindNames = {"consumable", "nonconsumable", "subscription"};
constexpr std::size_t MaxFileBytes = 16 << 20;

StoreProductKind ReadKind(const JsonReader& kind) {
    const auto found = std::ranges::find(KindNames, kind.AsString());
    if (found == KindNames.end())
        kind.Fail("expected consumable, nonconsumable or subscription");
    return static_cast<StoreProductKind>(found - KindNames.begin());
}

// Prices come in millionths of the currency: 4990000 is 4.99. A currency without a known culture
// is written with its code after the amount, as in "4.99 XYZ".
std::string FormatPrice(std::uint64_t micros, const std::string& currency) {
    const std::optional<Culture> culture = Currencies::CultureOf(currency);
    const double amount = static_cast<double>(micros) / 1'000'000;
    return culture ? Currencies::Format(amount, *culture) : fmt::format("{:.2f} {}", amount, currency);
}

// The state is stored as a single flag, so a state other than Pending comes back as Purchased.
// ReadPurchase expects the same member names, and a change here must be made there too.
Json ToJson(const StorePurchase& purchase) {
    return {{"orderId", purchase.orderId},
            {"productId", purchase.productId},
            {"token", purchase.token},
            {"purchaseTime", purchase.purchaseTime},
            {"pending", purchase.state == StorePurchaseState::Pending},
            {"acknowledged", purchase.acknowledged}};
}

StorePurchase ReadPurchase(const JsonReader& record) {
    return {.orderId = record.Member("orderId").AsString(),
            .productId = record.Member("productId").AsString(),
            .token = record.Member("token").AsString(),
            .purchaseTime = record.Member("purchaseTime").AsInteger(0, INT64_MAX),
            .state = record.Member("pending").AsBool() ? StorePurchaseState::Pending : StorePurchaseState::Purchased,
            .acknowledged = record.Member("acknowledged").AsBool()};
}

/// Writes the whole file and flushes it to the disk before it takes the old one's place.
void WriteDurably(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // In the same folder as the target, because a rename is atomic only within one file system.
    // What a broken attempt left there is truncated, and only the owner may read the new file.
    const fs::path temporary = file.string() + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw Error("Cannot write " + temporary.string());
    std::size_t written = 0;
    // One call may take only part of the text, so the loop goes on from where it stopped. An error
    // ends it, and the short count then makes the write fail below.
    while (written < text.size()) {
        const ssize_t part = ::write(descriptor, text.data() + written, text.size() - written);
        if (part <= 0)
            break;
        written += static_cast<std::size_t>(part);
    }
    const bool durable = written == text.size() && ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!durable)
        throw Error("Cannot write " + temporary.string());
    // Replaces the old file in one step: a crash leaves either the old purchases or the new ones,
    // never half a file.
    fs::rename(temporary, file);
    // The rename itself lasts only once the folder is on the disk too.
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

DesktopStore::DesktopStore(INativeDialogs& dialogs, Time& time, std::vector<StoreProduct> products,
                           std::filesystem::path file)
    : _dialogs(dialogs), _time(time), _products(std::move(products)), _file(std::move(file)) {
    Load();
}

Task<std::vector<StoreProduct>> DesktopStore::QueryProducts(std::vector<std::string> ids) {
    std::vector<StoreProduct> found;
    // The result follows the order of the ids. Unknown ids are left out, and an id given twice
    // yields its product twice.
    for (const std::string& id : ids) {
        if (const StoreProduct* product = Find(id))
            found.push_back(*product);
    }
    co_return found;
}

Task<StorePurchaseResult> DesktopStore::Purchase(std::string productId) {
    const StoreProduct* product = Find(productId);
    if (!product)
        co_return StorePurchaseResult{.error = StoreError::ItemUnavailable, .message = "The store sells no such item."};
    // A pending purchase counts as owned, and so does a consumable until Consume removes it.
    if (Holds(productId))
        co_return StorePurchaseResult{.error = StoreError::ItemAlreadyOwned, .message = "The item is owned already."};
    if (_asking)
        co_return StorePurchaseResult{.error = StoreError::Error, .message = "Another purchase is under way."};
    // Nothing suspends between the test of the flag and this line, so a second call cannot slip
    // in. The scope exit clears the flag on each return and also when Save throws.
    _asking = true;
    const ScopeExit asked([this] { _asking = false; });

    // Copied before Decide, which resets the script; the error and message are still needed for a
    // failed outcome.
    const StoreScript script = _script.value_or(StoreScript{});
    const StoreOutcome outcome = co_await Decide(*product);
    if (outcome == StoreOutcome::Cancelled)
        co_return StorePurchaseResult{.outcome = outcome, .message = "The player cancelled the purchase."};
    if (outcome == StoreOutcome::Failed)
        co_return StorePurchaseResult{.outcome = outcome, .error = script.error, .message = script.message};

    const bool pending = outcome == StoreOutcome::Pending;
    StorePurchase purchase = Record(productId, pending ? StorePurchaseState::Pending : StorePurchaseState::Purchased);
    // Save gets a changed copy, so a failed write leaves the present list as it was, and the
    // exception goes to the caller.
    std::vector<StorePurchase> purchases = _purchases;
    purchases.push_back(purchase);
    Save(std::move(purchases));
    // The purchase is saved by now, but the caller learns only of an interruption and gets no
    // purchase with it. It stays in the list, so buying the item again reports it as owned.
    if (_recovery)
        co_return StorePurchaseResult{.outcome = StoreOutcome::Interrupted, .message = "The answer was lost."};
    co_return StorePurchaseResult{.outcome = outcome, .purchase = std::move(purchase)};
}

// A script goes first and serves one purchase, then the fixed headless answer, which stays in
// force. Only without either is the player asked. The product is taken by value, so it lasts while
// the dialog waits.
Task<StoreOutcome> DesktopStore::Decide(StoreProduct product) {
    if (_script) {
        const StoreOutcome scripted = _script->outcome;
        _script.reset();
        co_return scripted;
    }
    if (_headless)
        co_return *_headless ? StoreOutcome::Purchased : StoreOutcome::Cancelled;
    const bool bought = co_await _dialogs.Confirm(product.title, product.formattedPrice, "Buy", "Cancel");
    co_return bought ? StoreOutcome::Purchased : StoreOutcome::Cancelled;
}

void DesktopStore::Acknowledge(std::string_view orderId) {
    std::vector<StorePurchase> purchases = _purchases;
    const auto found = std::ranges::find(purchases, orderId, &StorePurchase::orderId);
    // An unknown order or a repeated acknowledgement changes nothing and spares the write.
    if (found == purchases.end() || found->acknowledged)
        return;
    found->acknowledged = true;
    Save(std::move(purchases));
}

// Removing the record is what lets the item be bought again, since Holds no longer finds it. An
// unknown order writes nothing.
void DesktopStore::Consume(std::string_view orderId) {
    std::vector<StorePurchase> purchases = _purchases;
    if (std::erase_if(purchases, [&](const StorePurchase& p) { return p.orderId == orderId; }) > 0)
        Save(std::move(purchases));
}

void DesktopStore::CompletePendingPurchases() {
    std::vector<StorePurchase> purchases = _purchases;
    for (StorePurchase& purchase : purchases)
        purchase.state = StorePurchaseState::Purchased;
    Save(std::move(purchases));
}

// The pointer leads into _products and holds only as long as that list is not changed. Null means
// that the store does not sell the item.
const StoreProduct* DesktopStore::Find(std::string_view productId) const {
    const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

bool DesktopStore::Holds(std::string_view productId) const {
    return std::ranges::find(_purchases, productId, &StorePurchase::productId) != _purchases.end();
}

StorePurchase DesktopStore::Record(std::string productId, StorePurchaseState state) {
    // Eight random bytes give 16 hexadecimal digits, and 24 bytes give 32 Base64 characters.
    // Acknowledge and Consume look a purchase up by its order id, so it has to be unique.
    return {.orderId = "SIM." + ToHex(SecureRandomBytes(8)),
            .productId = std::move(productId),
            .token = ToBase64Url(SecureRandomBytes(24), Padding::Drop),
            .purchaseTime = ToUnixSeconds(_time.UtcNow()),
            .state = state};
}

void DesktopStore::Load() {
    // With an empty path the store lives in memory only, and a path without a file is a first run.
    if (_file.empty() || !fs::exists(_file))
        return;
    try {
        const std::shared_ptr<const Json> document = ParseJsonDocument(ReadFile(_file, MaxFileBytes));
        for (const JsonReader& record : JsonReader(*document).Member("purchases").Elements())
            _purchases.push_back(ReadPurchase(record));
    } catch (const DataError& problem) {
        LogError(fmt::format("The store's purchases in {} are unreadable, and are set aside: {}", _file.string(),
                             problem.what()));
        // Records read before the bad one are dropped too, so the list is loaded whole or not at
        // all.
        _purchases.clear();
        std::error_code ignored;
        // Moved away so that the next Save does not overwrite it. A failed move is ignored, and
        // the store starts empty either way.
        fs::rename(_file, _file.string() + ".unreadable", ignored);
    }
}

void DesktopStore::Save(std::vector<StorePurchase> purchases) {
    if (!_file.empty()) {
        Json records = Json::array();
        for (const StorePurchase& purchase : purchases)
            records.push_back(ToJson(purchase));
        // The file comes first: if the write throws, the assignment below is never reached, and
        // memory still agrees with the last good save.
        WriteDurably(_file, Json{{"purchases", records}}.dump(2));
    }
    _purchases = std::move(purchases);
}

std::vector<StoreProduct> ReadStoreProducts(const std::filesystem::path& file) {
    try {
        const std::shared_ptr<const Json> document = ParseJsonDocument(ReadFile(file));
        const JsonReader root(*document);
        // One country stands at the root of the file and is copied into each product.
        const std::string& country = root.Member("country").AsString();
        std::vector<StoreProduct> products;
        for (const JsonReader& product : root.Member("products").Elements()) {
            StoreProduct read{.id = product.Member("id").AsString(),
                              .title = product.Member("title").AsString(),
                              .kind = ReadKind(product.Member("kind")),
                              .priceMicros = product.Member("priceMicros").AsUnsigned(UINT64_MAX),
                              .currency = product.Member("currency").AsString(),
                              .country = country};
            read.formattedPrice = FormatPrice(read.priceMicros, read.currency);
            products.push_back(std::move(read));
        }
        return products;
    } catch (const DataError& problem) {
        // Adds the file's path to the message, which the reader of the JSON text does not know.
        // Errors of other types pass through unchanged.
        throw DataError(file.string() + ": " + problem.what());
    }
}

} // namespace Quorvane::Platform
