// The desktop's key store through QtKeychain, with a bounded wait on every call.
#include "app/KeyStore.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// Answers nothing: the store until one is installed.
class NoKeyStore : public KeyStore {
public:
    KeyStoreResult Read(const QString&) override { return None(); }
    KeyStoreResult Write(const QString&, const QString&) override { return None(); }
    KeyStoreResult Remove(const QString&) override { return None(); }

private:
    static KeyStoreResult None()
    {
        return {KeyStoreAnswer::NoStore, {}, "No key store is set up."};
    }
};

NoKeyStore noStore;
KeyStore* installed = nullptr;

KeyStoreAnswer AnswerOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return KeyStoreAnswer::Done;
    case QKeychain::EntryNotFound:
        return KeyStoreAnswer::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return KeyStoreAnswer::Refused;
    default: // no backend, not implemented, or the bus or store failed
        return KeyStoreAnswer::NoStore;
    }
}

// Runs the job and waits for it at most waitMs. A job that has not finished by then is left
// to finish on its own (it deletes itself), since QtKeychain cannot cancel one; its late answer
// goes nowhere. Later jobs queue behind it, so they too wait only their own bound.
KeyStoreResult Run(QKeychain::Job* job, int waitMs)
{
    struct Outcome {
        bool finished = false;
        KeyStoreResult result;
        QPointer<QEventLoop> loop;
    };
    auto outcome = std::make_shared<Outcome>();
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    QObject::connect(job, &QKeychain::Job::finished, job, [outcome](QKeychain::Job* done) {
        outcome->finished = true;
        outcome->result.Answer = AnswerOf(done->error());
        if (done->error() != QKeychain::NoError)
            outcome->result.Reason = done->errorString();
        else if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            outcome->result.Text = read->textData();
        if (outcome->loop)
            outcome->loop->quit();
    });
    QEventLoop loop;
    outcome->loop = &loop;
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    job->start();
    if (!outcome->finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!outcome->finished)
        return {KeyStoreAnswer::NoStore,
                {},
                QStringLiteral("The key store did not answer within %1 seconds.")
                    .arg((waitMs + 999) / 1000)};
    return outcome->result;
}

} // namespace

KeyStore& Keys()
{
    return installed ? *installed : noStore;
}

void SetKeyStore(KeyStore* store)
{
    installed = store;
}

DesktopKeyStore::DesktopKeyStore(QString service, int waitMs)
    : service_(std::move(service)), waitMs_(waitMs)
{
}

KeyStoreResult DesktopKeyStore::Read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(key);
    return Run(job, waitMs_);
}

KeyStoreResult DesktopKeyStore::Write(const QString& key, const QString& text)
{
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key);
    job->setTextData(text);
    return Run(job, waitMs_);
}

KeyStoreResult DesktopKeyStore::Remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(key);
    return Run(job, waitMs_);
}
