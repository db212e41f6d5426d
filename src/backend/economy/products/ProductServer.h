/*
 * Declares the catalogue request and the client that reports its outcome to a delegate, with
 * separate calls for a cached answer, a fresh one and a failure.
 */
#pragma once

#include "backend/economy/Economy.h"
#include "backend/requests/BaseServer.h"

namespace pw {

namespace ProductRequests {

using GetProductsOptions = BaseOptions;

void GetProducts(const GetProductsOptions& options, CacheSearchCriteria hits, Economy::Searches helpers,
                 ErrorCallback error, AnswerCallback success, AnswerCallback cache);

} // namespace ProductRequests

/// Asks the back-end for the product catalogue.
class ProductServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetProductsCacheSuccess(const ResponseObjectHandler& answer) = 0;
        virtual void GetProductsSuccess(const ResponseObjectHandler& answer) = 0;
        virtual void GetProductsFail() = 0;
    };

    /// The delegate owns this client.
    explicit ProductServer(IDelegate& delegate) : BaseServer("ProductServer"), m_delegate(delegate) {}

    // The age is in milliseconds, and 0 rules out the cached catalogue.
    void GetProducts(int cacheTime);

private:
    // A plain reference, so the delegate has to live at least as long as this client.
    IDelegate& m_delegate;
};

} // namespace pw
