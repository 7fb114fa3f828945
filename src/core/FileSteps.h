// The file-system steps that decide what a power cut leaves of a file written whole (flushes
// and renames, and the removal of what a failed write made). A test puts its own steps in their
// place to record their order or fail one.
#pragma once

#include <QString>

class FileSteps {
public:
    virtual ~FileSteps() = default;
    // Each answers 0, or the errno of its failure.
    virtual int FlushFile(const QString& path);
    virtual int Rename(const QString& from, const QString& to);
    // Makes the folder's names (a file renamed into it) reach the disk.
    virtual int FlushFolder(const QString& folder);
    // Removes a file; a file that is not there is no failure.
    virtual int Remove(const QString& path);
};

// The steps in use: the system's own unless a test set others.
FileSteps& CurrentFileSteps();
// nullptr restores the system's own steps.
void SetFileSteps(FileSteps* steps);
