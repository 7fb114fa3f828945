// The file-system steps that decide what a power cut leaves of a file written whole (flushes
// and renames, and the removal of what a failed write made). A test puts its own steps in their
// place to record their order or fail one.
#pragma once

#include <QString>
#include <QtGlobal>

// What a folder's file system has free for the user: bytes, and file entries (inodes); -1 where
// it cannot tell, and entries -1 too where the file system keeps no count of them.
struct DiskRoom {
    qint64 Bytes = -1;
    qint64 Entries = -1;
    // No file entry left while there is room for bytes: a file cannot be made, though the disk
    // is not full.
    bool OutOfEntries() const { return Entries == 0 && Bytes > 0; }
};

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
    // What the folder's file system has free (statvfs).
    virtual DiskRoom Room(const QString& folder);
};

// The steps in use: the system's own unless a test set others.
FileSteps& CurrentFileSteps();
// nullptr restores the system's own steps.
void SetFileSteps(FileSteps* steps);
