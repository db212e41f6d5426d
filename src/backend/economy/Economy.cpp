/*
 * Turns each economy call into a request and passes it to SendRequest with the caller's options
 * and callbacks. The listings share one shape, built by Listing, and carry cache searches, so that
 * the cache can answer them as well as the network. A purchase is a plain POST with no search and
 * no cache callback.
 */
#include "backend/economy/Economy.h"

#include "backend/requests/SendRequest.h"

namespace pw {
namespace {

// cacheToDisk makes ServerCache mark the network's answer for the cache file, so a later run can
// answer from it.
Request Listing(const char* endpoint, CacheSearchCriteria hits, Economy::Searches helpers = {}) {
    return {.endpoint = endpoint,
            .hitCacheSearch = std::move(hits),
            .helperCacheSearch = std::move(helpers),
            .cacheToDisk = true};
}

/// What the player owns is kept up to date even while the client is frozen.
Request EvenIfFrozen(Request request) {
    request.ignoreFrozenRequestsFlag = true;
    return request;
}

} // namespace

// The hits search is what may answer from the cache; the helpers only add documents to such an
// answer, and cannot make one alone.
void Economy::GetBank(const BaseOptions& options, CacheSearchCriteria hits, Searches helpers, ErrorCallback error,
                      AnswerCallback success, AnswerCallback cache) {
    SendRequest(EvenIfFrozen(Listing("bank", std::move(hits), std::move(helpers))), options, std::move(error),
                std::move(success), std::move(cache));
}

void Economy::GetCurrencies(const BaseOptions& options, CacheSearchCriteria hits, ErrorCallback error,
                            AnswerCallback success, AnswerCallback cache) {
    SendRequest(Listing("currencies", std::move(hits)), options, std::move(error), std::move(success),
                std::move(cache));
}

void Economy::GetInventory(const BaseOptions& options, CacheSearchCriteria hits, Searches helpers, ErrorCallback error,
                           AnswerCallback success, AnswerCallback cache) {
    SendRequest(EvenIfFrozen(Listing("inventory", std::move(hits), std::move(helpers))), options, std::move(error),
                std::move(success), std::move(cache));
}

// Unlike GetInventory, this leaves ignoreFrozenRequestsFlag as Listing made it.
void Economy::GetInventoryItems(const BaseOptions& options, CacheSearchCriteria hits, Searches helpers,
                                ErrorCallback error, AnswerCallback success, AnswerCallback cache) {
    SendRequest(Listing("inventory-items", std::move(hits), std::move(helpers)), options, std::move(error),
                std::move(success), std::move(cache));
}

void Economy::GetProducts(const BaseOptions& options, CacheSearchCriteria hits, ErrorCallback error,
                          AnswerCallback success, AnswerCallback cache) {
    SendRequest(Listing("products", std::move(hits)), options, std::move(error), std::move(success), std::move(cache));
}

// The product code travels as uriObject, beside the action. No search criteria are set, so
// ServerCache does not look for documents to answer a purchase with.
void Economy::RequestPurchase(const std::string& productCode, const BaseOptions& options, ErrorCallback error,
                              AnswerCallback success) {
    SendRequest(
        EvenIfFrozen({.method = "POST", .endpoint = "products", .uriObject = productCode, .action = "purchase"}),
        options, std::move(error), std::move(success));
}

} // namespace pw
