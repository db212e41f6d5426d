#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

namespace pw {

/// A new key, and a certificate for 127.0.0.1 that it has signed itself.
class TestCertificate {
public:
    TestCertificate();

    X509* Certificate() const { return m_certificate.get(); }
    EVP_PKEY* Key() const { return m_key.get(); }
    std::string ToPem() const;

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> m_key;
    std::unique_ptr<X509, void (*)(X509*)> m_certificate;
};

} // namespace pw
