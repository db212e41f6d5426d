/*
 * Makes a self-signed certificate for the loopback address with a new P-256 key, all in memory.
 * ToPem exports the certificate without its private key, for a client to trust.
 */
#include "support/backend/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace pw {

TestCertificate::TestCertificate() : m_key(EVP_EC_gen("P-256"), EVP_PKEY_free), m_certificate(X509_new(), X509_free) {
    constexpr long DAY = 24L * 60 * 60;
    X509* certificate = m_certificate.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a day ago, so a small clock difference does not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate), DAY);
    X509_set_pubkey(certificate, m_key.get());

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test back-end"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    // Clients that connect by address check this entry, not the common name.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    X509_EXTENSION_free(address);
    // Signs last, since the signature covers the fields above.
    X509_sign(certificate, m_key.get(), EVP_sha256());
}

std::string TestCertificate::ToPem() const {
    const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), m_certificate.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // Copies the text, which belongs to the BIO and goes with it.
    return {text, text + size};
}

} // namespace pw
