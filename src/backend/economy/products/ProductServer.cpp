/*
 * Requests the catalogue and hands the outcome to the delegate. Products are searched for as the
 * hits and categories as the helper objects, which is how ProductManager reads them back from the
 * answer.
 */
#include "backend/economy/products/ProductServer.h"

#include "backend/economy/products/Product.h"
#include "backend/requests/SendRequest.h"

namespace pw {

void ProductRequests::GetProducts(const GetProductsOptions& options, CacheSearchCriteria hits,
                                  Economy::Searches helpers, ErrorCallback error, AnswerCallback success,
                                  AnswerCallback cache) {
    // The same two searches serve for the cache, and the answer is also kept on disk.
    SendRequest({.endpoint = "products",
                 .hitCacheSearch = std::move(hits),
                 .helperCacheSearch = std::move(helpers),
                 .cacheToDisk = true},
                options, std::move(error), std::move(success), std::move(cache));
}

void ProductServer::GetProducts(int cacheTime) {
    ProductRequests::GetProducts(
        Options(cacheTime), CacheSearchCriteria::Of<Product>(), {CacheSearchCriteria::Of<ProductCategory>()},
        {this, [this] { m_delegate.GetProductsFail(); }},
        {this, [this](const ResponseObjectHandler* answer) { m_delegate.GetProductsSuccess(*answer); }},
        {this, [this](const ResponseObjectHandler* answer) { m_delegate.GetProductsCacheSuccess(*answer); }});
}

} // namespace pw
