// A posting that was refused before anything was written; the message says why.
#pragma once

#include <QString>

#include <stdexcept>

class PostingRefused : public std::runtime_error {
public:
    explicit PostingRefused(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& Message() const { return message_; }

private:
    QString message_;
};
