// The desktop key store: a real Secret Service (the one scripts/test starts) keeps, reads and
// removes passwords; with no store on the bus, or a bus that never answers, every call gives
// up within its bound and nothing is written anywhere in the store's place.
#include "app/KeyStore.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// True whenever VJ_TEST_SECRET_SERVICE is set, whatever its value. Each test asserts this first,
// so a run without the variable stops with the kNeedsService text.
bool OwnSecretService()
{
    return std::getenv("VJ_TEST_SECRET_SERVICE") != nullptr;
}

constexpr const char* kNeedsService =
    "the key-store tests run against the Secret Service that scripts/test starts "
    "(scripts/secret-service); run them through it";

// A listening socket that takes connections and never says a word, as a hung bus would.
class SilentSocket {
public:
    // The address is zeroed first and the path is copied into at most sun_path minus one byte, so
    // the name always ends in a terminator. A longer path is cut short. Listening() is true only
    // when socket, bind and listen all succeed. Connections up to the backlog of 16 complete but
    // are never accepted, so a client connects and then waits for a reply that never comes.
    explicit SilentSocket(const QString& path)
    {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = path.toLocal8Bit();
        std::strncpy(address.sun_path, bytes.constData(), sizeof address.sun_path - 1);
        listening_ = fd_ >= 0 &&
                     bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     listen(fd_, 16) == 0;
    }
    // Only a descriptor from a successful socket() is closed. The socket file itself stays in the
    // folder that holds it.
    ~SilentSocket()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    bool Listening() const { return listening_; }

private:
    // -1 means socket() failed, and the destructor then skips close().
    int fd_ = -1;
    bool listening_ = false;
};

// elapsedMs runs from just before the process starts to after it ends, so it includes the probe's
// own start-up time.
struct ProbeRun {
    QStringList fields; // answer, text, reason
    qint64 elapsedMs = 0;
};

// One call in a process of its own, with the environment changed as given.
ProbeRun Probe(const QProcessEnvironment& env, int waitMs, const QStringList& call)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    // The wait in milliseconds goes first, followed by the call's words, for example "600 write k
    // secret".
    p.start(KeyStoreProbeProgram(), QStringList{QString::number(waitMs)} + call);
    // The 60 s limit lies far above every bound used here, so a probe that hangs fails this check
    // instead of stopping the suite.
    EXPECT_TRUE(p.waitForFinished(60000));
    // trimmed() removes the trailing newline before the split on tabs. Empty output still gives
    // one empty field, so fields.at(0) exists.
    ProbeRun run{QString::fromUtf8(p.readAllStandardOutput()).trimmed().split('\t'),
                 clock.elapsed()};
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return run;
}

} // namespace

// Two stores with different service names share one key, so the test can show that each store sees
// only its own entries. The process id in both names keeps concurrent runs from reading each
// other's keys.
TEST(KeyStore, TheDesktopStoreKeepsReadsAndRemovesPasswords)
{
    ASSERT_TRUE(OwnSecretService()) << kNeedsService;
    DesktopKeyStore store(
        QStringLiteral("Vessa Jux key-store test %1").arg(QCoreApplication::applicationPid()),
        10000);
    DesktopKeyStore other(
        QStringLiteral("Vessa Jux other test %1").arg(QCoreApplication::applicationPid()), 10000);
    const QString key = "server/1/pghost/accounts";
    // The password mixes Devanagari, an accented letter, both quote marks, a semicolon and "--",
    // so the round trip must return the text unchanged.
    const QString password = QString::fromUtf8("पासवर्ड ü 'x\" ;--");

    EXPECT_EQ(store.Read(key).Answer, KeyStoreAnswer::NotFound);
    EXPECT_EQ(store.Write(key, "first").Answer, KeyStoreAnswer::Done);
    // Writing over an existing key still answers Done, and the read below returns the second
    // value, so a write replaces the entry rather than adding one.
    EXPECT_EQ(store.Write(key, password).Answer, KeyStoreAnswer::Done); // replaces
    const KeyStoreResult read = store.Read(key);
    EXPECT_EQ(read.Answer, KeyStoreAnswer::Done);
    EXPECT_EQ(read.Text, password);
    // The same key under another service name is NotFound.
    EXPECT_EQ(other.Read(key).Answer, KeyStoreAnswer::NotFound); // another service's own keys

    EXPECT_EQ(store.Remove(key).Answer, KeyStoreAnswer::Done);
    EXPECT_EQ(store.Read(key).Answer, KeyStoreAnswer::NotFound);
}

TEST(KeyStore, WithoutAnAnsweringStoreEveryCallGivesUpWithinItsBound)
{
    ASSERT_TRUE(OwnSecretService()) << kNeedsService;
    QTemporaryDir folder;
    const QString silentBus = folder.filePath("silent-bus");
    // The socket lives in the temporary folder and is destroyed before that folder, since it is
    // declared after it.
    SilentSocket silent(silentBus);
    ASSERT_TRUE(silent.Listening());

    const struct {
        const char* name;
        QString bus; // "" removes the session bus
        bool waitsForTheBound;
    } cases[] = {
        {"no session bus", {}, false},
        {"a bus that never answers", "unix:path=" + silentBus, true},
    };
    // The bound in milliseconds is given to each probe. Every call must finish well under 10 s,
    // and on the silent bus no sooner than the bound.
    const int bound = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        // Each case gets a fresh HOME with the XDG config and data folders inside it, and no
        // display variables. Any file a call writes therefore lands in that home, where the
        // emptiness check below finds it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        if (c.bus.isEmpty())
            env.remove("DBUS_SESSION_BUS_ADDRESS");
        else
            env.insert("DBUS_SESSION_BUS_ADDRESS", c.bus);

        for (const QStringList& call : {QStringList{"write", "k", "secret"},
                                        QStringList{"read", "k"}, QStringList{"remove", "k"}}) {
            const ProbeRun run = Probe(env, bound, call);
            ASSERT_GE(run.fields.size(), 1);
            EXPECT_EQ(run.fields.at(0), "NoStore") << call.join(' ').toStdString();
            EXPECT_LT(run.elapsedMs, 10000);
            // With no bus the probe fails at once, so only the silent bus, which fails when the
            // wait runs out, must take at least the bound.
            if (c.waitsForTheBound) {
                EXPECT_GE(run.elapsedMs, bound);
            }
        }
        // Nothing was kept in the store's place (no unencrypted fallback file).
        EXPECT_TRUE(
            QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

// Write, read and remove each run in a separate process with the real environment, so a value is
// found only if the store, not the process, kept it.
TEST(KeyStore, ThePasswordIsSharedByTheProcessesOfTheDesktop)
{
    ASSERT_TRUE(OwnSecretService()) << kNeedsService;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString key = QStringLiteral("shared/%1").arg(QCoreApplication::applicationPid());
    EXPECT_EQ(Probe(env, 10000, {"write", key, "kept"}).fields.value(0), "Done");
    // Only the answer and the text are compared. The third field is ignored.
    EXPECT_EQ(Probe(env, 10000, {"read", key}).fields.mid(0, 2), (QStringList{"Done", "kept"}));
    EXPECT_EQ(Probe(env, 10000, {"remove", key}).fields.value(0), "Done");
    EXPECT_EQ(Probe(env, 10000, {"read", key}).fields.value(0), "NotFound");
}
