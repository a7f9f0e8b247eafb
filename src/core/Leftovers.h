#pragma once

#include <QStringList>

namespace core {

// What removeLeftovers() did, for its log lines and the tests.
struct LeftoversRemoved {
    QStringList files; // file names, in the data folder
    QStringList registrations; // battery ids listed without their file
    bool currentBattery = false; // the current battery was one of them, or unlisted
};

// The start-up cleanup, run once before anything opens a database. A kill or a crash can leave
// in the data folder what no later run would ever look at or remove:
// - the files our own writers write aside ("<final name>.XXXXXX", with the journal SQLite kept
//   beside one), of the preference files, the main file and the battery files;
// - battery files ("basedati_*.db") that SCARICATI does not list (an import cut short), with
//   their journal, write-ahead log and log index, and such side files left without their file;
// - SCARICATI rows of batteries whose file is gone (a deletion cut short), subject rows of
//   batteries no longer listed, and a current battery that is not listed.
// - beside the main file and the listed batteries, the side files once SQLite has played
//   them back (a journal of a transaction cut short, a log of committed slices, which go into
//   the file first) and a journal whose header a kill cut short, which SQLite ignores.
// Nothing else is touched. Without a readable main file no battery file is judged.
LeftoversRemoved removeLeftovers();

} // namespace core
