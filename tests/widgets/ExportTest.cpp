// The spreadsheet export: the clipboard's text and HTML, the spreadsheet file opened as a new
// workbook, what the user is told with and without a spreadsheet program (a fake launcher: no
// program ever starts in a test), and the spreadsheet files removed when their run ends.
#include "support/RecordingPrompt.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/SpreadsheetFiles.h"
#include "widgets/SpreadsheetLauncher.h"

#include "core/AppFolder.h"
#include "layout/ExportWorkbook.h"
#include "text/LegacyText.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
class FakeLauncher : public SpreadsheetLauncher {
public:
    FakeLauncher(bool installed, const RecordingPrompt& prompt, bool starts = true)
        : installed_(installed), starting_(starts), prompt_(prompt),
          replaced_(SetSpreadsheetLauncher(this))
    {
    }
    ~FakeLauncher() override { SetSpreadsheetLauncher(replaced_); }
    bool IsInstalled() const override { return installed_; }
    bool Start() override
    {
        ++starts;
        shownBeforeStart = prompt_.Shown;
        return starting_;
    }
    bool Open(const QString& file) override
    {
        opened << file;
        openedExists = QFileInfo(file).isFile();
        shownBeforeStart = prompt_.Shown;
        return starting_;
    }
    int starts = 0;
    QStringList opened;
    bool openedExists = false;
    QStringList shownBeforeStart;

private:
    bool installed_;
    bool starting_;
    const RecordingPrompt& prompt_;
    SpreadsheetLauncher* replaced_;
};

// The program's data folder in a temporary folder while it lives; this run's spreadsheet files go
// with it.
class TemporaryAppFolder {
public:
    TemporaryAppFolder() { SetAppFolder(folder_.path()); }
    ~TemporaryAppFolder()
    {
        RemoveSpreadsheetFiles();
        SetAppFolder({});
    }
    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// A run folder's name, as the program names them.
QString RunName(int n)
{
    return QString("00000000-0000-4000-8000-%1").arg(n, 12, 10, QChar('0'));
}

// Makes a file (when missing) last written an hour ago.
bool OldFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::Append) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime);
}

// An export from a window of the caption, with the data folder, the prompt and the launcher of
// a test.
struct WindowExport {
    explicit WindowExport(const QString& caption) { window.setWindowTitle(caption); }
    TemporaryAppFolder appFolder;
    RecordingPrompt prompt;
    FakeLauncher calc{true, prompt};
    QWidget window;
};

// The captions a window was given, in order.
class TitlesSeen : public QObject {
public:
    explicit TitlesSeen(QWidget& window) : window_(window) { window.installEventFilter(this); }
    QStringList Seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::WindowTitleChange)
            Seen << window_.windowTitle();
        return false;
    }

private:
    QWidget& window_;
};

// Columns of the captions in the legacy font, figures under "Amount" and "Debit", texts else.
std::vector<ReportColumn> ColumnsOf(const QStringList& captions)
{
    std::vector<ReportColumn> columns;
    for (const QString& caption : captions) {
        const bool figures = caption == "Amount" || caption == "Debit";
        columns.push_back(
            {.Heading = caption, .Kind = figures ? ColumnKind::Figure : ColumnKind::Text});
    }
    return columns;
}
} // namespace

