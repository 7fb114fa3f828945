// What the program logs (qWarning and the rest) while a capture lives, for the tests that check
// a message was logged.
#pragma once

#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture() { before_ = qInstallMessageHandler(&LogCapture::Keep); }
    ~LogCapture()
    {
        qInstallMessageHandler(before_);
        Logged().clear();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static QStringList& Logged()
    {
        static QStringList logged;
        return logged;
    }

private:
    static void Keep(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        Logged() << message;
    }
    QtMessageHandler before_;
};
