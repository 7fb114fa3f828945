// The program's data folder and the private (owner-only) files kept in it.
#pragma once

#include <QByteArray>
#include <QString>

#include <system_error>
#include <vector>

// The per-user data folder of the program (mode 0700), created on first use.
QString AppFolder();

// Points the data folder elsewhere (tests use a temporary folder). An empty path restores
// the default.
void SetAppFolder(const QString& path);

// Creates the folder (and its parents) when missing and makes it owner-only (0700).
void EnsurePrivateFolder(const QString& path);

// Creates an empty file with mode 0600 when it is missing, so that a database opened on it
// afterwards never takes the umask's wider mode. Throws std::runtime_error on failure.
void CreatePrivateFile(const QString& path);

// Whether the last part of path is a name that its folder's file system can hold (on most, 255
// bytes as written).
bool FileNameFits(const QString& path);

// A file written whole or not at all: CreatePartFile makes an empty owner-only file (0600) under
// a new name beside target, and ReplaceWithPart renames it over target (an older target is
// replaced in one step, so a reader sees the old file or the new one, never half of one) and
// flushes the folder, so that what it replaced stays replaced after a power cut. The part's
// name is the target's, cut short where the added ending would not fit the file system or the
// paths SQLite opens, so that any target whose name fits has a part; CreatePartFile first
// removes the parts that a cut left in that folder (only the program's own, none still being
// written). Both throw std::runtime_error, as a std::system_error with the errno of the step
// that failed ("Cannot create a file beside <target>: <the system's words>", "Cannot write
// <target>: ..."); when only the folder's flush fails, the target already holds the new file.
QString CreatePartFile(const QString& target);
void ReplaceWithPart(const QString& part, const QString& target);
// What ReplaceWithPart(s) throw when every target already holds its new file, made durable, and
// only the flush of their folder failed: whether the new names reach the disk is not known.
class RenamedNotFlushed : public std::system_error {
public:
    using std::system_error::system_error;
};
// Removes a part that will not replace its target, with the files the engine made beside it
// (a journal, when SQLite wrote the part). CreatePartFile removes these too beside the parts
// that a cut left, and where their part is gone.
void DiscardPart(const QString& part);

// A part of the target holding the bytes, written but not yet flushed. Throws
// std::runtime_error (a std::system_error when the write fails), with nothing left behind.
QString WritePartFile(const QString& target, const QByteArray& bytes);

// Files that replace their targets together (a backup and its side file): every part is flushed
// before the first rename, the renames follow each other, and each folder is flushed once after
// them, so that a power cut leaves the older files or the new ones, never one of each (unless the
// file system takes the renames to the disk apart). A failure before a rename discards every part
// not yet renamed.
struct PartAndTarget {
    QString Part;
    QString Target;
};
void ReplaceWithParts(const std::vector<PartAndTarget>& parts);