TEST(Export, TextHasTabsBetweenColumnsAndCrLfBetweenLines)
{
    struct Case {
        const char* what;
        QStringList captions;
        QList<QStringList> rows;
        QString text;
    } cases[] = {
        {"empty list", {"SN", "Name", "Amount"}, {}, "SN\tName\tAmount"},
        {"one row", {"SN", "Name"}, {{"1", "gub"}}, "SN\tName\r\n1\tgub"},
        {"rows as displayed",
         {"Date", "Debit"},
         {{"2080÷04÷01", "1,234.50"}, {"2080÷04÷32", ""}},
         "Date\tDebit\r\n2080÷04÷01\t1,234.50\r\n2080÷04÷32\t"},
        {"blank cells stay", {"A", "B", "C"}, {{"", " ", ""}}, "A\tB\tC\r\n\t \t"},
        {"negative figures as numbers",
         {"Name", "Amount"},
         {{"-gub_", "-55000.50_"}},
         "Name\tAmount\r\n-gub_\t-55000.50"},
        {"no captions, no rows", {}, {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListExport(ColumnsOf(c.captions), c.rows).Text(), c.text) << c.what;
}

// The list goes on the clipboard and into a file of the program's own (owner only), which the
// spreadsheet opens as a new workbook. The message comes before the start: shown after it, it
// would sit behind the spreadsheet.
TEST(Export, OpensTheListInTheSpreadsheetAndKeepsTextAndHtmlOnTheClipboard)
{
    const TemporaryAppFolder appFolder;
    RecordingPrompt prompt;
    FakeLauncher calc(true, prompt);
    QGuiApplication::clipboard()->setText("old");
    ExcelPasteExport(ListExport(ColumnsOf({"SN", "Name"}), {{"1", "*]lj^"}, {"2", "qm]l*^"}}));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), "SN\tName\r\n1\t*]lj^\r\n2\tqm]l*^");
    ASSERT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains("<font face=\"" + LegacyFontName + "\">qm]l*^</font>"));

    EXPECT_EQ(calc.starts, 0);
    ASSERT_EQ(calc.opened.size(), 1);
    EXPECT_TRUE(calc.openedExists);
    const QFileInfo file(calc.opened[0]);
    EXPECT_EQ(file.suffix(), "xlsx");
    EXPECT_TRUE(file.absolutePath().startsWith(SpreadsheetFilesFolder() + '/'));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(file.permissions() & others, 0);
    EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & others, 0);
    EXPECT_EQ(calc.shownBeforeStart, QStringList{kOpenedMessage});
    EXPECT_EQ(prompt.Shown, QStringList{kOpenedMessage});
    EXPECT_TRUE(kOpenedMessage.contains("spreadsheet") && kOpenedMessage.contains("clipboard"));
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Information);

    // A second export is a file of its own: the first may still be open.
    ExcelPasteExport(ListExport(ColumnsOf({"SN"}), {}));
    ASSERT_EQ(calc.opened.size(), 2);
    EXPECT_NE(calc.opened[1], calc.opened[0]);
    EXPECT_TRUE(QFileInfo::exists(calc.opened[0]));
}

// More lines than a sheet holds: no file, the clipboard and the spreadsheet for a paste.
TEST(Export, AListLongerThanASheetStaysOnTheClipboard)
{
    const TemporaryAppFolder appFolder;
    ExportTable table;
    for (int n = 0; n <= kMostWorkbookRows; ++n)
        table.AddLine(QStringList{"1"});
    RecordingPrompt prompt;
    FakeLauncher calc(true, prompt);
    ExcelPasteExport(table);
    EXPECT_TRUE(calc.opened.isEmpty());
    EXPECT_EQ(calc.starts, 1);
    EXPECT_EQ(prompt.Shown, QStringList{kTooLargeMessage});
    EXPECT_EQ(QGuiApplication::clipboard()->text().size(), table.Text().size());
}

// A long export shows the lines written in its window's caption, which comes back at the end.
TEST(Export, ALongExportShowsItsProgressInTheCaption)
{
    WindowExport in("Bank Cash Book");
    QWidget& window = in.window;
    TitlesSeen titles(window);
    ExportTable table;
    constexpr int kLines = 10000;
    for (int n = 0; n < kLines; ++n)
        table.AddLine({QString::number(n), "1.00"});
    ExcelPasteExport(table, &window);
    ASSERT_EQ(in.calc.opened.size(), 1);
    EXPECT_EQ(window.windowTitle(), "Bank Cash Book");
    const QRegularExpression records("^([0-9]+) Record\\(s\\)\\.$");
    const auto shown = std::find_if(titles.Seen.begin(), titles.Seen.end(), [&](const QString& t) {
        const QRegularExpressionMatch m = records.match(t);
        return m.hasMatch() && m.captured(1).toInt() > 0 && m.captured(1).toInt() <= kLines;
    });
    EXPECT_NE(shown, titles.Seen.end()) << titles.Seen.join(" | ").toStdString();
}

