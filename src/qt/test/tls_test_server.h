// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TEST_TLS_TEST_SERVER_H
#define QUORVANE_QT_TEST_TLS_TEST_SERVER_H

// An HTTPS server on 127.0.0.1 for the GUI's downloads, with a self-signed
// certificate made at start (for 127.0.0.1 and localhost), and a way to make
// the toolkit trust it. It runs on the GUI thread's event loop, which the
// blocking fetch keeps turning, and stops with the object.

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

/** A certificate and its key in PEM, for 127.0.0.1 and localhost, valid for a day. */
struct TestTlsIdentity {
    QSslCertificate certificate;
    QSslKey key;

    static TestTlsIdentity Make(const char* pszCommonName)
    {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(EVP_EC_gen("P-256"), EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), X509_free);
        if (!pkey || !x509) throw std::runtime_error("test certificate: no key");
        X509_set_version(x509.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), 86400);
        X509_set_pubkey(x509.get(), pkey.get());
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(pszCommonName), -1,
                                   -1, 0);
        X509_set_issuer_name(x509.get(), name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x509.get(), x509.get(), nullptr, nullptr, 0);
        for (const auto& ext : std::map<int, const char*>{{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                                          {NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* pext = X509V3_EXT_conf_nid(nullptr, &ctx, ext.first, ext.second);
            if (!pext) throw std::runtime_error("test certificate: extension");
            X509_add_ext(x509.get(), pext, -1);
            X509_EXTENSION_free(pext);
        }
        if (!X509_sign(x509.get(), pkey.get(), EVP_sha256())) throw std::runtime_error("test certificate: sign");

        std::unique_ptr<BIO, decltype(&BIO_free)> bioCert(BIO_new(BIO_s_mem()), BIO_free);
        std::unique_ptr<BIO, decltype(&BIO_free)> bioKey(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(bioCert.get(), x509.get());
        PEM_write_bio_PrivateKey(bioKey.get(), pkey.get(), nullptr, nullptr, 0, nullptr, nullptr);
        TestTlsIdentity identity;
        identity.certificate = QSslCertificate(Pem(bioCert.get()), QSsl::Pem);
        identity.key = QSslKey(Pem(bioKey.get()), QSsl::Ec, QSsl::Pem);
        if (identity.certificate.isNull() || identity.key.isNull()) throw std::runtime_error("test certificate: PEM");
        return identity;
    }

    /** Makes the toolkit's default configuration, which every fetch starts
     *  from, trust this certificate alone. */
    void TrustAlone() const
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates({certificate});
        QSslConfiguration::setDefaultConfiguration(tls);
    }

private:
    static QByteArray Pem(BIO* bio)
    {
        char* pData = nullptr;
        const long nSize = BIO_get_mem_data(bio, &pData);
        return QByteArray(pData, static_cast<int>(nSize));
    }
};

/** Answers every GET with what fnReply gives for its path: an HTTP status and a
 *  body, at once or after a delay (status 0: never answer, a stalled server).
 *  Counts the requests and keeps the last one's head. */
class TestHttpsServer : public QTcpServer
{
public:
    struct Reply {
        int nStatus;
        QByteArray body;
        int nDelayMs = 0;  // the reply goes out this long after the request
    };

    TestHttpsServer(const TestTlsIdentity& identityIn, std::function<Reply(const QByteArray& path)> fnReplyIn)
        : identity(identityIn), fnReply(std::move(fnReplyIn))
    {
        if (!listen(QHostAddress::LocalHost)) throw std::runtime_error("test server: cannot listen");
    }

    QString Url(const QString& strPath) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(strPath);
    }

    int nRequests = 0;
    QByteArray lastHead;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QSslSocket* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(identity.certificate);
        socket->setPrivateKey(identity.key);
        QByteArray* pBuffer = new QByteArray();
        connect(socket, &QObject::destroyed, [pBuffer] { delete pBuffer; });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, pBuffer] {
            pBuffer->append(socket->readAll());
            const int nEnd = pBuffer->indexOf("\r\n\r\n");
            if (nEnd < 0) return;
            lastHead = pBuffer->left(nEnd);
            nRequests++;
            const QByteArray path = lastHead.split(' ').value(1);
            const Reply reply = fnReply(path);
            if (reply.nStatus == 0) return;
            const QByteArray reason = reply.nStatus == 200 ? "OK" : reply.nStatus == 404 ? "Not Found" : "Status";
            const QByteArray message = "HTTP/1.1 " + QByteArray::number(reply.nStatus) + " " + reason +
                                       "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + reply.body;
            QTimer::singleShot(reply.nDelayMs, socket, [socket, message] {
                socket->write(message);
                socket->disconnectFromHost();
            });
        });
        socket->startServerEncryption();
    }

private:
    TestTlsIdentity identity;
    std::function<Reply(const QByteArray&)> fnReply;
};

#endif // QUORVANE_QT_TEST_TLS_TEST_SERVER_H
