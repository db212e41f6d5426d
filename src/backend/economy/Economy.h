/*
 * Declares the calls by which the economy's managers reach the back-end. None returns a result:
 * what comes back arrives through the callbacks passed in. The reading calls carry a search for
 * the main documents, some also searches for helper documents, and they take one callback for
 * success and another for an answer from the cache.
 */
#pragma once

#include "backend/Callbacks.h"
#include "backend/cache/CacheSearchCriteria.h"
#include "backend/requests/BaseOptions.h"

namespace pw {

/// The economy's requests. The searches let the cache answer from the documents that it holds.
namespace Economy {

using Searches = std::vector<CacheSearchCriteria>;

void GetBank(const BaseOptions& options, CacheSearchCriteria hits, Searches helpers, ErrorCallback error,
             AnswerCallback success, AnswerCallback cache);
void GetCurrencies(const BaseOptions& options, CacheSearchCriteria hits, ErrorCallback error, AnswerCallback success,
                   AnswerCallback cache);
void GetInventory(const BaseOptions& options, CacheSearchCriteria hits, Searches helpers, ErrorCallback error,
                  AnswerCallback success, AnswerCallback cache);
void GetInventoryItems(const BaseOptions& options, CacheSearchCriteria hits, Searches helpers, ErrorCallback error,
                       AnswerCallback success, AnswerCallback cache);
void GetProducts(const BaseOptions& options, CacheSearchCriteria hits, ErrorCallback error, AnswerCallback success,
                 AnswerCallback cache);
// Has no searches and no cache callback, so an outcome is reported through error or success alone.
void RequestPurchase(const std::string& productCode, const BaseOptions& options, ErrorCallback error,
                     AnswerCallback success);

} // namespace Economy

} // namespace pw