// A cell longer than a spreadsheet's cell holds: the list and the line are told in the
// program's words, and the list waits on the clipboard; cells of the most characters are written
// (one beyond 16 bits a character).
TEST(Export, ACellTooLongForASpreadsheetIsToldWithItsListAndLine)
{
    WindowExport in("Ledger");
    const RecordingPrompt& prompt = in.prompt;
    const QString longest(ExportTable::kMostCellCharacters, 'x');
    ExportTable table;
    table.AddLine({"Name", "Amount"});
    table.AddLine({longest, "1.00"});
    table.AddLine({"1.00", longest + 'x'});
    ExcelPasteExport(table, &in.window);
    EXPECT_TRUE(in.calc.opened.isEmpty());
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].startsWith("Line 3 of \"Ledger\" has a cell of more than 32,767 "
                                           "characters"))
        << prompt.Shown[0].toStdString();
    EXPECT_TRUE(prompt.Shown[0].contains("clipboard"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), table.Text());

    QTemporaryDir folder;
    EXPECT_EQ(WriteExportWorkbook(table, folder.filePath("long.xlsx")), LongCellReason(2));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("long.xlsx")));
    ExportTable fits;
    fits.AddLine(
        {longest, QString::fromUcs4(U"\U0001F600").repeated(ExportTable::kMostCellCharacters)});
    EXPECT_EQ(WriteExportWorkbook(fits, folder.filePath("fits.xlsx")).toStdString(), "");
}

// A run's files go when it ends; at a start, those of runs that ended without removing theirs
// go too, and a living run's stay.
TEST(Export, SpreadsheetFilesGoWhenTheirRunEnds)
{
    const TemporaryAppFolder appFolder;
    const QString parent = SpreadsheetFilesFolder();
    const QString ended = RunName(1), unlocked = RunName(2), living = RunName(3);
    // An ended run: its lock names a process that has ended.
    QProcess done;
    done.start("true");
    ASSERT_TRUE(done.waitForFinished());
    const qint64 endedPid = done.processId() > 0 ? done.processId() : 999999999;
    ASSERT_TRUE(QDir(parent).mkdir(ended));
    ASSERT_TRUE(OldFile(parent + '/' + ended + "/list-1.xlsx"));
    {
        QFile lock(parent + '/' + ended + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(endedPid) + "\nvessajux\n\n");
    }
    // A run that lost its lock, and a living one (this process holds its lock).
    QDir(parent).mkdir(unlocked);
    QDir(parent).mkdir(living);
    QLockFile livingLock(parent + '/' + living + ".lock");
    livingLock.setStaleLockTime(0);
    ASSERT_TRUE(livingLock.tryLock(0));

    const QString ours = NewSpreadsheetFile(".xlsx");
    ASSERT_TRUE(OldFile(ours));
    RemoveStaleSpreadsheetFiles();
    EXPECT_FALSE(QFileInfo::exists(parent + '/' + ended));
    EXPECT_FALSE(QFileInfo::exists(parent + '/' + ended + ".lock"));
    EXPECT_FALSE(QFileInfo::exists(parent + '/' + unlocked));
    EXPECT_TRUE(QFileInfo::exists(parent + '/' + living));
    EXPECT_TRUE(QFileInfo::exists(ours));

    RemoveSpreadsheetFiles();
    EXPECT_FALSE(QFileInfo::exists(ours));
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{living, living + ".lock"}));
}

