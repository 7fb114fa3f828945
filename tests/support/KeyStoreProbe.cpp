// One call of the desktop key store, in a process of its own:
//   keystore_probe WAIT_MS read|write|remove KEY [TEXT]
// prints the answer, the text read and the store's reason, separated by tabs.
#include "app/KeyStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    DesktopKeyStore store(QStringLiteral("Vessa Jux probe"), args.at(1).toInt());
    const QString op = args.at(2);
    const QString key = args.at(3);
    KeyStoreResult r;
    if (op == "read")
        r = store.Read(key);
    else if (op == "write")
        r = store.Write(key, args.value(4));
    else if (op == "remove")
        r = store.Remove(key);
    else
        return 2;
    static const char* const names[] = {"Done", "NotFound", "NoStore", "Refused"};
    std::printf("%s\t%s\t%s\n", names[int(r.Answer)], qPrintable(r.Text), qPrintable(r.Reason));
    return 0;
}
