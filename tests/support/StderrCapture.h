#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// What the code under test writes to stderr while this object lives.
class StderrCapture
{
  public:
    StderrCapture()
    {
        std::fflush(stderr);
        if (file.open()) {
            saved = ::dup(STDERR_FILENO);
            ::dup2(file.handle(), STDERR_FILENO);
        }
    }
    ~StderrCapture() { Restore(); }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    bool Capturing() const { return saved >= 0; }

    // Everything written, as it was written; stderr goes back to where it went before.
    QByteArray Written()
    {
        Restore();
        file.seek(0);
        return file.readAll();
    }

    QStringList Lines()
    {
        return QString::fromLocal8Bit(Written()).split('\n', Qt::SkipEmptyParts);
    }

  private:
    void Restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
    }

    QTemporaryFile file;
    int saved = -1;
};
