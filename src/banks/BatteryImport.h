#pragma once

#include "banks/PreparedStatement.h"
#include "core/Database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Imports the question records of a download body into a battery file, a slice of records per
// frame, so the screen keeps drawing while thousands of questions go in. Each slice is one
// transaction and each record a savepoint inside it: a record that fails costs only itself,
// and a slice costs one commit instead of one per record.
namespace banks {

class BatteryImport {
public:
    // The frame hands back after this many records.
    static constexpr int recordsPerSlice = 10;

    enum class Stato {
        InCorso, // a slice went in and the bar moved: call step() again next frame
        Finita, // every record is in
        MemoriaPiena, // the storage is full: the slice is rolled back, the battery is lost
        Fallita, // the slice itself failed otherwise (the switch of the journal, BEGIN,
                 // SAVEPOINT, ROLLBACK TO, RELEASE or COMMIT: an I/O error, a lock held
                 // elsewhere): it is rolled back and the import cannot go on
    };

    // Where the records come from: the next one each call, in order; std::nullopt after the
    // last. They are asked for as the slices need them.
    using Records = std::function<std::optional<QString>()>;

    // records: the records of the body; count: the question records it announces (records
    // 0 to count-1 are imported, later ones ignored). Answers 1 and 3 are stored scrambled
    // with chiave.
    BatteryImport(core::Connection battery, Records records, int count, QString chiave);
    BatteryImport(core::Connection battery, QStringList records, int count, QString chiave);

    // The caller folds the write-ahead log back itself, away from the frames (the pass does it
    // on a worker connection): step() never checkpoints, and leaves the file in WAL mode at
    // the end. Before the first step.
    void foldBackElsewhere() { foldsBack = false; }

    // Imports up to the next hand-back point (every tenth record, and the count itself) and
    // sets the bar there.
    Stato step();

    // The value of the progress bar, i / count at the last hand-back, at most 1.
    double progress() const { return bar; }
    int inseriti() const { return inserted; }
    int scartati() const { return skipped; }
    core::Connection &battery() { return db; }

private:
    void startLog();
    bool handBackAt(int i) const;
    void insert(int i, const QString &text);
    void begin();
    void commit();
    void rollback();
    void finish();

    core::Connection db;
    Records records;
    std::optional<QString> record; // the record at `next`, read and not imported yet
    bool foldsBack = true;
    int count;
    QString chiave;
    int next = 0;
    bool handedBack = false; // the frame was handed back at `next` already
    bool inTransaction = false;
    bool logStarted = false;
    double bar = 0;
    int inserted = 0;
    int skipped = 0;
    int sliceStart = 0; // inserted before the open transaction
    PreparedStatement savepoint;
    PreparedStatement insertStatement;
    PreparedStatement release;
};

} // namespace banks