// The spreadsheet may still be opening a file when the program ends at once after the export:
// the file stays at the end and through the next start until it is old.
TEST(Export, AFileOutlivesAQuickExit)
{
    const TemporaryAppFolder appFolder;
    const QString file = NewSpreadsheetFile(".xlsx");
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    RemoveSpreadsheetFiles(); // the end of the run
    EXPECT_TRUE(QFileInfo::exists(file));
    RemoveStaleSpreadsheetFiles(); // the next start
    EXPECT_TRUE(QFileInfo::exists(file));
    ASSERT_TRUE(OldFile(file));
    RemoveStaleSpreadsheetFiles();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(
        QDir(SpreadsheetFilesFolder())
            .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
}

// The clean-up never follows a link nor removes what is not the program's own: "spreadsheets"
// a link to the user's documents (then a private folder beside it serves), a link among the run
// folders, a folder of the user's and a run folder holding a file of the user's are all left as
// they are, with their modes.
TEST(Export, SpreadsheetFilesTouchNothingOfTheUsers)
{
    const TemporaryAppFolder appFolder;
    QTemporaryDir documents, elsewhere;
    const auto userFiles = [](const QString& folder) {
        return QDir(folder).mkpath("letters/" + RunName(9)) && QDir(folder).mkdir(RunName(8)) &&
               OldFile(folder + "/letters/a.txt") &&
               OldFile(folder + '/' + RunName(8) + "/list-1.xlsx");
    };
    ASSERT_TRUE(userFiles(documents.path()) && userFiles(elsewhere.path()));
    const QFile::Permissions open = QFile::permissions(documents.path()) | QFile::ReadOther |
                                    QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(documents.path(), open));
    ASSERT_TRUE(QFile::link(documents.path(), appFolder.Path() + "/spreadsheets"));

    RemoveStaleSpreadsheetFiles();
    const QString parent = SpreadsheetFilesFolder();
    EXPECT_EQ(parent, appFolder.Path() + "/spreadsheets-private");
    EXPECT_TRUE(NewSpreadsheetFile(".xlsx").startsWith(parent + '/'));
    // In the program's own folder: a link to the other folder named as a run folder, a folder
    // of the user's, and a run folder that holds a file of the user's beside an old workbook.
    ASSERT_TRUE(QFile::link(elsewhere.path() + '/' + RunName(8), parent + '/' + RunName(4)));
    ASSERT_TRUE(QDir(parent).mkdir("mine") && OldFile(parent + "/mine/b.txt"));
    ASSERT_TRUE(QDir(parent).mkdir(RunName(5)) && OldFile(parent + '/' + RunName(5) + "/c.txt") &&
                OldFile(parent + '/' + RunName(5) + "/list-1.xlsx"));
    // Links named as runs' locks, to a file of the user's: one beside an old run folder, one
    // alone.
    ASSERT_TRUE(QDir(parent).mkdir(RunName(7)) &&
                OldFile(parent + '/' + RunName(7) + "/list-1.xlsx"));
    for (const int run : {6, 7})
        ASSERT_TRUE(QFile::link(documents.path() + "/letters/a.txt",
                                parent + '/' + RunName(run) + ".lock"));
    RemoveStaleSpreadsheetFiles();
    RemoveSpreadsheetFiles();

    EXPECT_EQ(QFile::permissions(documents.path()), open);
    for (const QString& folder : {documents.path(), elsewhere.path()}) {
        EXPECT_TRUE(QFileInfo::exists(folder + "/letters/a.txt")) << folder.toStdString();
        EXPECT_TRUE(QFileInfo::exists(folder + '/' + RunName(8) + "/list-1.xlsx"))
            << folder.toStdString();
        EXPECT_TRUE(QFileInfo::exists(folder + "/letters/" + RunName(9)));
    }
    EXPECT_TRUE(QFileInfo(parent + '/' + RunName(4)).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(parent + "/mine/b.txt"));
    EXPECT_TRUE(QFileInfo::exists(parent + '/' + RunName(5) + "/c.txt"));
    EXPECT_TRUE(QFileInfo::exists(parent + '/' + RunName(5) + "/list-1.xlsx"));
    for (const int run : {6, 7})
        EXPECT_TRUE(QFileInfo(parent + '/' + RunName(run) + ".lock").isSymLink()) << run;
    EXPECT_TRUE(QFileInfo::exists(parent + '/' + RunName(7) + "/list-1.xlsx"))
        << "a run whose lock is not the program's own is not taken for ended";
}

