// The program's entry point. It prepares the data folder and the embedded store and brings
// every office database found there up to date; the windows are started from here.
#include "AppFolder.h"
#include "Connections.h"
#include "DbError.h"
#include "OfficeSchema.h"
#include "SchemaUpgrade.h"
#include "Server.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("vessajux");
    QApplication::setOrganizationName("vessajux");
    QTextStream out(stdout);

    try {
        out << "Data folder: " << AppFolder() << '\n';
        const ConnectionSettings embedded{".", {}, {}, {}};
        const QStringList books = Server::For(embedded)->ListDatabases();
        out << "Office databases in the embedded store: " << books.size() << '\n';
        for (const QString& name : books) {
            ConnectionSettings s = embedded;
            s.Database = name;
            const QSqlDatabase db = OpenOfficeConnection("MainConnection", s);
            UpgradeFirstGroup(db);
            UpgradeSecondGroup(db);
            out << "  " << name << ": up to date\n";
        }
        CloseConnection("MainConnection");
        out << "The windows of the program are not part of this build yet.\n";
    } catch (const DbError& e) {
        out << e.Text() << '\n';
        return 1;
    } catch (const std::exception& e) {
        out << e.what() << '\n';
        return 1;
    }
    return 0;
}