// A run's lock is made where its folder is, in the folder of the runs' folders as it was opened:
// "spreadsheets" swapped for a link to the user's documents at that moment gets neither there.
TEST(Export, ARunsLockIsMadeInTheFolderAsOpened)
{
    const TemporaryAppFolder appFolder;
    QTemporaryDir documents;
    const QString spreadsheets = SpreadsheetFilesFolder();
    const QString moved = appFolder.Path() + "/moved";
    NewSpreadsheetFile(".xlsx", [&] {
        ASSERT_TRUE(QDir().rename(spreadsheets, moved));
        ASSERT_TRUE(QFile::link(documents.path(), spreadsheets));
    });
    const auto entries = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                      QDir::System);
    };
    EXPECT_EQ(entries(documents.path()), QStringList());
    const QStringList run = entries(moved);
    ASSERT_EQ(run.size(), 2);
    EXPECT_EQ(run[1], run[0] + ".lock");

    RemoveSpreadsheetFiles(); // the lock goes from where it is; the link is not followed
    EXPECT_EQ(entries(moved), QStringList{run[0]});
    EXPECT_EQ(entries(documents.path()), QStringList());
}

TEST(Export, AnotherUsersSpreadsheetsFolderIsLeftAsItIs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const TemporaryAppFolder appFolder;
    const QString theirs = appFolder.Path() + "/spreadsheets";
    ASSERT_TRUE(QDir().mkdir(theirs) && QDir(theirs).mkdir(RunName(3)) &&
                OldFile(theirs + '/' + RunName(3) + "/list-1.xlsx"));
    constexpr uid_t kNobody = 65534;
    for (const QString& path : {theirs, theirs + '/' + RunName(3)})
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    const QFile::Permissions before = QFile::permissions(theirs);

    RemoveStaleSpreadsheetFiles();
    EXPECT_EQ(SpreadsheetFilesFolder(), appFolder.Path() + "/spreadsheets-private");
    EXPECT_TRUE(
        NewSpreadsheetFile(".xlsx").startsWith(appFolder.Path() + "/spreadsheets-private/"));
    RemoveSpreadsheetFiles();

    EXPECT_EQ(QFile::permissions(theirs), before);
    EXPECT_TRUE(QFileInfo::exists(theirs + '/' + RunName(3) + "/list-1.xlsx"));
}

TEST(Export, WithoutASpreadsheetTheTextWaitsOnTheClipboard)
{
    {
        RecordingPrompt prompt;
        FakeLauncher none(false, prompt);
        ExcelPasteExport(ListExport(ColumnsOf({"SN", "Name"}), {}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "SN\tName");
        EXPECT_EQ(none.starts, 0);
        EXPECT_EQ(prompt.Shown, QStringList{kNoSpreadsheetMessage});
    }
    // A list too large for the spreadsheet's HTML import goes as text alone.
    ExportTable large;
    for (qsizetype n = 0; n <= ExportTable::kMostHtmlCells; ++n)
        large.AddLine(QStringList{"1"});
    PutExportOnClipboard(large);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    EXPECT_EQ(QGuiApplication::clipboard()->text().size(), large.Text().size());

    // One that does not start says so after the request to paste.
    RecordingPrompt prompt;
    FakeLauncher failing(true, prompt, false);
    const TemporaryAppFolder appFolder;
    ExcelPasteExport(ListExport(ColumnsOf({"SN"}), {}));
    EXPECT_EQ(failing.opened.size(), 1);
    EXPECT_EQ(prompt.Shown, (QStringList{kOpenedMessage, kNoSpreadsheetMessage}));
    // Nor does one asked to start empty for a paste.
    prompt.Shown.clear();
    OpenExcelForPaste();
    EXPECT_EQ(failing.starts, 1);
    EXPECT_EQ(prompt.Shown, (QStringList{kPasteMessage, kNoSpreadsheetMessage}));
}
